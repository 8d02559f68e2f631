#include "cli/AlmanacCommand.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <ostream>
#include <utility>

#include "cli/AlmanacCalendar.h"
#include "cli/IanaZone.h"
#include "cli/OutputDocuments.h"
#include "results/PositionRun.h"
#include "settings/AppSettings.h"
#include "settings/MessageText.h"
#include "settings/TextNumber.h"
#include "sky/EclipseReport.h"

namespace quorva {

namespace {

using sky::EventKind;

constexpr int kLongestSpanDays = 3660;

// JSON names in output order.
constexpr std::pair<const char*, EventKind> kEventColumns[] = {
    {"sunrise", EventKind::Sunrise},           {"sunset", EventKind::Sunset},
    {"sunTransit", EventKind::SunTransit},     {"civilDawn", EventKind::CivilDawn},
    {"civilDusk", EventKind::CivilDusk},       {"nauticalDawn", EventKind::NauticalDawn},
    {"nauticalDusk", EventKind::NauticalDusk}, {"astronomicalDawn", EventKind::AstronomicalDawn},
    {"astronomicalDusk", EventKind::AstronomicalDusk}, {"moonrise", EventKind::Moonrise},
    {"moonset", EventKind::Moonset},           {"moonTransit", EventKind::MoonTransit},
};
constexpr const char* kTextHeadings[] = {"Sunrise", "Sunset", "Sun tr.", "Civil dawn", "Civil dusk", "Naut. dawn",
                                         "Naut. dusk", "Astr. dawn", "Astr. dusk", "Moonrise", "Moonset", "Moon tr."};

std::string Two(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

std::string DateText(const sky::CivilDate& date) {
    return FormatInt(date.year, 4) + "-" + Two(date.month) + "-" + Two(date.day);
}

// Local clock of an instant: "HH:MM:SS", or "HH:MM" to the nearest minute; never past 23:59(:59).
std::string ClockText(const sky::JulianDate& utc, const sky::ZoneRule& zone, bool seconds) {
    const double local = sky::ToLocal(utc, zone).seconds;
    if (seconds) {
        const int s = std::min(86399, static_cast<int>(std::floor(local + 0.5)));
        return Two(s / 3600) + ":" + Two(s / 60 % 60) + ":" + Two(s % 60);
    }
    const int m = std::min(1439, static_cast<int>(std::floor(local / 60 + 0.5)));
    return Two(m / 60) + ":" + Two(m % 60);
}

const char* AlwaysText(sky::Always always) {
    return always == sky::Always::Up ? "up" : (always == sky::Always::Down ? "down" : nullptr);
}

std::optional<double> TransitAltitude(const sky::DayEvents& events, EventKind kind) {
    if (events.Of(kind).empty()) return std::nullopt;
    return events.Of(kind).front().elevation;
}

std::string Join(const std::vector<std::string>& items, const std::string& separator) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : separator) + item;
    return text;
}

std::vector<std::string> Times(const std::vector<sky::SkyEvent>& events, const sky::ZoneRule& zone, bool seconds) {
    std::vector<std::string> texts;
    texts.reserve(events.size());
    for (const sky::SkyEvent& event : events) texts.push_back(ClockText(event.utc, zone, seconds));
    return texts;
}

// "Total lunar eclipse 05:59" (local greatest), one after another; "here" says what the
// observer sees of a solar one when it differs.
std::string EclipsesCell(const sky::AlmanacDay& day, const sky::ZoneRule& zone) {
    std::vector<std::string> eclipses;
    for (const sky::EclipseEntry& e : day.eclipses) {
        std::string text = sky::EclipseTitle(e);
        if (e.solar && std::string(sky::LocalKindName(e.solar->local->kind)) != sky::SolarKindName(e.solar->kind))
            text += " (" + std::string(sky::LocalKindName(e.solar->local->kind)) + " here)";
        eclipses.push_back(text + " " + ClockText(e.Greatest(), zone, false));
    }
    return Join(eclipses, "; ");
}

// "Full Moon 02:08", one after another.
std::string QuartersCell(const sky::AlmanacDay& day, const sky::ZoneRule& zone) {
    std::vector<std::string> quarters;
    for (const sky::QuarterEvent& q : day.quarters)
        quarters.push_back(std::string(sky::QuarterName(q.quarter)) + " " + ClockText(q.utc, zone, false));
    return Join(quarters, " ");
}

std::vector<std::string> TextDay(const sky::AlmanacDay& day, const sky::ZoneRule& zone) {
    std::vector<std::string> cells{DateText(day.date), UtcOffsetText(day.utcOffsetSeconds)};
    for (std::size_t k = 0; k < std::size(kEventColumns); ++k) {
        const EventKind kind = kEventColumns[k].second;
        std::string cell = Join(Times(day.events.Of(kind), zone, false), " ");
        const bool sunRiseSet = kind == EventKind::Sunrise || kind == EventKind::Sunset;
        const bool moonRiseSet = kind == EventKind::Moonrise || kind == EventKind::Moonset;
        const char* always = sunRiseSet ? AlwaysText(day.events.sunAlways)
                                        : (moonRiseSet ? AlwaysText(day.events.moonAlways) : nullptr);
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
    return cells;
}

std::vector<std::string> Headings() {
    const bool text = true;
    std::vector<std::string> headings{text ? "Date" : "date", text ? "UTC" : "utcOffset"};
    for (std::size_t k = 0; k < std::size(kEventColumns); ++k) {
        headings.push_back(text ? kTextHeadings[k] : kEventColumns[k].first);
        const EventKind kind = kEventColumns[k].second;
        if (text && (kind == EventKind::SunTransit || kind == EventKind::MoonTransit)) headings.push_back("Alt.");
    }
    if (!text) {
        for (const char* name : {"sunTransitAltitude", "moonTransitAltitude", "sunAlways", "moonAlways"})
            headings.push_back(name);
    }
    for (const char* name : {"moonIllumination", "moonPhase", "quarters", "eclipses"}) headings.push_back(name);
    if (text) {
        headings[headings.size() - 4] = "Moon lit";
        headings[headings.size() - 3] = "Phase";
        headings[headings.size() - 2] = "Quarter";
        headings[headings.size() - 1] = "Eclipse";
    }
    return headings;
}

// Columns as wide as their widest cell, two blanks apart, no trailing blanks.
std::string Aligned(const std::vector<std::vector<std::string>>& rows) {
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

std::string Hemisphere(double value, char positive, char negative) {
    return FormatFixed(std::fabs(value), 0, 4) + (value < 0 ? negative : positive);
}

}  // namespace

std::string AlmanacRows(const std::vector<sky::AlmanacDay>& days, const sky::ZoneRule& zone, const std::string& heading) {
    std::vector<std::vector<std::string>> rows{Headings()};
    for (const sky::AlmanacDay& day : days) rows.push_back(TextDay(day, zone));
    return heading + "\n\n" + Aligned(rows);
}

int RunAlmanac(const SkyRequest& request, const AppSettings& settings, FileFormat format,
               const OutputContext& context, std::ostream& out, std::ostream& err) {
    const ObserverPosition& position = settings.observer;
    const ObserverZone observerZone = ZoneFor(request, settings);
    const sky::ZoneRule* zone = observerZone.rule.get();
    const std::string& zoneLabel = observerZone.label;
    const sky::CivilDate first = *request.from;
    const sky::CivilDate last = request.to.value_or(first);
    const double span = sky::DaysBetween(sky::MidnightUtc(first.year, first.month, first.day),
                                         sky::MidnightUtc(last.year, last.month, last.day));
    if (span >= kLongestSpanDays) {
        err << "quorva: at most " << kLongestSpanDays << " days from --from to --to\n";
        return 2;
    }
    const sky::Observer observer{position.latitude, position.longitude, request.Height()};
    const std::vector<sky::AlmanacDay> days = sky::ComputeAlmanac(observer, *zone, first, last);
    const std::string heading = "Almanac for " + Hemisphere(observer.latitude, 'N', 'S') + " " +
                                Hemisphere(observer.longitude, 'E', 'W') + ", height " +
                                FormatFixed(observer.heightMetres, 0, 0) + " m, zone " + zoneLabel +
                                "; local times, to the minute";
    if (format == FileFormat::Json) {
        OutputContext full = context;
        full.zoneHours = zone->OffsetSeconds(sky::MidnightUtc(first.year, first.month, first.day)) / 3600.0;
        out << JsonText(AlmanacDocument(full, days, *zone));
    } else if (format == FileFormat::Csv) {
        out << AlmanacCsv(days, *zone);
    } else if (format == FileFormat::Ics) {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                                 std::chrono::system_clock::now().time_since_epoch()).count();
        const sky::JulianDate now{2440587.5, static_cast<double>(seconds) / 86400};
        out << AlmanacCalendar(days, observer, context.place ? context.place->name : std::string(), now);
    } else {
        out << AlmanacRows(days, *zone, heading);
    }
    return 0;
}

}  // namespace quorva
