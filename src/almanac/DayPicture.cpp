// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/DayPicture.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "almanac/SkyReadout.h"
#include "graphics/DrawList.h"
#include "graphics/LabelPlacer.h"
#include "output/TimeTexts.h"
#include "settings/TextNumber.h"
#include "ephemeris/AltitudeCrossings.h"
#include "ephemeris/DayLight.h"
#include "ephemeris/SkyPositions.h"
#include "ephemeris/SkyTrack.h"

namespace quorva {

namespace {

using ephemeris::EventKind;

// Lines, fills, text and curves take their colour as one of these small integers, while the
// gradients take PaletteRgb values, so DayColours has to hold both kinds.
constexpr int kWhite = 15, kBlack = 0;

// Pads to two digits: 6 gives "06" and 24 stays "24". It is meant for values from 0 up, as a minus
// sign would land behind the added zero.
std::string Two(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// The casts keep the low eight bits of each shifted value, so 0x18224c splits into 0x18, 0x22 and
// 0x4c.
constexpr PaletteRgb Rgb(std::uint32_t rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
}

// Each band's colours at its low and its high altitude (kBandAltitudes); a band's high colour
// stands apart from the next band's low one, so the twilights' edges show as steps.
struct BandColours {
    PaletteRgb low, high;
};
// The Sun's apparent altitudes, degrees, over which each band's colour runs, night to day.
constexpr double kBandAltitudes[5][2] = {{-30, -18}, {-18, -12}, {-12, -6}, {-6, -0.833}, {-0.833, 30}};

// ColoursOf fills this by position, not by name. Moving or inserting a member shifts the later
// colours without a compile error wherever the types still fit, so change the three tables there
// in the same step.
struct DayColours {
    int background, text, frame, grid, sun, moon, edge, labelBack, now, terrain;
    LinePattern moonPattern;
    // The index is the numeric value of SkyBand, and the rows of kBandAltitudes and the legend's
    // names follow the same order, night first and day last.
    BandColours bands[5];  // by SkyBand
    PaletteRgb golden, blue;
    double groundShade;    // the ground's colour as a share of the sky's above it
};

// The tables are static locals, so the reference returned stays valid after the call and the
// drawing code can hold it.
const DayColours& ColoursOf(DayPalette palette) {
    static const DayColours screen{
        kWhite, kBlack, kBlack, 7, 14, 13, kBlack, kWhite, 4, 6, LinePattern::Solid,
        {{Rgb(0x060a1c), Rgb(0x0c1430)}, {Rgb(0x18224c), Rgb(0x243268)}, {Rgb(0x30488a), Rgb(0x4262a4)},
         {Rgb(0x6488c0), Rgb(0x8eaed8)}, {Rgb(0xbcd6ee), Rgb(0xeaf3fb)}},
        Rgb(0xf0a830), Rgb(0x2850c8), 0.62};
    // Light bands for paper, told apart in grey too; the Sun brown and the Moon a dashed blue.
    static const DayColours print{
        kWhite, kBlack, kBlack, 8, 6, 1, kWhite, kWhite, 4, 2, LinePattern::Dashed,
        {{Rgb(0x7e8799), Rgb(0x8f97a8)}, {Rgb(0xa2a9b9), Rgb(0xb1b7c5)}, {Rgb(0xc0c5d1), Rgb(0xccd0da)},
         {Rgb(0xd9dce4), Rgb(0xe5e7ed)}, {Rgb(0xf4f5f7), Rgb(0xffffff)}},
        Rgb(0xe0a040), Rgb(0x5878c8), 0.8};
    // Dim bands on black: the brightest thing is the Sun's curve, then the Moon's, then the text.
    static const DayColours dark{
        kBlack, 7, 8, 8, 14, 13, kBlack, kBlack, 12, 6, LinePattern::Solid,
        {{Rgb(0x000000), Rgb(0x020308)}, {Rgb(0x070b18), Rgb(0x0c1226)}, {Rgb(0x121a36), Rgb(0x192447)},
         {Rgb(0x213056), Rgb(0x2a3c66)}, {Rgb(0x2f4470), Rgb(0x3a5280)}},
        Rgb(0xb07818), Rgb(0x2040a0), 0.55};
    // Screen leaves the switch and takes the return below it, which also serves a value outside
    // the enumeration.
    switch (palette) {
        case DayPalette::Print: return print;
        case DayPalette::Dark: return dark;
        case DayPalette::Screen: break;
    }
    return screen;
}

PaletteRgb Blend(PaletteRgb a, PaletteRgb b, double share) {
    const auto mix = [&](std::uint8_t p, std::uint8_t q) {
        return static_cast<std::uint8_t>(std::lround(p + (q - p) * std::clamp(share, 0.0, 1.0)));
    };
    return {mix(a.red, b.red), mix(a.green, b.green), mix(a.blue, b.blue)};
}

// A blend from black, so share is what remains of the colour: 1 leaves it unchanged and 0.62 turns
// a channel of 200 into 124.
PaletteRgb Darker(PaletteRgb c, double share) { return Blend({0, 0, 0}, c, share); }

// The sky's colour in a band at the Sun's altitude.
PaletteRgb SkyColour(const DayColours& colours, SkyBand band, double altitude) {
    // At -9 degrees in the nautical band, -12 to -6, the share is 3 / 6 = 0.5, halfway between its
    // two colours. A Sun at 60 degrees gets the same colour as at 30, since Blend clamps the
    // share.
    const int b = static_cast<int>(band);
    const double low = kBandAltitudes[b][0], high = kBandAltitudes[b][1];
    return Blend(colours.bands[b].low, colours.bands[b].high, (altitude - low) / (high - low));
}

using draw::Fill;
using draw::Line;
using draw::Text;

// A text running upward along its box's height.
void UpwardText(std::vector<DrawOp>& ops, const SurfaceRect& box, int colour, const std::string& text) {
    TextOp op;
    op.box = box;
    op.align = TextAlign::Centre;
    op.colour = colour;
    op.angle = 90;
    op.text = text;
    ops.emplace_back(std::move(op));
}

// A curve drawn over an edge of the background's opposite, so it shows on every band.
void Curve(std::vector<DrawOp>& ops, const std::vector<double>& xy, int colour, int edge, double width,
           LinePattern pattern) {
    // xy holds x and y in turn, so fewer than four numbers is less than a line. DrawDayPicture can
    // pass such a piece when the azimuth breaks right at the first or last sample.
    if (xy.size() < 4) return;
    // The wider edge goes in first and the curve covers its middle, leaving 0.6 of the width
    // showing on each side. The edge stays solid under a dashed curve, so it also shows in the
    // gaps.
    ops.emplace_back(PolylineOp{xy, edge, width * 2.2, LinePattern::Solid});
    ops.emplace_back(PolylineOp{xy, colour, width, pattern});
}

// The gradient of the sky through the day over rect: at every sample the colour of the Sun's
// band at its altitude, a step at each band's edge; the ground's darkened by shade.
GradientOp SkyGradient(const DaySky& sky, const DayPictureLayout& layout, const DayColours& colours,
                       const SurfaceRect& rect, double shade) {
    // The stops are shares of the whole day, so rect has to span the full width of the plot for
    // the colours to line up with the curves.
    GradientOp gradient{rect, true, {}};
    const auto add = [&](double hours, PaletteRgb colour) {
        gradient.stops.push_back({std::clamp(hours / layout.lengthHours, 0.0, 1.0), Darker(colour, shade)});
    };
    // Shared by the altitude lookups of every span and moved forward only, so the spans and the
    // samples must both be in time order. Resetting it is not needed, as each span starts no
    // earlier than the one before it ended.
    std::size_t next = 0;
    for (const StripSpan& span : sky.strip.sun) {
        // Spans are stored as shares of the day and samples in hours, so the span's ends are
        // converted before the two are compared.
        const double from = span.from * sky.lengthHours, to = span.to * sky.lengthHours;
        // The altitude at an hour, between the samples around it.
        const auto altitudeAt = [&](double hours) {
            while (next + 1 < sky.samples.size() && sky.samples[next + 1].hours < hours) ++next;
            const DaySample& a = sky.samples[next];
            const DaySample& b = next + 1 < sky.samples.size() ? sky.samples[next + 1] : a;
            // Two samples can share one hour when an event falls on a regular sample, and the test
            // then avoids a division by zero. Otherwise this is linear: with -2 degrees at 6 h and
            // 8 degrees at 7 h, 6.5 h gives 3 degrees.
            const double share = b.hours > a.hours ? (hours - a.hours) / (b.hours - a.hours) : 0;
            return a.sunAltitude + (b.sunAltitude - a.sunAltitude) * std::clamp(share, 0.0, 1.0);
        };
        // The span before ends with a stop at this same hour in its own band's colour. Two stops
        // at one place make the step at the edge, so they must not be merged.
        add(from, SkyColour(colours, span.band, altitudeAt(from)));
        // Samples exactly on an edge are left out, because the stops for from and to already stand
        // there in the right band's colour.
        for (const DaySample& s : sky.samples)
            if (s.hours > from && s.hours < to) add(s.hours, SkyColour(colours, span.band, s.sunAltitude));
        add(to, SkyColour(colours, span.band, altitudeAt(to)));
    }
    return gradient;
}

}  // namespace

// Gathers what DrawDayPicture needs, so that drawing again at another size, palette or language
// computes no positions. horizon may be null, but request.zone is dereferenced and must be set.
DaySky ComputeDaySky(const ephemeris::AlmanacDay& day, const AlmanacRequest& request,
                     const ephemeris::Horizon* horizon) {
    DaySky result;
    result.day = day;
    // The length is measured between the day's two instants, not taken as 24 hours, and the time
    // axis, the samples and the hour ticks are all scaled by it.
    const double lengthDays = DaysBetween(day.start, day.end);
    result.lengthHours = lengthDays * 24;
    // The track starts half a day early and is a day longer than needed, which leaves half a day
    // of margin at both ends of the sampled range.
    const ephemeris::SkyTrack track(day.start.Plus(-0.5), lengthDays + 1);
    const ephemeris::Site site(request.observer);

    std::vector<double> instants;
    // m counts minutes and the list holds days, hence the division by 1440. The loop stops short
    // of the end.
    for (double m = 0; m < result.lengthHours * 60; m += kDaySampleMinutes) instants.push_back(m / 1440);
    // The end is added by itself so the curves reach the right side of the plot even when the step
    // does not divide the day evenly. It also keeps the samples from being empty.
    instants.push_back(lengthDays);
    // Event instants become samples too, so a curve passes through its marks and does not cut the
    // corner at a transit between two regular samples.
    for (std::size_t k = 0; k < ephemeris::kEventKindCount; ++k)
        for (const ephemeris::SkyEvent& event : day.events.events[k])
            instants.push_back(DaysBetween(day.start, event.utc));
    // The events were appended after the regular steps, and both the curves and SkyGradient need
    // rising hours. Equal instants are kept.
    std::sort(instants.begin(), instants.end());
    for (double t : instants) {
        const JulianDate utc = day.start.Plus(t);
        const ephemeris::SkyState state = ephemeris::Observe(track.At(utc), utc, site);
        result.samples.push_back({t * 24, state.sun.elevation, state.sun.azimuth, state.moon.elevation,
                                  state.moon.azimuth, horizon ? horizon->ApparentAltitude(state.sun.azimuth) : 0});
    }
    // Without a profile the samples carry 0 as the horizon's altitude. That line, like a level
    // one, would only repeat the plot's own horizon, so neither it nor its legend key is drawn.
    result.ownHorizon = horizon && !horizon->Level();
    // The flag picks the Moon's altitude over the Sun's. The order matters as well: labels are
    // placed in the order of the marks, so the Sun's choose their room before the Moon's.
    const std::pair<EventKind, bool> marked[] = {
        {EventKind::Sunrise, false}, {EventKind::Sunset, false}, {EventKind::SunTransit, false},
        {EventKind::Moonrise, true}, {EventKind::Moonset, true}, {EventKind::MoonTransit, true},
    };
    for (const auto& [kind, moon] : marked)
        for (const ephemeris::SkyEvent& event : day.events.Of(kind)) {
            // Uses the same track and site as the samples, so the mark lies on the drawn curve.
            const ephemeris::SkyState state = ephemeris::Observe(track.At(event.utc), event.utc, site);
            result.marks.push_back({moon, kind, DaysBetween(day.start, event.utc) * 24,
                                    moon ? state.moon.elevation : state.sun.elevation,
                                    LocalClockText(event.utc, *request.zone)});
        }
    // SkyGradient takes its bands from this strip, and the altitudes only shade the colour within
    // each band.
    result.strip = BuildDayStrip(day, request.observer);
    const ephemeris::DaySampling sampling(track, site, day.start, day.end);
    // Each band is paired with the list it fills, so one loop serves both. A window without a
    // start is drawn from hour 0, and one without an end runs to the end of the day.
    for (const auto& [band, windows] : {std::pair{ephemeris::kGoldenHour, &result.golden},
                                        std::pair{ephemeris::kBlueHour, &result.blue}})
        for (const ephemeris::LightWindow& w : ephemeris::FindLightWindows(sampling, band))
            windows->emplace_back(w.start ? DaysBetween(day.start, *w.start) * 24 : 0.0,
                                  w.end ? DaysBetween(day.start, *w.end) * 24 : result.lengthHours);
    // h counts hours elapsed since the day's start, not clock hours. The small addition keeps a
    // length that comes out a hair under 24 from losing its last tick.
    for (int h = 0; h <= static_cast<int>(std::floor(result.lengthHours + 1e-9)); h += 3) {
        const JulianDate utc = day.start.Plus(h / 24.0);
        // The label is read from the zone's clock at that instant. If the clocks went forward an
        // hour at 2, the tick at h = 3 reads "04". The added 1e-6 stops a time just below a full
        // hour from falling to the hour before.
        const int clock = static_cast<int>(std::floor(ToLocal(utc, *request.zone).seconds / 3600 + 1e-6));
        // A tick on the day's end reads "24", where the clock itself would give the next day's
        // "00".
        result.hourTicks.emplace_back(h, Two(h >= result.lengthHours - 1e-9 ? 24 : clock));
    }
    result.observer = request.observer;
    result.zoneLabel = request.zoneLabel;
    // The title is built from the day, the observer and the zone label, so it has to come after
    // all three are stored.
    result.title = DayPictureTitle(result, EnglishWording());
    return result;
}

// Turns a horizontal position back into hours since the day's start: with the plot at 60, 480
// wide, and 24 hours, x = 300 gives 12. Positions outside the plot give the nearest end of the
// day, so the result can go straight to DayReadout.
double DayPictureLayout::HoursAt(double x) const {
    return std::clamp((x - plot.x) / plot.width * lengthHours, 0.0, lengthHours);
}

// Builds the picture from the bottom up, y growing upward: legend, hour labels, azimuth panel,
// altitude plot, light strip, title. Nearly every distance is a multiple of the text height, so
// the parts keep their proportions as the picture grows.
DayPictureLayout LayOutDayPicture(double width, double height, double lengthHours) {
    DayPictureLayout layout;
    layout.width = width;
    layout.height = height;
    layout.lengthHours = lengthHours;
    // A height of 500 gives 14. Below about 321 the text stays at 9, and above about 786 at 22.
    const double th = std::clamp(0.028 * height, 9.0, 22.0);
    layout.textHeight = th;
    // Left: the axis title turned upward, then the scale's numbers.
    const double left = std::max(4.6 * th, 0.06 * width), right = std::max(10.0, 0.02 * width);
    const double top = 2.2 * th;
    // Bottom: the legend's two rows, then the hours under the azimuth panel.
    const double legendHeight = 2.6 * th, hoursHeight = 1.6 * th;
    layout.legend = {left, 0.3 * th, width - left - right, legendHeight};
    const double bottom = 0.3 * th + legendHeight + hoursHeight;
    const double azimuthHeight = 0.16 * height, gap = 1.3 * th;
    layout.azimuthPanel = {left, bottom, width - left - right, azimuthHeight};
    const double plotBottom = bottom + azimuthHeight + gap;
    // The plot takes what is left. At a height of 500 the top margin is 30.8 and the plot starts
    // at 161.2, so it is 308 high. In a very low picture the margins use up everything, and the
    // minimum of 1 keeps the height positive.
    layout.plot = {left, plotBottom, width - left - right, std::max(1.0, height - top - plotBottom)};
    // Lies directly on the plot's upper edge. With the title's gap of 0.2 and height of 1.2 it
    // takes 1.85 of the 2.2 text heights reserved there.
    layout.lightStrip = {left, layout.plot.y + layout.plot.height, layout.plot.width, 0.45 * th};
    return layout;
}

// Reads only the date, the observer and the zone label, which lets ComputeDaySky call it on a
// result that is still being filled.
std::string DayPictureTitle(const DaySky& sky, const Wording& wording) {
    return SayFilled(wording, QUORVA_TEXT("Pictures", "Sun and Moon on %1, %2"),
                     {wording.DateText(sky.day.date), ObserverPlaceText(sky.observer, sky.zoneLabel, wording)});
}

// Operations are painted in the order they are added, so the order below is the layering:
// background, bands, grid, curves, marks and labels, the line for now, then title and legend. All
// positions come from LayOutDayPicture at the same size and day length, which HoursAt needs to
// find the hour under a point.
Surface DrawDayPicture(const DaySky& sky, double width, double height, std::optional<JulianDate> now,
                       DayPalette palette, const Wording& wording) {
    Surface surface = draw::NewSurface(width, height);
    std::vector<DrawOp>& ops = surface.ops;
    const DayColours& colours = ColoursOf(palette);
    const DayPictureLayout layout = LayOutDayPicture(width, height, sky.lengthHours);
    const SurfaceRect& plot = layout.plot;
    const SurfaceRect& az = layout.azimuthPanel;
    const double th = layout.textHeight;
    // The width grows with the picture, 3 at 1800, and stays at 1.5 up to a width of 900.
    const double lineWidth = std::max(1.5, width / 600);

    Fill(ops, {0, 0, width, height}, colours.background);
    // The sky above the horizon, the ground below it: no line drawn over the bands.
    const double horizon = layout.Y(0);
    ops.emplace_back(SkyGradient(sky, layout, colours, {plot.x, horizon, plot.width, plot.y + plot.height - horizon}, 1));
    // The same stops darkened by the palette's share, so the ground changes with the sky above it
    // through the day.
    ops.emplace_back(SkyGradient(sky, layout, colours, {plot.x, plot.y, plot.width, horizon - plot.y}, colours.groundShade));
    Line(ops, plot.x, horizon, plot.x + plot.width, horizon, colours.frame, lineWidth);
    // The golden and blue hours along the top of the plot.
    for (const auto& [windows, colour] : {std::pair{&sky.golden, colours.golden}, std::pair{&sky.blue, colours.blue}})
        for (const auto& [from, to] : *windows) {
            const SurfaceRect& strip = layout.lightStrip;
            // Two equal stops give a flat colour. A gradient is used because these colours are
            // PaletteRgb values, which Fill's integer colour cannot carry.
            ops.emplace_back(GradientOp{{layout.X(from), strip.y, layout.X(to) - layout.X(from), strip.height}, true,
                                        {{0, colour}, {1, colour}}});
        }

    // Altitude scale and grid.
    for (int altitude = -90; altitude <= 90; altitude += 30) {
        const double y = layout.Y(altitude);
        // Altitude 0 already has the solid horizon line, and the two ends get their number without
        // a grid line.
        if (altitude != 0 && altitude != -90 && altitude != 90)
            Line(ops, plot.x, y, plot.x + plot.width, y, colours.grid, 1, LinePattern::Dotted);
        Text(ops, 1.3 * th, y - th / 2, plot.x - 4 - 1.3 * th, th, TextAlign::Right, colours.text,
             std::to_string(altitude) + "°");
    }
    UpwardText(ops, {0.1 * th, plot.y, 1.1 * th, plot.height}, colours.text,
               wording.Say(QUORVA_TEXT("Pictures", "altitude above the horizon, degrees")));
    // Hours along both panels, their labels under the azimuth panel.
    for (const auto& [hours, label] : sky.hourTicks) {
        const double x = layout.X(hours);
        Line(ops, x, plot.y, x, plot.y + plot.height, colours.grid, 1, LinePattern::Dotted);
        Line(ops, x, az.y, x, az.y + az.height, colours.grid, 1, LinePattern::Dotted);
        Text(ops, x - 1.2 * th, az.y - 1.5 * th, 2.4 * th, th, TextAlign::Centre, colours.text, label);
    }
    for (int azimuth = 90; azimuth < 360; azimuth += 90)
        Line(ops, az.x, layout.AzimuthY(azimuth), az.x + az.width, layout.AzimuthY(azimuth), colours.grid, 1,
             LinePattern::Dotted);
    // North stands at both ends, as the scale runs from 0 to 360 degrees.
    const Phrase compass[] = {QUORVA_TEXT("Pictures", "N"), QUORVA_TEXT("Pictures", "E"), QUORVA_TEXT("Pictures", "S"),
                              QUORVA_TEXT("Pictures", "W"), QUORVA_TEXT("Pictures", "N")};
    for (int k = 0; k <= 4; ++k)
        Text(ops, 1.3 * th, layout.AzimuthY(90.0 * k) - th / 2, az.x - 4 - 1.3 * th, th, TextAlign::Right, colours.text,
             wording.Say(compass[k]));
    Text(ops, az.x, az.y + az.height + 0.15 * th, az.width, 0.9 * th, TextAlign::Left, colours.text,
         wording.Say(QUORVA_TEXT("Pictures", "azimuth, degrees from north")));

    // The curves: altitude unclamped, azimuth broken where it passes north.
    LabelObstacles obstacles;
    // The Moon goes first, so the Sun's curve lies on top where they cross.
    for (const bool moon : {true, false}) {
        std::vector<double> altitude;
        std::vector<std::vector<double>> azimuth(1);
        // Azimuths are not negative, so -1 stands for no sample yet and the first one cannot start
        // a break.
        double previous = -1;
        for (const DaySample& s : sky.samples) {
            const double a = moon ? s.moonAltitude : s.sunAltitude;
            const double z = moon ? s.moonAzimuth : s.sunAzimuth;
            altitude.push_back(layout.X(s.hours));
            altitude.push_back(layout.Y(a));
            // A step from 359 to 1 differs by 358 and means a passage through north. Starting a
            // new piece avoids a stroke across the whole panel.
            if (previous >= 0 && std::fabs(z - previous) > 180) azimuth.emplace_back();
            azimuth.back().push_back(layout.X(s.hours));
            azimuth.back().push_back(layout.AzimuthY(z));
            previous = z;
        }
        const int colour = moon ? colours.moon : colours.sun;
        const LinePattern pattern = moon ? colours.moonPattern : LinePattern::Solid;
        Curve(ops, altitude, colour, colours.edge, lineWidth, pattern);
        for (const std::vector<double>& piece : azimuth) Curve(ops, piece, colour, colours.edge, lineWidth * 0.8, pattern);
        // Only the altitude curve is an obstacle, because the labels stay within the altitude
        // plot. 1.1 line widths is half of the curve's edge, which is 2.2 wide, plus 1 for
        // clearance.
        obstacles.AddPolyline(altitude, lineWidth * 1.1 + 1);
    }
    // The observer's own horizon under the Sun: the Sun is seen while its curve runs above it.
    if (sky.ownHorizon) {
        std::vector<double> xy;
        for (const DaySample& s : sky.samples) {
            xy.push_back(layout.X(s.hours));
            xy.push_back(layout.Y(s.sunHorizon));
        }
        // This has to come before the next line, which moves the points out of xy.
        obstacles.AddPolyline(xy, lineWidth * 0.6 + 1);
        ops.emplace_back(PolylineOp{std::move(xy), colours.terrain, lineWidth, LinePattern::Dashed});
    }
    // Frames.
    for (const SurfaceRect& r : {plot, az}) {
        Line(ops, r.x, r.y, r.x + r.width, r.y, colours.frame, 1);
        Line(ops, r.x, r.y + r.height, r.x + r.width, r.y + r.height, colours.frame, 1);
        Line(ops, r.x, r.y, r.x, r.y + r.height, colours.frame, 1);
        Line(ops, r.x + r.width, r.y, r.x + r.width, r.y + r.height, colours.frame, 1);
    }
    // Marks with their times, each label placed clear of the curves, the marks and the labels
    // before it: above or below the mark first, then beside it, then aslant.
    const double radius = std::max(3.0, lineWidth * 2.2);
    // All the marks are entered before the first label is placed, so an early label does not cover
    // a later mark.
    for (const DayMark& mark : sky.marks) obstacles.discs.push_back({layout.X(mark.hours), layout.Y(mark.altitude), radius});
    const double diagonal = std::sqrt(0.5);
    const LabelDirection directions[] = {{0, 1}, {1, 0}, {diagonal, diagonal}, {diagonal, -diagonal}};
    const LabelReach reach{2, 0.5 * th, 24};
    // Set in by 1 on each side so a label's background does not paint over the frame.
    const LabelBox bounds{plot.x + 1, plot.y + 1, plot.width - 2, plot.height - 2};
    for (const DayMark& mark : sky.marks) {
        const LabelDisc at{layout.X(mark.hours), layout.Y(mark.altitude), radius};
        ops.emplace_back(EllipseOp{at.x, at.y, radius, radius, mark.moon ? colours.moon : colours.sun, colours.edge});
        const double w = 3.2 * th, h = th;
        // The Moon's labels try below first, so a shared transit keeps both near their marks.
        const LabelDirection first[] = {{0, mark.moon ? -1.0 : 1.0}, directions[1], directions[2], directions[3]};
        const LabelBox box = PlaceLabelBox(at, first, w, h, obstacles, bounds, reach);
        // From here on this label is an obstacle to those that follow.
        obstacles.boxes.push_back(box);
        if (const std::optional<LabelSegment> leader = LeaderLine(at, box, 0.4 * th))
            Line(ops, leader->x1, leader->y1, leader->x2, leader->y2, colours.text, 1);
        // Filled after the leader line and before the text, so nothing drawn earlier runs through
        // the time.
        Fill(ops, {box.x, box.y, box.width, box.height}, colours.labelBack);
        Text(ops, box.x, box.y, box.width, box.height, TextAlign::Centre, colours.text, mark.clock);
    }
    if (now) {
        const double hours = DaysBetween(sky.day.start, *now) * 24;
        // The day's end is excluded because that instant begins the next day. Outside the day
        // there is no line.
        if (hours >= 0 && hours < sky.lengthHours) {
            const double x = layout.X(hours);
            Line(ops, x, az.y, x, plot.y + plot.height, colours.now, lineWidth);
        }
    }
    // Made anew with the caller's wording, as sky.title is in English.
    Text(ops, plot.x, layout.lightStrip.y + layout.lightStrip.height + 0.2 * th, plot.width, 1.2 * th, TextAlign::Left,
         colours.text, DayPictureTitle(sky, wording), true);

    // The legend: the bands as swatches of their gradients, then the light and the curves.
    const SurfaceRect& legend = layout.legend;
    const double rowHeight = legend.height / 2, swatch = 1.6 * th;
    // Draws one legend entry and moves x to where the next begins. The width is estimated from the
    // label's bytes, so letters of several bytes get extra room. With a text height of 14, "night"
    // gets 5 * 7 + 14 = 49, and x moves on by 22.4 + 4.2 + 49 = 75.6.
    const auto key = [&](double& x, double y, const std::string& label, const std::function<void(double, double)>& draw) {
        draw(x, y + 0.2 * rowHeight);
        const double labelWidth = 0.5 * th * static_cast<double>(label.size()) + th;
        Text(ops, x + swatch + 0.3 * th, y + 0.1 * rowHeight, labelWidth, 0.8 * rowHeight, TextAlign::Left,
             colours.text, label);
        x += swatch + 0.3 * th + labelWidth;
    };
    double x = legend.x;
    const double upper = legend.y + rowHeight;
    const Phrase bandNames[] = {QUORVA_TEXT("Pictures", "night"), QUORVA_TEXT("Pictures", "astronomical twilight"),
                                QUORVA_TEXT("Pictures", "nautical twilight"), QUORVA_TEXT("Pictures", "civil twilight"),
                                QUORVA_TEXT("Pictures", "day")};
    // b indexes the names and the palette's bands alike, so the two lists must keep the same
    // order.
    for (int b = 0; b < 5; ++b)
        key(x, upper, wording.Say(bandNames[b]), [&](double sx, double sy) {
            ops.emplace_back(GradientOp{{sx, sy, swatch, 0.6 * rowHeight}, true,
                                        {{0, colours.bands[b].low}, {1, colours.bands[b].high}}});
        });
    // Back to the left for the lower row, which the light, the curves and the horizon share.
    x = legend.x;
    const auto band = [&](PaletteRgb colour) {
        // colour is copied because the parameter is gone once band returns. What is held by
        // reference belongs to DrawDayPicture and outlives the call that key makes at once.
        return [&, colour](double sx, double sy) {
            ops.emplace_back(GradientOp{{sx, sy, swatch, 0.6 * rowHeight}, true, {{0, colour}, {1, colour}}});
        };
    };
    key(x, legend.y, wording.Say(QUORVA_TEXT("Pictures", "golden hour")), band(colours.golden));
    key(x, legend.y, wording.Say(QUORVA_TEXT("Pictures", "blue hour")), band(colours.blue));
    for (const bool moon : {false, true})
        key(x, legend.y, wording.Say(moon ? QUORVA_TEXT("Pictures", "Moon") : QUORVA_TEXT("Pictures", "Sun")),
            [&, moon](double sx, double sy) {
                const double cy = sy + 0.3 * rowHeight;
                // Drawn with the same Curve call as in the plot, so the key shows the edge and, on
                // paper, the Moon's dashes.
                Curve(ops, {sx, cy, sx + swatch, cy}, moon ? colours.moon : colours.sun, colours.edge, lineWidth,
                      moon ? colours.moonPattern : LinePattern::Solid);
            });
    if (sky.ownHorizon)
        key(x, legend.y, wording.Say(QUORVA_TEXT("Pictures", "horizon under the Sun")), [&](double sx, double sy) {
            const double cy = sy + 0.3 * rowHeight;
            Line(ops, sx, cy, sx + swatch, cy, colours.terrain, lineWidth, LinePattern::Dashed);
        });
    // Uses the room left after the last entry, so x must already have passed all the keys of this
    // row.
    Text(ops, x, legend.y + 0.1 * rowHeight, legend.x + legend.width - x, 0.8 * rowHeight, TextAlign::Right,
         colours.text, wording.Say(QUORVA_TEXT("Pictures", "local time, hours")));
    return surface;
}

// hours is time elapsed since the day's start, as HoursAt returns it, and not the clock's reading.
// The readout is worked out for that instant and does not use the stored samples.
std::string DayReadout(const DaySky& sky, const AlmanacRequest& request, double hours, const Wording& wording) {
    return SkyReadoutText(SkyMomentAt(sky.day, request, sky.day.start.Plus(hours / 24)), *request.zone, wording);
}

}  // namespace quorva
