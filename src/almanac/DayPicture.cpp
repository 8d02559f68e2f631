// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/DayPicture.h"

#include <algorithm>
#include <cmath>

#include "graphics/DrawList.h"
#include "output/TimeTexts.h"
#include "settings/TextNumber.h"
#include "ephemeris/SkyPositions.h"
#include "ephemeris/SkyTrack.h"

namespace quorva {

namespace {

using ephemeris::EventKind;

constexpr int kWhite = 15, kBlack = 0, kLightGrey = 7, kRed = 4, kYellow = 14;
// The Moon's colour: light magenta stands out on every band from night to day, white included.
constexpr int kMoonColour = 13;
constexpr int kBandColours[] = {0, 1, 9, 11, 15};  // by SkyBand: night to day
constexpr int kHorizonColour = 6;  // brown, the terrain

std::string Two(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

using draw::Fill;
using draw::Line;
using draw::Text;

// A curve drawn twice, a dark edge under its colour, so it shows on every band.
void Curve(std::vector<DrawOp>& ops, const std::vector<double>& xy, int colour, double width) {
    if (xy.size() < 4) return;
    ops.emplace_back(PolylineOp{xy, kBlack, width * 2.2, LinePattern::Solid});
    ops.emplace_back(PolylineOp{xy, colour, width, LinePattern::Solid});
}

}  // namespace

DaySky ComputeDaySky(const ephemeris::AlmanacDay& day, const AlmanacRequest& request,
                     const ephemeris::Horizon* horizon) {
    DaySky result;
    result.day = day;
    const double lengthDays = DaysBetween(day.start, day.end);
    result.lengthHours = lengthDays * 24;
    const ephemeris::SkyTrack track(day.start.Plus(-0.5), lengthDays + 1);
    const ephemeris::Site site(request.observer);

    std::vector<double> instants;
    for (double m = 0; m < result.lengthHours * 60; m += kDaySampleMinutes) instants.push_back(m / 1440);
    instants.push_back(lengthDays);
    for (std::size_t k = 0; k < ephemeris::kEventKindCount; ++k)
        for (const ephemeris::SkyEvent& event : day.events.events[k])
            instants.push_back(DaysBetween(day.start, event.utc));
    std::sort(instants.begin(), instants.end());
    for (double t : instants) {
        const JulianDate utc = day.start.Plus(t);
        const ephemeris::SkyState state = ephemeris::Observe(track.At(utc), utc, site);
        result.samples.push_back({t * 24, state.sun.elevation, state.sun.azimuth, state.moon.elevation,
                                  state.moon.azimuth, horizon ? horizon->ApparentAltitude(state.sun.azimuth) : 0});
    }
    result.ownHorizon = horizon && !horizon->Level();
    const std::pair<EventKind, bool> marked[] = {
        {EventKind::Sunrise, false}, {EventKind::Sunset, false}, {EventKind::SunTransit, false},
        {EventKind::Moonrise, true}, {EventKind::Moonset, true}, {EventKind::MoonTransit, true},
    };
    for (const auto& [kind, moon] : marked)
        for (const ephemeris::SkyEvent& event : day.events.Of(kind)) {
            const ephemeris::SkyState state = ephemeris::Observe(track.At(event.utc), event.utc, site);
            result.marks.push_back({moon, kind, DaysBetween(day.start, event.utc) * 24,
                                    moon ? state.moon.elevation : state.sun.elevation,
                                    LocalClockText(event.utc, *request.zone)});
        }
    result.strip = BuildDayStrip(day, request.observer);
    for (int h = 0; h <= static_cast<int>(std::floor(result.lengthHours + 1e-9)); h += 3) {
        const JulianDate utc = day.start.Plus(h / 24.0);
        const int clock = static_cast<int>(std::floor(ToLocal(utc, *request.zone).seconds / 3600 + 1e-6));
        result.hourTicks.emplace_back(h, Two(h >= result.lengthHours - 1e-9 ? 24 : clock));
    }
    result.title = "Sun and Moon on " + AlmanacDateText(day.date) + ", " + request.Heading().substr(12);
    const std::size_t cut = result.title.find("; local times");
    if (cut != std::string::npos) result.title.erase(cut);
    return result;
}

double DayPictureLayout::HoursAt(double x) const {
    return std::clamp((x - plot.x) / plot.width * lengthHours, 0.0, lengthHours);
}

DayPictureLayout LayOutDayPicture(double width, double height, double lengthHours) {
    DayPictureLayout layout;
    layout.width = width;
    layout.height = height;
    layout.lengthHours = lengthHours;
    const double left = std::max(36.0, 0.06 * width), right = std::max(10.0, 0.02 * width);
    const double top = std::max(24.0, 0.07 * height), bottom = std::max(20.0, 0.05 * height);
    const double azimuthHeight = 0.18 * height, gap = std::max(14.0, 0.035 * height);
    layout.azimuthPanel = {left, bottom, width - left - right, azimuthHeight};
    const double plotBottom = bottom + azimuthHeight + gap;
    layout.plot = {left, plotBottom, width - left - right, std::max(1.0, height - top - plotBottom)};
    return layout;
}

Surface DrawDayPicture(const DaySky& sky, double width, double height, std::optional<JulianDate> now) {
    Surface surface = draw::NewSurface(width, height);
    std::vector<DrawOp>& ops = surface.ops;
    const DayPictureLayout layout = LayOutDayPicture(width, height, sky.lengthHours);
    const SurfaceRect& plot = layout.plot;
    const SurfaceRect& az = layout.azimuthPanel;
    const double textHeight = std::clamp(0.028 * height, 9.0, 22.0);
    const double lineWidth = std::max(1.5, width / 600);

    Fill(ops, {0, 0, width, height}, kWhite);
    for (const StripSpan& span : sky.strip.sun) {
        const double x1 = layout.X(span.from * sky.lengthHours), x2 = layout.X(span.to * sky.lengthHours);
        Fill(ops, {x1, plot.y, x2 - x1, plot.height}, kBandColours[static_cast<int>(span.band)]);
    }
    // The ground below the horizon line: the bands show through it unmarked.
    const double horizon = layout.Y(0);
    Line(ops, plot.x, horizon, plot.x + plot.width, horizon, kBlack, lineWidth);

    // Altitude scale and grid.
    for (int altitude = -90; altitude <= 90; altitude += 30) {
        const double y = layout.Y(altitude);
        if (altitude != 0 && altitude != -90 && altitude != 90)
            Line(ops, plot.x, y, plot.x + plot.width, y, kLightGrey, 1, LinePattern::Dotted);
        Text(ops, 0, y - textHeight / 2, plot.x - 4, textHeight, TextAlign::Right, kBlack,
             std::to_string(altitude) + "°");
    }
    // Hours along both panels, their labels under the azimuth panel.
    for (const auto& [hours, label] : sky.hourTicks) {
        const double x = layout.X(hours);
        Line(ops, x, plot.y, x, plot.y + plot.height, kLightGrey, 1, LinePattern::Dotted);
        Line(ops, x, az.y, x, az.y + az.height, kLightGrey, 1, LinePattern::Dotted);
        Text(ops, x - 3 * textHeight, az.y - textHeight - 3, 6 * textHeight, textHeight, TextAlign::Centre, kBlack,
             label);
    }
    for (int azimuth = 90; azimuth < 360; azimuth += 90)
        Line(ops, az.x, layout.AzimuthY(azimuth), az.x + az.width, layout.AzimuthY(azimuth), kLightGrey, 1,
             LinePattern::Dotted);
    const char* compass[] = {"N", "E", "S", "W", "N"};
    for (int k = 0; k <= 4; ++k)
        Text(ops, 0, layout.AzimuthY(90.0 * k) - textHeight / 2, az.x - 4, textHeight, TextAlign::Right, kBlack,
             compass[k]);

    // The curves: altitude unclamped, azimuth broken where it passes north.
    for (const bool moon : {true, false}) {
        std::vector<double> altitude;
        std::vector<std::vector<double>> azimuth(1);
        double previous = -1;
        for (const DaySample& s : sky.samples) {
            const double a = moon ? s.moonAltitude : s.sunAltitude;
            const double z = moon ? s.moonAzimuth : s.sunAzimuth;
            altitude.push_back(layout.X(s.hours));
            altitude.push_back(layout.Y(a));
            if (previous >= 0 && std::fabs(z - previous) > 180) azimuth.emplace_back();
            azimuth.back().push_back(layout.X(s.hours));
            azimuth.back().push_back(layout.AzimuthY(z));
            previous = z;
        }
        const int colour = moon ? kMoonColour : kYellow;
        Curve(ops, altitude, colour, lineWidth);
        for (const std::vector<double>& piece : azimuth) Curve(ops, piece, colour, lineWidth * 0.8);
    }
    // The observer's own horizon under the Sun: the Sun is seen while its curve runs above it.
    if (sky.ownHorizon) {
        std::vector<double> xy;
        for (const DaySample& s : sky.samples) {
            xy.push_back(layout.X(s.hours));
            xy.push_back(layout.Y(s.sunHorizon));
        }
        ops.emplace_back(PolylineOp{xy, kHorizonColour, lineWidth, LinePattern::Dashed});
    }
    // Frames.
    for (const SurfaceRect& r : {plot, az}) {
        Line(ops, r.x, r.y, r.x + r.width, r.y, kBlack, 1);
        Line(ops, r.x, r.y + r.height, r.x + r.width, r.y + r.height, kBlack, 1);
        Line(ops, r.x, r.y, r.x, r.y + r.height, kBlack, 1);
        Line(ops, r.x + r.width, r.y, r.x + r.width, r.y + r.height, kBlack, 1);
    }
    // Marks with their times.
    const double radius = std::max(3.0, lineWidth * 2.2);
    for (const DayMark& mark : sky.marks) {
        const double x = layout.X(mark.hours), y = layout.Y(mark.altitude);
        ops.emplace_back(EllipseOp{x, y, radius, radius, mark.moon ? kMoonColour : kYellow, kBlack});
        const double w = 3.2 * textHeight;
        const double lx = std::clamp(x - w / 2, plot.x + 1, plot.x + plot.width - w - 1);
        // The Sun's labels above its marks, the Moon's below, so a shared transit keeps both.
        const double ly = mark.moon ? y - radius - textHeight - 2 : y + radius + 2;
        Fill(ops, {lx, ly, w, textHeight}, kWhite);
        Text(ops, lx, ly, w, textHeight, TextAlign::Centre, kBlack, mark.clock);
    }
    if (now) {
        const double hours = DaysBetween(sky.day.start, *now) * 24;
        if (hours >= 0 && hours < sky.lengthHours) {
            const double x = layout.X(hours);
            Line(ops, x, az.y, x, plot.y + plot.height, kRed, lineWidth);
        }
    }
    Text(ops, plot.x, plot.y + plot.height + 0.25 * textHeight, plot.width, textHeight * 1.2, TextAlign::Left, kBlack,
         sky.title, true);
    Text(ops, az.x, az.y + az.height + 0.15 * textHeight, az.width, textHeight * 0.9, TextAlign::Right, kBlack,
         std::string("azimuth, degrees from north    yellow: Sun   magenta: Moon") +
             (sky.ownHorizon ? "   brown dashes: the horizon under the Sun" : "") +
             "    altitude above the horizon, degrees");
    return surface;
}

std::string DayReadout(const DaySky& sky, const AlmanacRequest& request, double hours) {
    const JulianDate utc = sky.day.start.Plus(hours / 24);
    const ephemeris::SkyState state = ephemeris::ComputeSky(utc, request.observer);
    const auto place = [](const ephemeris::BodyPlace& p) {
        return FormatFixed(p.elevation, 0, 1) + "° alt, " + FormatFixed(p.azimuth, 0, 1) + "° az";
    };
    return LocalClockText(utc, *request.zone) + "   Sun " + place(state.sun) + "   Moon " + place(state.moon);
}

}  // namespace quorva
