// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/OutputDocument.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "clock/IanaZone.h"
#include "seams/SkyModel.h"
#include "settings/AppSettings.h"
#include "settings/ObserverChecks.h"
#include "ephemeris/LunarTheory.h"
#include "ephemeris/SkyEvents.h"
#include "ephemeris/SkyTime.h"
#include "ephemeris/SpkFile.h"

namespace quorva {

namespace {

Json Conventions(bool precise) {
    if (!precise)
        return {{"positions", "geocentric, from the built-in short series; no refraction"},
                {"refraction", false},
                {"sunRiseSetAltitude", 0},
                {"moonRiseSetAltitude", 0},
                {"riseSet", "centres at altitude 0 from hourly three-point fits, to the minute"},
                {"twilightAltitudes", nullptr},
                {"timeScale", "UT taken as the local time minus the zone in force: its hours, or for a zone by name "
                              "its offset at local noon of the date, daylight saving included"}};
    return {{"positions", "topocentric apparent places on the WGS84 ellipsoid (IAU standard routines, ERFA)"},
            {"refraction", "standard, above the horizon"},
            {"sunRiseSetAltitude", ephemeris::kSunriseElevation},
            {"moonRiseSetAltitude", -ephemeris::kHorizonRefraction},
            {"riseSet", "the Sun's centre at -0\xC2\xB0" "50\xE2\x80\xB2; the Moon's upper limb at -0\xC2\xB0" "34\xE2\x80\xB2 "
                        "(refraction at the horizon), parallax included; to the second"},
            {"twilightAltitudes",
             {{"civil", ephemeris::kCivilElevation}, {"nautical", ephemeris::kNauticalElevation},
              {"astronomical", ephemeris::kAstronomicalElevation}}},
            {"timeScale", ephemeris::kTimeScaleConvention},
            {"earthRotation", ephemeris::kEarthRotationConvention},
            {"ephemeris", ephemeris::EphemerisConvention()},
            {"lunarTheory", ephemeris::kPreciseMoonConvention}};
}

// The double with the float's shortest digits: 32.32, not 32.31999969482422.
double ShortestDouble(float value) { return JsonReal(value).get<double>(); }

}  // namespace

OutputContext ContextOf(const std::string& command, bool precise, const ObserverPosition& observer,
                        double heightMetres, const std::optional<std::string>& zoneName,
                        const std::optional<Place>& place) {
    OutputContext context;
    context.command = command;
    context.precise = precise;
    context.latitude = ShortestDouble(observer.latitude);
    context.longitude = ShortestDouble(observer.longitude);
    context.heightMetres = heightMetres;
    context.zoneHours = ShortestDouble(ComputationTimeZone(observer.timeZone, observer.longitude));
    context.zoneName = zoneName;
    context.place = place;
    return context;
}

int OutputOffsetSeconds(const ObserverPosition& observer) {
    const float hours = ComputationTimeZone(observer.timeZone, observer.longitude);
    return static_cast<int>(std::lround(static_cast<double>(hours) * 3600));
}

Json OutputHeader(const OutputContext& context) {
    Json observer = {{"latitude", context.latitude},
                     {"longitude", context.longitude},
                     {"heightMetres", context.heightMetres}};
    if (context.zoneName)
        observer["zone"] = *context.zoneName;
    else if (context.zoneHours == std::trunc(context.zoneHours))
        observer["zone"] = static_cast<long long>(context.zoneHours);
    else
        observer["zone"] = context.zoneHours;
    if (context.place)
        observer["place"] = {{"name", context.place->name},       {"state", context.place->state},
                             {"country", context.place->country}, {"zone", context.place->zone},
                             {"latitude", context.place->latitude}, {"longitude", context.place->longitude}};
    else
        observer["place"] = nullptr;
    return {{"quorva", QUORVA_VERSION},
            {"schema", kOutputSchema},
            {"command", context.command},
            {"model", context.precise ? "precise" : kBuiltinModelName},
            {"observer", observer},
            {"conventions", Conventions(context.precise)}};
}

std::string CsvCell(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// "moonRightAscension" and "deg" give "moon_right_ascension_deg".
std::string CsvHeading(std::string_view key, std::string_view unit) {
    std::string heading;
    for (char c : key) {
        if (c >= 'A' && c <= 'Z') {
            heading += '_';
            c = static_cast<char>(c - 'A' + 'a');
        }
        heading += c;
    }
    return unit.empty() ? heading : heading + "_" + std::string(unit);
}

// A JSON scalar as its CSV cell: strings as they are, numbers as JSON writes them, null empty.
std::string CsvValue(const Json& value) {
    if (value.is_null()) return "";
    if (value.is_string()) return CsvCell(value.get<std::string>());
    // The JSON writer's own digits, so that the two outputs carry the same numbers.
    std::string text = JsonText(value);
    text.pop_back();
    return CsvCell(text);
}

std::string CsvRow(const std::vector<std::string>& cells) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) line += (i == 0 ? "" : ",") + cells[i];
    // RFC 4180 ends records with CR LF.
    return line + "\r\n";
}

}  // namespace quorva
