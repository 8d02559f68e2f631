// SPDX-License-Identifier: GPL-3.0-or-later
// The year picture: its bands and curves against independent times, the clock's steps, and
// labels that keep apart at every size.

#include "almanac/YearPicture.h"

#include <gtest/gtest.h>

#include <cmath>

#include "clock/IanaZone.h"

namespace quorva {
namespace {

constexpr double kMinute = 1.0 / 60;  // hours
constexpr double kOnePixel = 1.0;

struct Site {
    double latitude, longitude;  // degrees, north and east positive
    const char* zone;
};
constexpr Site kNewYork{40.7143, -74.006, "America/New_York"};
constexpr Site kTromso{69.6492, 18.9553, "Europe/Oslo"};
constexpr Site kSydney{-33.8679, 151.2073, "Australia/Sydney"};

YearSky SkyOf(const Site& site, const ephemeris::LightRequest& light = {}) {
    const ephemeris::Observer observer{site.latitude, site.longitude, 0};
    const std::unique_ptr<ZoneRule> zone = FindIanaZone(site.zone);
    const std::vector<ephemeris::AlmanacDay> days =
        ephemeris::ComputeAlmanac(observer, *zone, {2027, 1, 1}, {2027, 12, 31}, YearLightRequest(light));
    return ComputeYearSky(days, *zone, light, observer, "title");
}

int DayOfYear(int month, int day) {
    constexpr int kBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    return kBefore[month - 1] + day - 1;
}

double Hours(int h, int m, double s) { return h + m / 60.0 + s / 3600; }

YearBand BandAt(const YearDay& day, double hours) {
    for (const YearBandSpan& span : day.bands)
        if (span.from <= hours && hours < span.to) return span.band;
    return day.bands.back().band;
}

// y of a polyline at x, by the segment that spans x.
std::optional<double> YAt(const PolylineOp& line, double x) {
    for (std::size_t k = 0; k + 3 < line.xy.size(); k += 2) {
        const double x1 = line.xy[k], y1 = line.xy[k + 1], x2 = line.xy[k + 2], y2 = line.xy[k + 3];
        if (x1 <= x && x <= x2 && x2 > x1) return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
    }
    return std::nullopt;
}

TEST(YearPictureTest, SunriseAndSunsetStepWithTheClockOnBothChanges) {
    const YearSky sky = SkyOf(kNewYork);
    ASSERT_EQ(sky.days.size(), 365u);
    // Compare with: astronomy-engine 2.1.19 (npm), SearchRiseSet for New York (40.7143N
    // 74.0060W) on the local clock: 13 March 06:11:12 18:00:26; 14 March (summer time)
    // 07:09:34 19:01:31; 6 November 07:32:01 17:46:47; 7 November (standard time) 06:33:12
    // 16:45:42. Within a minute, as the engine's rise and set are.
    struct Case {
        int month, day;
        double rise, set;
    };
    const Case cases[] = {{3, 13, Hours(6, 11, 12), Hours(18, 0, 26)},
                          {3, 14, Hours(7, 9, 34), Hours(19, 1, 31)},
                          {11, 6, Hours(7, 32, 1), Hours(17, 46, 47)},
                          {11, 7, Hours(6, 33, 12), Hours(16, 45, 42)}};
    constexpr double kWidth = 1200, kHeight = 760;
    const Surface surface = DrawYearPicture(sky, kWidth, kHeight);
    const YearPictureLayout layout = LayOutYearPicture(kWidth, kHeight, 365);
    std::vector<const PolylineOp*> red;
    for (const DrawOp& op : surface.ops)
        if (const auto* line = std::get_if<PolylineOp>(&op); line && line->colour == 4) red.push_back(line);
    ASSERT_EQ(red.size(), 2u);  // sunrise, then sunset, each unbroken through the year
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.day << "/" << c.month);
        const int index = DayOfYear(c.month, c.day);
        const YearDay& day = sky.days[static_cast<std::size_t>(index)];
        ASSERT_TRUE(day.sunrise && day.sunset);
        EXPECT_NEAR(*day.sunrise, c.rise, kMinute);
        EXPECT_NEAR(*day.sunset, c.set, kMinute);
        const double x = layout.X(index + 0.5);
        ASSERT_TRUE(YAt(*red[0], x) && YAt(*red[1], x));
        EXPECT_NEAR(*YAt(*red[0], x), layout.Y(c.rise), kOnePixel);
        EXPECT_NEAR(*YAt(*red[1], x), layout.Y(c.set), kOnePixel);
    }
    // The bands step with the clock: at 06:40 the Sun is up on 13 March, under the horizon on
    // the 14th; on 7 November the reverse.
    EXPECT_EQ(BandAt(sky.days[static_cast<std::size_t>(DayOfYear(3, 13))], Hours(6, 40, 0)), YearBand::Golden);
    EXPECT_EQ(BandAt(sky.days[static_cast<std::size_t>(DayOfYear(3, 14))], Hours(6, 40, 0)), YearBand::Nautical);
    EXPECT_EQ(BandAt(sky.days[static_cast<std::size_t>(DayOfYear(11, 6))], Hours(6, 50, 0)), YearBand::Nautical);
    EXPECT_EQ(BandAt(sky.days[static_cast<std::size_t>(DayOfYear(11, 7))], Hours(6, 50, 0)), YearBand::Golden);
    ASSERT_EQ(sky.clockChanges.size(), 2u);
    EXPECT_EQ(sky.clockChanges[0].dayIndex, DayOfYear(3, 14));
    EXPECT_EQ(sky.clockChanges[0].label, "clocks +1 h on 14 Mar.");
    EXPECT_EQ(sky.clockChanges[1].dayIndex, DayOfYear(11, 7));
    EXPECT_EQ(sky.clockChanges[1].label, "clocks \xE2\x88\x92" "1 h on 7 Nov.");
}

TEST(YearPictureTest, BandsFollowTheSunsAltitudeAtTromso) {
    const YearSky sky = SkyOf(kTromso);
    // Compare with: astronomy-engine 2.1.19 (npm), SearchAltitude(Sun, −4°) on 28 March 2027:
    // rising 05:30:54 and setting 20:10:29 in summer time, where blue hour turns golden and back.
    const YearDay& march = sky.days[static_cast<std::size_t>(DayOfYear(3, 28))];
    EXPECT_EQ(BandAt(march, Hours(5, 30, 50)), YearBand::Blue);
    EXPECT_EQ(BandAt(march, Hours(5, 30, 58)), YearBand::Golden);
    EXPECT_EQ(BandAt(march, Hours(20, 10, 25)), YearBand::Golden);
    EXPECT_EQ(BandAt(march, Hours(20, 10, 33)), YearBand::Blue);
    // By hand: the Sun culminates at 90° − 69.65° ± 23.44°, i.e. −3.1° at the December solstice
    // (a golden noon in the polar night) and 43.8° in June; its lowest is φ + δ − 90°, 3.1° in
    // June (golden around midnight, never below) and −43.8° in December (night).
    struct Case {
        int month, day;
        double hours;
        YearBand band;
    };
    for (const Case& c : {Case{12, 21, 12.2, YearBand::Golden}, Case{12, 21, 0.7, YearBand::Night},
                          Case{6, 21, 0.7, YearBand::Golden}, Case{6, 21, 13.2, YearBand::Day}}) {
        SCOPED_TRACE(testing::Message() << c.day << "/" << c.month << " " << c.hours);
        EXPECT_EQ(BandAt(sky.days[static_cast<std::size_t>(DayOfYear(c.month, c.day))], c.hours), c.band);
    }
    // Midnight sun and polar night have no sunrise to draw.
    EXPECT_FALSE(sky.days[static_cast<std::size_t>(DayOfYear(6, 21))].sunrise);
    EXPECT_FALSE(sky.days[static_cast<std::size_t>(DayOfYear(12, 21))].sunset);
    // Every day's bands cover the clock from midnight to midnight without a gap.
    for (const YearDay& day : sky.days) {
        ASSERT_FALSE(day.bands.empty());
        EXPECT_EQ(day.bands.front().from, 0);
        EXPECT_EQ(day.bands.back().to, 24);
        for (std::size_t k = 1; k < day.bands.size(); ++k) {
            EXPECT_EQ(day.bands[k].from, day.bands[k - 1].to);
            EXPECT_NE(day.bands[k].band, day.bands[k - 1].band);
        }
    }
}

TEST(YearPictureTest, OtherDefinitionsMoveTheGoldenEdges) {
    ephemeris::LightRequest light;
    light.golden = {-4, 10};
    const YearSky standardSky = SkyOf(kTromso);
    const YearDay& standard = standardSky.days[static_cast<std::size_t>(DayOfYear(3, 28))];
    const YearSky sky = SkyOf(kTromso, light);
    const YearDay& wide = sky.days[static_cast<std::size_t>(DayOfYear(3, 28))];
    // Compare with: astronomy-engine 2.1.19 (npm), SearchAltitude(Sun) at Tromsø on 28 March
    // 2027, summer time: +6° rising 07:27:14, setting 18:13:18; +10° rising 08:14:28, setting
    // 17:25:53.
    struct Case {
        double hours;
        YearBand standard, wide;
    };
    for (const Case& c : {Case{Hours(7, 27, 10), YearBand::Golden, YearBand::Golden},
                          Case{Hours(7, 27, 18), YearBand::Day, YearBand::Golden},
                          Case{Hours(8, 14, 32), YearBand::Day, YearBand::Day},
                          Case{Hours(17, 25, 49), YearBand::Day, YearBand::Day},
                          Case{Hours(17, 25, 57), YearBand::Day, YearBand::Golden},
                          Case{Hours(18, 13, 22), YearBand::Golden, YearBand::Golden}}) {
        SCOPED_TRACE(c.hours);
        EXPECT_EQ(BandAt(standard, c.hours), c.standard);
        EXPECT_EQ(BandAt(wide, c.hours), c.wide);
    }
    EXPECT_EQ(BandAt(wide, Hours(8, 14, 24)), YearBand::Golden);
    EXPECT_NE(sky.conventions.find("golden hour -4\xC2\xB0 to 10\xC2\xB0"), std::string::npos) << sky.conventions;
}

bool Overlap(const SurfaceRect& a, const SurfaceRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(YearPictureTest, LabelsKeepApartAndInsideAtEverySize) {
    for (const Site* site : {&kNewYork, &kSydney, &kTromso}) {
        const YearSky sky = SkyOf(*site);
        for (const auto& [w, h] : {std::pair{640.0, 400.0}, std::pair{1200.0, 760.0}, std::pair{2400.0, 1500.0}}) {
            SCOPED_TRACE(testing::Message() << site->zone << " " << w << "x" << h);
            const Surface surface = DrawYearPicture(sky, w, h);
            std::vector<const TextOp*> texts;
            for (const DrawOp& op : surface.ops)
                if (const auto* text = std::get_if<TextOp>(&op)) texts.push_back(text);
            ASSERT_GT(texts.size(), 60u);
            for (std::size_t i = 0; i < texts.size(); ++i) {
                const SurfaceRect& a = texts[i]->box;
                EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.width <= w + 1e-9 && a.y + a.height <= h + 1e-9)
                    << texts[i]->text;
                for (std::size_t j = i + 1; j < texts.size(); ++j)
                    EXPECT_FALSE(Overlap(a, texts[j]->box)) << texts[i]->text << " | " << texts[j]->text;
            }
        }
    }
}

TEST(YearPictureTest, ReadoutAndLayoutAgreeOnTheDayAndHour) {
    const YearSky sky = SkyOf(kNewYork);
    const YearPictureLayout layout = LayOutYearPicture(1200, 760, 365);
    const int index = DayOfYear(3, 14);
    const std::optional<int> day = layout.DayAt(layout.X(index + 0.5));
    ASSERT_TRUE(day);
    EXPECT_EQ(*day, index);
    EXPECT_NEAR(layout.HoursAt(layout.Y(7.5)), 7.5, 1e-9);
    EXPECT_FALSE(layout.DayAt(layout.plot.x - 1));
    EXPECT_EQ(YearReadout(sky, index, 7.5).substr(0, 32), "14 Mar. 2027 07:30, golden hour;");
}

}  // namespace
}  // namespace quorva
