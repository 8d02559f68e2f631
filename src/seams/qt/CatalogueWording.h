// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The core's texts in the user's language, from the catalogues the desktop installed.

#include <QString>

#include "seams/Wording.h"

namespace quorva {

// Says each text as QCoreApplication::translate has it under its context: the installed
// catalogues' language, English where they have no translation.
class CatalogueWording : public Wording {
public:
    std::string Say(const Phrase& text) const override;
};

// The one wording of the windows.
const Wording& WindowWording();

// A core text as a window shows it: translated under context when a catalogue has it.
QString Shown(const char* context, std::string_view english);
QString Shown(const Phrase& text);

}  // namespace quorva
