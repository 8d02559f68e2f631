// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/MoonDayOutput.h"

#include <cmath>
#include <cstdio>

#include "almanac/AlmanacOutput.h"
#include "output/OutputDocument.h"
#include "output/TimeTexts.h"
#include "seams/Wording.h"
#include "settings/TextNumber.h"

namespace quorva {

namespace {

// "+3.2", "-0.4".
std::string Signed(double value, int decimals) {
    const std::string text = FormatFixed(value, 0, decimals);
    return text[0] == '-' ? text : "+" + text;
}

std::string Capitalised(const char* name) {
    std::string text(name);
    if (!text.empty()) text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

}  // namespace

std::vector<std::string> MoonDayTextHeadings() {
    return {QUORVA_TEXT("AlmanacColumns", "Moon km").english, QUORVA_TEXT("AlmanacColumns", "Diam.").english,
            QUORVA_TEXT("AlmanacColumns", "Age").english, QUORVA_TEXT("AlmanacColumns", "Libr.").english,
            QUORVA_TEXT("AlmanacColumns", "Apsis").english};
}

std::vector<std::string> MoonDayTextCells(const ephemeris::AlmanacDay& day, const ZoneRule& zone) {
    const ephemeris::MoonDay& moon = day.moon;
    std::string apsides;
    for (const ephemeris::ApsisEvent& apsis : moon.apsides)
        apsides += (apsides.empty() ? "" : " ") + Capitalised(ephemeris::ApsisName(apsis.kind)) + " " +
                   LocalClockText(apsis.utc, zone, false) + " " + FormatFixed(apsis.distanceKm, 0, 0) + " km";
    return {FormatFixed(moon.noon.geocentricKm, 0, 0),
            FormatFixed(moon.noon.apparentDiameter * 60, 0, 1) + "\xE2\x80\xB2",
            FormatFixed(moon.ageDays, 0, 1) + " d" + (moon.supermoon ? " supermoon" : ""),
            Signed(moon.noon.libration.longitude, 1) + " " + Signed(moon.noon.libration.latitude, 1),
            apsides.empty() ? "-----" : apsides};
}

std::vector<double> MoonDaySortKeys(const ephemeris::AlmanacDay& day, const ZoneRule& zone) {
    const ephemeris::MoonDay& moon = day.moon;
    return {moon.noon.geocentricKm, moon.noon.apparentDiameter, moon.ageDays, moon.noon.libration.longitude,
            moon.apsides.empty() ? -1e9 : ToLocal(moon.apsides.front().utc, zone).seconds};
}

void AddMoonDayJson(Json& day, const ephemeris::AlmanacDay& almanacDay, const ZoneRule& zone) {
    const ephemeris::MoonDay& moon = almanacDay.moon;
    Json apsides = Json::array();
    for (const ephemeris::ApsisEvent& apsis : moon.apsides)
        apsides.push_back({{"kind", ephemeris::ApsisName(apsis.kind)},
                           {"time", IsoLocalTime(apsis.utc, zone)},
                           {"clock", LocalClockText(apsis.utc, zone, false)},
                           {"distanceKm", RoundedTo(apsis.distanceKm, 1)}});
    day["moon"] = {{"distanceKm", RoundedTo(moon.noon.geocentricKm, 1)},
                   {"topocentricDistanceKm", RoundedTo(moon.noon.topocentricKm, 1)},
                   {"apparentDiameter", RoundedTo(moon.noon.apparentDiameter, 5)},
                   {"ageDays", RoundedTo(moon.ageDays, 3)},
                   {"librationLongitude", RoundedTo(moon.noon.libration.longitude, 3)},
                   {"librationLatitude", RoundedTo(moon.noon.libration.latitude, 3)},
                   {"apsides", apsides},
                   {"supermoon", moon.supermoon}};
}

void AddMoonDayConventions(Json& conventions) {
    conventions["moon"] = {
        {"at", "local noon, but the apsides at their instants"},
        {"distance",
         "km, centre to centre: from the Earth's (distanceKm) and from the observer (topocentricDistanceKm)"},
        {"apparentDiameter", "degrees, seen from the observer"},
        {"age", "days since the latest new Moon (geocentric elongation 0\xC2\xB0)"},
        {"libration",
         "optical (Meeus, ch. 53), geocentric, degrees: the selenographic longitude (east positive) "
         "and latitude (north positive) of the disc's centre"},
        {"apsides", "the least and greatest geocentric distance of each orbit, km"},
        {"supermoon", ephemeris::kSupermoonConvention}};
}

std::vector<std::string> MoonDayCsvHeadings() {
    return {"moon_distance_km",
            "moon_topocentric_distance_km",
            "moon_apparent_diameter_deg",
            "moon_age_d",
            "moon_libration_longitude_deg",
            "moon_libration_latitude_deg",
            "apsides",
            "supermoon"};
}

std::vector<std::string> MoonDayCsvCells(const Json& day) {
    const Json& moon = day["moon"];
    std::vector<std::string> cells;
    for (const char* key : {"distanceKm", "topocentricDistanceKm", "apparentDiameter", "ageDays", "librationLongitude",
                            "librationLatitude"})
        cells.push_back(CsvValue(moon[key]));
    std::string apsides;
    for (const Json& a : moon["apsides"])
        apsides += (apsides.empty() ? "" : "; ") + a["kind"].get<std::string>() + " " + a["time"].get<std::string>() +
                   " " + CsvValue(a["distanceKm"]);
    cells.push_back(CsvCell(apsides));
    cells.push_back(moon["supermoon"].get<bool>() ? "true" : "false");
    return cells;
}

}  // namespace quorva
