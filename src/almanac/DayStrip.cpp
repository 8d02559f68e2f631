// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/DayStrip.h"

#include <algorithm>
#include <cmath>

#include "ephemeris/SkyEvents.h"

namespace quorva {

namespace {

using ephemeris::EventKind;

struct BandChange {
    EventKind kind;
    SkyBand before, after;
};

constexpr BandChange kSunChanges[] = {
    {EventKind::AstronomicalDawn, SkyBand::Night, SkyBand::Astronomical},
    {EventKind::NauticalDawn, SkyBand::Astronomical, SkyBand::Nautical},
    {EventKind::CivilDawn, SkyBand::Nautical, SkyBand::Civil},
    {EventKind::Sunrise, SkyBand::Civil, SkyBand::Day},
    {EventKind::Sunset, SkyBand::Day, SkyBand::Civil},
    {EventKind::CivilDusk, SkyBand::Civil, SkyBand::Nautical},
    {EventKind::NauticalDusk, SkyBand::Nautical, SkyBand::Astronomical},
    {EventKind::AstronomicalDusk, SkyBand::Astronomical, SkyBand::Night},
};

double Share(const ephemeris::AlmanacDay& day, const JulianDate& utc) {
    const double length = DaysBetween(day.start, day.end);
    return std::clamp(DaysBetween(day.start, utc) / length, 0.0, 1.0);
}

double Luminance(std::uint32_t rgb) {
    const auto channel = [](std::uint32_t value) {
        const double c = static_cast<double>(value & 0xFF) / 255;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(rgb >> 16) + 0.7152 * channel(rgb >> 8) + 0.0722 * channel(rgb);
}

}  // namespace

SkyBand BandOfElevation(double elevation) {
    if (elevation >= ephemeris::kSunriseElevation) return SkyBand::Day;
    if (elevation >= ephemeris::kCivilElevation) return SkyBand::Civil;
    if (elevation >= ephemeris::kNauticalElevation) return SkyBand::Nautical;
    if (elevation >= ephemeris::kAstronomicalElevation) return SkyBand::Astronomical;
    return SkyBand::Night;
}

DayStrip BuildDayStrip(const ephemeris::AlmanacDay& day, const ephemeris::Observer& observer) {
    struct Change {
        double share;
        SkyBand before, after;
    };
    std::vector<Change> changes;
    for (const BandChange& c : kSunChanges)
        for (const ephemeris::SkyEvent& event : day.events.Of(c.kind))
            changes.push_back({Share(day, event.utc), c.before, c.after});
    std::stable_sort(changes.begin(), changes.end(),
                     [](const Change& a, const Change& b) { return a.share < b.share; });

    DayStrip strip;
    SkyBand band = SkyBand::Day;
    if (!changes.empty()) {
        band = changes.front().before;
    } else if (day.events.sunAlways != ephemeris::Always::Up) {
        band = BandOfElevation(ephemeris::ComputeSky(day.start, observer).sun.airlessElevation);
    }
    double from = 0;
    for (const Change& c : changes) {
        if (c.share > from) strip.sun.push_back({from, c.share, band});
        from = c.share;
        band = c.after;
    }
    strip.sun.push_back({from, 1, band});

    struct Crossing {
        double share;
        bool rise;
    };
    std::vector<Crossing> crossings;
    for (const ephemeris::SkyEvent& e : day.events.Of(EventKind::Moonrise)) crossings.push_back({Share(day, e.utc), true});
    for (const ephemeris::SkyEvent& e : day.events.Of(EventKind::Moonset)) crossings.push_back({Share(day, e.utc), false});
    std::sort(crossings.begin(), crossings.end(),
              [](const Crossing& a, const Crossing& b) { return a.share < b.share; });
    bool up = crossings.empty() ? day.events.moonAlways == ephemeris::Always::Up : !crossings.front().rise;
    double since = 0;
    for (const Crossing& c : crossings) {
        if (up && !c.rise && c.share > since) strip.moonUp.emplace_back(since, c.share);
        if (c.rise) since = c.share;
        up = c.rise;
    }
    if (up) strip.moonUp.emplace_back(since, 1.0);

    for (const auto& [windows, spans] : {std::pair{&day.light.golden, &strip.golden}, {&day.light.blue, &strip.blue}})
        for (const ephemeris::LightWindow& w : *windows)
            spans->emplace_back(w.start ? Share(day, *w.start) : 0.0, w.end ? Share(day, *w.end) : 1.0);
    return strip;
}

StripColours StripColoursFor(std::uint32_t baseRgb) {
    const bool dark = Luminance(baseRgb) < 0.2;
    StripColours colours;
    colours.band[static_cast<int>(SkyBand::Night)] = 0x10183A;
    colours.band[static_cast<int>(SkyBand::Astronomical)] = 0x2C4A86;
    colours.band[static_cast<int>(SkyBand::Nautical)] = 0x5B86C8;
    colours.band[static_cast<int>(SkyBand::Civil)] = 0xA9CBEF;
    colours.band[static_cast<int>(SkyBand::Day)] = 0xFFF6C8;
    // Amber and a deep blue: apart from every band above them and from each other.
    colours.golden = 0xE8A317;
    colours.blue = 0x3366DD;
    colours.moon = dark ? 0xE8E8E8 : 0x505050;
    colours.frame = dark ? 0xB0B0B0 : 0x606060;
    return colours;
}

double ContrastRatio(std::uint32_t a, std::uint32_t b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace quorva
