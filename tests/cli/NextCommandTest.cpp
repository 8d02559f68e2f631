// SPDX-License-Identifier: GPL-3.0-or-later
// quorva next, now and wait: the event weeks ahead, the wake across the clock changes, the
// phase of the day on each side of its boundaries, the sleep itself and its signals.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cli/NextCommand.h"
#include "cli/NowCommand.h"
#include "cli/WaitCommand.h"
#include "clock/IanaZone.h"
#include "clock/Now.h"
#include "support/CommandRun.h"
#include "support/Shell.h"
#include "support/TestEnvironment.h"
#include "support/TextFiles.h"

namespace quorva {
namespace {

constexpr double kMinuteDays = 1.0 / 1440;

JulianDate Utc(int year, int month, int day, int hour = 0, int minute = 0, double second = 0) {
    return MidnightUtc(year, month, day).Plus((hour * 3600 + minute * 60 + second) / 86400);
}

class NextCommandTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(config_.Made()); }

private:
    test::EmptyConfig config_{"next-cli"};
};

TEST_F(NextCommandTest, UtqiagviksNextSunriseAfterThePolarNightBegins) {
    // Compare with: the National Weather Service at Utqiagvik: the Sun set on 18 November 2022
    // and rose again on 23 January 2023.
    const test::CommandOutcome text = test::RunQuorva({"next", "sunrise", "--lat", "71.29", "--lon", "-156.79", "--tz",
                                                       "America/Anchorage", "--after", "2022-11-19"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("\n2023-01-23T13:"), std::string::npos) << text.out;

    const test::CommandOutcome json =
        test::RunQuorva({"next", "sunrise", "--lat", "71.29", "--lon", "-156.79", "--tz", "America/Anchorage",
                         "--after", "2022-11-19", "--count", "2", "--format", "json"});
    ASSERT_EQ(json.status, 0) << json.err;
    const nlohmann::json document = nlohmann::json::parse(json.out);
    EXPECT_EQ(document["command"], "next");
    EXPECT_EQ(document["event"], "sunrise");
    EXPECT_EQ(document["after"]["local"], "2022-11-19T00:00:00-09:00");
    ASSERT_EQ(document["occurrences"].size(), 2u);
    EXPECT_EQ(document["occurrences"][0]["local"].get<std::string>().substr(0, 10), "2023-01-23");
    EXPECT_EQ(document["occurrences"][1]["local"].get<std::string>().substr(0, 10), "2023-01-24");
}

TEST_F(NextCommandTest, NowListsTheNextOfEveryKindHoweverFarAhead) {
    // At Utqiagvik on 2022-11-19, the first day of the polar night.
    SetNow(Utc(2022, 11, 19, 21));
    const test::CommandOutcome outcome = test::RunQuorva(
        {"now", "--lat", "71.29", "--lon", "-156.79", "--tz", "America/Anchorage", "--format", "json"});
    SetNow(std::nullopt);
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const nlohmann::json next = nlohmann::json::parse(outcome.out)["next"];
    std::map<std::string, std::string> utc;
    for (const nlohmann::json& item : next) {
        const std::string name = item["event"];
        EXPECT_EQ(utc.count(name), 0u) << name << " twice";
        utc[name] = item["utc"].is_null() ? "none" : item["utc"].get<std::string>();
    }
    // Every event next knows, eclipses by body.
    for (const NamedEvent& event : NamedEvents())
        EXPECT_EQ(utc.count(std::string(event.name)), event.name == "eclipse" ? 0u : 1u) << event.name;
    // Compare with: the National Weather Service at Utqiagvik (the Sun rose again on 23
    // January 2023); USNO's phases of the Moon (full Moon 2022-12-08 04:08 UTC); USNO's
    // seasons (December solstice 2022-12-21 21:48 UTC).
    EXPECT_EQ(utc["sunrise"].substr(0, 10), "2023-01-23");
    EXPECT_EQ(utc["full-moon"].substr(0, 16), "2022-12-08T04:08");
    EXPECT_EQ(utc["december-solstice"].substr(0, 16), "2022-12-21T21:48");
    EXPECT_EQ(utc["sunset"].substr(0, 10), "2023-01-23");
}

TEST_F(NextCommandTest, CalendarEventsOfNoDurationAndEclipsesAsIntervals) {
    const test::CommandOutcome sunsets = test::RunQuorva(
        {"next", "sunset", "--place", "Sydney", "--after", "2024-06-01", "--count", "2", "--format", "ics"});
    ASSERT_EQ(sunsets.status, 0) << sunsets.err;
    std::vector<std::string> starts, ends;
    for (std::size_t at = 0; (at = sunsets.out.find("\r\nDT", at)) != std::string::npos; at += 4) {
        const std::string line = sunsets.out.substr(at + 2, sunsets.out.find("\r\n", at + 2) - at - 2);
        if (line.rfind("DTSTART:", 0) == 0) starts.push_back(line.substr(8));
        if (line.rfind("DTEND:", 0) == 0) ends.push_back(line.substr(6));
    }
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(ends, starts);
    EXPECT_NE(sunsets.out.find("UID:20240601-sunset-1-"), std::string::npos);

    // Compare with: the Five Millennium Canon of Lunar Eclipses, 2025 September 7: P1 15:28,
    // P4 20:55 UT, seen from Sydney before dawn.
    const test::CommandOutcome eclipse =
        test::RunQuorva({"next", "lunar-eclipse", "--place", "Sydney", "--after", "2025-04-01", "--format", "ics"});
    ASSERT_EQ(eclipse.status, 0) << eclipse.err;
    EXPECT_NE(eclipse.out.find("DTSTART:20250907T1528"), std::string::npos) << eclipse.out;
    EXPECT_NE(eclipse.out.find("DTEND:20250907T2055"), std::string::npos) << eclipse.out;
}

TEST_F(NextCommandTest, AlarmsAndRevisionsOfACalendarWrittenAgain) {
    test::TempDir dir("next-ics");
    ASSERT_TRUE(dir.Made());
    const std::string file = dir.File("sunsets.ics");
    // The stamp is now's: the same now, the same bytes.
    SetNow(Utc(2024, 5, 1));
    const std::vector<std::string> args{"next",       "sunset",  "--place",  "Sydney",   "--after",
                                        "2024-06-01", "--count", "2",        "--format", "ics",
                                        "--alarm",    "-30",     "--output", file,       "--yes"};
    ASSERT_EQ(test::RunQuorva(args).status, 0);
    std::string first = test::ReadBytes(file);
    EXPECT_EQ(first.find("SEQUENCE"), std::string::npos);
    // An alarm half an hour before each event.
    std::size_t alarms = 0;
    for (std::size_t at = 0; (at = first.find("BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Sunset in Sydney\r\n"
                                              "TRIGGER:-PT30M\r\nEND:VALARM\r\nEND:VEVENT\r\n",
                                              at)) != std::string::npos;
         ++at)
        ++alarms;
    EXPECT_EQ(alarms, 2u);

    // As if an earlier run had put the first sunset a minute later: written again, that event is
    // a revision (SEQUENCE 1), the other unchanged.
    const std::size_t start = first.find("DTSTART:20240601T");
    ASSERT_NE(start, std::string::npos);
    std::string earlier = first;
    earlier[start + 20] = earlier[start + 20] == '9' ? '8' : static_cast<char>(earlier[start + 20] + 1);
    test::WriteBytes(file, earlier);
    ASSERT_EQ(test::RunQuorva(args).status, 0);
    std::string second = test::ReadBytes(file);
    EXPECT_NE(second.find("UID:20240601-sunset-1-33.8679S151.2073E@quorva\r\nSEQUENCE:1\r\n"), std::string::npos)
        << second;
    EXPECT_EQ(second.find("SEQUENCE", second.find("UID:20240602")), std::string::npos);
    // Once more, the same times: the revision keeps its number.
    ASSERT_EQ(test::RunQuorva(args).status, 0);
    EXPECT_EQ(test::ReadBytes(file), second);

    SetNow(std::nullopt);
    EXPECT_EQ(test::RunQuorva({"next", "sunset", "--place", "Sydney", "--alarm", "-30"}).status, 2);
}

TEST_F(NextCommandTest, TheEngineRangeEndsTheSearchWithAMessage) {
    const test::CommandOutcome outcome =
        test::RunQuorva({"next", "march-equinox", "--place", "Paris", "--after", "2200-01-01", "--count", "3"});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.out.find("2200-03-20"), std::string::npos) << outcome.out;
    EXPECT_NE(outcome.err.find("only 1 march-equinox"), std::string::npos) << outcome.err;
    EXPECT_NE(outcome.err.find("precise engine's years end"), std::string::npos) << outcome.err;

    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    for (const Case& c : {Case{{"next", "sundown", "--place", "Paris"}, "unknown event 'sundown'"},
                          Case{{"next", "--place", "Paris"}, "next needs one EVENT"},
                          Case{{"next", "sunset", "--place", "Paris", "--count", "0"}, "for --count"},
                          Case{{"next", "sunset", "--place", "Paris", "--after", "2024-02-30"}, "for --after"},
                          Case{{"next", "sunset", "--place", "Paris", "--after", "2201-01-01"}, "for --after"},
                          Case{{"wait", "sunset", "--place", "Paris", "--offset", "00:30"}, "for --offset"},
                          Case{{"now", "--place", "Paris", "--is", "dusk"}, "for --is"}}) {
        SCOPED_TRACE(c.args[1]);
        const test::CommandOutcome refused = test::RunQuorva(c.args);
        EXPECT_EQ(refused.status, 2);
        EXPECT_NE(refused.err.find(c.message), std::string::npos) << refused.err;
    }
}

TEST(NextAfterTest, DatesAndTimesOnTheZonesClockOrWithAnOffset) {
    const std::shared_ptr<const ZoneRule> newYork = FindIanaZone("America/New_York");
    ASSERT_TRUE(newYork);
    struct Case {
        const char* text;
        std::optional<JulianDate> expected;
    };
    const Case cases[] = {
        {"2024-03-10", Utc(2024, 3, 10, 5)},
        {"2024-03-10T12:00", Utc(2024, 3, 10, 16)},     // daylight time from 2:00
        {"2024-03-10T02:30", Utc(2024, 3, 10, 7)},      // skipped: the instant of the change
        {"2024-11-03T01:30", Utc(2024, 11, 3, 5, 30)},  // twice: the first
        {"2024-03-10T12:00:30Z", Utc(2024, 3, 10, 12, 0, 30)},
        {"2024-03-10T12:00+05:30", Utc(2024, 3, 10, 6, 30)},
        {"2024-03-10T12:00-03:00", Utc(2024, 3, 10, 15)},
        {"2024-03-10 12:00", std::nullopt},
        {"2024-03-10T24:00", std::nullopt},
        {"2024-03-10T12:00+5:30", std::nullopt},
        {"2024-02-30", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<JulianDate> parsed = ParseAfter(c.text, *newYork);
        ASSERT_EQ(parsed.has_value(), c.expected.has_value());
        if (parsed) {
            EXPECT_NEAR(DaysBetween(*c.expected, *parsed), 0, 1e-8);
        }
    }
}

TEST(WaitPlanTest, TheWakeKeepsToTheClockAcrossTheChanges) {
    const std::shared_ptr<const ZoneRule> newYork = FindIanaZone("America/New_York");
    ASSERT_TRUE(newYork);
    const ephemeris::Observer observer{40.7128, -74.0060, 0};
    struct Case {
        const char* name;
        JulianDate now;
        int offsetMinutes;
        std::optional<int> notBefore, notAfter;
        JulianDate expected;
    };
    // Compare with: astronomy-engine 2.1.19 SearchRiseSet for New York: sunsets 2024-03-09
    // 22:56:50Z (17:56 EST), 03-10 22:57:56Z (18:57 EDT), 11-02 21:50:28Z (17:50 EDT),
    // 11-03 21:49:19Z (16:49 EST).
    const Case cases[] = {
        {"before the March change", Utc(2024, 3, 9, 17), -30, {}, {}, Utc(2024, 3, 9, 22, 26, 50)},
        {"across the March change", Utc(2024, 3, 9, 23), -30, {}, {}, Utc(2024, 3, 10, 22, 27, 56)},
        {"before the November change", Utc(2024, 11, 2, 16), -30, {}, {}, Utc(2024, 11, 2, 21, 20, 28)},
        {"across the November change", Utc(2024, 11, 2, 22), -30, {}, {}, Utc(2024, 11, 3, 21, 19, 19)},
        // 19:30 on the clock after the change is 23:30Z; 18:30 before it too.
        {"not before 19:30 EDT", Utc(2024, 3, 10, 12), 0, 19 * 60 + 30, {}, Utc(2024, 3, 10, 23, 30)},
        {"not before 18:30 EST", Utc(2024, 3, 9, 12), 0, 18 * 60 + 30, {}, Utc(2024, 3, 9, 23, 30)},
        {"not after 16:30 EST", Utc(2024, 11, 3, 12), 0, {}, 16 * 60 + 30, Utc(2024, 11, 3, 21, 30)},
        // The clamp is on the day of the wake: 17:00 is past, so the next day's 16:30 wins.
        {"not after, past today", Utc(2024, 11, 3, 21, 31), 0, {}, 16 * 60 + 30, Utc(2024, 11, 4, 21, 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WaitRequest request;
        ASSERT_FALSE(ApplyNextEvent("sunset", request.next));
        request.offsetSeconds = c.offsetMinutes * 60;
        request.notBefore = c.notBefore;
        request.notAfter = c.notAfter;
        const std::optional<WakePlan> plan = PlanWake(request, *newYork, observer, c.now);
        ASSERT_TRUE(plan);
        // The libraries differ by a second or two in refraction at the horizon.
        EXPECT_NEAR(DaysBetween(c.expected, plan->wake), 0, 0.1 * kMinuteDays);
    }
}

TEST(NowPhaseTest, EachSideOfEachBoundary) {
    // Compare with: astronomy-engine 2.1.19 at Reykjavík (64.1355 N, 21.8954 W) on 2024-10-15:
    // the Sun's centre sets through +6° at 16:55:39, through −4° at 18:36:02, −6° at 18:54:38,
    // −12° at 19:49:39, −18° at 20:45:38 UT; sunset (upper limb, refraction) at 18:05:57.
    const ephemeris::Observer reykjavik{64.1355, -21.8954, 0};
    using Phase = ephemeris::DayPhase;
    struct Case {
        int hour, minute;
        Phase phase;
        bool golden, blue;
    };
    const Case cases[] = {
        {16, 54, Phase::Day, false, false},
        {16, 57, Phase::Day, true, false},
        {18, 5, Phase::Day, true, false},
        {18, 7, Phase::CivilTwilight, true, false},
        {18, 35, Phase::CivilTwilight, true, false},
        {18, 37, Phase::CivilTwilight, false, true},
        {18, 54, Phase::CivilTwilight, false, true},
        {18, 55, Phase::NauticalTwilight, false, false},
        {19, 49, Phase::NauticalTwilight, false, false},
        {19, 50, Phase::AstronomicalTwilight, false, false},
        {20, 45, Phase::AstronomicalTwilight, false, false},
        {20, 46, Phase::Night, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute);
        const NowReport report = ReportNow(Utc(2024, 10, 15, c.hour, c.minute), reykjavik, false);
        EXPECT_EQ(report.phase, c.phase);
        EXPECT_EQ(report.golden, c.golden);
        EXPECT_EQ(report.blue, c.blue);
        EXPECT_EQ(NowIs(NowCondition::Day, report), c.phase == Phase::Day);
        EXPECT_EQ(NowIs(NowCondition::Night, report), c.phase == Phase::Night);
        EXPECT_EQ(NowIs(NowCondition::Twilight, report), c.phase != Phase::Day && c.phase != Phase::Night);
        EXPECT_EQ(NowIs(NowCondition::Golden, report), c.golden);
        EXPECT_EQ(NowIs(NowCondition::Blue, report), c.blue);
    }
}

TEST_F(NextCommandTest, NowIsAnswersInTheExitStatus) {
    // Astronomical dusk at Reykjavík on 2024-10-15 at 20:45:38 UT, as above.
    struct Case {
        int minute;
        const char* condition;
        int status;
    };
    for (const Case& c : {Case{45, "night", 1}, Case{46, "night", 0}, Case{45, "twilight", 0}, Case{46, "twilight", 1},
                          Case{46, "day", 1}}) {
        SCOPED_TRACE(testing::Message() << "20:" << c.minute << " " << c.condition);
        SetNow(Utc(2024, 10, 15, 20, c.minute));
        const test::CommandOutcome outcome = test::RunQuorva(
            {"now", "--lat", "64.1355", "--lon", "-21.8954", "--tz", "Atlantic/Reykjavik", "--is", c.condition});
        SetNow(std::nullopt);
        EXPECT_EQ(outcome.status, c.status) << outcome.err;
        EXPECT_EQ(outcome.out, "");
    }
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

TEST(WaitSleepTest, SleepsTheSpanOnTheWallClockWhateverTheProgramsClockSays) {
    // The program's clock far from the wall clock, as an injected now sets it: the sleep is the
    // span from that now to the wake.
    const JulianDate now = Utc(2024, 3, 10, 6, 59, 58);
    const double before = WallSeconds();
    SleepUntil(now.Plus(1.5 / 86400), now);
    const double slept = WallSeconds() - before;
    EXPECT_GE(slept, 1.5);
    EXPECT_LT(slept, 2.5);
}

TEST(WaitSleepTest, WaitsForAnEventAFewSecondsAheadOfAnInjectedNow) {
    // The sunrise of 2024-03-20 at 0° N 0° E, and the program told it is three seconds before it.
    const std::vector<ephemeris::Occurrence> sunrise = ephemeris::FindNextEvents(
        ephemeris::NextTarget{}, Utc(2024, 3, 20), Utc(2024, 3, 21), ephemeris::Observer{0, 0, 0}, 1);
    ASSERT_EQ(sunrise.size(), 1u);
    const UtcCalendar at = ToCalendar(sunrise[0].utc.Plus(-3.0 / 86400));
    char now[64];
    std::snprintf(now, sizeof now, "%04d-%02d-%02dT%02d:%02d:%06.3fZ", at.year, at.month, at.day,
                  static_cast<int>(at.seconds) / 3600, static_cast<int>(at.seconds) / 60 % 60,
                  std::fmod(at.seconds, 60.0));
    const std::string command = std::string("cd /tmp && XDG_CONFIG_HOME=/nonexistent QUORVA_NOW=") + now + " " +
                                QUORVA_BINARY + " wait sunrise --lat 0 --lon 0 --zone 0 --verbose 2>&1";
    const double before = WallSeconds();
    const test::ShellOutcome outcome = test::RunShell(command);
    const double waited = WallSeconds() - before;
    EXPECT_EQ(outcome.status, 0) << outcome.out;
    EXPECT_NE(outcome.out.find("waking at 2024-03-20T"), std::string::npos) << outcome.out;
    EXPECT_GE(waited, 2.9);
    EXPECT_LT(waited, 4.0);
}

TEST(WaitSignalTest, SigtermAndSigintEndTheWaitWithAMessage) {
    for (const char* signal : {"TERM", "INT"}) {
        SCOPED_TRACE(signal);
        // A sunset hours or days away at a place where it always comes within a day.
        const std::string command = std::string("cd /tmp && XDG_CONFIG_HOME=/nonexistent ") + QUORVA_BINARY +
                                    " wait sunset --lat 0 --lon 0 --zone 0 2>&1 & pid=$!; sleep 1; kill -" + signal +
                                    " $pid; wait $pid; echo \"status $?\"";
        const test::ShellOutcome outcome = test::RunShell(command);
        EXPECT_NE(outcome.out.find(std::string("stopped by SIG") + signal), std::string::npos) << outcome.out;
        EXPECT_NE(outcome.out.find("status 1"), std::string::npos) << outcome.out;
    }
}

}  // namespace
}  // namespace quorva
