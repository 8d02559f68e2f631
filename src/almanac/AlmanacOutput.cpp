// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/AlmanacOutput.h"

#include "seams/Wording.h"

#include "almanac/AlmanacCalendar.h"
#include "almanac/AlmanacDocument.h"
#include "almanac/LightOutput.h"
#include "almanac/MoonDayOutput.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <ostream>
#include <utility>

#include "clock/IanaZone.h"
#include "output/JsonText.h"
#include "results/PositionRun.h"
#include "settings/AppSettings.h"
#include "settings/MessageText.h"
#include "settings/TextNumber.h"
#include "eclipses/EclipseReport.h"

namespace quorva {

namespace {

using ephemeris::EventKind;

// JSON names in output order.
constexpr std::pair<const char*, EventKind> kEventColumns[] = {
    {"sunrise", EventKind::Sunrise},
    {"sunset", EventKind::Sunset},
    {"sunTransit", EventKind::SunTransit},
    {"civilDawn", EventKind::CivilDawn},
    {"civilDusk", EventKind::CivilDusk},
    {"nauticalDawn", EventKind::NauticalDawn},
    {"nauticalDusk", EventKind::NauticalDusk},
    {"astronomicalDawn", EventKind::AstronomicalDawn},
    {"astronomicalDusk", EventKind::AstronomicalDusk},
    {"moonrise", EventKind::Moonrise},
    {"moonset", EventKind::Moonset},
    {"moonTransit", EventKind::MoonTransit},
};
// The text and the window headings; the window shows them in the user's language.
constexpr const char* kTextHeadings[] = {
    QUORVA_TEXT("AlmanacColumns", "Sunrise").english,    QUORVA_TEXT("AlmanacColumns", "Sunset").english,
    QUORVA_TEXT("AlmanacColumns", "Sun tr.").english,    QUORVA_TEXT("AlmanacColumns", "Civil dawn").english,
    QUORVA_TEXT("AlmanacColumns", "Civil dusk").english, QUORVA_TEXT("AlmanacColumns", "Naut. dawn").english,
    QUORVA_TEXT("AlmanacColumns", "Naut. dusk").english, QUORVA_TEXT("AlmanacColumns", "Astr. dawn").english,
    QUORVA_TEXT("AlmanacColumns", "Astr. dusk").english, QUORVA_TEXT("AlmanacColumns", "Moonrise").english,
    QUORVA_TEXT("AlmanacColumns", "Moonset").english,    QUORVA_TEXT("AlmanacColumns", "Moon tr.").english,
};

std::string DateText(const CivilDate& date) { return AlmanacDateText(date); }

const char* AlwaysText(ephemeris::Always always) {
    return always == ephemeris::Always::Up ? "up" : (always == ephemeris::Always::Down ? "down" : nullptr);
}

std::optional<double> TransitAltitude(const ephemeris::DayEvents& events, EventKind kind) {
    if (events.Of(kind).empty()) return std::nullopt;
    return events.Of(kind).front().elevation;
}

std::string Join(const std::vector<std::string>& items, const std::string& separator) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : separator) + item;
    return text;
}

std::vector<std::string> Times(const std::vector<ephemeris::SkyEvent>& events, const ZoneRule& zone, bool seconds) {
    std::vector<std::string> texts;
    texts.reserve(events.size());
    for (const ephemeris::SkyEvent& event : events) texts.push_back(LocalClockText(event.utc, zone, seconds));
    return texts;
}

// "Total lunar eclipse 05:59" (local greatest), one after another; "here" says what the
// observer sees of a solar one when it differs.
std::string EclipsesCell(const ephemeris::AlmanacDay& day, const ZoneRule& zone) {
    std::vector<std::string> eclipses;
    for (const ephemeris::EclipseEntry& e : day.eclipses) {
        std::string text = ephemeris::EclipseTitle(e);
        if (e.solar && std::string(ephemeris::LocalKindName(e.solar->local->kind)) != ephemeris::SolarKindName(e.solar->kind))
            text += " (" + std::string(ephemeris::LocalKindName(e.solar->local->kind)) + " here)";
        eclipses.push_back(text + " " + LocalClockText(e.Greatest(), zone, false));
    }
    return Join(eclipses, "; ");
}

// "Full Moon 02:08", one after another.
std::string QuartersCell(const ephemeris::AlmanacDay& day, const ZoneRule& zone) {
    std::vector<std::string> quarters;
    for (const ephemeris::QuarterEvent& q : day.quarters)
        quarters.push_back(std::string(ephemeris::QuarterName(q.quarter)) + " " + LocalClockText(q.utc, zone, false));
    return Join(quarters, " ");
}

std::vector<std::string> TextDay(const ephemeris::AlmanacDay& day, const ZoneRule& zone) {
    std::vector<std::string> cells{DateText(day.date), UtcOffsetText(day.utcOffsetSeconds)};
    for (std::size_t k = 0; k < std::size(kEventColumns); ++k) {
        const EventKind kind = kEventColumns[k].second;
        std::string cell = Join(Times(day.events.Of(kind), zone, false), " ");
        const bool sunRiseSet = kind == EventKind::Sunrise || kind == EventKind::Sunset;
        const bool moonRiseSet = kind == EventKind::Moonrise || kind == EventKind::Moonset;
        const char* always =
            sunRiseSet ? AlwaysText(day.events.sunAlways) : (moonRiseSet ? AlwaysText(day.events.moonAlways) : nullptr);
        if (cell.empty()) cell = always ? std::string(always) : "-----";
        cells.push_back(cell);
        if (kind == EventKind::SunTransit || kind == EventKind::MoonTransit) {
            const std::optional<double> altitude = TransitAltitude(day.events, kind);
            cells.push_back(altitude ? FormatFixed(*altitude, 0, 1) : "-----");
        }
    }
    cells.push_back(FormatFixed(100 * day.moonIllumination, 0, 0) + "%");
    cells.push_back(day.moonPhase);
    cells.push_back(QuartersCell(day, zone));
    cells.push_back(EclipsesCell(day, zone));
    for (std::string& cell : LightTextCells(day, zone)) cells.push_back(std::move(cell));
    for (std::string& cell : MoonDayTextCells(day, zone)) cells.push_back(std::move(cell));
    return cells;
}

std::vector<std::string> Headings(bool text, const ephemeris::LightRequest& light) {
    std::vector<std::string> headings{text ? kDateHeading.english : "date",
                                      text ? QUORVA_TEXT("AlmanacColumns", "UTC").english : "utcOffset"};
    for (std::size_t k = 0; k < std::size(kEventColumns); ++k) {
        headings.push_back(text ? kTextHeadings[k] : kEventColumns[k].first);
        const EventKind kind = kEventColumns[k].second;
        if (text && (kind == EventKind::SunTransit || kind == EventKind::MoonTransit))
            headings.push_back(QUORVA_TEXT("AlmanacColumns", "Alt.").english);
    }
    if (!text) {
        for (const char* name : {"sunTransitAltitude", "moonTransitAltitude", "sunAlways", "moonAlways"})
            headings.push_back(name);
    }
    for (const char* name : {"moonIllumination", "moonPhase", "quarters", "eclipses"}) headings.push_back(name);
    if (text) {
        headings[headings.size() - 4] = QUORVA_TEXT("AlmanacColumns", "Moon lit").english;
        headings[headings.size() - 3] = kPhaseHeading.english;
        headings[headings.size() - 2] = kQuarterHeading.english;
        headings[headings.size() - 1] = QUORVA_TEXT("AlmanacColumns", "Eclipse").english;
        for (std::string& heading : LightTextHeadings(light)) headings.push_back(std::move(heading));
        for (std::string& heading : MoonDayTextHeadings()) headings.push_back(std::move(heading));
    }
    return headings;
}

}  // namespace

std::string AlignedColumns(const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::size_t> widths;
    for (const auto& row : rows)
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (widths.size() <= c) widths.push_back(0);
            widths[c] = std::max(widths[c], row[c].size());
        }
    std::string text;
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c)
            line += row[c] + (c + 1 < row.size() ? std::string(widths[c] - row[c].size() + 2, ' ') : "");
        while (!line.empty() && line.back() == ' ') line.pop_back();
        text += line + "\n";
    }
    return text;
}

namespace {

std::string Hemisphere(double value, char positive, char negative) {
    return FormatFixed(std::fabs(value), 0, 4) + (value < 0 ? negative : positive);
}

// The window's cells: the Text cells, with the always of a rise or set column in words.
std::vector<std::string> TableDay(const ephemeris::AlmanacDay& day, const ZoneRule& zone) {
    std::vector<std::string> cells = TextDay(day, zone);
    for (std::string& cell : cells) {
        if (cell == "up") cell = "always up";
        if (cell == "down") cell = "always down";
    }
    return cells;
}

}  // namespace

std::string AlmanacDateText(const CivilDate& date) { return IsoDate(date); }

std::string AlmanacRows(const std::vector<ephemeris::AlmanacDay>& days, const ZoneRule& zone, FileFormat format,
                        const std::string& heading, const ephemeris::Observer& observer, const OutputContext& context,
                        const ephemeris::LightRequest& light) {
    if (format == FileFormat::Ics) {
        // The stamp comes from the days, not the clock: the same days give the same bytes, in the
        // window and on the command line, today and tomorrow.
        const JulianDate stamp = days.empty() ? JulianDate{2451544.5, 0}
                                                   : MidnightUtc(days.front().date.year, days.front().date.month,
                                                                      days.front().date.day);
        return AlmanacCalendar(days, observer, context.place ? context.place->name : std::string(), stamp, light);
    }
    if (format == FileFormat::Json) {
        OutputContext full = context;
        if (!days.empty()) {
            const CivilDate& first = days.front().date;
            full.zoneHours = zone.OffsetSeconds(MidnightUtc(first.year, first.month, first.day)) / 3600.0;
        }
        return JsonText(AlmanacDocument(full, days, zone, light));
    }
    if (format == FileFormat::Csv) return AlmanacCsv(days, zone, light);
    std::vector<std::vector<std::string>> rows{Headings(true, light)};
    for (const ephemeris::AlmanacDay& day : days) rows.push_back(TextDay(day, zone));
    return heading + "\n\n" + AlignedColumns(rows);
}

OutputContext AlmanacContext(const ephemeris::Observer& observer, const std::optional<std::string>& zoneName,
                             const std::optional<Place>& place) {
    // The observer as the settings hold it, so that the header reads as the command line's.
    ObserverPosition position;
    position.latitude = static_cast<float>(observer.latitude);
    position.longitude = static_cast<float>(observer.longitude);
    return ContextOf("almanac", true, position, observer.heightMetres, zoneName, place);
}

std::string ObserverPlaceText(const ephemeris::Observer& observer, const std::string& zoneLabel,
                              const Wording& wording) {
    return SayFilled(wording, QUORVA_TEXT("Headings", "%1 %2, height %3 m, zone %4"),
                     {Hemisphere(observer.latitude, 'N', 'S'), Hemisphere(observer.longitude, 'E', 'W'),
                      FormatFixed(observer.heightMetres, 0, 0), zoneLabel});
}

std::string ObserverHeading(const std::string& what, const ephemeris::Observer& observer, const std::string& zoneLabel,
                            const std::string& precision, const Wording& wording) {
    const Phrase pattern = precision == "second" ? QUORVA_TEXT("Headings", "%1 for %2; local times, to the second")
                                                 : QUORVA_TEXT("Headings", "%1 for %2; local times, to the minute");
    return SayFilled(wording, pattern, {what, ObserverPlaceText(observer, zoneLabel, wording)});
}

std::string AlmanacHeading(const ephemeris::Observer& observer, const std::string& zoneLabel, const Wording& wording) {
    return ObserverHeading(wording.Say(QUORVA_TEXT("Headings", "Almanac")), observer, zoneLabel, "minute", wording);
}

bool AlmanacSpanAllowed(const CivilDate& first, const CivilDate& last) {
    const double span = DaysBetween(MidnightUtc(first.year, first.month, first.day),
                                         MidnightUtc(last.year, last.month, last.day));
    return span < kLongestSpanDays;
}

std::vector<std::string> AlmanacTableHeadings(const ephemeris::LightRequest& light) { return Headings(true, light); }

const char* const kChoosableAlmanacColumns[13] = {
    "golden", "blue", "sun-altitudes", "moon-altitudes", "daylight", "equation-of-time", "season",
    "visible", "moon-distance", "moon-diameter", "moon-age", "libration", "apsis"};

std::vector<std::string> AlmanacTableColumnKeys(const ephemeris::LightRequest& light) {
    // In the order LightTextHeadings and MoonDayTextHeadings give their columns.
    std::vector<std::string> lightKeys{"golden", "blue"};
    lightKeys.insert(lightKeys.end(), light.sunAltitudes.size(), "sun-altitudes");
    lightKeys.insert(lightKeys.end(), light.moonAltitudes.size(), "moon-altitudes");
    for (const char* key : {"daylight", "equation-of-time", "season"}) lightKeys.emplace_back(key);
    const std::size_t lightCount = LightTextHeadings(light).size();
    lightKeys.resize(lightCount, "visible");
    const std::size_t total = Headings(true, light).size();
    std::vector<std::string> keys(total - lightCount - MoonDayTextHeadings().size());
    keys.insert(keys.end(), lightKeys.begin(), lightKeys.end());
    for (const char* key : {"moon-distance", "moon-diameter", "moon-age", "libration", "apsis"}) keys.emplace_back(key);
    return keys;
}

std::vector<std::string> AlmanacTableCells(const ephemeris::AlmanacDay& day, const ZoneRule& zone) {
    return TableDay(day, zone);
}

std::vector<double> AlmanacSortKeys(const ephemeris::AlmanacDay& day, const ZoneRule& zone) {
    constexpr double kNone = -1e9;
    std::vector<double> keys{MidnightUtc(day.date.year, day.date.month, day.date.day).Sum(),
                             static_cast<double>(day.utcOffsetSeconds)};
    for (const auto& column : kEventColumns) {
        const std::vector<ephemeris::SkyEvent>& events = day.events.Of(column.second);
        keys.push_back(events.empty() ? kNone : ToLocal(events.front().utc, zone).seconds);
        if (column.second == EventKind::SunTransit || column.second == EventKind::MoonTransit)
            keys.push_back(events.empty() ? kNone : events.front().elevation);
    }
    keys.push_back(day.moonIllumination);
    // The phase, the quarter and the eclipse sort by their text.
    keys.push_back(std::nan(""));
    keys.push_back(std::nan(""));
    keys.push_back(std::nan(""));
    for (double key : LightSortKeys(day, zone)) keys.push_back(key);
    for (double key : MoonDaySortKeys(day, zone)) keys.push_back(key);
    return keys;
}

}  // namespace quorva
