// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephemeris/MoonPlanning.h"

#include <cmath>

#include <erfa.h>
#include <erfam.h>

#include "ephemeris/Almanac.h"
#include "ephemeris/GoldenSection.h"
#include "ephemeris/LunarTheory.h"
#include "ephemeris/RegulaFalsi.h"

namespace quorva::ephemeris {

namespace {

// The inclination of the Moon's mean equator to the ecliptic (Meeus, ch. 53).
constexpr double kLunarEquatorInclination = 1.54242 * ERFA_DD2R;
constexpr double kApsisSampleDays = 0.25;  // the distance has one extreme in any two steps
constexpr double kApsisTrackToleranceDays = 2.0 / 86400;
constexpr double kApsisToleranceDays = 0.001 / 86400;
constexpr double kApsisRefineDays = 0.05;  // either side of the track's extreme

double DistanceKm(const Vector& v) { return Norm(v) * ERFA_DAU / 1000; }

}  // namespace

Libration OpticalLibration(double apparentLongitude, double apparentLatitude, double nutationInLongitude,
                           const JulianDate& tt) {
    const double t = ((tt.day - ERFA_DJ00) + tt.fraction) / ERFA_DJC;
    const double node = eraFaom03(t), argumentOfLatitude = eraFaf03(t);
    const double w = (apparentLongitude - nutationInLongitude) * ERFA_DD2R - node;
    const double beta = apparentLatitude * ERFA_DD2R;
    const double sinI = std::sin(kLunarEquatorInclination), cosI = std::cos(kLunarEquatorInclination);
    const double a =
        std::atan2(std::sin(w) * std::cos(beta) * cosI - std::sin(beta) * sinI, std::cos(w) * std::cos(beta));
    Libration libration;
    libration.longitude = eraAnpm(a - argumentOfLatitude) * ERFA_DR2D;
    libration.latitude = std::asin(-std::sin(w) * std::cos(beta) * sinI - std::sin(beta) * cosI) * ERFA_DR2D;
    return libration;
}

MoonPlanning PlanMoon(const SkyNode& node, const JulianDate& utc, const Site& site) {
    MoonPlanning plan;
    plan.geocentricKm = DistanceKm(node.moon);
    const Vector topocentric = site.Topocentric(node.moon, SiderealTime(utc, node));
    plan.topocentricKm = DistanceKm(topocentric);
    plan.apparentDiameter = 2 * MoonSemidiameterDegrees(Norm(topocentric));

    // The node's Moon is on the true equator and equinox of date: to the true ecliptic of date.
    const JulianDate tt = UtcToTt(utc);
    double nutationInLongitude = 0, nutationInObliquity = 0;
    eraNut00b(tt.day, tt.fraction, &nutationInLongitude, &nutationInObliquity);
    const double obliquity = node.obliquity + nutationInObliquity;
    const Vector& m = node.moon;
    const double y = std::cos(obliquity) * m[1] + std::sin(obliquity) * m[2];
    const double z = -std::sin(obliquity) * m[1] + std::cos(obliquity) * m[2];
    const double longitude = std::atan2(y, m[0]), latitude = std::atan2(z, std::hypot(m[0], y));
    plan.libration = OpticalLibration(longitude * ERFA_DR2D, latitude * ERFA_DR2D, nutationInLongitude * ERFA_DR2D, tt);
    return plan;
}

double MoonAgeDays(const JulianDate& utc) {
    // The mean month puts the last new Moon within a day of its instant; the quarters near the
    // estimate find it.
    const double estimate = -Elongation(ComputeNode(utc)) / 360 * kSynodicMonthDays;
    const JulianDate from = utc.Plus(estimate - 1.5), to = utc.Plus(std::fmin(estimate + 1.5, 0.0) + 1e-9);
    const SkyTrack track(from, DaysBetween(from, to));
    double age = -estimate;
    for (const QuarterEvent& quarter : FindQuarters(track, from, to))
        if (quarter.quarter == Quarter::New && DaysBetween(quarter.utc, utc) >= 0) age = DaysBetween(quarter.utc, utc);
    return age;
}

const char* ApsisName(ApsisKind kind) { return kind == ApsisKind::Perigee ? "perigee" : "apogee"; }

std::vector<ApsisEvent> FindApsides(const SkyTrack& track, const JulianDate& start, const JulianDate& end) {
    const auto distance = [&](double days) { return Norm(track.At(start.Plus(days)).moon); };
    const double length = DaysBetween(start, end);
    std::vector<double> x, y;
    for (double t = -kApsisSampleDays; t < length + 2 * kApsisSampleDays; t += kApsisSampleDays) {
        x.push_back(t);
        y.push_back(distance(t));
    }
    std::vector<ApsisEvent> found;
    for (std::size_t i = 1; i + 1 < y.size(); ++i) {
        const bool least = y[i] <= y[i - 1] && y[i] < y[i + 1];
        const bool greatest = y[i] >= y[i - 1] && y[i] > y[i + 1];
        if (!least && !greatest) continue;
        const double sign = least ? 1 : -1;
        const double onTrack = GoldenSectionMinimum([&](double u) { return sign * distance(u); }, x[i - 1], x[i + 1],
                                                    kApsisTrackToleranceDays);
        // Refined on the full lunar theory, where the geometric distance stops changing: its
        // rate (the radial velocity, from the table's derivative) crosses zero, a root found to
        // the millisecond where the distance itself is too flat to show the minute.
        const auto radialVelocity = [&](double u) {
            const MoonState moon = GeometricMoonGcrs(UtcToTt(start.Plus(u)));
            return Dot(moon.position, moon.velocity) / Norm(moon.position) * ERFA_DAU / 1000;
        };
        const double t =
            RegulaFalsi(radialVelocity, onTrack - kApsisRefineDays, onTrack + kApsisRefineDays, kApsisToleranceDays);
        if (t < 0 || t >= length) continue;
        const JulianDate utc = start.Plus(t);
        found.push_back(
            {least ? ApsisKind::Perigee : ApsisKind::Apogee, utc, DistanceKm(GeometricMoonGcrs(UtcToTt(utc)).position)});
    }
    return found;
}

bool IsSupermoon(const JulianDate& fullMoonUtc) {
    const JulianDate from = fullMoonUtc.Plus(-kSupermoonReachDays), to = fullMoonUtc.Plus(kSupermoonReachDays);
    const SkyTrack track(from.Plus(-0.5), 2 * kSupermoonReachDays + 1);
    return IsSupermoon(fullMoonUtc, DistanceKm(track.At(fullMoonUtc).moon), FindApsides(track, from, to));
}

bool IsSupermoon(const JulianDate& fullMoonUtc, double distanceKm, const std::vector<ApsisEvent>& apsides) {
    const auto nearest = [&](ApsisKind kind) -> const ApsisEvent* {
        const ApsisEvent* best = nullptr;
        for (const ApsisEvent& apsis : apsides) {
            const double away = std::fabs(DaysBetween(fullMoonUtc, apsis.utc));
            if (apsis.kind == kind && DaysBetween(fullMoonUtc.Plus(-kSupermoonReachDays), apsis.utc) >= 0 &&
                DaysBetween(apsis.utc, fullMoonUtc.Plus(kSupermoonReachDays)) > 0 &&
                (best == nullptr || away < std::fabs(DaysBetween(fullMoonUtc, best->utc))))
                best = &apsis;
        }
        return best;
    };
    const ApsisEvent *perigee = nearest(ApsisKind::Perigee), *apogee = nearest(ApsisKind::Apogee);
    if (perigee == nullptr || apogee == nullptr) return false;
    return distanceKm <= perigee->distanceKm + 0.1 * (apogee->distanceKm - perigee->distanceKm);
}

}  // namespace quorva::ephemeris
