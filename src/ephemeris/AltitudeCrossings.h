// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Sun and the Moon over one day, sampled on a fine step: the instants either body crosses
// any altitude (or a level that follows its azimuth, such as a horizon profile) and the meridian.
//
// In: a track of apparent places covering the day with a step to spare, the site, the day as a
// UTC span. Out: instants (UTC) refined to 0.2 s with the body's azimuth and apparent altitude
// there. Altitudes are topocentric and geometric (airless, no refraction), of the body's centre,
// in degrees. The day is bracketed on hourly samples (10-minute ones for a level that follows a
// horizon profile, whose corners the path can slip past); a pair of crossings hidden between two
// samples at a turning point is found where the path passes within 0.25° of the level there
// beyond the curvature the samples show. Over a year at three sites from the Tropic to 10 m from
// the South Pole the hourly samples find every event the 10-minute ones did, each within 0.5 s
// (tests/ephemeris/AlmanacSearchTest).
// Accuracy: that of the track (a fraction of an arcsecond), i.e. well within a second of time
// except where the body grazes the level, from 1800 to 2200.

#include <deque>
#include <functional>
#include <vector>

#include "ephemeris/SkyPositions.h"
#include "ephemeris/SkyTime.h"
#include "ephemeris/SkyTrack.h"

namespace quorva::ephemeris {

enum class Body { Sun, Moon };

// Where a body stands in the sky at an instant of a crossing, transit or rise.
struct SkyEvent {
    JulianDate utc;
    double azimuth = 0;    // degrees from north through east, [0, 360)
    double elevation = 0;  // apparent, degrees (the transit's altitude)
};

// What the day's search follows at one instant.
struct DaySample {
    double sun = 0;               // the Sun's centre, geometric altitude, degrees
    double sunAzimuth = 0;        // degrees from north through east, [0, 360)
    double moon = 0;              // the Moon's centre, geometric altitude, degrees
    double moonAzimuth = 0;       // degrees, [0, 360)
    double moonSemidiameter = 0;  // topocentric, degrees
    double sunHourAngle = 0;      // topocentric, radians (−π, π]
    double moonHourAngle = 0;     // radians

    double Altitude(Body body) const { return body == Body::Sun ? sun : moon; }
    double Azimuth(Body body) const { return body == Body::Sun ? sunAzimuth : moonAzimuth; }
};

struct Crossings {
    std::vector<SkyEvent> rising, setting;  // each in time order
};

// The bracketing steps, days: the bodies' altitudes, and a level that follows a horizon profile.
constexpr double kDaySampleStepDays = 1.0 / 24;
constexpr double kProfileSampleStepDays = 10.0 / 1440;

class DaySampling {
public:
    // Samples [dayStart, dayEnd) about every stepDays and one step beyond each end.
    DaySampling(const SkyTrack& track, const Site& site, const JulianDate& dayStart, const JulianDate& dayEnd,
                double stepDays = kDaySampleStepDays);

    // Where the body's centre passes a geometric altitude (degrees), upward and downward; each
    // altitude is searched once, asked again it comes from memory.
    const Crossings& AltitudeCrossings(Body body, double altitude) const;
    // Where measure(sample) passes 0 upward (rising) and downward (setting); the events are the
    // body's. measure must be continuous in time; a level that follows the azimuth is.
    Crossings CrossingsOf(Body body, const std::function<double(const DaySample&)>& measure) const;
    // Upper transits: the hour angle passing 0 upward.
    std::vector<SkyEvent> Transits(Body body) const;

    // The sample at the day's start, and at an instant in days from it.
    const DaySample& AtStart() const { return samples_[1]; }
    DaySample At(double days) const;
    double LengthDays() const { return length_; }
    const JulianDate& Start() const { return dayStart_; }

private:
    SkyEvent Event(double days, Body body) const;

    const SkyTrack& track_;
    const Site& site_;
    JulianDate dayStart_;
    double length_ = 0;
    std::vector<double> x_;  // days from the start
    std::vector<DaySample> samples_;
    struct Found {
        Body body;
        double altitude;
        Crossings crossings;
    };
    mutable std::deque<Found> found_;  // a deque: the references handed out stay valid
};

// The crossings of one altitude by one body in [dayStart, dayEnd), on a track of its own: for
// a single question; a day asked many questions shares one DaySampling.
Crossings FindAltitudeCrossings(const Observer& observer, Body body, double altitude, const JulianDate& dayStart,
                                const JulianDate& dayEnd);

}  // namespace quorva::ephemeris
