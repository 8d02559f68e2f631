// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/PrintLayoutChecks.h"

#include <gtest/gtest.h>

#include "settings/AppSettings.h"
#include "support/ScriptedPrompt.h"

namespace quorva {
namespace {

using test::RecordedBox;

// These constants hold whole boxes, and the cases compare them field by field, so owner, text,
// caption, buttons and icon must all match, down to the blanks inside the captions. This one can
// be cancelled; the two errors below offer nothing but OK.
const RecordedBox kClipWarning{Owner::PrintScaleDialog, "Scaling factors > 1 will clip printed graph!",
                               " W A R N I N G !", Buttons::OkCancel, Icon::None};
const RecordedBox kScaleError{Owner::PrintScaleDialog, "Negative or zero scaling factors not allowed!", " error !",
                              Buttons::Ok, Icon::None};
const RecordedBox kOffsetError{Owner::PrintOriginDialog, "Negative offsets not allowed!", " error !", Buttons::Ok,
                               Icon::None};

// One row of the test tables. The answers are queued in order before the check runs, and the boxes
// are the ones it must show, in the same order.
struct Case {
    const char* what;
    PrintPairEntry entry;
    std::vector<Answer> answers;
    std::vector<RecordedBox> boxes;
    // Accepted means that the dialog may close, not that anything was stored: Cancel on the clip
    // warning gives true with the old values kept.
    bool accepted;
    // What the layout holds afterwards: the x and y values and texts.
    float x, y;
    const char* xText;
    const char* yText;
    // The flag starts as false in each case, so true here proves that the check set it.
    bool stale;
};

// Each case gets fresh settings and a fresh prompt, so a refused entry must leave the defaults:
// scales of 1 with the text "1.0", or offsets of 0 with the text "0". The scale argument selects
// both the check to call and the fields to read back.
void RunCases(const std::vector<Case>& cases, bool scale) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppSettings settings;
        settings.runState.riseSetStale = false;
        test::ScriptedPrompt prompt;
        for (Answer a : c.answers) prompt.QueueAnswer(a);
        const CheckVerdict verdict = scale ? CheckPrintScaleEntry(c.entry, settings, prompt)
                                           : CheckPrintOriginEntry(c.entry, settings, prompt);
        EXPECT_EQ(verdict.accepted, c.accepted);
        EXPECT_TRUE(verdict.rewrites.empty());
        EXPECT_EQ(prompt.Boxes(), c.boxes);
        // An answer left over would mean that an expected question was not asked.
        EXPECT_TRUE(prompt.AllAnswersUsed());
        const PrintLayout& l = settings.printLayout;
        // Exact float comparison works because the stored values, such as 1.5, 0.25 and 12.5, have
        // exact binary forms.
        EXPECT_EQ(scale ? l.xScale : l.xOffset, c.x);
        EXPECT_EQ(scale ? l.yScale : l.yOffset, c.y);
        EXPECT_EQ(scale ? l.xScaleText : l.xOffsetText, c.xText);
        EXPECT_EQ(scale ? l.yScaleText : l.yOffsetText, c.yText);
        EXPECT_EQ(settings.runState.riseSetStale, c.stale);
    }
}

// The clip warning comes before the error, so "2" with "-1" shows both. Only the first seven
// characters are read: "0.50000009" becomes "0.50000", which is stored as 0.5.
TEST(PrintScaleCheckTest, WarningErrorsAndWhatIsStored) {
    RunCases(
        {
            {"above 1, OK", {"2", "1"}, {Answer::Ok}, {kClipWarning}, true, 2, 1, "  2.00", "  1.00", true},
            {"above 1, Cancel closes unchanged", {"2", "1"}, {Answer::Cancel}, {kClipWarning}, true, 1, 1, "1.0", "1.0", false},
            {"negative: only the error", {"-1", "1"}, {}, {kScaleError}, false, 1, 1, "1.0", "1.0", false},
            {"above 1 and negative", {"2", "-1"}, {Answer::Ok}, {kClipWarning, kScaleError}, false, 1, 1, "1.0", "1.0", false},
            {"no number reads as 0", {"abc", "1"}, {}, {kScaleError}, false, 1, 1, "1.0", "1.0", false},
            {"empty reads as 0", {"", "0.5"}, {}, {kScaleError}, false, 1, 1, "1.0", "1.0", false},
            {"too large to be a number", {"1e99", "1"}, {Answer::Ok}, {kClipWarning, kScaleError}, false, 1, 1, "1.0", "1.0", false},
            {"blanks removed", {"1 . 5", " 0.25"}, {Answer::Ok}, {kClipWarning}, true, 1.5f, 0.25f, "  1.50", "  0.25", true},
            {"only 7 characters count", {"0.50000009", "1"}, {}, {}, true, 0.5f, 1, "  0.50", "  1.00", true},
            {"same values: texts reformatted, nothing stale", {"1", "1.00"}, {}, {}, true, 1, 1, "  1.00", "  1.00", false},
        },
        true);
}

// Unlike a scale, an offset may be zero, so empty or unreadable input is accepted as 0. The stored
// texts are seven characters wide here and six for scales.
TEST(PrintOriginCheckTest, NegativeOffsetsAreRefusedAndTheRestStored) {
    RunCases(
        {
            {"offsets", {"50", "12.5"}, {}, {}, true, 50, 12.5f, "  50.00", "  12.50", true},
            {"negative y", {"0", "-1"}, {}, {kOffsetError}, false, 0, 0, "0", "0", false},
            {"empty reads as 0", {"", ""}, {}, {}, true, 0, 0, "   0.00", "   0.00", false},
            {"no number reads as 0", {"x", "3"}, {}, {}, true, 0, 3, "   0.00", "   3.00", true},
            {"too large to be a number", {"1e99", "0"}, {}, {kOffsetError}, false, 0, 0, "0", "0", false},
        },
        false);
}

TEST(PrintEntryTest, DialogsOpenWithTheStoredTexts) {
    AppSettings settings;
    EXPECT_EQ(PrintScaleEntryFromSettings(settings).x, "1.0");
    EXPECT_EQ(PrintOriginEntryFromSettings(settings).y, "0");
}

}  // namespace
}  // namespace quorva
