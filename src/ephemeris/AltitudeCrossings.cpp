// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephemeris/AltitudeCrossings.h"

#include <algorithm>
#include <cmath>

#include <erfa.h>
#include <erfam.h>

#include "ephemeris/GoldenSection.h"
#include "ephemeris/RegulaFalsi.h"

namespace quorva::ephemeris {

namespace {

constexpr double kToleranceDays = 0.2 / 86400;  // refined well below the second shown
// Samples closer than this to a level (degrees), plus the samples' own second difference there,
// at a turning point are examined for a pair of crossings between them. Between samples the
// path passes its middle sample by at most an eighth of that difference where it is a parabola
// (|b| ≤ |c| for y = a + b u + c u² peaking between the outer two); the fixed part covers what
// is not parabolic in it.
constexpr double kGrazingMargin = 0.25;

template <typename F>
double Refine(F f, double a, double fa, double b, double fb) {
    return RegulaFalsi(f, a, fa, b, fb, kToleranceDays);
}

double Altitude(const Vector& enu) { return std::atan2(enu[2], std::hypot(enu[0], enu[1])) * ERFA_DR2D; }
double Azimuth(const Vector& enu) { return eraAnp(std::atan2(enu[0], enu[1])) * ERFA_DR2D; }

}  // namespace

DaySampling::DaySampling(const SkyTrack& track, const Site& site, const JulianDate& dayStart, const JulianDate& dayEnd,
                         double stepDays)
    : track_(track), site_(site), dayStart_(dayStart), length_(DaysBetween(dayStart, dayEnd)) {
    const int steps = std::max(1, static_cast<int>(std::ceil(length_ / stepDays)));
    const double step = length_ / steps;
    // One sample beyond each end, so a turning point at either end is seen.
    for (int i = -1; i <= steps + 1; ++i) {
        x_.push_back(i * step);
        samples_.push_back(At(x_.back()));
    }
}

DaySample DaySampling::At(double days) const {
    const JulianDate utc = dayStart_.Plus(days);
    const SkyNode node = track_.At(utc);
    const double theta = SiderealTime(utc, node);
    const double cosTheta = std::cos(theta), sinTheta = std::sin(theta);
    const Vector sun = site_.Topocentric(node.sun, cosTheta, sinTheta);
    const Vector moon = site_.Topocentric(node.moon, cosTheta, sinTheta);
    const Vector sunEnu = site_.EastNorthUp(sun), moonEnu = site_.EastNorthUp(moon);
    DaySample sample;
    sample.sun = Altitude(sunEnu);
    sample.sunAzimuth = Azimuth(sunEnu);
    sample.moon = Altitude(moonEnu);
    sample.moonAzimuth = Azimuth(moonEnu);
    sample.moonSemidiameter = MoonSemidiameterDegrees(Norm(moon));
    sample.sunHourAngle = site_.HourAngle(sun);
    sample.moonHourAngle = site_.HourAngle(moon);
    return sample;
}

SkyEvent DaySampling::Event(double days, Body body) const {
    const JulianDate utc = dayStart_.Plus(days);
    const SkyState state = Observe(track_.At(utc), utc, site_);
    const BodyPlace& place = body == Body::Moon ? state.moon : state.sun;
    return {utc, place.azimuth, place.elevation};
}

const Crossings& DaySampling::AltitudeCrossings(Body body, double altitude) const {
    for (const Found& f : found_)
        if (f.body == body && f.altitude == altitude) return f.crossings;
    found_.push_back(
        {body, altitude, CrossingsOf(body, [body, altitude](const DaySample& s) { return s.Altitude(body) - altitude; })});
    return found_.back().crossings;
}

Crossings DaySampling::CrossingsOf(Body body, const std::function<double(const DaySample&)>& measure) const {
    const auto f = [&](double t) { return measure(At(t)); };
    std::vector<double> y(samples_.size());
    for (std::size_t i = 0; i < samples_.size(); ++i) y[i] = measure(samples_[i]);

    std::vector<double> rises, sets;
    const auto keep = [&](std::vector<double>& into, double t) {
        if (t >= 0 && t < length_) into.push_back(t);
    };
    for (std::size_t i = 0; i + 1 < y.size(); ++i) {
        if (y[i] < 0 && y[i + 1] >= 0) keep(rises, Refine(f, x_[i], y[i], x_[i + 1], y[i + 1]));
        if (y[i] >= 0 && y[i + 1] < 0) keep(sets, Refine(f, x_[i], y[i], x_[i + 1], y[i + 1]));
    }
    for (std::size_t i = 1; i + 1 < y.size(); ++i) {
        const bool peak = y[i] >= y[i - 1] && y[i] > y[i + 1];
        const bool dip = y[i] <= y[i - 1] && y[i] < y[i + 1];
        if (!peak && !dip) continue;
        // Only a peak below the level or a dip above it can hide two crossings.
        const bool allBelow = y[i - 1] < 0 && y[i] < 0 && y[i + 1] < 0;
        const bool allAbove = y[i - 1] >= 0 && y[i] >= 0 && y[i + 1] >= 0;
        const double curvature = std::fabs(y[i - 1] - 2 * y[i] + y[i + 1]);
        if (!((peak && allBelow) || (dip && allAbove)) || std::fabs(y[i]) > kGrazingMargin + curvature) continue;
        // The extreme value: the largest when it peaks, else the smallest.
        const double te =
            GoldenSectionMinimum([&](double t) { return peak ? -f(t) : f(t); }, x_[i - 1], x_[i + 1], kToleranceDays);
        const double ye = f(te);
        if (peak && ye >= 0) {
            keep(rises, Refine(f, x_[i - 1], y[i - 1], te, ye));
            keep(sets, Refine(f, te, ye, x_[i + 1], y[i + 1]));
        } else if (dip && ye < 0) {
            keep(sets, Refine(f, x_[i - 1], y[i - 1], te, ye));
            keep(rises, Refine(f, te, ye, x_[i + 1], y[i + 1]));
        }
    }
    std::sort(rises.begin(), rises.end());
    std::sort(sets.begin(), sets.end());
    Crossings found;
    for (double t : rises) found.rising.push_back(Event(t, body));
    for (double t : sets) found.setting.push_back(Event(t, body));
    return found;
}

std::vector<SkyEvent> DaySampling::Transits(Body body) const {
    const auto angle = [body](const DaySample& s) { return body == Body::Sun ? s.sunHourAngle : s.moonHourAngle; };
    const auto f = [&](double t) { return angle(At(t)); };
    std::vector<SkyEvent> found;
    for (std::size_t i = 0; i + 1 < samples_.size(); ++i) {
        const double a = angle(samples_[i]), b = angle(samples_[i + 1]);
        // A pass through ±π is the lower transit.
        if (a < 0 && b >= 0 && b - a < ERFA_DPI) {
            const double t = Refine(f, x_[i], a, x_[i + 1], b);
            if (t >= 0 && t < length_) found.push_back(Event(t, body));
        }
    }
    return found;
}

Crossings FindAltitudeCrossings(const Observer& observer, Body body, double altitude, const JulianDate& dayStart,
                                const JulianDate& dayEnd) {
    const Site site(observer);
    const SkyTrack track(dayStart.Plus(-0.5), DaysBetween(dayStart, dayEnd) + 1);
    return DaySampling(track, site, dayStart, dayEnd).AltitudeCrossings(body, altitude);
}

}  // namespace quorva::ephemeris
