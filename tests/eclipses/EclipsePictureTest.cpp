// SPDX-License-Identifier: GPL-3.0-or-later
// The eclipse pictures' geometry as drawn through the drawing layer: discs and offsets to scale,
// checked against published figures; and the files the program writes, read by outside tools.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "graphics/GraphicsServer.h"
#include "eclipses/EclipsePicture.h"
#include "eclipses/EclipseReport.h"
#include "ephemeris/Eclipses.h"
#include "support/Shell.h"
#include "support/TestEnvironment.h"

namespace quorva::ephemeris {
namespace {

std::vector<EllipseOp> Discs(const Surface& surface, int colour) {
    std::vector<EllipseOp> discs;
    for (const DrawOp& op : surface.ops)
        if (const auto* e = std::get_if<EllipseOp>(&op); e && (e->fillColour == colour || e->edgeColour == colour))
            discs.push_back(*e);
    return discs;
}

const Surface& Draw(DisplayListServer& server, const EclipseEntry& entry) {
    const std::int16_t window = server.AddWindow(720, 720);
    const std::int16_t surface = DrawEclipsePicture(server, window, entry, FixedZone(0));
    EXPECT_GE(surface, 0);
    return *server.FindSurface(surface);
}

// Compare with: NASA's eclipse web site (eclipse.gsfc.nasa.gov), local circumstances of the eclipse
// of 2017-08-21 for Washington, D.C.: 81 % of the Sun covered at greatest.
TEST(EclipsePictureTest, ThePartialSunIsCoveredAsPublished) {
    const Observer washington{38.8951, -77.0364, 20};
    const std::vector<EclipseEntry> entries =
        FindEclipses(MidnightUtc(2017, 8, 21), MidnightUtc(2017, 8, 22), washington, EclipseBodies::Solar);
    ASSERT_EQ(entries.size(), 1u);
    DisplayListServer server;
    const Surface& surface = Draw(server, entries[0]);
    const std::vector<EllipseOp> sun = Discs(surface, 14), moon = Discs(surface, 8);
    ASSERT_EQ(sun.size(), 1u);
    ASSERT_EQ(moon.size(), 1u);
    EXPECT_NEAR(sun[0].rx, sun[0].ry, 1e-9);
    // The two drawn discs cover one another as the sky did.
    const double apart = std::hypot(moon[0].cx - sun[0].cx, moon[0].cy - sun[0].cy);
    EXPECT_NEAR(DiscObscuration(sun[0].rx, moon[0].rx, apart), 0.81, 0.01);
    // The Moon passed below the Sun's centre there, leaving the upper part lit.
    EXPECT_LT(moon[0].cy, sun[0].cy);
}

// The horizon is drawn when it falls in the picture: the Sun 0.8° up at greatest, west of Hawaii
// on 2023-10-14, and not with the Sun high over Washington.
TEST(EclipsePictureTest, TheHorizonWhenTheSunIsLow) {
    const auto greenLines = [](const Observer& observer, int year, int month, int day) {
        const std::vector<EclipseEntry> entries = FindEclipses(
            MidnightUtc(year, month, day), MidnightUtc(year, month, day).Plus(1), observer, EclipseBodies::Solar);
        EXPECT_EQ(entries.size(), 1u);
        DisplayListServer server;
        const Surface& surface = Draw(server, entries.at(0));
        std::vector<LineOp> lines;
        for (const DrawOp& op : surface.ops)
            if (const auto* l = std::get_if<LineOp>(&op); l && l->colour == 2) lines.push_back(*l);
        return lines;
    };
    const std::vector<LineOp> low = greenLines({40.0, -148.0, 0}, 2023, 10, 14);
    ASSERT_EQ(low.size(), 1u);
    EXPECT_EQ(low[0].y1, low[0].y2);  // level
    EXPECT_TRUE(greenLines({38.8951, -77.0364, 20}, 2017, 8, 21).empty());
}

// Compare with: Espenak and Meeus, Five Millennium Canon of Lunar Eclipses (NASA TP-2009-214172):
// 2022-11-08, γ 0.2570, umbral magnitude 1.3589.
TEST(EclipsePictureTest, TheMoonCrossesTheShadowAtItsGamma) {
    // Seen from New York.
    const Observer newYork{40.71, -74.01, 0};
    const std::vector<EclipseEntry> entries =
        FindEclipses(MidnightUtc(2022, 11, 8), MidnightUtc(2022, 11, 9), newYork, EclipseBodies::Lunar);
    ASSERT_EQ(entries.size(), 1u);
    DisplayListServer server;
    const Surface& surface = Draw(server, entries[0]);
    // The legend's swatches are the small discs of the shadow's colours and the Moon's outlines.
    const auto drawn = [&](int colour, double atLeast) {
        std::vector<EllipseOp> discs = Discs(surface, colour);
        std::erase_if(discs, [&](const EllipseOp& e) { return e.rx < atLeast; });
        return discs;
    };
    const std::vector<EllipseOp> greatest = Discs(surface, 6);
    ASSERT_EQ(greatest.size(), 1u);
    const double moonSize = 0.99 * greatest[0].rx;
    const std::vector<EllipseOp> penumbra = drawn(8, moonSize), umbra = drawn(4, moonSize);
    std::vector<EllipseOp> moons;
    for (const DrawOp& op : surface.ops)
        if (const auto* e = std::get_if<EllipseOp>(&op); e && (e->edgeColour == 15 || e->edgeColour == 11) &&
                                                          e->fillColour < 0 && e->rx >= moonSize)
            moons.push_back(*e);
    ASSERT_EQ(penumbra.size(), 1u);
    ASSERT_EQ(umbra.size(), 1u);
    ASSERT_EQ(moons.size(), 6u);  // P1, U1, U2, U3, U4, P4
    const double kmPerUnit = entries[0].lunar->umbraKm / umbra[0].rx;
    const double fromAxis = std::hypot(greatest[0].cx - umbra[0].cx, greatest[0].cy - umbra[0].cy) * kmPerUnit;
    EXPECT_NEAR(fromAxis / 6378.137, 0.2570, 0.001);
    EXPECT_GT(greatest[0].cy, umbra[0].cy);  // north of the axis
    // Umbral magnitude from the drawing: the umbra's reach across the Moon's diameter.
    const double moonRadius = greatest[0].rx * kmPerUnit;
    EXPECT_NEAR((umbra[0].rx * kmPerUnit + moonRadius - fromAxis) / (2 * moonRadius), 1.3589, 0.002);
    // P1 to the west (right, as the sky is seen) and P4 to the east.
    EXPECT_GT(moons.front().cx, umbra[0].cx);
    EXPECT_LT(moons.back().cx, umbra[0].cx);
}

// Every label of an eclipse picture stands clear of the other labels and of every disc of the
// Moon (and the Sun's), at the window's size and at larger files'; and its clocks are the
// listing's: the box tells each contact at the same minute. New York, 2022-11-08: U2, greatest
// and U3 close together in the umbra, the Moon setting in totality; Dallas, 2024-03-25: P1 on
// the evening before; Dallas, 2024-04-08: C2, greatest and C3 within four minutes.
TEST(EclipsePictureTest, LabelsOverlapNothingAndKeepTheListingsClocks) {
    const struct {
        Observer observer;
        int year, month, day;
        int zoneHours;
        EclipseBodies body;
    } eclipses[] = {{{40.71, -74.01, 0}, 2022, 11, 8, -5, EclipseBodies::Lunar},
                    {{32.78, -96.80, 0}, 2024, 3, 25, -5, EclipseBodies::Lunar},
                    {{32.78, -96.80, 0}, 2024, 4, 8, -5, EclipseBodies::Solar},
                    {{38.8951, -77.0364, 20}, 2017, 8, 21, -4, EclipseBodies::Solar}};
    for (const auto& c : eclipses)
        for (const double side : {480.0, 720.0, 1000.0}) {
            SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day << " at " << side);
            const std::vector<EclipseEntry> entries =
                FindEclipses(MidnightUtc(c.year, c.month, c.day).Plus(-0.5), MidnightUtc(c.year, c.month, c.day).Plus(1),
                             c.observer, c.body);
            ASSERT_EQ(entries.size(), 1u);
            const FixedZone zone(static_cast<float>(c.zoneHours));
            DisplayListServer server;
            const Surface& surface =
                *server.FindSurface(DrawEclipsePicture(server, server.AddWindow(side, side), entries[0], zone));
            std::vector<SurfaceRect> labels;
            std::vector<EllipseOp> moons;
            std::string texts;
            for (const DrawOp& op : surface.ops) {
                if (const auto* t = std::get_if<TextOp>(&op)) {
                    labels.push_back(t->box);
                    texts += t->text + "\n";
                }
                // The Moon's discs are the smallest but the legend's swatches.
                if (const auto* e = std::get_if<EllipseOp>(&op)) moons.push_back(*e);
            }
            std::sort(moons.begin(), moons.end(), [](const EllipseOp& a, const EllipseOp& b) { return a.rx > b.rx; });
            const bool lunar = c.body == EclipseBodies::Lunar;
            ASSERT_GE(moons.size(), 2u);
            // Labels may stand on the Earth's shadow; not on the Sun, nor on the Moon.
            if (lunar) moons.erase(moons.begin(), moons.begin() + 2);
            // The lunar legend's swatches are smaller than the Moon; the solar picture has none.
            const double moon = moons.front().rx;
            if (lunar) std::erase_if(moons, [&](const EllipseOp& e) { return e.rx < 0.99 * moon; });
            ASSERT_GE(moons.size(), lunar ? entries[0].lunar->path.size() : 3u);
            constexpr double kTouch = 1e-6;  // the two lines of one label share an edge
            for (std::size_t a = 0; a < labels.size(); ++a) {
                const SurfaceRect& r = labels[a];
                for (std::size_t b = a + 1; b < labels.size(); ++b) {
                    const SurfaceRect& o = labels[b];
                    EXPECT_FALSE(r.x + kTouch < o.x + o.width && o.x + kTouch < r.x + r.width &&
                                 r.y + kTouch < o.y + o.height && o.y + kTouch < r.y + r.height)
                        << "label " << a << " over label " << b;
                }
                for (const EllipseOp& m : moons) {
                    const double dx = std::max({r.x - m.cx, 0.0, m.cx - (r.x + r.width)});
                    const double dy = std::max({r.y - m.cy, 0.0, m.cy - (r.y + r.height)});
                    EXPECT_GE(std::hypot(dx, dy), m.rx) << "label " << a << " over the Moon at " << m.cx;
                }
            }
            // The box's lines "U2 05:17", "Greatest 05:59" each stand in the picture.
            std::istringstream box(EclipseSummary(entries[0], zone));
            int contacts = 0;
            for (std::string line; std::getline(box, line);) {
                const std::string name = line.substr(0, line.find(' '));
                if (name != "Greatest" && !(name.size() == 2 && (name[0] == 'P' || name[0] == 'U' || name[0] == 'C')))
                    continue;
                ++contacts;
                const std::string told = line.substr(0, line.find(':') + 3);
                EXPECT_NE(texts.find(told), std::string::npos) << told << " not in\n" << texts;
            }
            EXPECT_GE(contacts, 3);
        }
}

// The daylit sky darkens with the share of the Sun covered, step by step and not at one
// threshold: 60.9 % west of Hawaii on 2023-10-14, 81 % at Washington on 2017-08-21, totality at
// Dallas on 2024-04-08. The place named is in the title, and the altitude scale reads the Sun's
// elevation at its centre.
TEST(EclipsePictureTest, TheSkyDarkensWithTheShareCoveredAndTheScaleReadsTheAltitude) {
    const struct {
        Observer observer;
        int year, month, day;
    } eclipses[] = {{{40.0, -148.0, 0}, 2023, 10, 14}, {{38.8951, -77.0364, 20}, 2017, 8, 21},
                    {{32.78, -96.80, 0}, 2024, 4, 8}};
    double previousLuma = 256;
    for (const auto& c : eclipses) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        const std::vector<EclipseEntry> entries = FindEclipses(
            MidnightUtc(c.year, c.month, c.day), MidnightUtc(c.year, c.month, c.day).Plus(1), c.observer,
            EclipseBodies::Solar);
        ASSERT_EQ(entries.size(), 1u);
        DisplayListServer server;
        const Surface& surface =
            *server.FindSurface(DrawEclipsePicture(server, server.AddWindow(720, 720), entries[0], FixedZone(0), "Here"));
        const GradientOp* sky = nullptr;
        std::vector<std::pair<double, double>> ticks;  // y, degrees
        bool named = false;
        for (const DrawOp& op : surface.ops) {
            if (const auto* g = std::get_if<GradientOp>(&op); g && !sky) sky = g;
            if (const auto* t = std::get_if<TextOp>(&op)) {
                named = named || t->text.find(" at Here, ") != std::string::npos;
                if (t->text.size() > 2 && t->text.ends_with("°") && t->align == TextAlign::Right)
                    ticks.emplace_back(t->box.y + t->box.height / 2, std::stod(t->text));
            }
        }
        EXPECT_TRUE(named);
        ASSERT_NE(sky, nullptr);
        const PaletteRgb top = sky->stops.back().colour;
        const double luma = 0.2126 * top.red + 0.7152 * top.green + 0.0722 * top.blue;
        EXPECT_LT(luma, previousLuma - 10);
        previousLuma = luma;
        // The Sun's centre between two ticks, read off the scale.
        ASSERT_GE(ticks.size(), 3u);
        const std::vector<EllipseOp> sun = Discs(surface, 14);
        ASSERT_FALSE(sun.empty());
        const double perUnit = (ticks[1].second - ticks[0].second) / (ticks[1].first - ticks[0].first);
        EXPECT_NEAR(ticks[0].second + (sun[0].cy - ticks[0].first) * perUnit,
                    entries[0].solar->local->greatest.elevation, 0.01);
    }
}

TEST(EclipsePictureTest, NoPictureOfAnEclipseNotSeenFromHere) {
    const Observer dallas{32.78, -96.80, 0};
    const std::vector<EclipseEntry> entries =
        FindEclipses(MidnightUtc(2024, 10, 2), MidnightUtc(2024, 10, 3), dallas, EclipseBodies::Solar);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_FALSE(HasEclipsePicture(entries[0]));
    DisplayListServer server;
    EXPECT_EQ(DrawEclipsePicture(server, server.AddWindow(100, 100), entries[0], FixedZone(0)), -1);
}

TEST(EclipsePictureTest, TheProgramWritesThePictureFiles) {
    for (const char* tool : {"identify", "rsvg-convert", "pdfinfo"})
        if (!test::HaveTool(tool)) GTEST_SKIP() << tool << " is not installed";
    test::TempDir dir("eclipse-pictures");
    const std::string program =
        "env -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME=" + test::ShellQuoted(dir.Path().string()) + " " +
        test::ShellQuoted(QUORVA_BINARY) +
        " eclipses --lat 32:47N --lon 96:48W --tz America/Chicago --from 2024-01-01 --to 2024-12-31 ";
    const std::string png = dir.File("sun.png"), svg = dir.File("moon.svg"), svgPng = dir.File("moon.png"),
                      pdf = dir.File("moon.pdf");
    ASSERT_EQ(test::RunShell(program + "--picture 2 --output " + test::ShellQuoted(png) + " 2>/dev/null").status, 0);
    EXPECT_EQ(test::RunShell("identify -format '%m %w %h' " + test::ShellQuoted(png)).out, "PNG 720 720");
    ASSERT_EQ(test::RunShell(program + "--picture 3 --size 500x400 --output " + test::ShellQuoted(svg) + " 2>/dev/null")
                  .status,
              0);
    ASSERT_EQ(test::RunShell("rsvg-convert " + test::ShellQuoted(svg) + " -o " + test::ShellQuoted(svgPng)).status, 0);
    EXPECT_EQ(test::RunShell("identify -format '%w %h' " + test::ShellQuoted(svgPng)).out, "500 400");
    ASSERT_EQ(test::RunShell(program + "--picture 1 --output " + test::ShellQuoted(pdf) + " 2>/dev/null").status, 0);
    EXPECT_NE(test::RunShell("pdfinfo " + test::ShellQuoted(pdf) + " | tr -s ' '").out.find("Pages: 1\n"),
              std::string::npos);
    // The annular eclipse of 2024-10-02 is not seen from Dallas; eclipse 9 is not listed.
    const test::ShellOutcome unseen =
        test::RunShell(program + "--picture 4 --output " + test::ShellQuoted(png) + " --yes 2>&1");
    EXPECT_EQ(unseen.status, 2);
    EXPECT_NE(unseen.out.find("eclipse 4 is not seen from here"), std::string::npos) << unseen.out;
    EXPECT_EQ(test::RunShell(program + "--picture 9 --output " + test::ShellQuoted(png) + " 2>/dev/null").status, 2);
}

}  // namespace
}  // namespace quorva::ephemeris
