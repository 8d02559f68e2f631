// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ObserverChecks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clock/Now.h"
#include "settings/AppSettings.h"
#include "support/ScriptedPrompt.h"

namespace quorva {
namespace {

using test::RecordedBox;
using test::ScriptedPrompt;

RecordedBox Box(const char* text, const char* caption) {
    return {Owner::ObserverDialog, text, caption, Buttons::Ok, Icon::None};
}
RecordedBox Question(const char* text) {
    return {Owner::ObserverDialog, text, "** WARNING ! **", Buttons::YesNo, Icon::None};
}

const RecordedBox kLongitudeRange = Box("Longitude must be between 0 and 180!", " Longitude Error ");
const RecordedBox kNegativeMinutes = Box("Negative Minute(s) value(s) are not valid!", "Minute Range Error !");
const RecordedBox kMinutesOver60 = Box("Minute(s) value(s) > 60.0 not acceptable!", "Minute Range Error !");
const RecordedBox kLongitudeLetter = Box("Longitude E(ast) or W(est) designator error!", "Error !");
const RecordedBox kLatitudeRange = Box("Latitude must be between 0 and 90!", " Latitude Error ");
const RecordedBox kLatitudeLetter = Box("Latitude N(orth) or S(outh) designator error!", "Error !");
const RecordedBox kTimeZoneRange = Box("Time zone should be in range -11 to +12!", " TIme Zone Error !");

// Field texts in the order the dialog shows them: latitude, longitude, then zone.
ObserverEntry Entry(const char* latDeg, const char* latMin, const char* latLetter, const char* lonDeg,
                    const char* lonMin, const char* lonLetter, const char* zone) {
    return {latDeg, latMin, latLetter, lonDeg, lonMin, lonLetter, zone};
}

struct Case {
    const char* name;
    ObserverEntry entry;
    std::vector<Answer> answers;
    std::vector<RecordedBox> boxes;
    std::vector<FieldText> rewrites;
    bool accepted;
};

TEST(ObserverChecksTest, BoxesRewritesAndVerdictInOrder) {
    const Case cases[] = {
        // Passing entries.
        {"defaults", Entry("32", "19", "N", "106", "47", "W", "-7"), {}, {}, {}, true},
        {"blanks and lower case", Entry(" 3 2", "19 ", "n", "  106", " 47", "w", " -7"), {}, {}, {}, true},
        {"zone 5.5 at 82 30 E: estimate 6", Entry("28", "0", "N", "82", "30", "E", "5.5"), {}, {}, {}, true},
        {"180 E: estimate 13", Entry("0", "0", "N", "180", "0", "E", "12"), {}, {}, {}, true},
        {"minutes of exactly 60", Entry("10", "60", "N", "10", "60", "E", "1"), {}, {}, {}, true},
        {"89 60 N is the pole", Entry("89", "60", "N", "0", "0", "E", "1"), {}, {}, {}, true},
        {"179 60 E is the date line", Entry("0", "0", "N", "179", "60", "E", "12"), {}, {}, {}, true},
        {"letters read as 0", Entry("ab", "c", "N", "x", "y", "W", "z"), {}, {}, {}, true},
        {"0 W: estimate 0", Entry("0", "0", "N", "0", "0", "W", "-1"), {}, {}, {}, true},

        // Plausibility question.
        {"zone 5.5 at 106 47 W, accepted", Entry("32", "19", "N", "106", "47", "W", "5.5"), {Answer::Yes},
         {Question("Time zone value 5.5 is probably incorrect!\nMost likely correct value is  -7.\n"
                   "Accept entered value anyway  ?")},
         {{kTimeZoneId, "5.5"}}, true},
        {"marker -25 always asks, refused", Entry("32", "19", "N", "106", "47", "W", "-25"), {Answer::No},
         {Question("Time zone value -25 is probably incorrect!\nMost likely correct value is  -7.\n"
                   "Accept entered value anyway  ?")},
         {{kTimeZoneId, "-25"}}, false},
        {"180 W: estimate -12", Entry("0", "0", "N", "180", "0", "W", "12"), {Answer::No},
         {Question("Time zone value  12 is probably incorrect!\nMost likely correct value is -12.\n"
                   "Accept entered value anyway  ?")},
         {{kTimeZoneId, " 12"}}, false},
        {"1 E: estimate 1", Entry("0", "0", "N", "1", "0", "E", "-1"), {Answer::No},
         {Question("Time zone value  -1 is probably incorrect!\nMost likely correct value is   1.\n"
                   "Accept entered value anyway  ?")},
         {{kTimeZoneId, " -1"}}, false},

        // Range and letter faults: every check runs.
        {"longitude 200, latitude letter X", Entry("32", "19", "X", "200", "0", "W", "-7"), {Answer::Yes},
         {kLongitudeRange, kLatitudeLetter,
          Question("Time zone value  -7 is probably incorrect!\nMost likely correct value is -13.\n"
                   "Accept entered value anyway  ?")},
         {{kLongitudeDegreesId, "200"}, {kTimeZoneId, " -7"}}, false},
        {"only the first 5 characters of the degrees", Entry("32", "19", "N", "1234567", "0", "E", "12"),
         {Answer::No},
         {kLongitudeRange,
          Question("Time zone value  12 is probably incorrect!\nMost likely correct value is 824.\n"
                   "Accept entered value anyway  ?")},
         {{kLongitudeDegreesId, "12345"}, {kTimeZoneId, " 12"}}, false},
        {"negative longitude", Entry("32", "19", "N", "-1", "0", "E", "0"), {},
         {kLongitudeRange}, {{kLongitudeDegreesId, " -1"}}, false},
        {"minutes below 0 and above 60", Entry("32", "61", "N", "106", "-1", "W", "-7"), {},
         {kNegativeMinutes, kMinutesOver60}, {}, false},
        {"empty letters", Entry("32", "19", "", "106", "47", "", "-7"), {},
         {kLongitudeLetter, kLatitudeLetter}, {}, false},
        {"letters beyond the first are ignored", Entry("32", "19", "Nx", "106", "47", "Wy", "-7"), {}, {}, {}, true},
        {"latitude 91", Entry("91", "0", "N", "106", "47", "W", "-7"), {}, {kLatitudeRange}, {}, false},
        // Degrees and minutes in range each, past the limit in total.
        {"latitude 90 60 is 91", Entry("90", "60", "N", "106", "47", "W", "-7"), {}, {kLatitudeRange}, {}, false},
        {"latitude 90 30", Entry("90", "30", "N", "0", "0", "E", "1"), {}, {kLatitudeRange}, {}, false},
        {"latitude 90 0.5 S", Entry("90", "0.5", "S", "106", "47", "W", "-7"), {}, {kLatitudeRange}, {}, false},
        {"180 30 E", Entry("0", "0", "S", "180", "30", "E", "12"), {}, {kLongitudeRange}, {{kLongitudeDegreesId, "180"}},
         false},
        {"180 1 W", Entry("0", "0", "N", "180", "1", "W", "-12"), {}, {kLongitudeRange, kTimeZoneRange},
         {{kLongitudeDegreesId, "180"}, {kTimeZoneId, "-12"}}, false},
        {"90 61: the minutes' own box", Entry("90", "61", "N", "106", "47", "W", "-7"), {}, {kMinutesOver60}, {}, false},
        {"latitude -1", Entry("-1", "0", "S", "106", "47", "W", "-7"), {}, {kLatitudeRange}, {}, false},
        {"zone 13 fails both zone checks", Entry("32", "19", "N", "106", "47", "W", "13"), {Answer::Yes},
         {kTimeZoneRange,
          Question("Time zone value  13 is probably incorrect!\nMost likely correct value is  -7.\n"
                   "Accept entered value anyway  ?")},
         {{kTimeZoneId, " 13"}, {kTimeZoneId, " 13"}}, false},
        {"zone -12 out of range", Entry("0", "0", "N", "180", "0", "W", "-12"), {},
         {kTimeZoneRange}, {{kTimeZoneId, "-12"}}, false},
        {"every check fails", Entry("-5", "-5", "Q", "999", "99", "Q", "1e9"), {Answer::No},
         {kLongitudeRange, kMinutesOver60, kLongitudeLetter, kLatitudeRange, kNegativeMinutes, kLatitudeLetter,
          kTimeZoneRange,
          Question("Time zone value 1000000000 is probably incorrect!\nMost likely correct value is -66.\n"
                   "Accept entered value anyway  ?")},
         {{kLongitudeDegreesId, "999"}, {kTimeZoneId, "1000000000"}, {kTimeZoneId, "1000000000"}}, false},
        {"overflowing numbers", Entry("1e99", "0", "N", "1e99", "-1", "E", "-1e99"), {Answer::No},
         {kLongitudeRange, kNegativeMinutes, kLatitudeRange, kTimeZoneRange,
          Question("Time zone value -inf is probably incorrect!\nMost likely correct value is 32767.\n"
                   "Accept entered value anyway  ?")},
         {{kLongitudeDegreesId, "inf"}, {kTimeZoneId, "-inf"}, {kTimeZoneId, "-inf"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppSettings settings;
        ScriptedPrompt prompt;
        for (Answer answer : c.answers) prompt.QueueAnswer(answer);
        const CheckVerdict verdict = CheckObserverEntry(c.entry, settings, prompt);
        EXPECT_EQ(prompt.Boxes(), c.boxes);
        EXPECT_TRUE(prompt.AllAnswersUsed());
        EXPECT_EQ(verdict.accepted, c.accepted);
        ASSERT_EQ(verdict.rewrites.size(), c.rewrites.size());
        for (std::size_t i = 0; i < c.rewrites.size(); ++i) {
            EXPECT_EQ(verdict.rewrites[i].controlId, c.rewrites[i].controlId) << i;
            EXPECT_EQ(verdict.rewrites[i].text, c.rewrites[i].text) << i;
        }
        // A refused entry stores nothing.
        if (!c.accepted) {
            EXPECT_EQ(settings.observer.longitudeDegreesText, "106");
            EXPECT_EQ(settings.observer.longitude, -106.78f);
        }
    }
}

TEST(ObserverChecksTest, AFractionalZoneKeepsItsFractionThroughASecondOk) {
    // Longitudes whose estimate is within an hour of the zone, so no question is asked.
    struct ZoneCase { const char* longitude; const char* letter; const char* zone; const char* text; float value; };
    for (const ZoneCase& c : {ZoneCase{"82", "E", "5.5", "5.5", 5.5f}, ZoneCase{"85", "E", "5.75", "5.75", 5.75f},
                          ZoneCase{"52", "W", "-3.5", "-3.5", -3.5f}, ZoneCase{"52", "W", "-3.50", "-3.5", -3.5f},
                          ZoneCase{"1", "W", "-.125", "-.125", -0.125f}, ZoneCase{"106", "W", "-7", " -7", -7.0f},
                          ZoneCase{"106", "W", "-7.0", " -7", -7.0f}}) {
        SCOPED_TRACE(c.zone);
        AppSettings settings;
        ScriptedPrompt prompt;
        ASSERT_TRUE(CheckObserverEntry(Entry("30", "0", "N", c.longitude, "0", c.letter, c.zone), settings, prompt).accepted);
        EXPECT_EQ(settings.observer.timeZoneText, c.text);
        EXPECT_EQ(settings.observer.timeZone, c.value);
        // OK again on the texts the dialog now shows keeps the zone.
        ASSERT_TRUE(CheckObserverEntry(ObserverEntryFromSettings(settings), settings, prompt).accepted);
        EXPECT_EQ(settings.observer.timeZone, c.value);
        EXPECT_EQ(settings.observer.timeZoneText, c.text);
        EXPECT_TRUE(prompt.Boxes().empty());
    }
}

TEST(ObserverChecksTest, FirstOkAfterTheBuiltInDefaultsStoresTheReformattedEntry) {
    AppSettings settings;
    settings.runState.riseSetStale = false;
    settings.runState.moonViewComputed = true;
    ScriptedPrompt prompt;

    const ObserverEntry entry = ObserverEntryFromSettings(settings);
    EXPECT_EQ(entry.timeZone, "-7");
    EXPECT_EQ(entry.longitudeHemisphere, "W");
    ASSERT_TRUE(CheckObserverEntry(entry, settings, prompt).accepted);

    const ObserverPosition& o = settings.observer;
    EXPECT_TRUE(prompt.Boxes().empty());
    EXPECT_EQ(o.longitudeDegreesText, "106");
    EXPECT_EQ(o.longitudeMinutesText, "47");
    EXPECT_EQ(o.latitudeDegreesText, "32");
    EXPECT_EQ(o.latitudeMinutesText, "19");
    EXPECT_EQ(o.timeZoneText, " -7");
    EXPECT_FLOAT_EQ(o.longitude, static_cast<float>(-(106 + 47 / 60.0)));
    EXPECT_FLOAT_EQ(o.latitude, static_cast<float>(32 + 19 / 60.0));
    EXPECT_EQ(o.longitudeDegrees, 106.0f);
    EXPECT_EQ(o.longitudeMinutes, 47.0f);
    EXPECT_EQ(o.timeZone, -7.0f);
    EXPECT_TRUE(settings.runState.riseSetStale);
    EXPECT_FALSE(settings.runState.moonViewComputed);

    // The same texts again: nothing changed, no flag is touched.
    settings.runState.riseSetStale = false;
    settings.runState.moonViewComputed = true;
    const CheckVerdict again = CheckObserverEntry(ObserverEntryFromSettings(settings), settings, prompt);
    EXPECT_TRUE(again.accepted);
    EXPECT_TRUE(again.rewrites.empty());
    EXPECT_FALSE(settings.runState.riseSetStale);
    EXPECT_TRUE(settings.runState.moonViewComputed);
    EXPECT_TRUE(prompt.Boxes().empty());
}

TEST(ObserverChecksTest, AnyChangedFieldStoresEveryField) {
    struct Edit { const char* name; ObserverEntry entry; };
    const Edit edits[] = {
        {"lower-case east letter", Entry("32", "19", "N", "106", "47", "e", "7")},
        {"latitude letter", Entry("32", "19", "s", "106", "47", "W", "-7")},
        {"latitude minutes", Entry("32", "20", "N", "106", "47", "W", "-7")},
        {"zone", Entry("32", "19", "N", "106", "47", "W", "-6")},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.name);
        AppSettings settings;
        ScriptedPrompt prompt;
        ASSERT_TRUE(CheckObserverEntry(ObserverEntryFromSettings(settings), settings, prompt).accepted);
        settings.runState.riseSetStale = false;
        settings.runState.moonViewComputed = true;
        EXPECT_TRUE(CheckObserverEntry(e.entry, settings, prompt).accepted);
        EXPECT_TRUE(settings.runState.riseSetStale);
        EXPECT_FALSE(settings.runState.moonViewComputed);
        EXPECT_TRUE(prompt.Boxes().empty());
    }

    AppSettings settings;
    ScriptedPrompt prompt;
    // The furthest corner the check takes: the pole and the date line, reached by the minutes.
    ASSERT_TRUE(CheckObserverEntry(Entry("89", "60", "s", "179", "60", "e", "12"), settings, prompt).accepted);
    const ObserverPosition& o = settings.observer;
    EXPECT_EQ(o.longitudeHemisphere, "E");
    EXPECT_EQ(o.latitudeHemisphere, "S");
    EXPECT_EQ(o.longitude, 180.0f);
    EXPECT_EQ(o.latitude, -90.0f);
    EXPECT_EQ(o.latitudeDegreesText, "89");
    EXPECT_EQ(o.timeZoneText, " 12");
}

TEST(ObserverChecksTest, MarkerZoneIsStoredWhenTheQuestionIsAnsweredYes) {
    AppSettings settings;
    ScriptedPrompt prompt;
    prompt.QueueAnswer(Answer::Yes);
    ASSERT_TRUE(CheckObserverEntry(Entry("32", "19", "N", "106", "47", "W", "-25"), settings, prompt).accepted);
    EXPECT_EQ(settings.observer.timeZone, -25.0f);
    EXPECT_EQ(settings.observer.timeZoneText, "-25");
}

// A table or a report of the date keeps the named zone's offset at local noon: New York is -4
// from its change on 2024-03-10 at 2:00, so noon of that day is already -4.
TEST(KeepZoneOfTheDayTest, TheOffsetAtLocalNoon) {
    struct Day { int month, day, offset; };
    for (const Day& c : {Day{3, 9, -5 * 3600}, Day{3, 10, -4 * 3600}, Day{11, 2, -4 * 3600}, Day{11, 3, -5 * 3600}}) {
        SCOPED_TRACE(testing::Message() << "2024-" << c.month << "-" << c.day);
        AppSettings settings;
        settings.timeOfDay.year = 2024;
        settings.timeOfDay.month = static_cast<std::int16_t>(c.month);
        settings.timeOfDay.day = static_cast<std::int16_t>(c.day);
        EXPECT_EQ(KeepZoneOfTheDay(settings, "America/New_York"), c.offset);
        EXPECT_EQ(settings.observer.timeZone, static_cast<float>(c.offset) / 3600);
    }
    AppSettings settings;
    EXPECT_FALSE(KeepZoneOfTheDay(settings, "Mars/Olympus"));
    EXPECT_EQ(settings.observer.timeZone, -7.0f);
}

// At 2024-03-31T23:30Z it is still the 31st at UTC-7 and already 1 April at UTC+1 (hours) and in
// Europe/Paris (UTC+2 from that morning); the texts are as the time-of-day checks write them.
TEST(SetDateToTodayTest, TodayOnTheObserversClockWithTheChecksTexts) {
    SetNow(ParseUtcInstant("2024-03-31T23:30:00Z"));
    struct Zone {
        float hours;
        const char* zoneName;
        const char *month, *day;
    };
    for (const Zone& c : {Zone{-7, "", " 3", "31"}, Zone{1, "", " 4", " 1"}, Zone{-7, "Europe/Paris", " 4", " 1"}}) {
        SCOPED_TRACE(testing::Message() << c.hours << " " << c.zoneName);
        AppSettings settings;
        settings.observer.timeZone = c.hours;
        settings.observer.zoneName = c.zoneName;
        settings.runState.riseSetStale = false;
        SetDateToToday(settings);
        EXPECT_EQ(settings.timeOfDay.monthText, c.month);
        EXPECT_EQ(settings.timeOfDay.dayText, c.day);
        EXPECT_EQ(settings.timeOfDay.yearText, "2024");
        EXPECT_EQ(settings.timeOfDay.year, 2024);
        EXPECT_EQ(settings.timeOfDay.startHourText, "06");
        EXPECT_TRUE(settings.runState.riseSetStale);
    }
    SetNow(std::nullopt);
}

}  // namespace
}  // namespace quorva
