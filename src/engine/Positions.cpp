#include "engine/Positions.h"

#include <cmath>
#include <cstdint>

#include "engine/AngleTime.h"
#include "engine/Real.h"

namespace quorva {

namespace {

// coefficient × function(phase + rate × T), degrees, T in Julian centuries.
struct LunarTerm {
    Wide coefficient;
    Wide phase;
    Wide rate;
};

constexpr LunarTerm kLongitudeTerms[] = {
    {6.29L, 134.9L, 477198.85L},  {-1.27L, 259.2L, -413335.38L}, {0.66L, 235.7L, 890534.23L},
    {0.21L, 269.9L, 954397.7L},   {-0.19L, 357.5L, 35999.05L},   {-0.11L, 186.6L, 966404.05L},
};
constexpr LunarTerm kLatitudeTerms[] = {
    {5.13L, 93.3L, 483202.03L},
    {0.28L, 228.2L, 960400.87L},
    {-0.28L, 318.3L, 6003.18L},
    {-0.17L, 217.6L, -407332.2L},
};
constexpr LunarTerm kParallaxTerms[] = {
    {0.0518L, 134.9L, 477198.85L},
    {0.0095L, 259.2L, -413335.38L},
    {0.0078L, 235.7L, 890534.23L},
    {0.0028L, 269.9L, 954397.7L},
};

constexpr Wide kCosObliquity = 0.9175L;
constexpr Wide kSinObliquity = 0.3978L;
constexpr Wide kEarthRadiusMetres = 6371000.0L;
constexpr Wide kAstronomicalUnitMetres = 149000000000.0L;
constexpr Wide kDaysPerCentury = 36525.0L;

// An argument in radians as r + quadrant × π/2 with |r| about π/4 or less.
struct ReducedAngle {
    Wide r;
    unsigned quadrant;  // 0 to 3
};

// The library's long double sine reduces every argument beyond π/4 by its slow multi-word
// method; below 2^20 a three-part π/2 (40 + 40 + 64 bits, so each n × part is exact) leaves
// an error of about one unit in the last place of r, as the library's own does.
constexpr Wide kReductionLimit = 0x1p20L;
constexpr Wide kTwoOverPi = 0.636619772367581343075535053490057448L;
constexpr Wide kHalfPiHigh = 0xc90fdaa221p-39L;
constexpr Wide kHalfPiMiddle = 0xd18469898cp-80L;
constexpr Wide kHalfPiLow = 0xc51701b839a25204p-144L;

// Only for |radians| < kReductionLimit, so the quotient fits an int32.
ReducedAngle Reduce(Wide radians) {
    const Wide quotient = radians * kTwoOverPi;
    const auto whole = static_cast<std::int32_t>(quotient < 0 ? quotient - 0.5L : quotient + 0.5L);
    const Wide n = whole;
    const Wide r = ((radians - n * kHalfPiHigh) - n * kHalfPiMiddle) - n * kHalfPiLow;
    // Two's complement keeps the quadrant of a negative n: −1 is quadrant 3.
    return {r, static_cast<unsigned>(whole) & 3u};
}

Wide SinRad(Wide radians) {
    if (!(std::fabs(radians) < kReductionLimit)) return std::sin(radians);
    const ReducedAngle a = Reduce(radians);
    switch (a.quadrant) {
        case 0: return std::sin(a.r);
        case 1: return std::cos(a.r);
        case 2: return -std::sin(a.r);
        default: return -std::cos(a.r);
    }
}

Wide CosRad(Wide radians) {
    if (!(std::fabs(radians) < kReductionLimit)) return std::cos(radians);
    const ReducedAngle a = Reduce(radians);
    switch (a.quadrant) {
        case 0: return std::cos(a.r);
        case 1: return -std::sin(a.r);
        case 2: return -std::cos(a.r);
        default: return std::sin(a.r);
    }
}

Wide SinDeg(Wide degrees) { return SinRad(degrees * kDegToRad); }
Wide CosDeg(Wide degrees) { return CosRad(degrees * kDegToRad); }

// Sine and cosine of one angle, each taken once.
struct SinCos {
    Wide sin, cos;
};
SinCos SinCosDeg(Wide degrees) { return {SinDeg(degrees), CosDeg(degrees)}; }
SinCos SinCosRad(Wide radians) { return {SinRad(radians), CosRad(radians)}; }

// An angle in degrees brought into [0, 360) the program's way: remainder, then plus 360 if negative.
float NormalizedDegrees(float degrees) {
    const float r = RealMod(degrees, 360);
    return r < 0 ? static_cast<float>(static_cast<Wide>(r) + 360) : r;
}

float NormalizedDegreesDouble(float degrees) {
    const float r = static_cast<float>(RealModDouble(degrees, 360));
    return r < 0 ? static_cast<float>(static_cast<Wide>(r) + 360) : r;
}

struct Vector3 {
    float x = 0, y = 0, z = 0;
};

// Unit vector of a direction given by elevation and azimuth, in a north–east–up frame.
Vector3 HorizonVector(const SinCos& elevation, const SinCos& azimuth) {
    return {static_cast<float>(elevation.cos * azimuth.cos), static_cast<float>(elevation.cos * azimuth.sin),
            static_cast<float>(elevation.sin)};
}

// Turned about the vertical by an azimuth given as its cosine and sine.
Vector3 TurnAboutVertical(const Vector3& v, Wide cosAzimuth, Wide sinAzimuth) {
    return {static_cast<float>(cosAzimuth * v.x + sinAzimuth * v.y),
            static_cast<float>(-sinAzimuth * v.x + cosAzimuth * v.y), v.z};
}

float TiltAngle(const HorizontalPosition& moon, const HorizontalPosition& aux) {
    const SinCos a = SinCosDeg(moon.azimuth);
    const SinCos h = SinCosDeg(moon.elevation);
    const Vector3 moonTurned = TurnAboutVertical(HorizonVector(h, a), a.cos, a.sin);
    const Vector3 auxTurned =
        TurnAboutVertical(HorizonVector(SinCosDeg(aux.elevation), SinCosDeg(aux.azimuth)), a.cos, a.sin);
    const Vector3 d{static_cast<float>(static_cast<Wide>(auxTurned.x) - moonTurned.x),
                    static_cast<float>(static_cast<Wide>(auxTurned.y) - moonTurned.y),
                    static_cast<float>(static_cast<Wide>(auxTurned.z) - moonTurned.z)};
    const float w = static_cast<float>(-h.sin * d.x + h.cos * d.z);
    const float v = d.y;
    // Single-argument arctangent: v = 0 divides to an infinity and gives ±90.
    return static_cast<float>(std::atan(static_cast<Wide>(w) / v) / kDegToRad);
}

// Signed Sun–Moon–Earth angle in degrees, negative while waxing.
float PhaseAngle(const SeriesValues& series, float latitude, float siderealTime) {
    const Wide distance = series.moonDistance;
    const SinCos declination = SinCosDeg(series.moonDeclination);
    const SinCos rightAscension = SinCosDeg(series.moonRightAscension);
    const Vector3 moon{static_cast<float>(distance * declination.cos * rightAscension.cos),
                       static_cast<float>(distance * declination.cos * rightAscension.sin),
                       static_cast<float>(distance * declination.sin)};
    const SinCos phi = SinCosDeg(latitude);
    const SinCos theta = SinCosDeg(siderealTime);
    const Vector3 observer{static_cast<float>(phi.cos * theta.cos), static_cast<float>(phi.cos * theta.sin),
                           static_cast<float>(phi.sin)};
    const Vector3 topocentric{
        static_cast<float>((static_cast<Wide>(moon.x) - observer.x) * kEarthRadiusMetres),
        static_cast<float>((static_cast<Wide>(moon.y) - observer.y) * kEarthRadiusMetres),
        static_cast<float>((static_cast<Wide>(moon.z) - observer.z) * kEarthRadiusMetres)};
    const Wide sunDistance = series.sunDistance;
    const SinCos lambda = SinCosDeg(series.sunLongitude);
    const Vector3 sun{static_cast<float>(sunDistance * lambda.cos * kAstronomicalUnitMetres),
                      static_cast<float>(sunDistance * (kCosObliquity * lambda.sin) * kAstronomicalUnitMetres),
                      static_cast<float>(sunDistance * (kSinObliquity * lambda.sin) * kAstronomicalUnitMetres)};
    const Vector3 toSun{static_cast<float>(static_cast<Wide>(sun.x) - topocentric.x),
                        static_cast<float>(static_cast<Wide>(sun.y) - topocentric.y),
                        static_cast<float>(static_cast<Wide>(sun.z) - topocentric.z)};
    const Wide toSunLength = std::sqrt(static_cast<Wide>(toSun.x) * toSun.x +
                                       static_cast<Wide>(toSun.y) * toSun.y +
                                       static_cast<Wide>(toSun.z) * toSun.z);
    const Wide dot = -static_cast<Wide>(moon.x) * toSun.x - static_cast<Wide>(moon.y) * toSun.y -
                     static_cast<Wide>(moon.z) * toSun.z;
    const float cosPhase = static_cast<float>(dot / (toSunLength * distance));
    float phase = ArcCosine(cosPhase);

    const float elongation = NormalizedDegrees(
        static_cast<float>(static_cast<Wide>(series.moonLongitude) - series.sunLongitude));
    if (elongation < 180) phase = -phase;
    return static_cast<float>(phase / kDegToRad);
}

}  // namespace

SeriesValues LunarSolarSeries(double daysSinceJ2000) {
    SeriesValues values;
    const double t = static_cast<double>(static_cast<Wide>(daysSinceJ2000) / kDaysPerCentury);

    // Rounded to single precision after the mean term and after every periodic term.
    float lambda = static_cast<float>(218.32L + 481267.883L * t);
    for (const LunarTerm& term : kLongitudeTerms)
        lambda = static_cast<float>(lambda + term.coefficient * SinDeg(term.phase + term.rate * t));
    lambda = NormalizedDegreesDouble(lambda);

    // The latitude and parallax sums are rounded once, at the end.
    Wide betaSum = 0;
    for (const LunarTerm& term : kLatitudeTerms) betaSum += term.coefficient * SinDeg(term.phase + term.rate * t);
    // A southern latitude is carried just below 360.
    const float beta = NormalizedDegreesDouble(static_cast<float>(betaSum));

    Wide parallaxSum = 0.9508L;
    for (const LunarTerm& term : kParallaxTerms)
        parallaxSum += term.coefficient * CosDeg(term.phase + term.rate * t);
    const float parallax = static_cast<float>(parallaxSum);
    values.moonDistance = static_cast<float>(1 / SinDeg(parallax));

    const EquatorialPosition moon = EclipticToEquatorial(lambda, beta);
    values.moonRightAscension = moon.rightAscension;
    values.moonDeclination = moon.declination;
    values.moonLongitude = lambda;
    values.moonLatitude = beta;

    const Wide days = daysSinceJ2000;
    const float meanLongitude = NormalizedDegrees(static_cast<float>(280.46L + 0.9856474L * days));
    const float meanAnomaly = NormalizedDegrees(static_cast<float>(357.528L + 0.9856003L * days));
    const float sunLongitude = NormalizedDegrees(static_cast<float>(
        meanLongitude + 1.915L * SinDeg(meanAnomaly) + 0.02L * SinDeg(2 * static_cast<Wide>(meanAnomaly))));
    values.sunDistance = static_cast<float>(1.00014L - 0.01671L * CosDeg(meanAnomaly) -
                                            0.00014L * CosDeg(2 * static_cast<Wide>(meanAnomaly)));
    const EquatorialPosition sun = EclipticToEquatorial(sunLongitude, 0);
    values.sunRightAscension = sun.rightAscension;
    values.sunDeclination = sun.declination;
    values.sunLongitude = sunLongitude;

    // 10° further from the ecliptic on the Moon's side; 65 and more is a southern latitude here.
    const float auxLatitude = static_cast<float>(beta >= 65 ? static_cast<Wide>(beta) - 10 : static_cast<Wide>(beta) + 10);
    const EquatorialPosition aux = EclipticToEquatorial(lambda, auxLatitude);
    values.auxRightAscension = aux.rightAscension;
    values.auxDeclination = aux.declination;
    return values;
}

EquatorialPosition EclipticToEquatorial(float longitude, float latitude) {
    const SinCos lambda = SinCosRad(static_cast<Wide>(longitude) * kEclipticDegToRad);
    const SinCos beta = SinCosRad(static_cast<Wide>(latitude) * kEclipticDegToRad);
    const float x = static_cast<float>(beta.cos * lambda.cos);
    const float y = static_cast<float>(beta.cos * kCosObliquity * lambda.sin - beta.sin * kSinObliquity);
    const float z = static_cast<float>(beta.cos * kSinObliquity * lambda.sin + beta.sin * kCosObliquity);
    EquatorialPosition position;
    position.rightAscension = static_cast<float>(VectorAngle(x, y) / kEclipticDegToRad);
    position.declination = static_cast<float>(ASIN(z) / kEclipticDegToRad);
    return position;
}

HorizontalPosition HorizontalFromEquatorial(float latitude, float hourAngle, float declination) {
    const SinCos phi = SinCosDeg(latitude);
    const SinCos h = SinCosDeg(hourAngle);
    const SinCos delta = SinCosDeg(declination);
    HorizontalPosition position;
    position.elevation =
        static_cast<float>(ASIN(static_cast<float>(phi.sin * delta.sin + phi.cos * delta.cos * h.cos)) / kDegToRad);
    // Measured from the south point toward the west.
    const float x = static_cast<float>(delta.cos * h.cos * phi.sin - delta.sin * phi.cos);
    const float y = static_cast<float>(delta.cos * h.sin);
    float fromSouth = static_cast<float>(VectorAngle(x, y) / kDegToRad);
    // Due north: π in single precision lies above π, which would turn 180 into 180.0000153 and
    // the azimuth 360 into 0.0000153.
    if (y == 0 && x < 0) fromSouth = 180;
    // North of the zenith on the meridian gives 360, not 0.
    position.azimuth = static_cast<float>(fromSouth > 180 ? static_cast<Wide>(fromSouth) - 180
                                                          : static_cast<Wide>(fromSouth) + 180);
    return position;
}

float EclipseCode(float sunAzimuth, float sunElevation, float moonAzimuth, float moonElevation) {
    float code = 0;
    // Plain difference, no wrap at 0/360: 359.6 and 0.2 are 359.4 apart.
    const Wide azimuthGap = std::fabs(static_cast<Wide>(sunAzimuth) - moonAzimuth);
    if (sunElevation > 0.5L && azimuthGap <= 1.0L &&
        std::fabs(static_cast<Wide>(sunElevation) - moonElevation) <= 1.0L)
        code = kSolarEclipseCode;
    // Tested second, so it wins if both pass.
    if (moonElevation > 0.5L && std::fabs(azimuthGap - 180) <= 1.0L &&
        std::fabs(static_cast<Wide>(sunElevation) + moonElevation) <= 1.0L)
        code = kLunarEclipseCode;
    return code;
}

BodyPositions ComputePositions(float daysSinceJ2000, float utHours, float longitude, float latitude) {
    BodyPositions positions;
    positions.eclipseCode = 0;

    const float t = static_cast<float>(static_cast<Wide>(daysSinceJ2000) / kDaysPerCentury);
    const float siderealTime = NormalizedDegrees(static_cast<float>(
        100.46L + 36000.77L * t + static_cast<Wide>(longitude) + 15 * static_cast<Wide>(utHours)));

    const SeriesValues series = LunarSolarSeries(daysSinceJ2000);

    const HorizontalPosition moon = HorizontalFromEquatorial(
        latitude, static_cast<float>(static_cast<Wide>(siderealTime) - series.moonRightAscension),
        series.moonDeclination);
    positions.moonAzimuth = moon.azimuth;
    positions.moonElevation = moon.elevation;
    positions.moonRightAscension = series.moonRightAscension;
    positions.moonDeclination = series.moonDeclination;

    const HorizontalPosition sun = HorizontalFromEquatorial(
        latitude, static_cast<float>(static_cast<Wide>(siderealTime) - series.sunRightAscension),
        series.sunDeclination);
    positions.sunAzimuth = sun.azimuth;
    positions.sunElevation = sun.elevation;

    const HorizontalPosition aux = HorizontalFromEquatorial(
        latitude, static_cast<float>(static_cast<Wide>(siderealTime) - series.auxRightAscension),
        series.auxDeclination);
    positions.tiltAngle = TiltAngle(moon, aux);
    positions.phaseAngle = PhaseAngle(series, latitude, siderealTime);

    positions.eclipseCode = EclipseCode(positions.sunAzimuth, positions.sunElevation, positions.moonAzimuth,
                                        positions.moonElevation);
    return positions;
}

}  // namespace quorva
