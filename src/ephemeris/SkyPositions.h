// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Apparent places of the Sun and the Moon for an observer, on the IAU's standard routines (ERFA,
// the open copy of the IAU's SOFA library).
//
// In: UTC instants as two-part Julian dates (TT and UT1 from SkyTime), the observer's geodetic
// latitude, longitude (degrees, east positive) and height (metres) on WGS84.
// Out: geocentric vectors in au on the true equator and equinox of date; for the observer,
// azimuth from north through east, elevation, topocentric right ascension, declination and hour
// angle, all in degrees, distances in km.
// Conventions: the Sun's place is apparent (light time and annual aberration, eraAb); the Moon's
// is taken at the time its light left, so the Earth's own motion cancels its annual aberration
// to first order. Elevations are geometric ("airless") until RefractionDegrees is added.
// Models: the Earth's heliocentric and barycentric motion from eraEpv00 (a simplified VSOP2000,
// Moisson and Bretagnon 2001), read from its table (EarthTable.h, within 3 m); the Moon from eraMoon98 (Meeus, Astronomical Algorithms, 2nd ed.,
// ch. 47, the ELP-2000/82 truncation), or where named (ShortArc, ComputePreciseNode) from the
// full theory's table (LunarTheory.h, 0.2″ median of DE405); bias, precession and nutation eraPnm00b (IAU 2000B); mean
// obliquity eraObl06 (IAU 2006); sidereal time eraGst00b and the Earth rotation angle eraEra00;
// the site eraGd2gc. With an ephemeris file in use (SpkFile.h), the Sun (its light time taken
// afresh) and the Moon come from the file wherever it covers the instant, the same way after.
// Accuracy, 1900 to 2100 (the routines' own statements): the Earth within 11.2 km of DE405
// (0.015″); the Moon 2.9″ RMS and 18.3″ at worst against ELP/MPP02 (1950 to 2100), its distance
// within 32 km; IAU 2000B within 1 mas of 2000A from 1995 to 2050. Against astronomy-engine the
// places agree within 1′ from 1900 to 2100 (tests/ephemeris/SkyOracleTest). Beyond 1800 and 2200
// eraEpv00's error grows (tenfold by 1500 and 2500), and past the observed ΔT the predicted UT1
// moves every hour angle by 15″ a second of its error.

#include "ephemeris/LunarTheory.h"
#include "ephemeris/SkyTime.h"
#include "ephemeris/Vector.h"

namespace quorva::ephemeris {

// Geodetic position on the WGS84 ellipsoid.
struct Observer {
    double latitude = 0;      // degrees, north positive
    double longitude = 0;     // degrees, east positive
    double heightMetres = 0;  // above the ellipsoid
};

// Both bodies' geocentric apparent places at one instant, on the true equator and equinox of
// date, and what turns that frame with the Earth. Smooth in time: fit to interpolate.
struct SkyNode {
    Vector sun{};              // au: light time and aberration applied
    Vector moon{};             // au: light time applied
    double siderealOffset = 0; // apparent sidereal time (of UT1) minus the Earth rotation angle of UTC, radians
    double obliquity = 0;      // mean obliquity of date, radians
};

// Four-point Lagrange interpolation on equally spaced nodes (Meeus, ch. 3): the weights of the
// nodes k − 1, k, k + 1, k + 2 at u = position − k, in nodes from node k (exact at u = 0 and 1).
void FourPointWeights(double u, double (&w)[4]);
// The Moon, the sidereal offset and the obliquity of four consecutive nodes weighted by w; the Sun
// left zero.
SkyNode BlendMoonAndFrame(const SkyNode* nodes, const double (&w)[4]);

// The full theory at one UTC instant: the Earth's ephemeris, the Moon's series, precession
// and nutation.
SkyNode ComputeNode(const JulianDate& utc);
// Its two halves: everything but the Sun (left zero), and the Sun alone, which is far
// smoother and costlier.
SkyNode ComputeMoonNode(const JulianDate& utc);
Vector ComputeSunOfDate(const JulianDate& utc);
// The same with the Moon of the full lunar theory (LunarTheory.h) in place of the series: for
// the instants of the quarters and the apsides, where its 2–8″ would move them by seconds.
SkyNode ComputePreciseNode(const JulianDate& utc);
SkyNode ComputePreciseMoonNode(const JulianDate& utc);
// The geometric Moon those use, at a TT instant (au, au/day, GCRS): the ephemeris file's where
// it covers the instant, the full theory's table elsewhere.
MoonState GeometricMoonGcrs(const JulianDate& tt);

// The Sun and the Moon of date near one instant with the frame of that instant: the Sun from a
// single evaluation of the theory, the Earth's heliocentric place carried along its Keplerian
// acceleration; the Moon from the full lunar theory's table (LunarTheory.h). Over ±0.75 day both
// stay within 0.2″ of their places computed afresh, most of it the frame's turn, which moves
// both alike.
class ShortArc {
public:
    explicit ShortArc(const JulianDate& utc);
    // The Sun's apparent place (au) at days from the instant.
    Vector Sun(double days) const;
    // The Moon's place, the instant's sidereal offset and obliquity (the Sun left zero).
    SkyNode MoonNode(double days) const;

private:
    JulianDate tt_;
    Vector earth_{}, velocity_{}, barycentricVelocity_{};  // au, au/day
    double npb_[3][3] = {};
    double siderealOffset_ = 0, obliquity_ = 0;
};

// An observer made ready for repeated use: the site's vector and its local axes.
class Site {
public:
    explicit Site(const Observer& observer);
    const Observer& Where() const { return observer_; }

    // The body's direction from the site, in the Earth-fixed frame (au), at apparent sidereal time.
    Vector Topocentric(const Vector& ofDate, double siderealTime) const;
    Vector Topocentric(const Vector& ofDate, double cosSiderealTime, double sinSiderealTime) const;
    // Local east, north and up components of an Earth-fixed vector.
    Vector EastNorthUp(const Vector& earthFixed) const;
    // Topocentric hour angle of an Earth-fixed topocentric vector, radians in (−π, π].
    double HourAngle(const Vector& earthFixed) const;

private:
    Observer observer_;
    Vector position_{};  // Earth-fixed, au
    double sinLatitude_ = 0, cosLatitude_ = 0, sinLongitude_ = 0, cosLongitude_ = 0;
};

// Apparent sidereal time (radians, [0, 2π)) of a UTC instant with the node's offset, which carries
// UT1 − UTC: the Earth rotation angle of UTC (eraEra00) plus the offset (eraGst00b of UT1, with the
// IAU 2000B nutation, less that angle), which changes slowly enough to interpolate.
double SiderealTime(const JulianDate& utc, const SkyNode& node);

// Standard refraction (degrees) added to an airless elevation; 0 when the refracted body would
// still be below the horizon, where no refraction is applied. Sæmundsson's formula (Sky and
// Telescope 72, 1986, 70; Meeus, Astronomical Algorithms, ch. 16, eq. 16.4) for 1010 hPa and
// 10 °C, its argument held at −1° below that. Against the refraction tables: 34′ at the horizon
// to 0.5′, 5.3′ at 10° to 0.15′ (tests); the real refraction near the horizon varies with the
// air by several arcminutes more than that.
double RefractionDegrees(double airlessElevation);

// Where one body stands for the observer, every angle in degrees.
struct BodyPlace {
    double azimuth = 0;           // from north through east, [0, 360)
    double elevation = 0;         // apparent: standard refraction above the horizon
    double airlessElevation = 0;  // geometric, topocentric
    double rightAscension = 0;    // topocentric, of date, [0, 360)
    double declination = 0;       // topocentric, of date
    double hourAngle = 0;         // topocentric, (−180, 180]
    double distanceKm = 0;        // from the observer
};

// The Moon's phase and orientation seen from the observer: the phase angle from the topocentric
// Sun–Moon–observer triangle, the lit fraction (1 + cos i) / 2 and the bright limb's position
// angle χ (Meeus, Astronomical Algorithms, ch. 48, eqs. 48.1 to 48.5, without the approximations
// of 48.4), the tilt of the Moon's ecliptic north in the observer's horizontal frame.
struct SkyState {
    BodyPlace sun, moon;
    double moonIlluminatedFraction = 0;  // 0 to 1, seen from the observer
    double moonPhaseAngle = 0;           // Sun–Moon–observer angle, degrees [0, 180]
    double moonBrightLimbAngle = 0;      // position angle of the bright limb from north through east, [0, 360)
    double moonElongation = 0;           // geocentric ecliptic longitude Moon − Sun, degrees [0, 360)
    double moonSemidiameter = 0;         // topocentric, degrees
    double moonTilt = 0;                 // horizontal to the point 10° further from the ecliptic, degrees (−90, 90]
};

// Every value at one instant from a node for that instant (computed or interpolated).
SkyState Observe(const SkyNode& node, const JulianDate& utc, const Site& site);

// The full theory at one instant for one observer.
SkyState ComputeSky(const JulianDate& utc, const Observer& observer);

// Geocentric ecliptic longitude of the Moon minus that of the Sun, degrees [0, 360), both on the
// ecliptic of date with the mean obliquity (the node's); 0°, 90°, 180°, 270° are the quarters
// as the almanacs define them (Meeus, Astronomical Algorithms, ch. 49).
// With the nutation in obliquity (radians) added, on the ecliptic of date itself, for the
// quarters' instants: the node's places are on the true equator, so the mean obliquity alone
// leaves the plane tilted by that nutation (up to 9.2″), which moves the Moon's longitude by up
// to 0.8″ at its greatest latitude, 1.7 s of a quarter's instant.
double Elongation(const SkyNode& node, double nutationInObliquity = 0);
// The nutation in obliquity (IAU 2000B, eraNut00b), radians, at a UTC instant.
double NutationInObliquity(const JulianDate& utc);

// Semidiameter of the Moon, degrees, seen from a distance in au: asin(k R / d) with k = 0.2725076
// Earth equatorial radii (the IAU's value for eclipses, 1982) and R = 6378.137 km (WGS84).
double MoonSemidiameterDegrees(double distanceAu);

}  // namespace quorva::ephemeris
