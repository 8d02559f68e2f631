// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephemeris/Eclipses.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>

#include <erfa.h>
#include <erfam.h>

#include "ephemeris/GoldenSection.h"
#include "ephemeris/LunarTheory.h"
#include "ephemeris/RegulaFalsi.h"
#include "ephemeris/SkyEvents.h"
#include "ephemeris/Vector.h"

namespace quorva::ephemeris {

namespace {

constexpr double kKmPerAu = ERFA_DAU / 1000;
constexpr double kEarthRadiusKm = 6378.137;  // WGS84 equator
constexpr double kEarthFlattening = 1 / 298.257223563;
constexpr double kEccentricitySquared = kEarthFlattening * (2 - kEarthFlattening);
// The Moon's radius for the penumbra and for the umbra (smaller: the Sun's light shows through
// the valleys of the limb), and the Sun's (959.63″ at 1 au), as the eclipse canons take them.
constexpr double kMoonRadiusKm = 0.272488 * kEarthRadiusKm;
constexpr double kMoonUmbralRadiusKm = 0.272281 * kEarthRadiusKm;
constexpr double kSunRadiusKm = 959.63 * ERFA_DAS2R * ERFA_DAU / 1000;

// Mean lunations: the mean new Moon of 2000 January 6 (JDE), the mean synodic month, and the
// Moon's argument of latitude F then and per lunation, degrees: Meeus, Astronomical Algorithms
// (2nd ed., 1998), ch. 49, eq. 49.1 and the F of the same chapter (also ch. 54), the T², T³ and
// T⁴ terms left out (under 0.01 day within five centuries of 2000; the mean phase only starts
// FindSyzygy).
constexpr double kMeanNewMoonJd = 2451550.09766;
constexpr double kSynodicMonthDays = 29.530588861;
constexpr double kLatitudeArgumentAtEpoch = 160.7108;
constexpr double kLatitudeArgumentPerLunation = 390.67050284;
// No eclipse is possible at a syzygy whose mean argument of latitude is further from a node
// (|sin F| above 0.36 at the true syzygy, Meeus, ch. 54); the margin covers the mean syzygy's
// offset.
constexpr double kNodeSineLimit = 0.5;
// Nor at a syzygy with the Moon further from the ecliptic, degrees.
constexpr double kLatitudeLimit = 1.8;
// Greatest eclipse is looked for this far either side of the syzygy, on samples a step apart.
constexpr double kSearchHalfSpanDays = 0.1;
constexpr double kCoarseStepDays = 1.0 / 48;
// Contacts are looked for this far either side of greatest: longer than any phase lasts.
constexpr double kContactSpanDays = 0.2;
// A place's greatest eclipse comes this close to the global one: the penumbra's whole passage.
constexpr double kLocalSpanDays = 0.15;
constexpr double kVisibilityStepDays = 5.0 / 1440;
constexpr double kToleranceDays = 0.005 / 86400;

using V = Vector;

// The minimum of f over [a, b]: the least of samples a step apart, refined between its neighbours.
template <typename F>
double SampledMinimum(F f, double a, double b, double step) {
    double best = a, bestValue = f(a);
    for (double t = a + step; t <= b + step / 2; t += step) {
        const double value = f(t);
        if (value < bestValue) {
            bestValue = value;
            best = t;
        }
    }
    return GoldenSectionMinimum(f, std::max(a, best - step), std::min(b, best + step), kToleranceDays);
}

// The last instant before t (searching back to t − span) where f turns negative, and the first
// after where it turns positive again; f(t) < 0.
template <typename F>
std::pair<double, double> Around(F f, double t, double span) {
    return {RegulaFalsi(f, t - span, t, kToleranceDays), RegulaFalsi(f, t, t + span, kToleranceDays)};
}

// Geocentric places of date in km.
struct Places {
    V sun, moon;
};
Places PlacesOf(const SkyNode& node) { return {Scale(node.sun, kKmPerAu), Scale(node.moon, kKmPerAu)}; }

// The Moon against the Earth's shadow: its centre's distance from the axis and the shadow's radii
// at its distance, km, the shadow cast by a sphere of the given radius (km) from a Sun of 959.63″
// at 1 au, by similar triangles along the Sun's direction (the shadow cones of the Explanatory
// Supplement, 3rd ed., ch. 11, taken from the vectors rather than from parallaxes).
struct EarthShadow {
    double distance = 0, umbra = 0, penumbra = 0;
    double north = 0, east = 0;  // the Moon's offset from the axis toward the celestial north and east, km
};
EarthShadow EarthShadowAt(const SkyNode& node, double radius) {
    const Places p = PlacesOf(node);
    const double sunDistance = Norm(p.sun);
    const V toward = Scale(p.sun, 1 / sunDistance);
    const double behind = -Dot(p.moon, toward);
    const V offset = Add(p.moon, Scale(toward, behind));
    EarthShadow s;
    s.distance = Norm(offset);
    s.umbra = radius - behind * (kSunRadiusKm - radius) / sunDistance;
    s.penumbra = radius + behind * (kSunRadiusKm + radius) / sunDistance;
    // The axis points away from the Sun: north and east on the sky around the antisolar point.
    const V axis = Scale(toward, -1);
    const V east = Unit(Cross(V{0, 0, 1}, axis));
    s.north = Dot(offset, Cross(axis, east));
    s.east = Dot(offset, east);
    return s;
}

// The Moon's shadow on the fundamental plane (through the Earth's centre, square to the shadow's
// axis): the axis at (x, y), the penumbra's and umbra's radii l1, l2 (l2 < 0 where the umbra still
// reaches the plane) and their cones' half-angles, in Earth equatorial radii. The Besselian
// elements as the Explanatory Supplement to the Astronomical Almanac (3rd ed., 2013, ch. 11)
// defines them: x, y, the axis's direction (here the unit k of the plane's frame
// rather than d and μ), tan f1 = (R☉ + k1) / G and tan f2 = (R☉ − k2) / G for the Sun–Moon
// distance G (the Supplement's sin f, the same to 1e-7 at these angles), l1 = z tan f1 + k1 sec f1
// and l2 = z tan f2 − k2 sec f2, with k1 = 0.272488 for the penumbra and
// k2 = 0.272281 for the umbra as in Espenak and Meeus, Five Millennium Canon of Solar Eclipses
// (NASA TP-2006-214141). In: a node of date (geocentric, au, true equator and equinox of date).
// Computed afresh from the places at each instant, not from fitted polynomials, so its accuracy
// is the places' (the Moon's 3″ RMS, tests/ephemeris/EclipseCanonTest: greatest within 10 s,
// magnitudes and γ within 0.0015 of the canon, 2014 to 2024).
struct Fundamental {
    V i, j, k;  // the plane's axes: east, north, toward the Moon and the Sun
    double x = 0, y = 0;
    double l1 = 0, l2 = 0, tanF1 = 0, tanF2 = 0;
    double l1Umbral = 0, tanF1Umbral = 0;  // the penumbra for the umbra's smaller Moon
    double rho1 = 1;                       // the Earth's outline on the plane, its north–south semi-axis
};
Fundamental FundamentalAt(const SkyNode& node) {
    const Places p = PlacesOf(node);
    const V moon = Scale(p.moon, 1 / kEarthRadiusKm), sun = Scale(p.sun, 1 / kEarthRadiusKm);
    const V axis = Sub(sun, moon);
    const double length = Norm(axis);
    Fundamental f;
    f.k = Scale(axis, 1 / length);
    f.i = Unit(Cross(V{0, 0, 1}, f.k));
    f.j = Cross(f.k, f.i);
    f.x = Dot(moon, f.i);
    f.y = Dot(moon, f.j);
    const double z = Dot(moon, f.k);
    const double moonRadius = kMoonRadiusKm / kEarthRadiusKm, sunRadius = kSunRadiusKm / kEarthRadiusKm;
    const double moonUmbral = kMoonUmbralRadiusKm / kEarthRadiusKm;
    f.tanF1 = (sunRadius + moonRadius) / length;
    f.tanF2 = (sunRadius - moonUmbral) / length;
    f.tanF1Umbral = (sunRadius + moonUmbral) / length;
    f.l1 = z * f.tanF1 + moonRadius * std::sqrt(1 + f.tanF1 * f.tanF1);
    f.l2 = z * f.tanF2 - moonUmbral * std::sqrt(1 + f.tanF2 * f.tanF2);
    f.l1Umbral = z * f.tanF1Umbral + moonUmbral * std::sqrt(1 + f.tanF1Umbral * f.tanF1Umbral);
    const double cosD2 = 1 - f.k[2] * f.k[2];
    f.rho1 = std::sqrt(1 - kEccentricitySquared * cosD2);
    return f;
}

// The axis's distance from the Earth's centre on the plane with the north–south scale stretched
// to make the Earth's outline a unit circle: below 1 the axis meets the Earth.
double OutlineDistance(const Fundamental& f) { return std::hypot(f.x, f.y / f.rho1); }

// Where the axis meets the ellipsoid on the side facing the Sun: the height ζ above the plane, or
// nothing when it misses.
std::optional<double> AxisHeight(const Fundamental& f) {
    const V foot = Add(Scale(f.i, f.x), Scale(f.j, f.y));
    // |P|² with z stretched by 1/(1 − e²), for P = foot + ζ k.
    const double w = 1 / (1 - kEccentricitySquared);
    const double a = f.k[0] * f.k[0] + f.k[1] * f.k[1] + w * f.k[2] * f.k[2];
    const double b = 2 * (foot[0] * f.k[0] + foot[1] * f.k[1] + w * foot[2] * f.k[2]);
    const double c = foot[0] * foot[0] + foot[1] * foot[1] + w * foot[2] * foot[2] - 1;
    const double discriminant = b * b - 4 * a * c;
    if (discriminant < 0) return std::nullopt;
    return (-b + std::sqrt(discriminant)) / (2 * a);
}

// Geodetic latitude and longitude (degrees, WGS84, east positive) of a geocentric point of date
// in Earth radii, turned to the Earth-fixed frame by the apparent sidereal time (radians),
// eraGc2gd.
std::pair<double, double> GeodeticOf(const V& ofDate, double siderealTime) {
    const double c = std::cos(siderealTime), s = std::sin(siderealTime);
    double xyz[3] = {(c * ofDate[0] + s * ofDate[1]) * kEarthRadiusKm * 1000,
                     (-s * ofDate[0] + c * ofDate[1]) * kEarthRadiusKm * 1000, ofDate[2] * kEarthRadiusKm * 1000};
    double longitude = 0, latitude = 0, height = 0;
    eraGc2gd(ERFA_WGS84, xyz, &longitude, &latitude, &height);
    return {latitude * ERFA_DR2D, eraAnpm(longitude) * ERFA_DR2D};
}

// The Moon's nodes around a syzygy: six, a quarter day apart, interpolated on the middle four
// spans; the Sun from one evaluation. Instants are days from the syzygy.
constexpr double kMoonStepDays = 0.25;
constexpr std::size_t kMoonNodes = 6;
constexpr double kFirstNodeDays = -2.5 * kMoonStepDays;
class Syzygy {
public:
    explicit Syzygy(const JulianDate& middle) : middle_(middle), arc_(middle) {
        for (std::size_t n = 0; n < kMoonNodes; ++n)
            moon_[n] = arc_.MoonNode(kFirstNodeDays + static_cast<double>(n) * kMoonStepDays);
    }

    JulianDate Instant(double t) const { return middle_.Plus(t); }
    SkyNode At(double t) const {
        const double position = (t - kFirstNodeDays) / kMoonStepDays;
        const double k = std::clamp(std::floor(position), 1.0, static_cast<double>(kMoonNodes - 3));
        double w[4];
        FourPointWeights(position - k, w);
        SkyNode node = BlendMoonAndFrame(&moon_[static_cast<std::size_t>(k) - 1], w);
        node.sun = arc_.Sun(t);
        return node;
    }

private:
    JulianDate middle_;
    ShortArc arc_;
    std::array<SkyNode, kMoonNodes> moon_{};
};

// Ecliptic longitude and latitude (degrees) of a vector on the mean equator and equinox of J2000.
std::pair<double, double> EclipticJ2000(const V& v) {
    constexpr double kObliquityJ2000 = 84381.406 * ERFA_DAS2R;
    const double y = std::cos(kObliquityJ2000) * v[1] + std::sin(kObliquityJ2000) * v[2];
    const double z = -std::sin(kObliquityJ2000) * v[1] + std::cos(kObliquityJ2000) * v[2];
    return {std::atan2(y, v[0]) * ERFA_DR2D, std::asin(z / Norm(v)) * ERFA_DR2D};
}

// The Sun's apparent ecliptic longitude on the J2000 equinox, degrees, for the first look at a
// syzygy. In: a TT Julian date. Meeus, Astronomical Algorithms (2nd ed.), ch. 25, eqs. 25.2 to
// 25.4 and the equation of the centre C (the T² terms left out), aberration −0.00569° (nutation
// left out), and the equinox carried back to J2000 by the general precession in longitude,
// 5029.0966″ a century (IAU 1976, Lieske et al. 1977; Meeus, ch. 21). Measured against ERFA
// (eraEpv00 with eraAb, on the J2000 ecliptic): within 0.0103° from 1750 to 2250.
double RoughSunLongitude(double ttJd) {
    const double t = (ttJd - ERFA_DJ00) / ERFA_DJC;
    const double meanLongitude = 280.46646 + 36000.76983 * t;
    const double anomaly = (357.52911 + 35999.05029 * t) * ERFA_DD2R;
    const double centre = (1.914602 - 0.004817 * t) * std::sin(anomaly) +
                          (0.019993 - 0.000101 * t) * std::sin(2 * anomaly) + 0.000289 * std::sin(3 * anomaly);
    constexpr double kAberration = 0.00569, kPrecessionPerCentury = 1.396971;
    return meanLongitude + centre - kAberration - kPrecessionPerCentury * t;
}

// The true syzygy near a mean one (TT), the Moon's series against the rough Sun: the instant
// and the Moon's ecliptic latitude then, degrees.
struct RoughSyzygy {
    double ttJd = 0;
    double latitude = 0;
};
RoughSyzygy FindSyzygy(double meanTtJd, double elongation) {
    const auto offset = [&](double jd, double& latitude) {
        const auto [longitude, beta] = EclipticJ2000(PreciseMoonGcrs({jd, 0}).position);
        latitude = beta;
        return std::remainder(longitude - RoughSunLongitude(jd) - elongation, 360.0);
    };
    constexpr double kMeanRate = 360 / kSynodicMonthDays;  // degrees a day
    double latitude = 0;
    double t0 = meanTtJd, f0 = offset(t0, latitude);
    double t1 = t0 - f0 / kMeanRate, f1 = offset(t1, latitude);
    for (int iteration = 0; iteration < 4 && std::fabs(f1) > 1e-4 && f1 != f0; ++iteration) {
        const double t2 = t1 - f1 * (t1 - t0) / (f1 - f0);
        t0 = t1;
        f0 = f1;
        t1 = t2;
        f1 = offset(t1, latitude);
    }
    return {t1, latitude};
}

// The Sun's upper limb at its rise and set elevation, or the Moon's with the horizon refraction:
// degrees above it, positive while the body is up.
double HeightAboveHorizon(const Syzygy& syzygy, const Site& site, double t, bool moon) {
    const JulianDate utc = syzygy.Instant(t);
    const SkyNode node = syzygy.At(t);
    const double theta = SiderealTime(utc, node);
    const V body = site.Topocentric(moon ? node.moon : node.sun, std::cos(theta), std::sin(theta));
    const V enu = site.EastNorthUp(body);
    const double elevation = std::atan2(enu[2], std::hypot(enu[0], enu[1])) * ERFA_DR2D;
    return moon ? elevation + MoonSemidiameterDegrees(Norm(body)) + kHorizonRefraction : elevation - kSunriseElevation;
}

SkyPoint PointAt(const Syzygy& syzygy, const Site& site, double t, bool moon) {
    const JulianDate utc = syzygy.Instant(t);
    const SkyState state = Observe(syzygy.At(t), utc, site);
    const BodyPlace& body = moon ? state.moon : state.sun;
    return {utc, body.azimuth, body.elevation, HeightAboveHorizon(syzygy, site, t, moon) > 0};
}

Visibility VisibilityOver(const Syzygy& syzygy, const Site& site, double first, double last, bool moon) {
    const auto height = [&](double t) { return HeightAboveHorizon(syzygy, site, t, moon); };
    Visibility v;
    const int steps = std::max(1, static_cast<int>(std::ceil((last - first) / kVisibilityStepDays)));
    const double step = (last - first) / steps;
    double previous = height(first);
    v.any = previous > 0;
    for (int n = 1; n <= steps; ++n) {
        const double t = first + n * step;
        const double value = height(t);
        v.any = v.any || value > 0;
        if ((previous > 0) != (value > 0)) {
            const double cut = RegulaFalsi(height, t - step, t, kToleranceDays);
            v.cuts.push_back({syzygy.Instant(cut), value > 0, PointAt(syzygy, site, cut, moon).azimuth});
        }
        previous = value;
    }
    return v;
}

std::optional<LunarEclipse> LunarAt(const Syzygy& syzygy, const Observer* observer, double shadowRadius) {
    const auto distance = [&](double t) {
        const EarthShadow s = EarthShadowAt(syzygy.At(t), shadowRadius);
        return s.distance;
    };
    const double greatest = SampledMinimum(distance, -kSearchHalfSpanDays, kSearchHalfSpanDays, kCoarseStepDays);
    const EarthShadow s = EarthShadowAt(syzygy.At(greatest), shadowRadius);
    if (s.distance >= s.penumbra + kMoonRadiusKm) return std::nullopt;

    LunarEclipse e;
    e.greatest = syzygy.Instant(greatest);
    e.penumbralMagnitude = (s.penumbra + kMoonRadiusKm - s.distance) / (2 * kMoonRadiusKm);
    e.umbralMagnitude = (s.umbra + kMoonRadiusKm - s.distance) / (2 * kMoonRadiusKm);
    e.gamma = std::copysign(s.distance, s.north) / kEarthRadiusKm;
    e.kind =
        e.umbralMagnitude >= 1 ? LunarKind::Total : (e.umbralMagnitude > 0 ? LunarKind::Partial : LunarKind::Penumbral);

    // Each contact: the distance from the axis against the radius that makes it.
    const auto contact = [&](auto radius) {
        return Around(
            [&](double t) {
                const EarthShadow at = EarthShadowAt(syzygy.At(t), shadowRadius);
                return at.distance - radius(at);
            },
            greatest, kContactSpanDays);
    };
    const auto [p1, p4] = contact([](const EarthShadow& at) { return at.penumbra + kMoonRadiusKm; });
    e.contacts.p1 = syzygy.Instant(p1);
    e.contacts.p4 = syzygy.Instant(p4);
    std::vector<double> times{p1, greatest, p4};
    if (e.kind != LunarKind::Penumbral) {
        const auto [u1, u4] = contact([](const EarthShadow& at) { return at.umbra + kMoonRadiusKm; });
        e.contacts.u1 = syzygy.Instant(u1);
        e.contacts.u4 = syzygy.Instant(u4);
        times.insert(times.end(), {u1, u4});
    }
    if (e.kind == LunarKind::Total) {
        const auto [u2, u3] = contact([](const EarthShadow& at) { return at.umbra - kMoonRadiusKm; });
        e.contacts.u2 = syzygy.Instant(u2);
        e.contacts.u3 = syzygy.Instant(u3);
        times.insert(times.end(), {u2, u3});
    }
    std::sort(times.begin(), times.end());
    e.umbraKm = s.umbra;
    e.penumbraKm = s.penumbra;
    e.moonKm = kMoonRadiusKm;
    for (double t : times) {
        const EarthShadow at = EarthShadowAt(syzygy.At(t), shadowRadius);
        e.path.emplace_back(at.east, at.north);
    }
    if (observer != nullptr) {
        const Site site(*observer);
        LunarView view;
        for (double t : times) view.contacts.push_back(PointAt(syzygy, site, t, true));
        view.visibility = VisibilityOver(syzygy, site, p1, p4, true);
        e.local = std::move(view);
    }
    return e;
}

// The Sun and the Moon seen from the site: their centres' separation and semidiameters, radians.
struct Discs {
    double separation = 0, sun = 0, moon = 0;
    double moonUmbral = 0;     // the Moon's for the umbra
    double positionAngle = 0;  // of the Moon from the Sun, radians from north through east
};
Discs DiscsAt(const Syzygy& syzygy, const Site& site, double t) {
    const JulianDate utc = syzygy.Instant(t);
    const SkyNode node = syzygy.At(t);
    const double theta = SiderealTime(utc, node);
    const double c = std::cos(theta), s = std::sin(theta);
    const V sun = site.Topocentric(node.sun, c, s), moon = site.Topocentric(node.moon, c, s);
    Discs d;
    d.separation = Angle(sun, moon);
    d.sun = std::asin(kSunRadiusKm / (Norm(sun) * kKmPerAu));
    d.moon = std::asin(kMoonRadiusKm / (Norm(moon) * kKmPerAu));
    d.moonUmbral = std::asin(kMoonUmbralRadiusKm / (Norm(moon) * kKmPerAu));
    // Earth-fixed frame: the pole is the same, so north and east are those of the sky.
    const V toward = Unit(sun);
    const V east = Unit(Cross(V{0, 0, 1}, toward));
    const V north = Cross(toward, east);
    const V offset = Sub(Unit(moon), toward);
    d.positionAngle = eraAnp(std::atan2(Dot(offset, east), Dot(offset, north)));
    return d;
}

// The Moon's centre from the Sun's, degrees to the right and up for an observer facing the Sun.
std::pair<double, double> FacingTheSun(const Syzygy& syzygy, const Site& site, double t) {
    const JulianDate utc = syzygy.Instant(t);
    const SkyNode node = syzygy.At(t);
    const double theta = SiderealTime(utc, node);
    const double c = std::cos(theta), s = std::sin(theta);
    const V sun = Unit(site.EastNorthUp(site.Topocentric(node.sun, c, s)));
    const V moon = Unit(site.EastNorthUp(site.Topocentric(node.moon, c, s)));
    const V up = Unit(Sub(V{0, 0, 1}, Scale(sun, sun[2])));
    const V right = Cross(sun, up);
    return {std::atan2(Dot(moon, right), Dot(moon, sun)) * ERFA_DR2D,
            std::atan2(Dot(moon, up), Dot(moon, sun)) * ERFA_DR2D};
}

std::optional<LocalSolarEclipse> LocalAt(const Syzygy& syzygy, double globalGreatest, const Observer& observer) {
    const Site site(observer);
    const auto separation = [&](double t) { return DiscsAt(syzygy, site, t).separation; };
    const double greatest = SampledMinimum(separation, globalGreatest - kLocalSpanDays, globalGreatest + kLocalSpanDays,
                                           kCoarseStepDays / 2);
    const Discs d = DiscsAt(syzygy, site, greatest);
    LocalSolarEclipse local;
    if (d.separation >= d.sun + d.moon) return local;

    local.kind = d.separation <= std::fabs(d.moonUmbral - d.sun)
                     ? (d.moonUmbral >= d.sun ? LocalKind::Total : LocalKind::Annular)
                     : LocalKind::Partial;
    local.magnitude = (d.sun + d.moon - d.separation) / (2 * d.sun);
    // Inside the annulus the Moon's disc is the umbra's, as the kind and C2 and C3 take it.
    local.obscuration = DiscObscuration(d.sun, local.kind == LocalKind::Annular ? d.moonUmbral : d.moon, d.separation);
    if (local.kind == LocalKind::Total) local.obscuration = 1;
    local.moonSunRatio = d.moonUmbral / d.sun;
    local.separation = d.separation * ERFA_DR2D;
    local.sunSemidiameter = d.sun * ERFA_DR2D;
    local.moonSemidiameter = d.moon * ERFA_DR2D;
    local.positionAngle = d.positionAngle * ERFA_DR2D;
    local.greatest = PointAt(syzygy, site, greatest, false);
    std::tie(local.moonRight, local.moonUp) = FacingTheSun(syzygy, site, greatest);

    const auto outer = [&](double t) {
        const Discs at = DiscsAt(syzygy, site, t);
        return at.separation - (at.sun + at.moon);
    };
    const auto [c1, c4] = Around(outer, greatest, kContactSpanDays);
    local.contacts.c1 = PointAt(syzygy, site, c1, false);
    local.contacts.c4 = PointAt(syzygy, site, c4, false);
    if (local.kind == LocalKind::Total || local.kind == LocalKind::Annular) {
        const auto inner = [&](double t) {
            const Discs at = DiscsAt(syzygy, site, t);
            return at.separation - std::fabs(at.sun - at.moonUmbral);
        };
        const auto [c2, c3] = Around(inner, greatest, kContactSpanDays / 10);
        local.contacts.c2 = PointAt(syzygy, site, c2, false);
        local.contacts.c3 = PointAt(syzygy, site, c3, false);
        local.course = {FacingTheSun(syzygy, site, c1), FacingTheSun(syzygy, site, c2),
                        FacingTheSun(syzygy, site, greatest), FacingTheSun(syzygy, site, c3),
                        FacingTheSun(syzygy, site, c4)};
    } else {
        local.course = {FacingTheSun(syzygy, site, c1), FacingTheSun(syzygy, site, greatest),
                        FacingTheSun(syzygy, site, c4)};
    }
    local.visibility = VisibilityOver(syzygy, site, c1, c4, false);
    return local;
}

std::optional<SolarEclipse> SolarAt(const Syzygy& syzygy, const Observer* observer) {
    const auto axisDistance = [&](double t) {
        const Fundamental f = FundamentalAt(syzygy.At(t));
        return f.x * f.x + f.y * f.y;
    };
    const double greatest = SampledMinimum(axisDistance, -kSearchHalfSpanDays, kSearchHalfSpanDays, kCoarseStepDays);
    const SkyNode node = syzygy.At(greatest);
    const Fundamental f = FundamentalAt(node);
    const double outline = OutlineDistance(f);
    const double gamma = std::hypot(f.x, f.y);
    // The axis's distance from the nearest point of the Earth's limb, on the plane.
    const double fromLimb = gamma * (1 - 1 / outline);
    if (outline > 1 && fromLimb >= f.l1) return std::nullopt;

    SolarEclipse e;
    e.greatest = syzygy.Instant(greatest);
    e.gamma = std::copysign(gamma, f.y);
    const double theta = SiderealTime(e.greatest, node);
    const std::optional<double> height = outline <= 1 ? AxisHeight(f) : std::nullopt;
    if (height) {
        e.central = true;
        // The ratio of the discs' apparent diameters there.
        const double l1 = f.l1Umbral - *height * f.tanF1Umbral, l2 = f.l2 - *height * f.tanF2;
        e.magnitude = (l1 - l2) / (l1 + l2);
        const V point = Add(Add(Scale(f.i, f.x), Scale(f.j, f.y)), Scale(f.k, *height));
        std::tie(e.latitude, e.longitude) = GeodeticOf(point, theta);
        // Total or annular where the axis meets the Earth at greatest; hybrid when the path's
        // ends, where the axis grazes the limb, are of the other kind.
        e.kind = l2 < 0 ? SolarKind::Total : SolarKind::Annular;
        const auto inside = [&](double t) { return OutlineDistance(FundamentalAt(syzygy.At(t))) - 1; };
        const auto [begin, end] = Around(inside, greatest, kContactSpanDays);
        for (double t : {begin, end}) {
            const bool totalThere = FundamentalAt(syzygy.At(t)).l2 < 0;
            if (totalThere != (e.kind == SolarKind::Total)) e.kind = SolarKind::Hybrid;
        }
    } else {
        // The limb point nearest the axis.
        const double scale = 1 / outline;
        const V point = Add(Scale(f.i, f.x * scale), Scale(f.j, f.y * scale));
        std::tie(e.latitude, e.longitude) = GeodeticOf(point, theta);
        e.magnitude = (f.l1 - fromLimb) / (f.l1 + f.l2);
        e.kind = fromLimb < std::fabs(f.l2) ? (f.l2 < 0 ? SolarKind::Total : SolarKind::Annular) : SolarKind::Partial;
    }
    if (observer != nullptr) e.local = LocalAt(syzygy, greatest, *observer);
    return e;
}

// Every syzygy (new Moons at whole lunations, full at half) near enough to a node, whose
// track is then searched.
template <typename Found, typename Search>
std::vector<Found> Scan(const JulianDate& from, const JulianDate& to, double phase, Search search) {
    std::vector<Found> found;
    const double first = std::floor((from.Sum() - kMeanNewMoonJd) / kSynodicMonthDays) - 1;
    const double last = std::ceil((to.Sum() - kMeanNewMoonJd) / kSynodicMonthDays) + 1;
    for (double n = first; n <= last; ++n) {
        const double k = n + phase;
        const double latitudeArgument = (kLatitudeArgumentAtEpoch + kLatitudeArgumentPerLunation * k) * ERFA_DD2R;
        if (std::fabs(std::sin(latitudeArgument)) > kNodeSineLimit) continue;
        const RoughSyzygy rough = FindSyzygy(kMeanNewMoonJd + kSynodicMonthDays * k, phase * 360);
        if (std::fabs(rough.latitude) > kLatitudeLimit) continue;
        const double whole = std::floor(rough.ttJd);
        const JulianDate tt{whole, rough.ttJd - whole};
        Syzygy syzygy(tt.Plus(-TtMinusUtcSeconds(tt) / 86400));
        std::optional<Found> eclipse = search(syzygy);
        if (eclipse && DaysBetween(from, eclipse->greatest) >= 0 && DaysBetween(eclipse->greatest, to) > 0)
            found.push_back(std::move(*eclipse));
    }
    return found;
}

}  // namespace

const char* LunarKindName(LunarKind kind) {
    switch (kind) {
        case LunarKind::Penumbral: return "penumbral";
        case LunarKind::Partial: return "partial";
        case LunarKind::Total: return "total";
    }
    return "";
}

const char* SolarKindName(SolarKind kind) {
    switch (kind) {
        case SolarKind::Partial: return "partial";
        case SolarKind::Annular: return "annular";
        case SolarKind::Total: return "total";
        case SolarKind::Hybrid: return "hybrid";
    }
    return "";
}

const char* LocalKindName(LocalKind kind) {
    switch (kind) {
        case LocalKind::None: return "none";
        case LocalKind::Partial: return "partial";
        case LocalKind::Annular: return "annular";
        case LocalKind::Total: return "total";
    }
    return "";
}

double DiscObscuration(double a, double b, double c) {
    if (c >= a + b) return 0;
    if (c <= std::fabs(a - b)) return b >= a ? 1 : (b * b) / (a * a);
    const double alpha = std::acos(std::clamp((c * c + a * a - b * b) / (2 * c * a), -1.0, 1.0));
    const double beta = std::acos(std::clamp((c * c + b * b - a * a) / (2 * c * b), -1.0, 1.0));
    const double lens = a * a * (alpha - std::sin(2 * alpha) / 2) + b * b * (beta - std::sin(2 * beta) / 2);
    return lens / (M_PI * a * a);
}

LunarDurations DurationsOf(const LunarEclipse& e) {
    const auto minutes = [](const std::optional<JulianDate>& a, const std::optional<JulianDate>& b) {
        return a && b ? DaysBetween(*a, *b) * 1440 : 0.0;
    };
    return {minutes(e.contacts.p1, e.contacts.p4), minutes(e.contacts.u1, e.contacts.u4),
            minutes(e.contacts.u2, e.contacts.u3)};
}

std::vector<LunarEclipse> FindLunarEclipses(const JulianDate& from, const JulianDate& to, const Observer* observer,
                                            double shadowRadiusKm) {
    return Scan<LunarEclipse>(from, to, 0.5, [&](const Syzygy& s) { return LunarAt(s, observer, shadowRadiusKm); });
}

std::vector<SolarEclipse> FindSolarEclipses(const JulianDate& from, const JulianDate& to, const Observer* observer) {
    return Scan<SolarEclipse>(from, to, 0.0, [&](const Syzygy& s) { return SolarAt(s, observer); });
}

bool EclipseEntry::Visible() const {
    if (solar) return solar->local && solar->local->kind != LocalKind::None && solar->local->visibility.any;
    return lunar->local && lunar->local->visibility.any;
}

std::vector<EclipseEntry> FindEclipses(const JulianDate& from, const JulianDate& to, const Observer& observer,
                                       EclipseBodies bodies) {
    std::vector<EclipseEntry> entries;
    if (bodies != EclipseBodies::Lunar)
        for (SolarEclipse& e : FindSolarEclipses(from, to, &observer)) entries.push_back({std::move(e), std::nullopt});
    if (bodies != EclipseBodies::Solar)
        for (LunarEclipse& e : FindLunarEclipses(from, to, &observer)) entries.push_back({std::nullopt, std::move(e)});
    std::stable_sort(entries.begin(), entries.end(), [](const EclipseEntry& a, const EclipseEntry& b) {
        return DaysBetween(a.Greatest(), b.Greatest()) > 0;
    });
    return entries;
}

}  // namespace quorva::ephemeris
