// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephemeris/SkyPositions.h"

#include "ephemeris/EarthTable.h"
#include "ephemeris/LunarTheory.h"
#include "ephemeris/SpkFile.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>

#include <erfa.h>
#include <erfam.h>

namespace quorva::ephemeris {

namespace {

constexpr double kMoonRadiusEarthRadii = 0.2725076;  // the IAU's ratio for eclipses
constexpr double kEarthRadiusMetres = 6378137.0;     // WGS84 equator

// Light time for one au as a fraction of a day, and the au/day speed of light.
constexpr double kAuLightDays = ERFA_AULT / ERFA_DAYSEC;

// [0, 360) degrees of an angle in radians.
double Degrees360(double radians) { return eraAnp(radians) * ERFA_DR2D; }

// Ecliptic longitude of a vector on the equator of date, radians, with the obliquity.
double EclipticLongitude(const Vector& v, double obliquity) {
    const double y = std::cos(obliquity) * v[1] + std::sin(obliquity) * v[2];
    return std::atan2(y, v[0]);
}

// Earth-fixed vector of a vector of date (the frame turned by the sidereal time), and back.
Vector ToEarthFixed(const Vector& v, double cosTheta, double sinTheta) {
    return {cosTheta * v[0] + sinTheta * v[1], -sinTheta * v[0] + cosTheta * v[1], v[2]};
}
Vector ToOfDate(const Vector& v, double cosTheta, double sinTheta) {
    return {cosTheta * v[0] - sinTheta * v[1], sinTheta * v[0] + cosTheta * v[1], v[2]};
}

struct Horizontal {
    double azimuth = 0, elevation = 0;  // degrees
};

Horizontal HorizontalOf(const Vector& enu) {
    return {Degrees360(std::atan2(enu[0], enu[1])), std::atan2(enu[2], std::hypot(enu[0], enu[1])) * ERFA_DR2D};
}

// Tilt from the Moon's horizontal position and that of the point 10° further from the ecliptic:
// both rotated to the Moon's azimuth, their difference turned by the Moon's elevation.
double TiltDegrees(const Horizontal& moon, const Horizontal& aux) {
    const double a = moon.azimuth * ERFA_DD2R, h = moon.elevation * ERFA_DD2R;
    const double a2 = aux.azimuth * ERFA_DD2R, h2 = aux.elevation * ERFA_DD2R;
    const Vector m{std::cos(h) * std::cos(a), std::cos(h) * std::sin(a), std::sin(h)};
    const Vector p{std::cos(h2) * std::cos(a2), std::cos(h2) * std::sin(a2), std::sin(h2)};
    const auto turn = [&](const Vector& v) {
        return Vector{std::cos(a) * v[0] + std::sin(a) * v[1], -std::sin(a) * v[0] + std::cos(a) * v[1], v[2]};
    };
    const Vector mt = turn(m), pt = turn(p);
    const Vector d = Sub(pt, mt);
    const double w = -std::sin(h) * d[0] + std::cos(h) * d[2];
    const double v = d[1];
    return std::atan(w / v) * ERFA_DR2D;
}

// The apparent place of date of the Sun from the Earth's heliocentric position and barycentric
// velocity (au, au/day) and the bias-precession-nutation matrix.
Vector ApparentSun(const Vector& earth, const Vector& barycentricVelocity, const double (&npbOfDate)[3][3]) {
    // The Sun is the heliocentric origin: its motion during the light time is a few km.
    double sun[3] = {-earth[0], -earth[1], -earth[2]};
    double barycentric[3] = {barycentricVelocity[0], barycentricVelocity[1], barycentricVelocity[2]};
    double npb[3][3];
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 3; ++j) npb[i][j] = npbOfDate[i][j];
    double sunDistance = 0, sunDirection[3];
    eraPn(sun, &sunDistance, sunDirection);
    double velocity[3];
    eraSxp(kAuLightDays, barycentric, velocity);
    const double bm1 = std::sqrt(1 - eraPm(velocity) * eraPm(velocity));
    double aberrated[3];
    eraAb(sunDirection, velocity, sunDistance, bm1, aberrated);
    double sunOfDate[3];
    eraSxp(sunDistance, aberrated, sun);
    eraRxp(npb, sun, sunOfDate);
    return {sunOfDate[0], sunOfDate[1], sunOfDate[2]};
}

// The geocentric Moon of date (au) from its geometric place and velocity on the GCRS (au,
// au/day), at the time its light left: the Earth's own motion then cancels the annual
// aberration to first order.
Vector MoonOfDate(const Vector& position, const Vector& velocity, const double (&npbOfDate)[3][3]) {
    double p[3] = {position[0], position[1], position[2]}, v[3] = {velocity[0], velocity[1], velocity[2]};
    const double lightDays = eraPm(p) * kAuLightDays;
    double retarded[3];
    eraPpsp(p, -lightDays, v, retarded);
    double npb[3][3];
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 3; ++j) npb[i][j] = npbOfDate[i][j];
    double moonOfDate[3];
    eraRxp(npb, retarded, moonOfDate);
    return {moonOfDate[0], moonOfDate[1], moonOfDate[2]};
}

// The series' Moon (moon98), or the full theory's from its table; the ephemeris file's Moon,
// where it covers the instant, takes the place of both.
Vector SeriesMoonOfDate(const JulianDate& tt, const double (&npbOfDate)[3][3]) {
    if (const std::optional<std::array<Vector, 2>> file = FileMoonGcrs(tt))
        return MoonOfDate((*file)[0], (*file)[1], npbOfDate);
    double pv[2][3];
    eraMoon98(tt.day, tt.fraction, pv);
    return MoonOfDate({pv[0][0], pv[0][1], pv[0][2]}, {pv[1][0], pv[1][1], pv[1][2]}, npbOfDate);
}
Vector PreciseMoonOfDate(const JulianDate& tt, const double (&npbOfDate)[3][3]) {
    const MoonState moon = GeometricMoonGcrs(tt);
    return MoonOfDate(moon.position, moon.velocity, npbOfDate);
}

// The frame of date at one instant from a single evaluation of the nutation series (IAU 2000B):
// the bias-precession-nutation matrix (as eraPnm00b gives it), and the apparent sidereal time at
// the instant's UT1 minus the Earth rotation angle taken at its UTC, the turn of the equinox and
// UT1 − UTC together, both smooth but at a leap second. The sidereal time is eraGst00b's, its
// equation of the equinoxes from the same nutation at TT rather than at UT1 (a minute apart:
// 1e-5″ of nutation).
struct Frame {
    double npb[3][3];
    double siderealOffset;
};
Frame FrameAt(const JulianDate& utc, const JulianDate& tt) {
    Frame frame{};
    double dpsi = 0, deps = 0, epsa = 0, rb[3][3], rp[3][3], rbp[3][3], rn[3][3];
    eraNut00b(tt.day, tt.fraction, &dpsi, &deps);
    eraPn00(tt.day, tt.fraction, dpsi, deps, &epsa, rb, rp, rbp, rn, frame.npb);
    const JulianDate ut1 = UtcToUt1(utc);
    const double gst =
        eraAnp(eraGmst00(ut1.day, ut1.fraction, tt.day, tt.fraction) + eraEe00(tt.day, tt.fraction, epsa, dpsi));
    frame.siderealOffset = eraAnpm(gst - eraEra00(utc.day, utc.fraction));
    return frame;
}

// The apparent Sun of date (au) at a TT instant in the frame of date npbOfDate: the ephemeris
// file's Earth where it covers the instant, the series' otherwise.
Vector SunOfDate(const JulianDate& tt, const double (&npbOfDate)[3][3]) {
    if (const std::optional<FileEarth> file = FileEarthGcrs(tt))
        return ApparentSun(file->fromSun, file->barycentricVelocity, npbOfDate);
    const EarthMotion earth = EarthMotionAt(tt);
    return ApparentSun(earth.heliocentric, earth.barycentricVelocity, npbOfDate);
}

}  // namespace

MoonState GeometricMoonGcrs(const JulianDate& tt) {
    if (const std::optional<std::array<Vector, 2>> file = FileMoonGcrs(tt)) return {(*file)[0], (*file)[1]};
    return PreciseMoonGcrs(tt);
}

Vector ComputeSunOfDate(const JulianDate& utc) {
    const JulianDate tt = UtcToTt(utc);
    double npb[3][3];
    eraPnm00b(tt.day, tt.fraction, npb);
    return SunOfDate(tt, npb);
}

ShortArc::ShortArc(const JulianDate& utc) : tt_(UtcToTt(utc)) {
    const EarthMotion earth = EarthMotionAt(tt_);
    earth_ = earth.heliocentric;
    velocity_ = earth.heliocentricVelocity;
    barycentricVelocity_ = earth.barycentricVelocity;
    const Frame frame = FrameAt(utc, tt_);
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 3; ++j) npb_[i][j] = frame.npb[i][j];
    siderealOffset_ = frame.siderealOffset;
    obliquity_ = eraObl06(tt_.day, tt_.fraction);
}

Vector ShortArc::Sun(double days) const {
    if (const std::optional<FileEarth> file = FileEarthGcrs(tt_.Plus(days)))
        return ApparentSun(file->fromSun, file->barycentricVelocity, npb_);
    // The Sun's pull on the Earth, au/day²; the planets' and the Moon's change it by well under
    // a part in a thousand, a few metres over the day.
    constexpr double kGaussSquared = 0.01720209895 * 0.01720209895;
    const double r = Norm(earth_);
    const double pull = -kGaussSquared / (r * r * r);
    Vector earth{}, velocity{};
    for (std::size_t c = 0; c < 3; ++c) {
        const double acceleration = pull * earth_[c];
        earth[c] = earth_[c] + days * (velocity_[c] + days * acceleration / 2);
        velocity[c] = barycentricVelocity_[c] + days * acceleration;
    }
    return ApparentSun(earth, velocity, npb_);
}

SkyNode ShortArc::MoonNode(double days) const {
    SkyNode node;
    node.moon = PreciseMoonOfDate(tt_.Plus(days), npb_);
    node.siderealOffset = siderealOffset_;
    node.obliquity = obliquity_;
    return node;
}

namespace {

// The node at an instant with its Moon from moonOfDate, and with the Sun where withSun asks,
// both in the one frame of date.
SkyNode NodeOf(const JulianDate& utc, Vector (*moonOfDate)(const JulianDate&, const double (&)[3][3]),
               bool withSun) {
    const JulianDate tt = UtcToTt(utc);
    SkyNode node{};
    const Frame frame = FrameAt(utc, tt);
    node.moon = moonOfDate(tt, frame.npb);
    if (withSun) node.sun = SunOfDate(tt, frame.npb);
    node.siderealOffset = frame.siderealOffset;
    node.obliquity = eraObl06(tt.day, tt.fraction);
    return node;
}

}  // namespace

SkyNode ComputeMoonNode(const JulianDate& utc) { return NodeOf(utc, SeriesMoonOfDate, false); }
SkyNode ComputePreciseMoonNode(const JulianDate& utc) { return NodeOf(utc, PreciseMoonOfDate, false); }
SkyNode ComputePreciseNode(const JulianDate& utc) { return NodeOf(utc, PreciseMoonOfDate, true); }
SkyNode ComputeNode(const JulianDate& utc) { return NodeOf(utc, SeriesMoonOfDate, true); }

Site::Site(const Observer& observer) : observer_(observer) {
    const double latitude = observer.latitude * ERFA_DD2R, longitude = observer.longitude * ERFA_DD2R;
    double xyz[3] = {0, 0, 0};
    eraGd2gc(ERFA_WGS84, longitude, latitude, observer.heightMetres, xyz);
    position_ = {xyz[0] / ERFA_DAU, xyz[1] / ERFA_DAU, xyz[2] / ERFA_DAU};
    sinLatitude_ = std::sin(latitude);
    cosLatitude_ = std::cos(latitude);
    sinLongitude_ = std::sin(longitude);
    cosLongitude_ = std::cos(longitude);
}

Vector Site::Topocentric(const Vector& ofDate, double siderealTime) const {
    return Topocentric(ofDate, std::cos(siderealTime), std::sin(siderealTime));
}

Vector Site::Topocentric(const Vector& ofDate, double cosSiderealTime, double sinSiderealTime) const {
    const Vector fixed = ToEarthFixed(ofDate, cosSiderealTime, sinSiderealTime);
    return Sub(fixed, position_);
}

Vector Site::EastNorthUp(const Vector& v) const {
    const double along = cosLongitude_ * v[0] + sinLongitude_ * v[1];
    return {-sinLongitude_ * v[0] + cosLongitude_ * v[1], -sinLatitude_ * along + cosLatitude_ * v[2],
            cosLatitude_ * along + sinLatitude_ * v[2]};
}

double Site::HourAngle(const Vector& v) const {
    // Hour angle = local sidereal time − right ascension = longitude − Earth-fixed longitude.
    const double east = -sinLongitude_ * v[0] + cosLongitude_ * v[1];
    const double along = cosLongitude_ * v[0] + sinLongitude_ * v[1];
    return std::atan2(-east, along);
}

double SiderealTime(const JulianDate& utc, const SkyNode& node) {
    return eraAnp(eraEra00(utc.day, utc.fraction) + node.siderealOffset);
}

double RefractionDegrees(double airlessElevation) {
    // Saemundsson's formula for the airless elevation, arcminutes; flat below −1°.
    const double h = airlessElevation < -1 ? -1 : airlessElevation;
    const double refraction = 1.02 / std::tan((h + 10.3 / (h + 5.11)) * ERFA_DD2R) / 60;
    return airlessElevation + refraction >= 0 ? refraction : 0;
}

double MoonSemidiameterDegrees(double distanceAu) {
    return std::asin(kMoonRadiusEarthRadii * kEarthRadiusMetres / (distanceAu * ERFA_DAU)) * ERFA_DR2D;
}

double Elongation(const SkyNode& node, double nutationInObliquity) {
    const double obliquity = node.obliquity + nutationInObliquity;
    return Degrees360(EclipticLongitude(node.moon, obliquity) - EclipticLongitude(node.sun, obliquity));
}

double NutationInObliquity(const JulianDate& utc) {
    const JulianDate tt = UtcToTt(utc);
    double nutationInLongitude = 0, nutationInObliquity = 0;
    eraNut00b(tt.day, tt.fraction, &nutationInLongitude, &nutationInObliquity);
    return nutationInObliquity;
}

SkyState Observe(const SkyNode& node, const JulianDate& utc, const Site& site) {
    const double theta = SiderealTime(utc, node);
    const double cosTheta = std::cos(theta), sinTheta = std::sin(theta);
    const Vector sun = site.Topocentric(node.sun, cosTheta, sinTheta);
    const Vector moon = site.Topocentric(node.moon, cosTheta, sinTheta);

    const auto place = [&](const Vector& v) {
        BodyPlace body;
        const Horizontal horizontal = HorizontalOf(site.EastNorthUp(v));
        body.azimuth = horizontal.azimuth;
        body.airlessElevation = horizontal.elevation;
        body.elevation = horizontal.elevation + RefractionDegrees(horizontal.elevation);
        const Vector ofDate = ToOfDate(v, cosTheta, sinTheta);
        body.rightAscension = Degrees360(std::atan2(ofDate[1], ofDate[0]));
        body.declination = std::atan2(ofDate[2], std::hypot(ofDate[0], ofDate[1])) * ERFA_DR2D;
        body.hourAngle = site.HourAngle(v) * ERFA_DR2D;
        body.distanceKm = Norm(v) * ERFA_DAU / 1000;
        return body;
    };
    SkyState state;
    state.sun = place(sun);
    state.moon = place(moon);

    const Vector towardSun = Sub(sun, moon);
    const Vector towardObserver{-moon[0], -moon[1], -moon[2]};
    const double cosPhase = Dot(towardSun, towardObserver) / (Norm(towardSun) * Norm(towardObserver));
    state.moonPhaseAngle = std::acos(cosPhase < -1 ? -1 : (cosPhase > 1 ? 1 : cosPhase)) * ERFA_DR2D;
    state.moonIlluminatedFraction = (1 + cosPhase) / 2;

    const double a = state.moon.rightAscension * ERFA_DD2R, d = state.moon.declination * ERFA_DD2R;
    const double as = state.sun.rightAscension * ERFA_DD2R, ds = state.sun.declination * ERFA_DD2R;
    state.moonBrightLimbAngle = Degrees360(std::atan2(std::cos(ds) * std::sin(as - a),
                                                      std::sin(ds) * std::cos(d) - std::cos(ds) * std::sin(d) * std::cos(as - a)));
    state.moonElongation = Elongation(node);
    state.moonSemidiameter = MoonSemidiameterDegrees(Norm(moon));

    // The point 10° further from the ecliptic than the Moon, on the same side.
    const Vector moonOfDate = ToOfDate(moon, cosTheta, sinTheta);
    const double ce = std::cos(node.obliquity), se = std::sin(node.obliquity);
    const double lambda = EclipticLongitude(moonOfDate, node.obliquity);
    const double beta = std::asin((-se * moonOfDate[1] + ce * moonOfDate[2]) / Norm(moonOfDate));
    const double betaAux = beta + (beta >= 0 ? 10 : -10) * ERFA_DD2R;
    const Vector eclipticAux{std::cos(betaAux) * std::cos(lambda), std::cos(betaAux) * std::sin(lambda), std::sin(betaAux)};
    const Vector aux{eclipticAux[0], ce * eclipticAux[1] - se * eclipticAux[2], se * eclipticAux[1] + ce * eclipticAux[2]};
    const Horizontal auxHorizontal = HorizontalOf(site.EastNorthUp(ToEarthFixed(aux, cosTheta, sinTheta)));
    state.moonTilt = TiltDegrees({state.moon.azimuth, state.moon.airlessElevation}, auxHorizontal);
    return state;
}

SkyState ComputeSky(const JulianDate& utc, const Observer& observer) {
    return Observe(ComputeNode(utc), utc, Site(observer));
}

void FourPointWeights(double u, double (&w)[4]) {
    w[0] = -u * (u - 1) * (u - 2) / 6;
    w[1] = (u + 1) * (u - 1) * (u - 2) / 2;
    w[2] = -(u + 1) * u * (u - 2) / 2;
    w[3] = (u + 1) * u * (u - 1) / 6;
}

SkyNode BlendMoonAndFrame(const SkyNode* nodes, const double (&w)[4]) {
    SkyNode node{};
    for (std::size_t j = 0; j < 4; ++j) {
        const SkyNode& n = nodes[j];
        for (std::size_t c = 0; c < 3; ++c) node.moon[c] += w[j] * n.moon[c];
        node.siderealOffset += w[j] * n.siderealOffset;
        node.obliquity += w[j] * n.obliquity;
    }
    return node;
}

}  // namespace quorva::ephemeris
