// SPDX-License-Identifier: GPL-3.0-or-later
#include "eclipses/EclipseListing.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "clock/IanaZone.h"
#include "eclipses/EclipseReport.h"
#include "ephemeris/EclipseHorizon.h"
#include "ephemeris/LunarTheory.h"
#include "ephemeris/SpkFile.h"
#include "output/CalendarLines.h"
#include "output/JsonText.h"
#include "output/TimeTexts.h"

namespace quorva {

namespace {

using ephemeris::EclipseEntry;

// What up and down say with --horizon or --eye-height.
constexpr const char* kOwnHorizonConvention =
    "up and down, the rises and sets during an eclipse and whether it is seen at all: over the observer's own "
    "horizon (the body's upper limb, refracted, above the profile or the sea horizon at its azimuth), not the "
    "level one of the official times";

constexpr const char* kTimesConvention =
    "times in UTC and in the observer's zone; TT inside, TT - UT1 as in the precise sky";

std::string Fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string BodyName(const EclipseEntry& e) { return e.solar ? "solar" : "lunar"; }
std::string KindName(const EclipseEntry& e) {
    return e.solar ? ephemeris::SolarKindName(e.solar->kind) : ephemeris::LunarKindName(e.lunar->kind);
}
std::string LocalKind(const EclipseEntry& e) {
    if (e.lunar) return ephemeris::LunarKindName(e.lunar->kind);
    return e.solar->local ? ephemeris::LocalKindName(e.solar->local->kind) : "none";
}
const ephemeris::Visibility* VisibilityOf(const EclipseEntry& e) {
    if (e.lunar) return e.lunar->local ? &e.lunar->local->visibility : nullptr;
    return e.solar->local && e.solar->local->kind != ephemeris::LocalKind::None ? &e.solar->local->visibility : nullptr;
}

// The global facts on one line.
std::string GlobalLine(const EclipseEntry& e) {
    if (e.solar) {
        const ephemeris::SolarEclipse& s = *e.solar;
        return "greatest " + IsoUtcTime(s.greatest) + " at " + PlaceText(s.latitude, s.longitude) +
               (s.central ? "" : " (limb)") + ", magnitude " + Fixed(s.magnitude, 4) + ", gamma " + Fixed(s.gamma, 4);
    }
    const ephemeris::LunarEclipse& l = *e.lunar;
    const ephemeris::LunarDurations d = ephemeris::DurationsOf(l);
    std::string text = "greatest " + IsoUtcTime(l.greatest) + ", penumbral magnitude " + Fixed(l.penumbralMagnitude, 4) +
                       ", umbral " + Fixed(l.umbralMagnitude, 4) + ", gamma " + Fixed(l.gamma, 4) + "; penumbral " +
                       Fixed(d.penumbral, 1) + " min";
    if (d.umbral > 0) text += ", umbral " + Fixed(d.umbral, 1) + " min";
    if (d.total > 0) text += ", total " + Fixed(d.total, 1) + " min";
    return text;
}

std::string TextEntry(const EclipseEntry& e, const ZoneRule& zone) {
    const LocalTime day = ToLocal(e.Greatest(), zone);
    std::string text = IsoDate(day.date) + "  " + ephemeris::EclipseTitle(e) + "\n  " + GlobalLine(e) + "\n";
    if (e.solar && e.solar->local && e.solar->local->kind != ephemeris::LocalKind::None) {
        const ephemeris::LocalSolarEclipse& l = *e.solar->local;
        text += "  Here: " + std::string(ephemeris::LocalKindName(l.kind)) + ", magnitude " + Fixed(l.magnitude, 3) +
                ", obscuration " + Fixed(l.obscuration, 3) + "\n";
    }
    const std::vector<ephemeris::NamedContact> contacts = ephemeris::ContactsOf(e);
    // A contact on another local day than the heading's carries its date; the column widens for
    // the whole eclipse so that its lines stay aligned.
    std::vector<std::string> clocks;
    std::size_t width = 0;
    for (const ephemeris::NamedContact& c : contacts) {
        clocks.push_back(ephemeris::LocalClockOn(c.point.utc, zone, true, day.date));
        width = std::max(width, clocks.back().size());
    }
    for (std::size_t k = 0; k < contacts.size(); ++k) {
        const ephemeris::NamedContact& c = contacts[k];
        char line[180];
        std::snprintf(line, sizeof line, "    %-8s  %*s  (%s UTC)  %s %5.1f° %-4s  azimuth %5.1f°\n", c.name.c_str(),
                      static_cast<int>(width), clocks[k].c_str(), IsoUtcTime(c.point.utc).substr(11, 8).c_str(),
                      e.solar ? "Sun" : "Moon", c.point.elevation, c.point.up ? "up  " : "down", c.point.azimuth);
        text += line;
    }
    return text + "  " + ephemeris::HorizonSentence(e, zone) + "\n";
}

Json JsonEntry(const EclipseEntry& e, int number, const ZoneRule& zone) {
    Json j;
    j["number"] = number;
    j["date"] = IsoDate(ToLocal(e.Greatest(), zone).date);
    j["body"] = BodyName(e);
    j["kind"] = KindName(e);
    j["greatest"] = {{"utc", IsoUtcTime(e.Greatest())}, {"local", IsoLocalTime(e.Greatest(), zone)}};
    if (e.solar) {
        const ephemeris::SolarEclipse& s = *e.solar;
        j["central"] = s.central;
        j["latitude"] = s.latitude;
        j["longitude"] = s.longitude;
        j["magnitude"] = s.magnitude;
        j["gamma"] = s.gamma;
    } else {
        const ephemeris::LunarEclipse& l = *e.lunar;
        const ephemeris::LunarDurations d = ephemeris::DurationsOf(l);
        j["penumbralMagnitude"] = l.penumbralMagnitude;
        j["umbralMagnitude"] = l.umbralMagnitude;
        j["gamma"] = l.gamma;
        j["durations"] = {{"penumbralMinutes", d.penumbral}, {"umbralMinutes", d.umbral}, {"totalMinutes", d.total}};
    }
    Json here;
    here["kind"] = LocalKind(e);
    if (e.solar) {
        const bool seen = e.solar->local && e.solar->local->kind != ephemeris::LocalKind::None;
        here["magnitude"] = seen ? Json(e.solar->local->magnitude) : Json(nullptr);
        here["obscuration"] = seen ? Json(e.solar->local->obscuration) : Json(nullptr);
        here["moonSunRatio"] = seen ? Json(e.solar->local->moonSunRatio) : Json(nullptr);
    }
    here["visible"] = e.Visible();
    Json contacts = Json::array();
    for (const ephemeris::NamedContact& c : ephemeris::ContactsOf(e))
        contacts.push_back({{"name", c.name},
                            {"utc", IsoUtcTime(c.point.utc)},
                            {"local", IsoLocalTime(c.point.utc, zone)},
                            {"azimuth", c.point.azimuth},
                            {"elevation", c.point.elevation},
                            {"up", c.point.up}});
    here["contacts"] = contacts;
    Json cuts = Json::array();
    if (const ephemeris::Visibility* v = VisibilityOf(e))
        for (const ephemeris::HorizonCut& cut : v->cuts)
            cuts.push_back({{"event", cut.rising ? "rise" : "set"},
                            {"utc", IsoUtcTime(cut.utc)},
                            {"local", IsoLocalTime(cut.utc, zone)},
                            {"azimuth", cut.azimuth}});
    here["horizon"] = cuts;
    j["here"] = here;
    return j;
}

// One CSV column: its heading, and the JSON member it holds (within "here" or "durations" where
// a second key is given); null where an eclipse has no such member.
struct CsvColumn {
    const char* heading;
    const char* key;
    const char* member = nullptr;
};

constexpr CsvColumn kCsvColumns[] = {
    {"number", "number"},
    {"date", "date"},
    {"body", "body"},
    {"kind", "kind"},
    {"greatest_utc", "greatest", "utc"},
    {"greatest_local", "greatest", "local"},
    {"gamma", "gamma"},
    {"central", "central"},
    {"latitude_deg", "latitude"},
    {"longitude_deg", "longitude"},
    {"magnitude", "magnitude"},
    {"umbral_magnitude", "umbralMagnitude"},
    {"penumbral_magnitude", "penumbralMagnitude"},
    {"penumbral_duration_min", "durations", "penumbralMinutes"},
    {"umbral_duration_min", "durations", "umbralMinutes"},
    {"total_duration_min", "durations", "totalMinutes"},
    {"here_kind", "here", "kind"},
    {"here_magnitude", "here", "magnitude"},
    {"here_obscuration", "here", "obscuration"},
    {"here_moon_sun_ratio", "here", "moonSunRatio"},
    {"here_visible", "here", "visible"},
};
// Then each contact's local time, and the rises and the sets one blank apart.
constexpr const char* kContactNames[] = {"P1", "U1", "U2", "U3", "U4", "P4", "C1", "C2", "C3", "C4", "greatest"};
constexpr const char* kHorizonEvents[] = {"rise", "set"};

std::string ContactHeading(std::string name) {
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "here_" + name + "_local";
}

std::vector<std::string> CsvHeadings() {
    std::vector<std::string> headings;
    for (const CsvColumn& column : kCsvColumns) headings.emplace_back(column.heading);
    for (const char* name : kContactNames) headings.push_back(ContactHeading(name));
    for (const char* event : kHorizonEvents) headings.push_back(std::string("here_") + event + "s_local");
    return headings;
}

// One record per eclipse, taken from its JSON object so that both carry the same values.
std::vector<std::string> CsvCells(const Json& e) {
    std::vector<std::string> cells;
    for (const CsvColumn& column : kCsvColumns) {
        Json value = e.contains(column.key) ? e[column.key] : Json(nullptr);
        if (column.member)
            value = value.is_object() && value.contains(column.member) ? value[column.member] : Json(nullptr);
        cells.push_back(CsvValue(value));
    }
    const Json& here = e["here"];
    for (const char* name : kContactNames) {
        Json local = nullptr;
        for (const Json& c : here["contacts"])
            if (c["name"] == name) local = c["local"];
        cells.push_back(CsvValue(local));
    }
    for (const char* event : kHorizonEvents) {
        std::string times;
        for (const Json& cut : here["horizon"])
            if (cut["event"] == event) times += (times.empty() ? "" : " ") + cut["local"].get<std::string>();
        cells.push_back(CsvCell(times));
    }
    return cells;
}

std::string CsvListing(const Json& eclipses) {
    std::string text = CsvRow(CsvHeadings());
    for (const Json& e : eclipses) text += CsvRow(CsvCells(e));
    return text;
}

// One eclipse as an event; its UID from the day, the body and the observer, so that a second
// run updates the event a calendar imported, and two places' events stay apart.
std::string IcsEvent(const EclipseEntry& e, const ZoneRule& zone, const EclipseListingHeader& header) {
    const std::vector<ephemeris::NamedContact> contacts = ephemeris::ContactsOf(e);
    std::string description;
    for (const ephemeris::NamedContact& c : contacts)
        description += c.name + " " + IsoLocalTime(c.point.utc, zone) + (c.point.up ? "" : " (below the horizon)") + "\n";
    description += ephemeris::HorizonSentence(e, zone);
    std::string summary = ephemeris::EclipseTitle(e);
    if (e.solar && LocalKind(e) != KindName(e)) summary += " (" + LocalKind(e) + " here)";
    if (header.context.place) summary += " in " + header.context.place->name;
    const ephemeris::Observer observer{header.context.latitude, header.context.longitude, header.context.heightMetres};
    const LocalTime day = ToLocal(e.Greatest(), zone);
    // The part above the horizon: from the rise when it begins below, to the set when it ends below.
    JulianDate begin = contacts.front().point.utc, end = contacts.back().point.utc;
    if (const ephemeris::Visibility* v = VisibilityOf(e)) {
        for (const ephemeris::HorizonCut& cut : v->cuts) {
            if (cut.rising && !contacts.front().point.up && DaysBetween(begin, cut.utc) > 0) begin = cut.utc;
            if (!cut.rising && !contacts.back().point.up) end = cut.utc;
        }
    }
    return CalendarEventLines(
        {IsoDate(day.date) + "-" + BodyName(e) + "-eclipse-" + CalendarObserverKey(observer) + "@quorva", e.Greatest(),
         begin, end, summary, description, false});
}

}  // namespace

std::vector<EclipseEntry> ListedEclipses(const JulianDate& start, const JulianDate& end,
                                         const ephemeris::Observer& observer, ephemeris::EclipseBodies bodies,
                                         bool visibleOnly, const ephemeris::Horizon* horizon) {
    std::vector<EclipseEntry> entries = ephemeris::FindEclipses(start, end, observer, bodies);
    if (horizon && !horizon->Level())
        for (EclipseEntry& entry : entries) ephemeris::SeeOverHorizon(entry, observer, *horizon);
    if (visibleOnly) std::erase_if(entries, [](const EclipseEntry& e) { return !e.Visible(); });
    return entries;
}

std::string PlaceText(double latitude, double longitude) {
    return Fixed(std::fabs(latitude), 2) + "°" + (latitude < 0 ? "S" : "N") + " " + Fixed(std::fabs(longitude), 2) +
           "°" + (longitude < 0 ? "W" : "E");
}

std::string EclipseListingHeading(const ephemeris::Observer& observer, const std::string& zoneLabel,
                                  const CivilDate& first, const CivilDate& last) {
    return "Eclipses for " + PlaceText(observer.latitude, observer.longitude) + ", height " +
           Fixed(observer.heightMetres, 0) + " m, zone " + zoneLabel + ", from " + IsoDate(first) + " to " +
           IsoDate(last) + "; local times";
}

std::string EclipseListing(const std::vector<EclipseEntry>& entries, const ZoneRule& zone, FileFormat format,
                           const EclipseListingHeader& header) {
    const auto objects = [&] {
        Json list = Json::array();
        for (std::size_t n = 0; n < entries.size(); ++n)
            list.push_back(JsonEntry(entries[n], static_cast<int>(n + 1), zone));
        return list;
    };
    switch (format) {
        case FileFormat::Csv: return CsvListing(objects());
        case FileFormat::Json: {
            Json j = OutputHeader(header.context);
            j["conventions"]["eclipses"] = {{"times", kTimesConvention},
                                            {"shadow", ephemeris::kShadowConvention},
                                            {"radii", ephemeris::kRadiiConvention},
                                            {"moon", ephemeris::EclipseMoonConvention()}};
            if (header.ownHorizon) j["conventions"]["eclipses"]["horizon"] = kOwnHorizonConvention;
            j["from"] = IsoDate(header.from);
            j["to"] = IsoDate(header.to);
            j["bodies"] = header.bodies == ephemeris::EclipseBodies::Solar   ? "solar"
                          : header.bodies == ephemeris::EclipseBodies::Lunar ? "lunar"
                                                                       : "all";
            j["visibleOnly"] = header.visibleOnly;
            j["eclipses"] = objects();
            return JsonText(j);
        }
        case FileFormat::Ics: {
            std::string text = CalendarLine("BEGIN:VCALENDAR") + CalendarLine("VERSION:2.0") +
                               CalendarLine("PRODID:-//Quorva//Eclipses " QUORVA_VERSION "//EN") +
                               CalendarLine("CALSCALE:GREGORIAN") +
                               CalendarLine("X-WR-CALNAME:" + CalendarText(header.heading));
            for (const EclipseEntry& e : entries)
                if (e.Visible()) text += IcsEvent(e, zone, header);
            return text + CalendarLine("END:VCALENDAR");
        }
        default: break;
    }
    std::string text = header.heading + "\n" + kTimesConvention + "\n" + ephemeris::kShadowConvention + "\n" +
                       ephemeris::kRadiiConvention + "\n" + "The Moon: " + ephemeris::EclipseMoonConvention() + "\n" +
                       "Sun and Moon: " + ephemeris::EphemerisConvention() + "\n" +
                       (header.ownHorizon ? std::string(kOwnHorizonConvention) + "\n" : std::string());
    if (entries.empty()) return text + "\nNo eclipses.\n";
    for (std::size_t n = 0; n < entries.size(); ++n)
        text += "\n" + std::to_string(n + 1) + ". " + TextEntry(entries[n], zone);
    return text;
}

}  // namespace quorva
