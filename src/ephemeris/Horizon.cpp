// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephemeris/Horizon.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "texts/Fields.h"

namespace quorva::ephemeris {

namespace {

constexpr double kDegToRad = 3.14159265358979323846 / 180;
constexpr double kDipArcminutesPerRootMetre = 1.76;
constexpr double kLowestAltitude = -5, kHighestAltitude = 90;

std::optional<double> Number(std::string_view text) { return FieldNumber(TrimmedField(text)); }

// The two fields of a line, parted by a comma, a semicolon or blanks.
std::optional<std::pair<std::string_view, std::string_view>> Fields(std::string_view line) {
    std::size_t cut = line.find_first_of(",;");
    std::size_t next = cut == std::string_view::npos ? std::string_view::npos : cut + 1;
    if (cut == std::string_view::npos) {
        cut = line.find_first_of(" \t");
        if (cut == std::string_view::npos) return std::nullopt;
        next = cut + 1;
    }
    const std::string_view second = line.substr(next);
    if (second.find_first_of(",;") != std::string_view::npos) return std::nullopt;
    return std::pair{line.substr(0, cut), second};
}

}  // namespace

double HorizonProfile::AltitudeAt(double azimuth) const {
    if (points_.size() == 1) return points_.front().altitude;
    double a = std::fmod(azimuth, 360.0);
    if (a < 0) a += 360;
    const auto upper = std::upper_bound(points_.begin(), points_.end(), a,
                                        [](double value, const HorizonPoint& p) { return value < p.azimuth; });
    // Past the last point or before the first, the segment from the last across north.
    const HorizonPoint& before = upper == points_.begin() ? points_.back() : *(upper - 1);
    const HorizonPoint& after = upper == points_.end() ? points_.front() : *upper;
    double span = after.azimuth - before.azimuth, into = a - before.azimuth;
    if (span <= 0) span += 360;
    if (into < 0) into += 360;
    if (span == 0 || span >= 360) return before.altitude;
    return before.altitude + (after.altitude - before.altitude) * into / span;
}

std::variant<HorizonProfile, HorizonRefusal> ParseHorizonProfile(std::string_view text) {
    std::vector<HorizonPoint> points;
    int lineNumber = 0;
    bool firstContent = true;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = TrimmedField(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;
        const bool headings = firstContent;
        firstContent = false;
        const auto fields = Fields(line);
        const std::optional<double> azimuth = fields ? Number(fields->first) : std::nullopt;
        const std::optional<double> altitude = fields ? Number(fields->second) : std::nullopt;
        if (!azimuth || !altitude) {
            if (headings && fields && !Number(fields->first)) continue;
            return HorizonRefusal{lineNumber, "expected two numbers, azimuth and altitude in degrees"};
        }
        if (*azimuth < 0 || *azimuth > 360) return HorizonRefusal{lineNumber, "azimuth outside 0 to 360"};
        if (*altitude < kLowestAltitude || *altitude > kHighestAltitude)
            return HorizonRefusal{lineNumber, "altitude outside -5 to 90"};
        if (!points.empty() && *azimuth <= points.back().azimuth)
            return HorizonRefusal{lineNumber, "azimuth not above the line before's"};
        points.push_back({*azimuth, *altitude});
    }
    if (points.empty()) return HorizonRefusal{lineNumber, "no points"};
    // 0 and 360 are one direction: the point at 360 stands for north when 0 is not given.
    if (points.size() > 1 && points.back().azimuth == 360) {
        if (points.front().azimuth != 0) points.insert(points.begin(), {0, points.back().altitude});
        points.pop_back();
    }
    return HorizonProfile(std::move(points));
}

double HorizonDipDegrees(double eyeHeightMetres) {
    return kDipArcminutesPerRootMetre * std::sqrt(std::max(0.0, eyeHeightMetres)) / 60;
}

double RefractionAtApparent(double apparentAltitude) {
    const double h = std::max(-2.0, apparentAltitude);
    if (h >= 90) return 0;
    return 1 / std::tan((h + 7.31 / (h + 4.4)) * kDegToRad) / 60;
}

double Horizon::ApparentAltitude(double azimuth) const {
    const double sea = -HorizonDipDegrees(eyeHeightMetres);
    return profile ? std::max(sea, profile->AltitudeAt(azimuth)) : sea;
}

double Horizon::TouchingAltitude(double azimuth, double semidiameter) const {
    const double apparent = ApparentAltitude(azimuth);
    return apparent - RefractionAtApparent(apparent) - semidiameter;
}

}  // namespace quorva::ephemeris
