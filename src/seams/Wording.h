// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words, dates and numbers of the texts the core makes for the windows. The core writes
// English; a window hands it the desktop's wording, in the user's language and locale; files and
// the command line keep the English. No Qt here.

#include <initializer_list>
#include <string>
#include <string_view>

#include "clock/CivilTime.h"
#include "texts/Phrase.h"

namespace quorva {

// The catalogue context of the message boxes' texts and captions: a box shows a text marked
// under it in the user's language.
inline constexpr const char* kMessagesContext = "Messages";

class Wording {
public:
    virtual ~Wording() = default;
    // The text in the user's language, its English where the language has none.
    virtual std::string Say(const Phrase& text) const = 0;
    // A text the core made without marking it (a heading from a table, a box's text): its
    // translation under context when the catalogue has one, else the text as it is.
    std::string SayAs(const char* context, std::string_view english) const;

    // The month's name, 1 January … 12 December, as it stands alone ("March", "März").
    virtual std::string MonthName(int month) const;
    // The weekday's short name, 1 Monday … 7 Sunday ("Mon", "Mo.").
    virtual std::string WeekdayName(int weekday) const;
    // A date written out: "2024-03-17" in the files' form, the locale's short form in a window.
    virtual std::string DateText(const CivilDate& date) const;
    // A number rounded to decimals places, with the locale's decimal sign and no grouping.
    virtual std::string Number(double value, int decimals) const;
};

// The texts as written: the wording of files and the command line.
const Wording& EnglishWording();

// pattern with %1 to %9 replaced by the arguments in their order (a translation may put them
// in another): one pass, so an argument's own "%1" stays; a %N with no argument stays as it is.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments);

// Say(pattern) filled with the arguments.
std::string SayFilled(const Wording& wording, const Phrase& pattern, std::initializer_list<std::string_view> arguments);

}  // namespace quorva
