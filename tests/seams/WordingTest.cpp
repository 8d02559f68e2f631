// SPDX-License-Identifier: GPL-3.0-or-later
#include "seams/Wording.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

TEST(WordingTest, FillPutsEachArgumentWhereItsNumberStands) {
    struct Case {
        const char* pattern;
        std::initializer_list<std::string_view> arguments;
        const char* expected;
    };
    for (const Case& c : {
             Case{"Destroy file: %1 ?", {"/tmp/a"}, "Destroy file: /tmp/a ?"},
             // A translation may turn the order round.
             Case{"%2 und %1", {"one", "two"}, "two und one"},
             Case{"%1 %1", {"x"}, "x x"},
             // One pass: an argument's own %1 is not filled again.
             Case{"file %1", {"100%1"}, "file 100%1"},
             // A per cent sign that is no placeholder, and a placeholder with no argument, stay.
             Case{"obscuration %1 %.", {"99.5"}, "obscuration 99.5 %."},
             Case{"%1 and %2", {"a"}, "a and %2"},
             Case{"%0 %a %", {"a"}, "%0 %a %"},
         }) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(Fill(c.pattern, c.arguments), c.expected);
    }
}

TEST(WordingTest, EnglishSaysTheMarkedTextAsWritten) {
    const Phrase text = QUORVA_TEXT("Messages", " error !");
    EXPECT_STREQ(text.context, "Messages");
    EXPECT_EQ(EnglishWording().Say(text), " error !");
    EXPECT_EQ(EnglishWording().SayAs("AlmanacColumns", "Sunrise"), "Sunrise");
    EXPECT_EQ(SayFilled(EnglishWording(), QUORVA_TEXT("Messages", "Destroy file: %1 ?"), {"x"}), "Destroy file: x ?");
}

}  // namespace
}  // namespace quorva
