// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The day and night strip of an almanac row: the Sun's band of the sky through the local day,
// its golden and blue hours, and the Moon's hours above the horizon, as shares of the day from
// midnight to midnight.

#include <cstdint>
#include <vector>

#include "ephemeris/Almanac.h"

namespace quorva {

enum class SkyBand { Night, Astronomical, Nautical, Civil, Day };

struct StripSpan {
    double from = 0, to = 0;  // shares of the local day, 0 to 1
    SkyBand band = SkyBand::Night;
};

struct DayStrip {
    std::vector<StripSpan> sun;                     // in time order, covering 0 to 1
    std::vector<std::pair<double, double>> golden;  // the golden hour's windows, shares of the day
    std::vector<std::pair<double, double>> blue;    // the blue hour's
    std::vector<std::pair<double, double>> moonUp;  // the Moon above the horizon, shares of the day
};

// The strip from the row's events and light windows (a window open at an end runs to that end
// of the day); the Sun's elevation at the day's start is computed only when no event of the Sun
// tells its band.
DayStrip BuildDayStrip(const ephemeris::AlmanacDay& day, const ephemeris::Observer& observer);

// The band of an airless elevation of the Sun's centre, degrees: day from −50′ (sunrise), then
// civil, nautical and astronomical twilight down to −6°, −12°, −18°, the limits the almanacs use.
SkyBand BandOfElevation(double elevation);

// Colours as 0xRRGGBB, for a table whose base colour is given: the bands, the golden and blue
// hours' lane, the Moon's bar and the strip's frame.
struct StripColours {
    std::uint32_t band[5] = {};  // indexed by SkyBand
    std::uint32_t golden = 0, blue = 0;
    std::uint32_t moon = 0, frame = 0;
};

// Where the strip's lanes lie in its rectangle, as shares of its height from the top: the
// Sun's bands, the golden and blue hours beneath them, the Moon's bar at the bottom.
struct StripLanes {
    double bandsTop = 0, bandsBottom = 0.52, lightTop = 0.52, lightBottom = 0.78, moonTop = 0.84, moonBottom = 1;
};
inline constexpr StripLanes kStripLanes{};
StripColours StripColoursFor(std::uint32_t baseRgb);

// Contrast ratio of two colours from their relative luminances, 1 to 21: (L1 + 0.05) / (L2 + 0.05)
// on the sRGB relative luminance, as the W3C's Web Content Accessibility Guidelines 2.1 define
// both (its "contrast ratio" and "relative luminance", with IEC 61966-2-1's 0.04045 threshold).
double ContrastRatio(std::uint32_t a, std::uint32_t b);

}  // namespace quorva
