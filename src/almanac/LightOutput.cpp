// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/LightOutput.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "almanac/AlmanacOutput.h"
#include "output/OutputDocument.h"
#include "seams/Wording.h"

namespace quorva {

namespace {

using ephemeris::AlmanacDay;
using ephemeris::Body;
using ephemeris::LightWindow;

const char* BodyKey(Body body) { return body == Body::Sun ? "sun" : "moon"; }

bool HasHorizon(const ephemeris::LightRequest& request) { return request.horizon && !request.horizon->Level(); }

// The visible rises and sets in the order of their columns.
std::vector<const std::vector<ephemeris::SkyEvent>*> VisibleLists(const ephemeris::VisibleRiseSet& visible) {
    return {&visible.sun.rising, &visible.sun.setting, &visible.moon.rising, &visible.moon.setting};
}
constexpr const char* kVisibleKeys[] = {"sunrise", "sunset", "moonrise", "moonset"};


std::string WindowsText(const std::vector<LightWindow>& windows, const ZoneRule& zone) {
    if (windows.empty()) return "-----";
    std::string text;
    for (const LightWindow& w : windows) {
        if (!text.empty()) text += " ";
        if (!w.start && !w.end) {
            text += "all day";
            continue;
        }
        text += (w.start ? LocalClockText(*w.start, zone, false) : "..") + "-" +
                (w.end ? LocalClockText(*w.end, zone, false) : "..");
    }
    return text;
}

std::string CrossingsText(const ephemeris::Crossings& crossings, const ZoneRule& zone) {
    std::vector<std::pair<double, std::string>> items;
    for (const ephemeris::SkyEvent& e : crossings.rising)
        items.emplace_back(e.utc.Sum(), "r" + LocalClockText(e.utc, zone, false));
    for (const ephemeris::SkyEvent& e : crossings.setting)
        items.emplace_back(e.utc.Sum(), "s" + LocalClockText(e.utc, zone, false));
    if (items.empty()) return "-----";
    std::sort(items.begin(), items.end());
    std::string text;
    for (const auto& item : items) text += (text.empty() ? "" : " ") + item.second;
    return text;
}

Json Windows(const std::vector<LightWindow>& windows, const ZoneRule& zone) {
    Json list = Json::array();
    for (const LightWindow& w : windows)
        list.push_back({{"start", w.start ? Json(IsoLocalTime(*w.start, zone)) : Json(nullptr)},
                        {"end", w.end ? Json(IsoLocalTime(*w.end, zone)) : Json(nullptr)},
                        {"part", ephemeris::WindowPartName(w.part)}});
    return list;
}

Json AltitudeEvents(const AlmanacDay& day, Body body, const ZoneRule& zone) {
    std::vector<std::pair<double, Json>> items;
    for (const ephemeris::AltitudeEvents& a : day.light.altitudes) {
        if (a.body != body) continue;
        for (const bool rising : {true, false})
            for (const ephemeris::SkyEvent& e : rising ? a.crossings.rising : a.crossings.setting)
                items.emplace_back(e.utc.Sum(), Json{{"altitude", a.altitude},
                                                     {"direction", rising ? "rising" : "setting"},
                                                     {"time", IsoLocalTime(e.utc, zone)},
                                                     {"clock", LocalClockText(e.utc, zone, false)},
                                                     {"azimuth", e.azimuth}});
    }
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Json list = Json::array();
    for (auto& item : items) list.push_back(std::move(item.second));
    return list;
}

// "start/end" in ISO 8601, ".." for an open end.
std::string IntervalCell(const Json& window) {
    const auto side = [](const Json& v) { return v.is_null() ? std::string("..") : v.get<std::string>(); };
    return side(window["start"]) + "/" + side(window["end"]);
}

double FirstLocalSeconds(const std::vector<LightWindow>& windows, const ZoneRule& zone) {
    for (const LightWindow& w : windows) {
        if (w.start) return ToLocal(*w.start, zone).seconds;
        return 0;  // open at the start: from midnight
    }
    return -1e9;
}

}  // namespace

std::string DaylightText(double seconds, const std::optional<double>& changeSeconds) {
    const long minutes = std::lround(seconds / 60);
    std::string text = std::to_string(minutes / 60) + " h " + std::to_string(minutes % 60) + " min";
    if (!changeSeconds) return text;
    const long change = std::lround(*changeSeconds);
    const long size = std::labs(change);
    text += std::string(", ") + (change < 0 ? "-" : "+");
    if (size >= 60) text += std::to_string(size / 60) + " min ";
    return text + std::to_string(size % 60) + " s";
}

std::string EquationOfTimeText(double seconds) {
    const long rounded = std::lround(seconds);
    const long size = std::labs(rounded);
    char text[32];
    std::snprintf(text, sizeof text, "%c%ld:%02ld", rounded < 0 ? '-' : '+', size / 60, size % 60);
    return text;
}

std::string AltitudeText(double degrees) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", degrees);
    return text;
}

std::vector<std::string> LightTextHeadings(const ephemeris::LightRequest& request) {
    std::vector<std::string> headings{QUORVA_TEXT("AlmanacColumns", "Golden").english,
                                      QUORVA_TEXT("AlmanacColumns", "Blue").english};
    for (double a : request.sunAltitudes)
        headings.push_back(Fill(QUORVA_TEXT("AlmanacColumns", "Sun at %1").english, {AltitudeText(a)}));
    for (double a : request.moonAltitudes)
        headings.push_back(Fill(QUORVA_TEXT("AlmanacColumns", "Moon at %1").english, {AltitudeText(a)}));
    for (const char* h :
         {QUORVA_TEXT("AlmanacColumns", "Daylight").english, QUORVA_TEXT("AlmanacColumns", "Eq. time").english,
          QUORVA_TEXT("AlmanacColumns", "Season").english})
        headings.emplace_back(h);
    if (HasHorizon(request))
        for (const char* h : {QUORVA_TEXT("AlmanacColumns", "Vis. sunrise").english,
                              QUORVA_TEXT("AlmanacColumns", "Vis. sunset").english,
                              QUORVA_TEXT("AlmanacColumns", "Vis. moonrise").english,
                              QUORVA_TEXT("AlmanacColumns", "Vis. moonset").english,
                              QUORVA_TEXT("AlmanacColumns", "Vis. golden").english,
                              QUORVA_TEXT("AlmanacColumns", "Vis. blue").english})
            headings.emplace_back(h);
    return headings;
}

std::vector<std::string> LightTextCells(const AlmanacDay& day, const ZoneRule& zone) {
    std::vector<std::string> cells{WindowsText(day.light.golden, zone), WindowsText(day.light.blue, zone)};
    for (const ephemeris::AltitudeEvents& a : day.light.altitudes) cells.push_back(CrossingsText(a.crossings, zone));
    cells.push_back(DaylightText(day.light.daylightSeconds, day.light.daylightChangeSeconds));
    cells.push_back(day.light.equationOfTimeSeconds ? EquationOfTimeText(*day.light.equationOfTimeSeconds) : "-----");
    std::string seasons;
    for (const ephemeris::SeasonEvent& s : day.seasons)
        seasons += (seasons.empty() ? "" : " ") + std::string(ephemeris::SeasonName(s.season)) + " " +
                   LocalClockText(s.utc, zone, false);
    cells.push_back(seasons);
    if (day.light.visible) {
        for (const auto* list : VisibleLists(*day.light.visible)) {
            std::string times;
            for (const ephemeris::SkyEvent& e : *list) times += (times.empty() ? "" : " ") + LocalClockText(e.utc, zone, false);
            cells.push_back(times.empty() ? "-----" : times);
        }
        cells.push_back(WindowsText(day.light.visible->golden, zone));
        cells.push_back(WindowsText(day.light.visible->blue, zone));
    }
    return cells;
}

std::vector<double> LightSortKeys(const AlmanacDay& day, const ZoneRule& zone) {
    std::vector<double> keys{FirstLocalSeconds(day.light.golden, zone), FirstLocalSeconds(day.light.blue, zone)};
    for (const ephemeris::AltitudeEvents& a : day.light.altitudes) {
        double first = -1e9;
        for (const auto* list : {&a.crossings.rising, &a.crossings.setting})
            for (const ephemeris::SkyEvent& e : *list) {
                const double local = ToLocal(e.utc, zone).seconds;
                if (first == -1e9 || local < first) first = local;
            }
        keys.push_back(first);
    }
    keys.push_back(day.light.daylightSeconds);
    keys.push_back(day.light.equationOfTimeSeconds.value_or(-1e9));
    keys.push_back(std::nan(""));
    return keys;
}

void AddLightJson(Json& day, const AlmanacDay& almanacDay, const ZoneRule& zone) {
    const ephemeris::DayLight& light = almanacDay.light;
    day["goldenHour"] = Windows(light.golden, zone);
    day["blueHour"] = Windows(light.blue, zone);
    day["sunAltitude"] = AltitudeEvents(almanacDay, Body::Sun, zone);
    day["moonAltitude"] = AltitudeEvents(almanacDay, Body::Moon, zone);
    day["daylightSeconds"] = light.daylightSeconds;
    day["daylightChangeSeconds"] = light.daylightChangeSeconds ? Json(*light.daylightChangeSeconds) : Json(nullptr);
    day["daylightText"] = DaylightText(light.daylightSeconds, light.daylightChangeSeconds);
    day["equationOfTimeSeconds"] = light.equationOfTimeSeconds ? Json(*light.equationOfTimeSeconds) : Json(nullptr);
    Json seasons = Json::array();
    for (const ephemeris::SeasonEvent& s : almanacDay.seasons)
        seasons.push_back({{"season", ephemeris::SeasonName(s.season)},
                           {"time", IsoLocalTime(s.utc, zone)},
                           {"clock", LocalClockText(s.utc, zone, false)}});
    day["seasons"] = seasons;
    if (!light.visible) {
        day["visible"] = nullptr;
        return;
    }
    Json visible = Json::object();
    const auto lists = VisibleLists(*light.visible);
    for (std::size_t k = 0; k < lists.size(); ++k) {
        Json list = Json::array();
        for (const ephemeris::SkyEvent& e : *lists[k])
            list.push_back({{"time", IsoLocalTime(e.utc, zone)},
                            {"clock", LocalClockText(e.utc, zone, false)},
                            {"azimuth", e.azimuth},
                            {"altitude", e.elevation}});
        visible[kVisibleKeys[k]] = list;
    }
    visible["goldenHour"] = Windows(light.visible->golden, zone);
    visible["blueHour"] = Windows(light.visible->blue, zone);
    day["visible"] = visible;
}

void AddLightConventions(Json& conventions, const ephemeris::LightRequest& request) {
    conventions["lightAltitudes"] =
        "the body's centre, topocentric and geometric (no refraction), degrees; as the twilights";
    conventions["goldenHour"] = {{"low", request.golden.low}, {"high", request.golden.high}};
    conventions["blueHour"] = {{"low", request.blue.low}, {"high", request.blue.high}};
    conventions["lightWindows"] = "while the Sun's centre stands in [low, high); a null start or end: the window "
                                  "began the day before or goes on into the next";
    conventions["daylight"] = "seconds the Sun's centre stands above -0\xC2\xB0" "50\xE2\x80\xB2 within the local day; "
                              "the change from the day before";
    conventions["equationOfTime"] = "apparent minus mean solar time at the Sun's transit (solar noon, sunTransit), "
                                    "seconds; mean solar time on UT1";
    conventions["seasons"] = "the Sun's apparent geocentric ecliptic longitude of date at 0, 90, 180 and 270 degrees";
    if (!HasHorizon(request)) return;
    const ephemeris::Horizon& horizon = *request.horizon;
    conventions["horizon"] = {
        {"eyeHeightMetres", horizon.eyeHeightMetres},
        {"dipDegrees", ephemeris::HorizonDipDegrees(horizon.eyeHeightMetres)},
        {"profilePoints", horizon.profile ? Json(horizon.profile->Points().size()) : Json(nullptr)},
        {"visibleRiseSet", "the upper limb on the horizon: the profile's altitude (interpolated, across north) or "
                           "the sea horizon's dip (1.76\xE2\x80\xB2 per root metre), the higher; refraction at that "
                           "altitude (Bennett); the Sun's semidiameter 16\xE2\x80\xB2. The official times stay on the "
                           "level horizon"},
        {"visibleLight", "golden hour while the Sun stands in its band and its upper limb above that horizon (its "
                         "direct light reaches the observer); blue hour while the Sun stands in its band and wholly "
                         "below it. The official windows (goldenHour, blueHour) keep the level horizon"}};
}

std::vector<std::string> LightCsvHeadings(const ephemeris::LightRequest& request) {
    std::vector<std::string> headings{"golden_hour", "blue_hour"};
    for (const auto& [body, altitudes] : {std::pair{"sun", &request.sunAltitudes}, {"moon", &request.moonAltitudes}})
        for (double a : *altitudes)
            for (const char* direction : {"rising", "setting"})
                headings.push_back(std::string(body) + "_altitude_" + AltitudeText(a) + "_" + direction + "_time");
    for (const char* h : {"daylight_s", "daylight_change_s", "equation_of_time_s", "seasons"}) headings.emplace_back(h);
    if (HasHorizon(request)) {
        for (const char* key : kVisibleKeys) headings.push_back(std::string("visible_") + key + "_time");
        for (const char* h : {"visible_golden_hour", "visible_blue_hour"}) headings.emplace_back(h);
    }
    return headings;
}

std::vector<std::string> LightCsvCells(const Json& day, const ephemeris::LightRequest& request) {
    std::vector<std::string> cells;
    const auto intervals = [&](const Json& windows) {
        std::string text;
        for (const Json& w : windows) text += (text.empty() ? "" : " ") + IntervalCell(w);
        cells.push_back(CsvCell(text));
    };
    for (const char* key : {"goldenHour", "blueHour"}) intervals(day[key]);
    for (const auto& [body, altitudes] : {std::pair{Body::Sun, &request.sunAltitudes}, {Body::Moon, &request.moonAltitudes}})
        for (double a : *altitudes)
            for (const char* direction : {"rising", "setting"}) {
                std::string text;
                for (const Json& e : day[std::string(BodyKey(body)) + "Altitude"])
                    if (e["altitude"].get<double>() == a && e["direction"] == direction)
                        text += (text.empty() ? "" : " ") + e["time"].get<std::string>();
                cells.push_back(CsvCell(text));
            }
    for (const char* key : {"daylightSeconds", "daylightChangeSeconds", "equationOfTimeSeconds"})
        cells.push_back(CsvValue(day[key]));
    std::string seasons;
    for (const Json& s : day["seasons"])
        seasons += (seasons.empty() ? "" : "; ") + s["season"].get<std::string>() + " " + s["time"].get<std::string>();
    cells.push_back(CsvCell(seasons));
    if (HasHorizon(request))
        for (const char* key : kVisibleKeys) {
            std::string times;
            for (const Json& e : day["visible"][key]) times += (times.empty() ? "" : " ") + e["time"].get<std::string>();
            cells.push_back(CsvCell(times));
        }
    if (HasHorizon(request))
        for (const char* key : {"goldenHour", "blueHour"}) intervals(day["visible"][key]);
    return cells;
}

}  // namespace quorva
