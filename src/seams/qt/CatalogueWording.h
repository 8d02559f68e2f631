// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The core's texts in the user's language, from the catalogues the desktop installed.

#include <QString>

#include "seams/Wording.h"

namespace quorva {

// Says each text as QCoreApplication::translate has it under its context: the installed
// catalogues' language, English where they have no translation. Names of months and weekdays,
// dates and numbers as the default QLocale (the system's) writes them; the C locale keeps the
// files' forms.
class CatalogueWording : public Wording {
public:
    std::string Say(const Phrase& text) const override;
    std::string MonthName(int month) const override;
    std::string WeekdayName(int weekday) const override;
    std::string DateText(const CivilDate& date) const override;
    std::string Number(double value, int decimals) const override;
};

// The one wording of the windows.
const Wording& WindowWording();

// A core text as a window shows it: translated under context when a catalogue has it.
QString Shown(const char* context, std::string_view english);
QString Shown(const Phrase& text);

// text with the decimal sign of every number in it ("42.1", not "2024-03-01" or "06:29") the
// windows' locale's.
QString WithDecimalSign(const QString& text);

}  // namespace quorva
