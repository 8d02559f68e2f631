// SPDX-License-Identifier: GPL-3.0-or-later
// The almanac's searches stay where they were: every event, quarter, apsis, eclipse, season
// and light window of 2024 at three sites (mid-latitude for a quarter of the year; the Arctic's
// polar day and night; 10 m from the South Pole, where the bodies graze their levels for days)
// against the rows the almanac gave with its denser 10-minute sampling and its search per
// 16-day chunk, kept in tests/ephemeris/data; and a range gives the same rows whichever way it
// is split. The quarters, apsides and eclipses are searched on the Moon's own theory, which may
// move them by seconds: their instants are held to two minutes, that they are found, exactly.
//
// The fixture is rewritten by running the test with QUORVA_WRITE_ALMANAC_FIXTURES=1.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ephemeris/Almanac.h"

namespace quorva::ephemeris {
namespace {

// Instants are written as seconds from the day's start to 0.1 s; those read back may move by
// this much, the searches' own tolerance (0.2 s) on each side.
constexpr double kToleranceSeconds = 0.5;
constexpr double kMoonToleranceSeconds = 120;

// Sunrise, sunset, the Sun's transit, the civil, nautical and astronomical dawns and dusks,
// moonrise, moonset, the Moon's transit.
constexpr const char* kKindNames[kEventKindCount] = {"R", "S", "T", "c", "C", "n", "N", "a", "A", "r", "s", "t"};

struct SearchSite {
    const char* name;
    Observer observer;
    double zoneHours;
    int lastMonth;  // of 2024, from January
};

const SearchSite kSites[] = {
    {"lascruces", {32.32, -106.78, 0}, -7, 3},
    {"tromso", {69.6492, 18.9553, 0}, 1, 12},
    {"southpole", {-89.9999, 0, 2835}, 12, 12},
};

// One token a value; instants as "@" and seconds from the day's start, compared with tolerance.
class Line {
public:
    void Text(const std::string& text) { out_ << ' ' << text; }
    void Number(double value, int decimals) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
        Text(buffer);
    }
    // mark '~' for an instant of the Moon's theory
    void Instant(const JulianDate& start, const JulianDate& utc, char mark = '@') {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%c%.1f", mark, DaysBetween(start, utc) * 86400);
        Text(buffer);
    }
    std::string Done() const { return out_.str(); }

private:
    std::ostringstream out_;
};

std::string Describe(const AlmanacDay& day) {
    Line line;
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", day.date.year, day.date.month, day.date.day);
    line.Text(date);
    for (std::size_t k = 0; k < kEventKindCount; ++k) {
        line.Text(kKindNames[k]);
        for (const SkyEvent& e : day.events.events[k]) line.Instant(day.start, e.utc);
    }
    line.Text("u" + std::to_string(static_cast<int>(day.events.sunAlways)) +
              std::to_string(static_cast<int>(day.events.moonAlways)));
    line.Text("i");
    line.Number(day.moonIllumination, 5);
    std::string phase = day.moonPhase;
    for (char& c : phase)
        if (c == ' ') c = '-';
    line.Text(phase);
    for (const QuarterEvent& q : day.quarters) {
        line.Text(std::string("quarter") + std::to_string(static_cast<int>(q.quarter)));
        line.Instant(day.start, q.utc, '~');
    }
    for (const EclipseEntry& e : day.eclipses) {
        line.Text(e.solar ? "solar" : "lunar");
        line.Instant(day.start, e.Greatest(), '~');
    }
    for (const SeasonEvent& s : day.seasons) {
        line.Text("season" + std::to_string(static_cast<int>(s.season)));
        line.Instant(day.start, s.utc);
    }
    for (const ApsisEvent& a : day.moon.apsides) {
        line.Text(a.kind == ApsisKind::Perigee ? "perigee" : "apogee");
        line.Instant(day.start, a.utc, '~');
    }
    line.Text(day.moon.supermoon ? "supermoon" : "-");
    for (const auto* windows : {&day.light.golden, &day.light.blue}) {
        line.Text("w");
        for (const LightWindow& w : *windows) {
            line.Text(std::string(WindowPartName(w.part)).substr(0, 3) + (w.start ? "" : "<"));
            if (w.start) line.Instant(day.start, *w.start);
            if (w.end) line.Instant(day.start, *w.end);
        }
    }
    line.Text("d");
    line.Instant(day.start, day.start.Plus(day.light.daylightSeconds / 86400));
    return line.Done();
}

std::vector<std::string> Describe(const std::vector<AlmanacDay>& days) {
    std::vector<std::string> lines;
    for (const AlmanacDay& day : days) lines.push_back(Describe(day));
    return lines;
}

std::vector<std::string> Tokens(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> tokens;
    for (std::string token; in >> token;) tokens.push_back(token);
    return tokens;
}

// The same tokens, instants within the tolerance and numbers within their last decimal.
void ExpectSameDay(const std::string& expected, const std::string& actual, const std::string& where) {
    const std::vector<std::string> a = Tokens(expected), b = Tokens(actual);
    ASSERT_EQ(a.size(), b.size()) << where << "\nexpected:" << expected << "\nactual:  " << actual;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        const bool instant = (a[i][0] == '@' || a[i][0] == '~') && a[i][0] == b[i][0];
        const double x = std::strtod(a[i].c_str() + (instant ? 1 : 0), nullptr);
        const double y = std::strtod(b[i].c_str() + (instant ? 1 : 0), nullptr);
        const bool numeric = instant || (std::isdigit(static_cast<unsigned char>(a[i][0])) != 0 &&
                                         std::isdigit(static_cast<unsigned char>(b[i][0])) != 0);
        ASSERT_TRUE(numeric) << where << ": " << a[i] << " against " << b[i] << "\nexpected:" << expected
                             << "\nactual:  " << actual;
        EXPECT_NEAR(x, y, instant ? (a[i][0] == '~' ? kMoonToleranceSeconds : kToleranceSeconds) : 2e-5) << where << ": token " << i << " of" << actual;
    }
}

CivilDate LastDay(int month) {
    CivilDate last{2024, month, 28};
    while (NextDate(last).month == month) last = NextDate(last);
    return last;
}

std::string FixturePath(const SearchSite& site) {
    return std::string(QUORVA_TEST_DATA_DIR) + "/ephemeris/data/almanac-2024-" + site.name + ".txt";
}

class AlmanacSearchTest : public ::testing::TestWithParam<SearchSite> {};

TEST_P(AlmanacSearchTest, AYearOfRowsAsTheFineSearchFoundThem) {
    const SearchSite& site = GetParam();
    const FixedZone zone(site.zoneHours);
    const std::vector<std::string> lines =
        Describe(ComputeAlmanac(site.observer, zone, {2024, 1, 1}, LastDay(site.lastMonth)));
    if (std::getenv("QUORVA_WRITE_ALMANAC_FIXTURES") != nullptr) {
        std::ofstream out(FixturePath(site));
        for (const std::string& line : lines) out << line.substr(1) << '\n';
        GTEST_SKIP() << "wrote " << FixturePath(site);
    }
    std::ifstream in(FixturePath(site));
    ASSERT_TRUE(in) << FixturePath(site);
    std::vector<std::string> expected;
    for (std::string line; std::getline(in, line);) expected.push_back(line);
    ASSERT_EQ(expected.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) ExpectSameDay(expected[i], lines[i], site.name);
}

// A range split into months (each with its own chunks, eclipse search and supermoons) gives
// the rows of the range computed at once.
TEST_P(AlmanacSearchTest, TheSameRowsHoweverTheRangeIsSplit) {
    const SearchSite& site = GetParam();
    const FixedZone zone(site.zoneHours);
    const std::vector<std::string> whole =
        Describe(ComputeAlmanac(site.observer, zone, {2024, 1, 1}, LastDay(site.lastMonth)));
    std::vector<std::string> split;
    for (int month = 1; month <= site.lastMonth; ++month)
        for (const std::string& line : Describe(ComputeAlmanac(site.observer, zone, {2024, month, 1}, LastDay(month))))
            split.push_back(line);
    ASSERT_EQ(split.size(), whole.size());
    for (std::size_t i = 0; i < whole.size(); ++i) ExpectSameDay(whole[i], split[i], site.name);
}

INSTANTIATE_TEST_SUITE_P(Sites, AlmanacSearchTest, ::testing::ValuesIn(kSites),
                         [](const ::testing::TestParamInfo<SearchSite>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace quorva::ephemeris
