// SPDX-License-Identifier: GPL-3.0-or-later
#include "eclipses/EclipsePicture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "clock/IanaZone.h"
#include "graphics/GraphicsServer.h"
#include "graphics/LabelPlacer.h"
#include "output/TimeTexts.h"
#include "eclipses/EclipseReport.h"

namespace quorva::ephemeris {

namespace {

// Palette indices.
constexpr std::int16_t kBlack = 0, kBlue = 1, kGreen = 2, kRed = 4, kBrown = 6, kLightGrey = 7, kDarkGrey = 8,
                       kLightCyan = 11, kYellow = 14, kWhite = 15;
constexpr std::int16_t kFilled = 2, kOutline = 0, kPlain = 1, kBold = 32, kCentred = 2, kLeft = 0, kRight = 1;
// The square view for the discs or the shadow, in the surface below the title lines.
constexpr double kTitleShare = 0.14;

std::string Fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

struct Layout {
    std::int16_t surface = -1;
    double width = 0, height = 0;
};

// A surface over the whole window with the title and the subtitle on top; the square view under
// them is current, units 0 to 1.
Layout OpenPicture(GraphicsServer& server, std::int16_t window, std::int16_t background, const std::string& title,
                   const std::string& subtitle) {
    Layout layout;
    if (server.GetAxExt(layout.width, window) != 0 || server.GetAyExt(layout.height, window) != 0) return layout;
    layout.surface = server.OpenChildWin(window, 0, 0, layout.width, layout.height, 1000, 0, 259, "");
    if (layout.surface < 0) return layout;
    server.SetBg(kBlack);
    server.ClearView(1);
    const double w = layout.width, h = layout.height;
    server.OpenView(layout.surface, 0, (1 - kTitleShare) * h, w, kTitleShare * h, 1);
    server.VText(0.02, 0.5, 0.96, 0.45, 0, kCentred, kBold, kWhite, title);
    server.VText(0.02, 0.05, 0.96, 0.4, 0, kCentred, kPlain, kLightGrey, subtitle);
    const double side = std::min(w, (1 - kTitleShare) * h);
    server.OpenView(layout.surface, (w - side) / 2, 0, side, side, 1);
    server.SetBg(background);
    server.ClearView(1);
    return layout;
}

// Labels in view units (0 to 1), the reach the pictures were laid out with.
constexpr LabelReach kLabelReach{0.01, 0.02, 24};
constexpr LabelBox kWholeView{0, 0, 1, 1};

// A label's box beside the disc, out along (dx, dy) or its opposite, clear of the discs and the
// labels placed before.
LabelBox PlaceLabel(const LabelDisc& at, double dx, double dy, double width, double height,
                    const std::vector<LabelDisc>& discs, const std::vector<LabelBox>& placed) {
    const LabelDirection direction[] = {{dx, dy}};
    LabelObstacles obstacles;
    obstacles.discs = discs;
    obstacles.boxes = placed;
    return PlaceLabelBox(at, direction, width, height, obstacles, kWholeView, kLabelReach);
}

// "05:59 (10:59 UTC)": the local clock and UTC's.
std::string BothClocks(const JulianDate& utc, const ZoneRule& zone) {
    return LocalClockText(utc, zone, false) + " (" + LocalClockText(utc, FixedZone(0), false) + " UTC)";
}

// "local time UTC-05:00", the offset in force at the instant.
std::string ZoneText(const JulianDate& utc, const ZoneRule& zone) {
    const int offset = zone.OffsetSeconds(utc);
    return offset == 0 ? std::string("local time UTC") : "local time UTC" + UtcOffsetText(offset);
}

// The daylit sky's colour with a share of the Sun covered: the sky's light falls with the Sun's
// uncovered share, drawn on a scale of tenfold steps as the eye takes it, from a clear day's blue
// (nothing covered) to a deep one (a thousandth or less left, totality).
PaletteRgb EclipseSkyColour(double obscuration) {
    const double left = std::max(1 - obscuration, 0.0) + 0.001;
    const double share = std::clamp(-std::log10(left) / 3, 0.0, 1.0);
    const PaletteRgb clear{0x8c, 0xbc, 0xee}, deep{0x0a, 0x12, 0x38};
    const auto mix = [&](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(std::lround(a + (b - a) * share)); };
    return {mix(clear.red, deep.red), mix(clear.green, deep.green), mix(clear.blue, deep.blue)};
}

// A step of the scale that gives three to eight ticks over span degrees.
double ScaleStep(double span) {
    for (const double step : {0.1, 0.2, 0.25, 0.5, 1.0, 2.0, 5.0, 10.0})
        if (span / step <= 8) return step;
    return 20;
}

std::int16_t DrawSolar(GraphicsServer& server, std::int16_t window, const EclipseEntry& entry, const ZoneRule& zone,
                       std::string_view place) {
    const LocalSolarEclipse& local = *entry.solar->local;
    const bool daylight = local.greatest.up;
    const std::string title = EclipseTitle(entry) + " of " + IsoDate(ToLocal(local.greatest.utc, zone).date) +
                              (place.empty() ? std::string() : " at " + std::string(place)) + ", " +
                              LocalKindName(local.kind) + " here";
    const std::string subtitle = "Greatest " + BothClocks(local.greatest.utc, zone) + ", " +
                                 ZoneText(local.greatest.utc, zone) + ", magnitude " +
                                 Fixed(local.magnitude, 3) + ", obscuration " + Fixed(100 * local.obscuration, 1) +
                                 " %, Sun " + Fixed(local.greatest.elevation, 1) + "° up";
    const Layout layout = OpenPicture(server, window, kBlue, title, subtitle);
    if (layout.surface < 0) return layout.surface;
    // The sky darkens with the share of the Sun covered at greatest, a little lighter toward the
    // horizon; night's when the Sun is down then.
    const PaletteRgb sky = daylight ? EclipseSkyColour(local.obscuration) : PaletteRgb{0x05, 0x08, 0x18};
    const auto lighter = [](PaletteRgb c) {
        const auto up = [](std::uint8_t v) { return static_cast<std::uint8_t>(v + (255 - v) / 6); };
        return PaletteRgb{up(c.red), up(c.green), up(c.blue)};
    };
    const GradientStop skyStops[] = {{0, lighter(sky)}, {1, sky}};
    server.Gradient(0, 0, 1, 1, false, skyStops);
    // Degrees across the view: the Sun and the Moon at its first and last contacts, with room for
    // their labels.
    const double across = 2.8 * (local.sunSemidiameter + 2 * local.moonSemidiameter);
    const auto x = [&](double right) { return 0.5 + right / across; };
    const auto y = [&](double up) { return 0.5 + up / across; };
    // The ground below the horizon, which lies the Sun's apparent elevation below its centre,
    // level as the observer faces it.
    const double horizon = y(-local.greatest.elevation);
    if (horizon > 0) {
        const GradientStop groundStops[] = {{0, {0x10, 0x1c, 0x0c}}, {1, {0x24, 0x3a, 0x1a}}};
        server.Gradient(0, 0, 1, std::min(horizon, 1.0), false, groundStops);
    }
    // Dark ink on a light sky, light ink on a dark one and on the ground.
    const bool lightSky = 0.2126 * sky.red + 0.7152 * sky.green + 0.0722 * sky.blue > 0.45 * 255;
    const auto ink = [&](double at) { return lightSky && at > horizon ? kBlack : kWhite; };
    const auto faint = [&](double at) { return lightSky && at > horizon ? kDarkGrey : kLightGrey; };
    // The altitude scale along the left edge: the Sun's centre stands at its elevation at greatest.
    std::vector<LabelBox> placed;
    {
        constexpr double kScaleX = 0.1, kLow = 0.05, kHigh = 0.88, kTextHeight = 0.03;
        const double lowAltitude = local.greatest.elevation + (kLow - 0.5) * across;
        const double highAltitude = local.greatest.elevation + (kHigh - 0.5) * across;
        const double step = ScaleStep(highAltitude - lowAltitude);
        server.LineAbs(kScaleX, kLow, kScaleX, kHigh, 0, 1, ink(kHigh));
        const int decimals = step < 1 ? (step < 0.25 ? 1 : 2) : 0;
        for (double a = std::ceil(lowAltitude / step) * step; a <= highAltitude + 1e-9; a += step) {
            const double ty = 0.5 + (a - local.greatest.elevation) / across;
            server.LineAbs(kScaleX - 0.012, ty, kScaleX, ty, 0, 1, ink(ty));
            const LabelBox box{0.005, ty - kTextHeight / 2, kScaleX - 0.02, kTextHeight};
            server.VText(box.x, box.y, box.width, box.height, 0, kRight, kPlain, ink(ty),
                         Fixed(std::fabs(a) < 1e-9 ? 0.0 : a, decimals) + "°");
            placed.push_back(box);
        }
        const LabelBox name{0.005, kHigh + 0.02, 0.3, kTextHeight};
        server.VText(name.x, name.y, name.width, name.height, 0, kLeft, kPlain, ink(name.y), "altitude");
        placed.push_back(name);
    }
    server.Circle(x(0), y(0), local.sunSemidiameter / across, kFilled, 0, kYellow);
    // The Moon's course: its outline at each contact, a line through their centres, each labelled
    // with its clocks off the line.
    const std::vector<NamedContact> contacts = ContactsOf(entry);
    const double moonRadius = local.moonSemidiameter / across;
    std::vector<LabelDisc> discs{{x(0), y(0), local.sunSemidiameter / across}};
    for (const auto& [right, up] : local.course) discs.push_back({x(right), y(up), moonRadius});
    for (std::size_t k = 2; k < discs.size(); ++k)
        server.LineAbs(discs[k - 1].x, discs[k - 1].y, discs[k].x, discs[k].y, 0, 1, ink(discs[k].y));
    if (discs.size() >= 3) {
        const double pathX = discs.back().x - discs[1].x, pathY = discs.back().y - discs[1].y;
        const double pathLength = std::max(std::hypot(pathX, pathY), 1e-9);
        const double normalX = -pathY / pathLength, normalY = pathX / pathLength;
        const CivilDate day = ToLocal(local.greatest.utc, zone).date;
        constexpr double kLabelWidth = 0.2, kLabelHeight = 0.06;
        for (std::size_t k = 1; k < discs.size() && k - 1 < contacts.size(); ++k) {
            const NamedContact& c = contacts[k - 1];
            if (c.name != "greatest")
                server.Circle(discs[k].x, discs[k].y, moonRadius, kOutline, 0, ink(discs[k].y));
            const double side = k % 2 == 0 ? 1 : -1;
            const LabelBox box = PlaceLabel(discs[k], side * normalX, side * normalY, kLabelWidth, kLabelHeight,
                                            discs, placed);
            placed.push_back(box);
            const std::string name = c.name == "greatest" ? "Greatest" : c.name;
            const std::int16_t colour = c.point.up ? ink(box.y) : faint(box.y);
            server.VText(box.x, box.y + box.height / 2, box.width, box.height / 2, 0, kCentred, kPlain, colour,
                         name + " " + LocalClockOn(c.point.utc, zone, false, day) + (c.point.up ? "" : " (down)"));
            server.VText(box.x, box.y, box.width, box.height / 2, 0, kCentred, kPlain, faint(box.y),
                         LocalClockText(c.point.utc, FixedZone(0), false) + " UTC");
        }
    }
    server.Circle(x(local.moonRight), y(local.moonUp), local.moonSemidiameter / across, kFilled, 0,
                  local.kind == LocalKind::Total ? kBlack : kDarkGrey);
    // In totality the Sun's limb as a ring round the Moon.
    if (local.kind == LocalKind::Total) server.Circle(x(0), y(0), local.sunSemidiameter / across, kOutline, 0, kYellow);
    if (horizon > 0 && horizon < 1) {
        server.LineAbs(0, horizon, 1, horizon, 0, 2, kGreen);
        server.VText(0.68, std::min(0.95, horizon + 0.01), 0.3, 0.04, 0, kRight, kPlain, kGreen, "horizon");
    }
    // The scale: one degree, or a tenth of it when the view is narrower.
    const double bar = across > 2 ? 1 : 0.1;
    server.LineAbs(0.05, 0.94, 0.05 + bar / across, 0.94, 0, 1, ink(0.94));
    server.VText(0.05, 0.95, 0.3, 0.04, 0, kLeft, kPlain, ink(0.95), Fixed(bar, 1) + "°");
    return layout.surface;
}

std::int16_t DrawLunar(GraphicsServer& server, std::int16_t window, const EclipseEntry& entry, const ZoneRule& zone,
                       std::string_view place) {
    const LunarEclipse& e = *entry.lunar;
    const CivilDate day = ToLocal(e.greatest, zone).date;
    const std::string date = IsoDate(day);
    const std::string title = EclipseTitle(entry) + " of " + date +
                              (place.empty() ? std::string() : " at " + std::string(place)) + ", umbral magnitude " +
                              Fixed(e.umbralMagnitude, 3);
    const std::string subtitle = "Greatest " + BothClocks(e.greatest, zone) + ", " + ZoneText(e.greatest, zone) +
                                 "; north up, east left";
    const Layout layout = OpenPicture(server, window, kBlack, title, subtitle);
    if (layout.surface < 0) return layout.surface;
    double extent = e.penumbraKm + 2 * e.moonKm;
    for (const auto& [east, north] : e.path) extent = std::max(extent, std::hypot(east, north) + 1.2 * e.moonKm);
    // Room under the shadow for the legend.
    const double across = 2.5 * extent;
    // East to the left, as the sky is seen from below; the shadow's axis a little above the middle.
    const auto x = [&](double east) { return 0.5 - east / across; };
    const auto y = [&](double north) { return 0.56 + north / across; };
    server.Circle(x(0), y(0), e.penumbraKm / across, kFilled, 0, kDarkGrey);
    server.Circle(x(0), y(0), e.umbraKm / across, kFilled, 0, kRed);
    const std::vector<NamedContact> contacts = ContactsOf(entry);
    const double radius = e.moonKm / across;
    std::vector<LabelDisc> discs;
    for (const auto& [east, north] : e.path) discs.push_back({x(east), y(north), radius});
    // The Moon's path, through its centres at the contacts.
    for (std::size_t k = 1; k < discs.size(); ++k)
        server.LineAbs(discs[k - 1].x, discs[k - 1].y, discs[k].x, discs[k].y, 0, 1, kLightGrey);
    // The path's direction, west to east; labels stand off it at a right angle.
    const double pathX = discs.back().x - discs.front().x, pathY = discs.back().y - discs.front().y;
    const double pathLength = std::max(std::hypot(pathX, pathY), 1e-9);
    const double normalX = -pathY / pathLength, normalY = pathX / pathLength;
    std::vector<LabelBox> placed;
    constexpr double kLabelWidth = 0.2, kLabelHeight = 0.06;
    for (std::size_t k = 0; k < discs.size(); ++k) {
        const bool greatest = k < contacts.size() && contacts[k].name == "greatest";
        const bool seen = k >= contacts.size() || contacts[k].point.up;
        server.Circle(discs[k].x, discs[k].y, radius, greatest ? kFilled : kOutline, 0,
                      greatest ? kBrown : (seen ? kWhite : kLightCyan));
        if (k >= contacts.size()) continue;
        // Alternate sides along the path so that neighbours' labels fall apart.
        const double side = k % 2 == 0 ? 1 : -1;
        const LabelBox box = PlaceLabel(discs[k], side * normalX, side * normalY, kLabelWidth, kLabelHeight, discs, placed);
        placed.push_back(box);
        // A leader line when the label stands away from its disc.
        if (const std::optional<LabelSegment> leader = LeaderLine(discs[k], box, 0.02))
            server.LineAbs(leader->x1, leader->y1, leader->x2, leader->y2, 0, 1, kLightGrey);
        const std::int16_t colour = seen ? kWhite : kLightCyan;
        const std::string name = greatest ? "Greatest" : contacts[k].name;
        const JulianDate& utc = contacts[k].point.utc;
        server.VText(box.x, box.y + box.height / 2, box.width, box.height / 2, 0, kCentred, kPlain, colour,
                     name + " " + LocalClockOn(utc, zone, false, day) + (seen ? "" : " (down)"));
        server.VText(box.x, box.y, box.width, box.height / 2, 0, kCentred, kPlain, kLightGrey,
                     LocalClockText(utc, FixedZone(0), false) + " UTC");
    }
    // The legend along the foot.
    constexpr double kRow = 0.03, kSwatch = 0.012;
    const struct {
        std::int16_t colour, fill;
        const char* text;
    } keys[] = {{kDarkGrey, kFilled, "penumbra"},
                {kRed, kFilled, "umbra"},
                {kWhite, kOutline, "Moon seen"},
                {kLightCyan, kOutline, "Moon down"}};
    double keyX = 0.03;
    for (const auto& key : keys) {
        server.Circle(keyX + kSwatch, 0.03 + kRow / 2, kSwatch, key.fill, 0, key.colour);
        server.VText(keyX + 3 * kSwatch, 0.03, 0.18, kRow, 0, kLeft, kPlain, kLightGrey, key.text);
        keyX += 0.24;
    }
    return layout.surface;
}

}  // namespace

bool HasEclipsePicture(const EclipseEntry& entry) {
    if (entry.lunar) return !entry.lunar->path.empty();
    return entry.solar->local && entry.solar->local->kind != LocalKind::None;
}

std::int16_t DrawEclipsePicture(GraphicsServer& server, std::int16_t window, const EclipseEntry& entry,
                                const ZoneRule& zone, std::string_view place) {
    if (!HasEclipsePicture(entry)) return -1;
    return entry.solar ? DrawSolar(server, window, entry, zone, place) : DrawLunar(server, window, entry, zone, place);
}

}  // namespace quorva::ephemeris
