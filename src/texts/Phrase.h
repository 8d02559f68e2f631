// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text the windows show, marked for the catalogues where its English is written. Every layer
// may mark its texts; the wording that says them in the user's language is seams/Wording.h.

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

}  // namespace quorva
