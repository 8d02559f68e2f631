// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/TimeOfDayChecks.h"

#include <gtest/gtest.h>

#include <vector>

#include "settings/AppSettings.h"
#include "support/ScriptedPrompt.h"

namespace quorva {
namespace {

using test::RecordedBox;
using test::ScriptedPrompt;

// Checks the time-of-day dialog's entry test: six typed texts go in with the settings and a
// scripted prompt, and the boxes shown, the verdict and the stored values are compared. Checking
// goes on after a failure, so one entry can raise several boxes in a fixed order. A refused entry
// still stores its hours but leaves the date as it was. This helper fills in the owner, button and
// icon that the expected boxes share.
RecordedBox Box(const char* text, const char* caption) {
    return {Owner::TimeOfDayDialog, text, caption, Buttons::Ok, Icon::None};
}

// The line breaks in the text and the blanks around the caption belong to the expected box, so
// keep them when rewrapping these literals.
const RecordedBox kTooManyValues = Box("Oops! More than 101 time values requested.\nCan not handle but 101. "
                                       "Please choose a\nlarger increment or smaller range of hours",
                                       " error !");
const RecordedBox kNegativeStep = Box("Negative Increment not allowed!", " error !");
const RecordedBox kZeroStep = Box("Zero Increment not allowed!", " error !");
// This box and kLateStop are warnings: the entry is still accepted if no other box appears. The
// remaining boxes each come with a refusal.
const RecordedBox kNegativeStart = Box("Negative start hour may yield errors in results.", "* WARNING * ");
const RecordedBox kLateStop = Box("Stop hour > 24 may yield misleading results.", "* WARNING * ");
const RecordedBox kHourOrder = Box("Stop Hour Earlier than Start Hour!", " INPUT DATA ERROR !");
const RecordedBox kDayNotPositive = Box("Day of month should be positive!", "ERROR!");
const RecordedBox kTooManyDays = Box("Not that many days in selected month!", "Error !");
const RecordedBox kNegativeMonth = Box("Negative Month ID is Invalid!", " ???? ");
const RecordedBox kMonthZero = Box("Month ID 0 is Invalid!", " ???? ");
const RecordedBox kMonthOver12 = Box("Month ID > 12. Not Valid!", "ERROR !");

TEST(TimeOfDayChecksTest, BoxesAndVerdictInOrder) {
    // Boxes are listed in the order they appear: number of values, step, start hour, stop hour or
    // hour order, day, month. The counts in the row names fit (stop - start + 1) * 60 / step,
    // rounded down, so the stop hour counts in full: 6 to 20 by 8 gives 900 / 8 = 112. With hours
    // -1 to -5 and step -1 it is -180 / -1 = 180, which is why that row also expects the count
    // message.
    struct Case { const char* name; TimeOfDayEntry entry; std::vector<RecordedBox> boxes; bool accepted; };
    // Fields: month, day, year, start hour, stop hour, step.
    const Case cases[] = {
        {"defaults: 15 values", {"06", "21", "1994", "06", "20", "60"}, {}, true},
        {"0 to 24 by 15: exactly 100 values", {"6", "21", "1994", "0", "24", "15"}, {}, true},
        {"0 to 24 by 14: 107 values", {"6", "21", "1994", "0", "24", "14"}, {kTooManyValues}, false},
        {"6 to 20 by 8: 112 values", {"6", "21", "1994", "6", "20", "8"}, {kTooManyValues}, false},
        {"6 to 20 by 9: 100 values", {"6", "21", "1994", "6", "20", "9"}, {}, true},
        {"negative step, no count message", {"6", "21", "1994", "6", "20", "-10"}, {kNegativeStep}, false},
        {"zero step", {"6", "21", "1994", "6", "20", "0"}, {kZeroStep}, false},
        {"empty step reads as zero", {"6", "21", "1994", "6", "20", ""}, {kZeroStep}, false},

        // Hour warnings pass; the order error fails.
        {"negative start", {"6", "21", "1994", "-1", "20", "60"}, {kNegativeStart}, true},
        {"stop after 24", {"6", "21", "1994", "20", "25", "60"}, {kLateStop}, true},
        {"both warnings", {"6", "21", "1994", "-1", "25", "60"}, {kNegativeStart, kLateStop}, true},
        {"stop before start", {"6", "21", "1994", "20", "19", "60"}, {kHourOrder}, false},
        {"negative start, stop before it", {"6", "21", "1994", "-1", "-2", "60"}, {kNegativeStart, kHourOrder},
         false},
        {"warning then order error", {"6", "21", "1994", "30", "25", "60"}, {kLateStop, kHourOrder}, false},
        {"three-digit start hour reads two", {"6", "21", "1994", "123", "20", "60"}, {}, true},

        // Day of month and the leap rule.
        {"29 February 1996", {"2", "29", "1996", "6", "20", "60"}, {}, true},
        {"29 February 1900: no century rule", {"2", "29", "1900", "6", "20", "60"}, {}, true},
        {"29 February of a negative year", {"2", "29", "-3", "6", "20", "60"}, {}, true},
        {"29 February 1995", {"2", "29", "1995", "6", "20", "60"}, {kTooManyDays}, false},
        {"30 February 1996", {"2", "30", "1996", "6", "20", "60"}, {kTooManyDays}, false},
        {"31 April", {"4", "31", "1994", "6", "20", "60"}, {kTooManyDays}, false},
        {"31 December", {"12", "31", "1994", "6", "20", "60"}, {}, true},
        {"day 0 skips the month length", {"2", "0", "1995", "6", "20", "60"}, {kDayNotPositive}, false},
        {"negative day", {"6", "-5", "1994", "6", "20", "60"}, {kDayNotPositive}, false},

        // Months outside 1 to 12 are reported once, without a day-in-month message.
        {"month 13", {"13", "31", "1994", "6", "20", "60"}, {kMonthOver12}, false},
        {"month -1", {"-1", "31", "1994", "6", "20", "60"}, {kNegativeMonth}, false},
        {"month 0", {"0", "21", "1994", "6", "20", "60"}, {kMonthZero}, false},
        {"letters read as month 0", {"Jun", "21", "1994", "6", "20", "60"}, {kMonthZero}, false},

        // A negative step over a reversed range asks for a positive number of values.
        {"every kind at once", {"13", "0", "1994", "-1", "-5", "-1"},
         {kTooManyValues, kNegativeStep, kNegativeStart, kHourOrder, kDayNotPositive, kMonthOver12}, false},
        {"many values and a bad day", {"4", "31", "1994", "0", "99", "1"},
         {kTooManyValues, kLateStop, kTooManyDays}, false},
    };
    // Each row gets new settings and a new prompt, because even a refused entry changes the
    // settings and boxes pile up in the prompt.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppSettings settings;
        ScriptedPrompt prompt;
        const CheckVerdict verdict = CheckTimeOfDayEntry(c.entry, settings, prompt);
        // Comparing the whole list also catches an extra box or a changed order.
        EXPECT_EQ(prompt.Boxes(), c.boxes);
        EXPECT_EQ(verdict.accepted, c.accepted);
        EXPECT_TRUE(verdict.rewrites.empty());
        if (!c.accepted) {
            EXPECT_EQ(settings.timeOfDay.month, 6);
            // An accepted entry would have turned the default "06" into " 6", so the old text
            // shows that the date was not written.
            EXPECT_EQ(settings.timeOfDay.monthText, "06");
        }
    }
}

TEST(TimeOfDayChecksTest, DefaultsAreReformattedAndStored) {
    AppSettings settings;
    // Both flags start opposite to their expected values, so the checks below prove they were
    // written.
    settings.runState.riseSetStale = false;
    settings.runState.moonViewComputed = true;
    ScriptedPrompt prompt;
    ASSERT_TRUE(CheckTimeOfDayEntry(TimeOfDayEntryFromSettings(settings), settings, prompt).accepted);

    // A reference, not a copy, so it shows what the call stored.
    const TimeOfDaySettings& t = settings.timeOfDay;
    // Texts are rebuilt from the parsed numbers, right-aligned in two places, so the leading zero
    // of "06" is lost.
    EXPECT_EQ(t.monthText, " 6");
    EXPECT_EQ(t.dayText, "21");
    EXPECT_EQ(t.yearText, "1994");
    EXPECT_EQ(t.startHourText, " 6");
    EXPECT_EQ(t.stopHourText, "20");
    EXPECT_EQ(t.incrementText, "60");
    EXPECT_EQ(t.month, 6);
    EXPECT_EQ(t.year, 1994);
    // Set on every accepted OK, whether or not anything changed.
    EXPECT_TRUE(settings.runState.riseSetStale);
    EXPECT_FALSE(settings.runState.moonViewComputed);

    // The entry now equals what is stored, so the flag can turn true again only through acceptance
    // itself.
    settings.runState.riseSetStale = false;
    ASSERT_TRUE(CheckTimeOfDayEntry(TimeOfDayEntryFromSettings(settings), settings, prompt).accepted);
    EXPECT_TRUE(settings.runState.riseSetStale);
}

TEST(TimeOfDayChecksTest, NewDateIsStoredWithItsTexts) {
    AppSettings settings;
    ScriptedPrompt prompt;
    // A leap day with a range of exactly 100 values, so both checks pass near their limits.
    ASSERT_TRUE(CheckTimeOfDayEntry({"2", "29", "1996", "0", "24", "15"}, settings, prompt).accepted);
    const TimeOfDaySettings& t = settings.timeOfDay;
    EXPECT_EQ(t.month, 2);
    EXPECT_EQ(t.day, 29);
    EXPECT_EQ(t.year, 1996);
    EXPECT_EQ(t.monthText, " 2");
    EXPECT_EQ(t.dayText, "29");
    EXPECT_EQ(t.startHourText, " 0");
    EXPECT_EQ(t.stopHourText, "24");
    EXPECT_EQ(t.incrementText, "15");

    // Each field is cut to its length first, then loses its blanks.
    ASSERT_TRUE(CheckTimeOfDayEntry({" 1 2", " 3 1", "19 94", "0 6", "2 0", " 6 0"}, settings, prompt).accepted);
    // " 1 2" gives 12, so the month field must read four characters before the blanks go.
    EXPECT_EQ(t.month, 12);
    EXPECT_EQ(t.day, 31);
    // "19 94" is cut to "19 9" and then becomes "199", which is padded back to four places.
    EXPECT_EQ(t.year, 199);
    EXPECT_EQ(t.yearText, " 199");
    EXPECT_EQ(t.startHour, 0);
    // "2 0" is cut to "2 ", so the stop hour is 2 and not 20.
    EXPECT_EQ(t.stopHour, 2);
    EXPECT_EQ(t.incrementMinutes, 60);
    // Both calls used this prompt, so neither showed a box.
    EXPECT_TRUE(prompt.Boxes().empty());
}

TEST(TimeOfDayChecksTest, RefusedEntryKeepsHoursAndStepButNotTheDate) {
    AppSettings settings;
    settings.runState.riseSetStale = false;
    settings.runState.moonViewComputed = true;
    ScriptedPrompt prompt;
    // The date is valid in itself; the refusal comes from the step, since 6 to 20 by 8 asks for
    // 112 values.
    EXPECT_FALSE(CheckTimeOfDayEntry({"7", "4", "2000", "6", "20", "8"}, settings, prompt).accepted);

    const TimeOfDaySettings& t = settings.timeOfDay;
    EXPECT_EQ(t.startHour, 6);
    EXPECT_EQ(t.stopHour, 20);
    // The step is stored although it caused the refusal, so the settings can hold a step that
    // failed the count check.
    EXPECT_EQ(t.incrementMinutes, 8);
    EXPECT_EQ(t.incrementText, " 8");
    EXPECT_EQ(t.month, 6);
    EXPECT_EQ(t.day, 21);
    EXPECT_EQ(t.year, 1994);
    EXPECT_EQ(t.dayText, "21");
    // A changed date text marks the rise and set times stale even when the entry is refused.
    EXPECT_TRUE(settings.runState.riseSetStale);
    // Unlike the stale flag, this one is cleared on acceptance, not by a changed date text.
    EXPECT_TRUE(settings.runState.moonViewComputed);

    // Unchanged date texts with a failing hour order leave the flag alone.
    AppSettings same;
    // The comparison is between texts, not numbers. The default "06" would differ from the rebuilt
    // " 6" and set the flag, although the month is the same.
    same.timeOfDay.monthText = " 6";
    same.runState.riseSetStale = false;
    EXPECT_FALSE(CheckTimeOfDayEntry({"6", "21", "1994", "20", "19", "60"}, same, prompt).accepted);
    EXPECT_FALSE(same.runState.riseSetStale);
    // The reversed hours are stored even though their order is what failed.
    EXPECT_EQ(same.timeOfDay.startHour, 20);
    EXPECT_EQ(same.timeOfDay.startHourText, "20");
    EXPECT_EQ(same.timeOfDay.stopHour, 19);
}

TEST(TimeOfDayChecksTest, ZeroStepIsRefusedAndTheOldStepKept) {
    AppSettings settings;
    // 30 differs from both the default 60 and the typed 0, so a kept step cannot be mistaken for a
    // reset one.
    settings.timeOfDay.incrementMinutes = 30;
    settings.timeOfDay.incrementText = "30";
    ScriptedPrompt prompt;
    // The hours 5 and 9 differ from the defaults 6 and 20, so finding them afterwards proves they
    // were stored.
    EXPECT_FALSE(CheckTimeOfDayEntry({"6", "21", "1994", "5", "9", "0"}, settings, prompt).accepted);
    EXPECT_EQ(settings.timeOfDay.incrementMinutes, 30);
    EXPECT_EQ(settings.timeOfDay.incrementText, "30");
    // The hours are still taken over.
    EXPECT_EQ(settings.timeOfDay.startHour, 5);
    EXPECT_EQ(settings.timeOfDay.stopHour, 9);
}

}  // namespace
}  // namespace quorva
