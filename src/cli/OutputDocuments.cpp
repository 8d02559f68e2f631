// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/OutputDocuments.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "cli/IanaZone.h"
#include "engine/AngleTime.h"
#include "moonview/MoonGeometry.h"
#include "settings/AppSettings.h"
#include "settings/ObserverChecks.h"
#include "sky/EclipseReport.h"
#include "sky/Eclipses.h"

namespace quorva {

namespace {

using sky::EventKind;

std::string DateText(int year, int month, int day) {
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

std::string DateText(const TimeOfDaySettings& time) { return DateText(time.year, time.month, time.day); }

// Minutes since midnight of an hhmm clock value: 1712 is 1032 minutes.
double ClockMinutes(float clock) {
    const double hours = std::trunc(static_cast<double>(clock) / 100);
    return 60 * hours + (static_cast<double>(clock) - 100 * hours);
}

// The zone of the table and the rise and set report, in seconds east: the settings' fixed offset.
int TableOffsetSeconds(const AppSettings& settings) {
    const ObserverPosition& observer = settings.observer;
    const float hours =
        observer.timeZone <= kDerivedTimeZoneMarker ? DerivedTimeZone(observer.longitude) : observer.timeZone;
    return static_cast<int>(std::lround(static_cast<double>(hours) * 3600));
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

// The row's members with their CSV headings, in order: each field of the record, and beside
// the two clocks their instants.
std::vector<std::pair<std::string, Json>> RecordMembers(const AppSettings& settings, const PositionRecord& record) {
    const TimeOfDaySettings& time = settings.timeOfDay;
    const int offset = TableOffsetSeconds(settings);
    std::vector<std::pair<std::string, Json>> row;
    for (std::size_t k = 0; k < kRecordFields.size(); ++k) {
        const RecordField& field = kRecordFields[k];
        const std::string key(field.Key());
        const float value = record[k];
        if (field.column == Column::LocalTime) {
            row.emplace_back(key, JsonReal(value));
            row.emplace_back("localTime", IsoLocalTime(time.year, time.month, time.day, ClockMinutes(value), offset));
        } else if (field.column == Column::UniversalTime) {
            // As the Global column shows it: negative east of Greenwich before the UT day begins.
            row.emplace_back(key, JsonReal(RealMod(value, 2400)));
            row.emplace_back("utcTime",
                             IsoLocalTime(time.year, time.month, time.day, ClockMinutes(value), 0).substr(0, 19) + "Z");
        } else {
            row.emplace_back(key, JsonReal(value));
        }
    }
    return row;
}

std::vector<std::string> TableHeadings() {
    std::vector<std::string> headings;
    for (const RecordField& field : kRecordFields) {
        headings.push_back(CsvHeading(field.Key(), field.unit));
        if (field.column == Column::LocalTime) headings.push_back("local_time");
        if (field.column == Column::UniversalTime) headings.push_back("utc_time");
    }
    return headings;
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

constexpr std::pair<const char*, EventKind> kAlmanacEvents[] = {
    {"sunrise", EventKind::Sunrise},           {"sunset", EventKind::Sunset},
    {"sunTransit", EventKind::SunTransit},     {"civilDawn", EventKind::CivilDawn},
    {"civilDusk", EventKind::CivilDusk},       {"nauticalDawn", EventKind::NauticalDawn},
    {"nauticalDusk", EventKind::NauticalDusk}, {"astronomicalDawn", EventKind::AstronomicalDawn},
    {"astronomicalDusk", EventKind::AstronomicalDusk}, {"moonrise", EventKind::Moonrise},
    {"moonset", EventKind::Moonset},           {"moonTransit", EventKind::MoonTransit},
};
constexpr const char* kAlmanacCsvEvents[] = {
    "sunrise_time", "sunset_time", "sun_transit_time", "civil_dawn_time", "civil_dusk_time", "nautical_dawn_time",
    "nautical_dusk_time", "astronomical_dawn_time", "astronomical_dusk_time", "moonrise_time", "moonset_time",
    "moon_transit_time"};

// Local clock of an instant as the text output shows it: "HH:MM", never past 23:59.
std::string ClockText(const sky::JulianDate& utc, const sky::ZoneRule& zone) {
    const int m = std::min(1439, static_cast<int>(std::floor(sky::ToLocal(utc, zone).seconds / 60 + 0.5)));
    char text[48];
    std::snprintf(text, sizeof text, "%02d:%02d", m / 60, m % 60);
    return text;
}

Json AlwaysValue(sky::Always always) {
    if (always == sky::Always::Up) return "up";
    if (always == sky::Always::Down) return "down";
    return nullptr;
}

Json TransitAltitude(const sky::DayEvents& events, EventKind kind) {
    if (events.Of(kind).empty()) return nullptr;
    return events.Of(kind).front().elevation;
}

// The eclipses of the day: the body, the kind, what the observer sees, the greatest instant.
Json Eclipses(const sky::AlmanacDay& day, const sky::ZoneRule& zone) {
    Json list = Json::array();
    for (const sky::EclipseEntry& e : day.eclipses)
        list.push_back({{"body", e.solar ? "solar" : "lunar"},
                        {"kind", e.solar ? sky::SolarKindName(e.solar->kind) : sky::LunarKindName(e.lunar->kind)},
                        {"seen", e.solar ? sky::LocalKindName(e.solar->local->kind) : sky::LunarKindName(e.lunar->kind)},
                        {"greatest", IsoLocalTime(e.Greatest(), zone)},
                        {"clock", ClockText(e.Greatest(), zone)}});
    return list;
}

Json AlmanacDay(const sky::AlmanacDay& day, const sky::ZoneRule& zone) {
    Json events = Json::object();
    for (const auto& [name, kind] : kAlmanacEvents) {
        Json list = Json::array();
        for (const sky::SkyEvent& event : day.events.Of(kind))
            list.push_back({{"time", IsoLocalTime(event.utc, zone)},
                            {"clock", ClockText(event.utc, zone)},
                            {"azimuth", event.azimuth},
                            {"altitude", event.elevation}});
        events[name] = list;
    }
    Json quarters = Json::array();
    for (const sky::QuarterEvent& q : day.quarters)
        quarters.push_back({{"phase", sky::QuarterName(q.quarter)},
                            {"time", IsoLocalTime(q.utc, zone)},
                            {"clock", ClockText(q.utc, zone)}});
    return {{"date", DateText(day.date.year, day.date.month, day.date.day)},
            {"utcOffset", UtcOffsetText(day.utcOffsetSeconds)},
            {"events", events},
            {"sunTransitAltitude", TransitAltitude(day.events, EventKind::SunTransit)},
            {"moonTransitAltitude", TransitAltitude(day.events, EventKind::MoonTransit)},
            {"sunAlways", AlwaysValue(day.events.sunAlways)},
            {"moonAlways", AlwaysValue(day.events.moonAlways)},
            {"moonIllumination", day.moonIllumination},
            {"moonPhase", day.moonPhase},
            {"quarters", quarters},
            {"eclipses", Eclipses(day, zone)}};
}

}  // namespace

Json TableDocument(const OutputContext& context, const AppSettings& settings, const std::vector<PositionRecord>& records) {
    Json document = OutputHeader(context);
    const TimeOfDaySettings& time = settings.timeOfDay;
    document["date"] = DateText(time);
    document["zoneOffset"] = UtcOffsetText(TableOffsetSeconds(settings));
    Json rows = Json::array();
    for (const PositionRecord& record : records) {
        Json row = Json::object();
        for (auto& [key, value] : RecordMembers(settings, record)) row[key] = std::move(value);
        rows.push_back(std::move(row));
    }
    document["rows"] = std::move(rows);
    return document;
}

std::string TableCsv(const AppSettings& settings, const std::vector<PositionRecord>& records) {
    std::string text = CsvRow(TableHeadings());
    for (const PositionRecord& record : records) {
        std::vector<std::string> cells;
        for (const auto& member : RecordMembers(settings, record)) cells.push_back(CsvValue(member.second));
        text += CsvRow(cells);
    }
    return text;
}

Json RiseSetDocument(const OutputContext& context, const AppSettings& settings, const RiseSetResult& result,
                     const RiseSetFields& fields) {
    const TimeOfDaySettings& time = settings.timeOfDay;
    const int offset = TableOffsetSeconds(settings);
    const auto event = [&](const std::string& clockText, float clock, float azimuth) -> Json {
        if (clockText == "NONE") return {{"time", nullptr}, {"clock", nullptr}, {"azimuth", nullptr}};
        return {{"time", IsoLocalTime(time.year, time.month, time.day, ClockMinutes(clock), offset)},
                {"clock", clockText},
                {"azimuth", JsonReal(azimuth)}};
    };
    Json document = OutputHeader(context);
    document["date"] = DateText(time);
    document["zoneOffset"] = UtcOffsetText(offset);
    document["moonrise"] = event(fields.moonRise, result.moonRise, result.moonRiseAzimuth);
    document["moonset"] = event(fields.moonSet, result.moonSet, result.moonSetAzimuth);
    document["sunrise"] = event(fields.sunRise, result.sunRise, result.sunRiseAzimuth);
    document["sunset"] = event(fields.sunSet, result.sunSet, result.sunSetAzimuth);
    document["moonAlwaysUp"] = result.moonAlwaysUp;
    document["moonNeverUp"] = result.moonNeverUp;
    document["sunAlwaysUp"] = result.sunAlwaysUp;
    document["sunNeverUp"] = result.sunNeverUp;
    return document;
}

Json AlmanacDocument(const OutputContext& context, const std::vector<sky::AlmanacDay>& days, const sky::ZoneRule& zone) {
    Json document = OutputHeader(context);
    Json list = Json::array();
    for (const sky::AlmanacDay& day : days) list.push_back(AlmanacDay(day, zone));
    document["from"] = days.empty() ? Json(nullptr) : list.front()["date"];
    document["to"] = days.empty() ? Json(nullptr) : list.back()["date"];
    document["days"] = list;
    return document;
}

std::string AlmanacCsv(const std::vector<sky::AlmanacDay>& days, const sky::ZoneRule& zone) {
    std::vector<std::string> headings{"date", "utc_offset"};
    for (const char* name : kAlmanacCsvEvents) headings.push_back(name);
    for (const char* name : {"sun_transit_altitude_deg", "moon_transit_altitude_deg", "sun_always", "moon_always",
                             "moon_illumination_fraction", "moon_phase", "quarters", "eclipses"})
        headings.push_back(name);
    std::string text = CsvRow(headings);
    for (const sky::AlmanacDay& day : days) {
        const Json row = AlmanacDay(day, zone);
        std::vector<std::string> cells{CsvValue(row["date"]), CsvValue(row["utcOffset"])};
        // Several events of a kind on one day: their times one blank apart.
        for (const auto& column : kAlmanacEvents) {
            std::string times;
            for (const Json& event : row["events"][column.first])
                times += (times.empty() ? "" : " ") + event["time"].get<std::string>();
            cells.push_back(CsvCell(times));
        }
        for (const char* key : {"sunTransitAltitude", "moonTransitAltitude", "sunAlways", "moonAlways",
                                "moonIllumination", "moonPhase"})
            cells.push_back(CsvValue(row[key]));
        std::string quarters;
        for (const Json& q : row["quarters"])
            quarters += (quarters.empty() ? "" : "; ") + q["phase"].get<std::string>() + " " + q["time"].get<std::string>();
        cells.push_back(CsvCell(quarters));
        std::string eclipses;
        for (const Json& e : row["eclipses"])
            eclipses += (eclipses.empty() ? "" : "; ") + e["body"].get<std::string>() + " " + e["kind"].get<std::string>() +
                        " " + e["greatest"].get<std::string>();
        cells.push_back(CsvCell(eclipses));
        text += CsvRow(cells);
    }
    return text;
}

Json MoonDocument(const OutputContext& context, const AppSettings& settings, const MoonSamples& samples) {
    const TimeOfDaySettings& time = settings.timeOfDay;
    const int offset = TableOffsetSeconds(settings);
    Json document = OutputHeader(context);
    document["date"] = DateText(time);
    document["zoneOffset"] = UtcOffsetText(offset);
    Json list = Json::array();
    for (const MoonSample& s : samples) {
        const bool above = s.phaseAngle != kBelowHorizonPhase;
        const bool lit = above && DiscIsDrawn(s.phaseAngle) && DiscHasFill(s.phaseAngle);
        list.push_back(
            {{"clock", s.clock},
             {"localTime", IsoLocalTime(time.year, time.month, time.day, ClockMinutes(s.clock), offset)},
             {"aboveHorizon", above},
             {"tiltAngle", above ? JsonReal(s.tiltAngle) : Json(nullptr)},
             {"phaseAngle", above ? JsonReal(s.phaseAngle) : Json(nullptr)},
             {"skyColour", s.skyColour},
             {"litSide", lit ? JsonReal(ChooseDiscDrawing(s.phaseAngle, s.tiltAngle, s.sunDirection).litSideDirection)
                             : Json(nullptr)}});
    }
    document["samples"] = list;
    return document;
}


}  // namespace quorva
