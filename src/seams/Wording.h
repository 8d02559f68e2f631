// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of the texts the core makes for the windows. The core writes English; a window
// hands it the desktop's wording, in the user's language; files and the command line keep the
// English. No Qt here.

#include <initializer_list>
#include <string>
#include <string_view>

namespace quorva {

// An English text the windows show, and the catalogue context it is translated under.
struct Phrase {
    const char* context;
    const char* english;
    // The English, where a text is passed on as it is written (to a box, which translates it).
    constexpr operator std::string_view() const { return english; }
};

// A text for the catalogues: scripts/update-translations tells lupdate to read QUORVA_TEXT as
// it reads QT_TRANSLATE_NOOP, so the English written here is the catalogues' source, once.
#define QUORVA_TEXT(context, english) (::quorva::Phrase{context, english})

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
};

// The texts as written: the wording of files and the command line.
const Wording& EnglishWording();

// pattern with %1 to %9 replaced by the arguments in their order (a translation may put them
// in another): one pass, so an argument's own "%1" stays; a %N with no argument stays as it is.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments);

// Say(pattern) filled with the arguments.
std::string SayFilled(const Wording& wording, const Phrase& pattern, std::initializer_list<std::string_view> arguments);

}  // namespace quorva
