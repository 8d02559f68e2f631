// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The almanac's inputs as texts, read alike by the command line and the almanac window.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ephemeris/Almanac.h"
#include "results/PreciseModel.h"

namespace quorva {

constexpr int kFirstAlmanacYear = ephemeris::kPreciseFirstYear, kLastAlmanacYear = ephemeris::kPreciseLastYear;
constexpr double kLowestHeight = -500, kHighestHeight = 20000;
constexpr std::size_t kLongestZoneName = 64;  // the database's longest is about 30

// "YYYY-MM-DD", a real Gregorian date between the years the engine covers.
std::optional<CivilDate> ParseAlmanacDate(std::string_view text);

// Metres above the ellipsoid, kLowestHeight to kHighestHeight.
std::optional<double> ParseAlmanacHeight(std::string_view text);

// Chosen altitudes of the Sun or of the Moon: at most this many of each.
constexpr std::size_t kMostAltitudes = 8;
// A number of degrees from -90 to 90, all of the text.
std::optional<double> ParseAltitude(std::string_view text);
// Altitudes parted by commas or blanks ("-4, 10.5"), at most kMostAltitudes, each one once;
// empty text: none.
std::optional<std::vector<double>> ParseAltitudeList(std::string_view text);
// "-4, 10.5": the list as ParseAltitudeList reads it.
std::string AltitudeListText(const std::vector<double>& altitudes);

}  // namespace quorva
