// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/NextCommand.h"

#include <cmath>
#include <cstdio>

#include <charconv>
#include <ostream>

#include "almanac/AlmanacCalendar.h"
#include "almanac/AlmanacInputs.h"
#include "almanac/AlmanacOutput.h"
#include "cli/CommandTable.h"
#include "clock/Now.h"
#include "output/JsonText.h"
#include "settings/AppSettings.h"
#include "settings/MessageText.h"
#include "settings/TextNumber.h"

namespace quorva {

namespace {

using ephemeris::EventKind;
using ephemeris::NextTarget;
using Family = NextTarget::Family;

constexpr NextTarget Day(EventKind kind) { return {Family::Day, kind}; }
constexpr NextTarget QuarterOf(ephemeris::Quarter quarter) { return {Family::Quarter, EventKind::Sunrise, quarter}; }
constexpr NextTarget ApsisOf(ephemeris::ApsisKind apsis) {
    return {Family::Apsis, EventKind::Sunrise, ephemeris::Quarter::New, apsis};
}
constexpr NextTarget EclipseOf(ephemeris::EclipseBodies bodies) {
    return {Family::Eclipse, EventKind::Sunrise, ephemeris::Quarter::New, ephemeris::ApsisKind::Perigee, bodies};
}
constexpr NextTarget BandEdge(ephemeris::AltitudeBand band, bool entering) {
    return {Family::Band,
            EventKind::Sunrise,
            ephemeris::Quarter::New,
            ephemeris::ApsisKind::Perigee,
            ephemeris::EclipseBodies::All,
            band,
            entering};
}
constexpr NextTarget SeasonOf(ephemeris::Season season) {
    return {Family::Season,
            EventKind::Sunrise,
            ephemeris::Quarter::New,
            ephemeris::ApsisKind::Perigee,
            ephemeris::EclipseBodies::All,
            ephemeris::kGoldenHour,
            true,
            season};
}

constexpr NamedEvent kNamedEvents[] = {
    {"sunrise", "Sunrise", Day(EventKind::Sunrise)},
    {"sunset", "Sunset", Day(EventKind::Sunset)},
    {"sun-transit", "Sun transit", Day(EventKind::SunTransit)},
    {"civil-dawn", "Civil dawn", Day(EventKind::CivilDawn)},
    {"civil-dusk", "Civil dusk", Day(EventKind::CivilDusk)},
    {"nautical-dawn", "Nautical dawn", Day(EventKind::NauticalDawn)},
    {"nautical-dusk", "Nautical dusk", Day(EventKind::NauticalDusk)},
    {"astronomical-dawn", "Astronomical dawn", Day(EventKind::AstronomicalDawn)},
    {"astronomical-dusk", "Astronomical dusk", Day(EventKind::AstronomicalDusk)},
    {"moonrise", "Moonrise", Day(EventKind::Moonrise)},
    {"moonset", "Moonset", Day(EventKind::Moonset)},
    {"moon-transit", "Moon transit", Day(EventKind::MoonTransit)},
    {"golden-hour-start", "Golden hour starts", BandEdge(ephemeris::kGoldenHour, true)},
    {"golden-hour-end", "Golden hour ends", BandEdge(ephemeris::kGoldenHour, false)},
    {"blue-hour-start", "Blue hour starts", BandEdge(ephemeris::kBlueHour, true)},
    {"blue-hour-end", "Blue hour ends", BandEdge(ephemeris::kBlueHour, false)},
    {"new-moon", "New Moon", QuarterOf(ephemeris::Quarter::New)},
    {"first-quarter", "First Quarter", QuarterOf(ephemeris::Quarter::First)},
    {"full-moon", "Full Moon", QuarterOf(ephemeris::Quarter::Full)},
    {"last-quarter", "Last Quarter", QuarterOf(ephemeris::Quarter::Last)},
    {"perigee", "Perigee", ApsisOf(ephemeris::ApsisKind::Perigee)},
    {"apogee", "Apogee", ApsisOf(ephemeris::ApsisKind::Apogee)},
    {"march-equinox", "March equinox", SeasonOf(ephemeris::Season::MarchEquinox)},
    {"june-solstice", "June solstice", SeasonOf(ephemeris::Season::JuneSolstice)},
    {"september-equinox", "September equinox", SeasonOf(ephemeris::Season::SeptemberEquinox)},
    {"december-solstice", "December solstice", SeasonOf(ephemeris::Season::DecemberSolstice)},
    {"solar-eclipse", "Solar eclipse", EclipseOf(ephemeris::EclipseBodies::Solar)},
    {"lunar-eclipse", "Lunar eclipse", EclipseOf(ephemeris::EclipseBodies::Lunar)},
    {"eclipse", "Eclipse", EclipseOf(ephemeris::EclipseBodies::All)},
};

bool TwoDigits(std::string_view text, std::size_t at, int& value) {
    if (at + 2 > text.size() || text[at] < '0' || text[at] > '9' || text[at + 1] < '0' || text[at + 1] > '9')
        return false;
    value = (text[at] - '0') * 10 + (text[at + 1] - '0');
    return true;
}

// The span an eclipse is seen as an interval: from its first contact to its last.
struct Span {
    JulianDate start, end;
};
std::optional<Span> EclipseSpan(const ephemeris::EclipseEntry& entry) {
    if (entry.lunar) return Span{entry.lunar->contacts.p1, entry.lunar->contacts.p4};
    if (entry.solar && entry.solar->local && entry.solar->local->contacts.c1 && entry.solar->local->contacts.c4)
        return Span{entry.solar->local->contacts.c1->utc, entry.solar->local->contacts.c4->utc};
    return std::nullopt;
}

Json InstantJson(const JulianDate& utc, const ZoneRule& zone) {
    return {{"utc", IsoUtcTime(utc)}, {"local", IsoLocalTime(utc, zone)}};
}

std::string CalendarEvents(const NamedEvent& event, const std::vector<ephemeris::Occurrence>& found,
                           const ZoneRule& zone, const NextListingHeader& header) {
    const std::string where = header.placeName.empty() ? std::string() : " in " + header.placeName;
    const std::string observerKey = CalendarObserverKey(header.observer);
    std::string text;
    CivilDate previous{};
    int number = 0;
    for (const ephemeris::Occurrence& occurrence : found) {
        const CivilDate date = ToLocal(occurrence.utc, zone).date;
        number =
            (date.year == previous.year && date.month == previous.month && date.day == previous.day) ? number + 1 : 1;
        previous = date;
        char dateKey[16];
        std::snprintf(dateKey, sizeof dateKey, "%04d%02d%02d", date.year, date.month, date.day);
        const std::string uid = std::string(dateKey) + "-" + std::string(event.name) + "-" + std::to_string(number) +
                                "-" + observerKey + "@quorva";
        // An instant is an event of no duration; an eclipse lasts from its first contact to its last.
        JulianDate start = occurrence.utc, end = occurrence.utc;
        if (occurrence.eclipse)
            if (const std::optional<Span> span = EclipseSpan(*occurrence.eclipse)) {
                start = span->start;
                end = span->end;
            }
        const std::string detail = OccurrenceDetail(event, occurrence);
        text += CalendarEventLines({uid, header.stamp, start, end, std::string(event.title) + where,
                                    std::string(event.title) + (detail.empty() ? "" : ", " + detail)});
    }
    return text;
}

}  // namespace

const NamedEvent* FindNamedEvent(std::string_view name) {
    for (const NamedEvent& event : kNamedEvents)
        if (event.name == name) return &event;
    return nullptr;
}

const NamedEvent& NamedDayEvent(EventKind kind) {
    for (const NamedEvent& event : kNamedEvents)
        if (event.target.family == Family::Day && event.target.day == kind) return event;
    return kNamedEvents[0];
}

Json OccurrenceJson(const NamedEvent& event, const ephemeris::Occurrence& occurrence, const ZoneRule& zone) {
    Json item = {
        {"event", event.name}, {"utc", IsoUtcTime(occurrence.utc)}, {"local", IsoLocalTime(occurrence.utc, zone)}};
    if (occurrence.place) {
        item["azimuth"] = RoundedTo(occurrence.place->azimuth, 2);
        item["elevation"] = RoundedTo(occurrence.place->elevation, 2);
    }
    if (event.target.family == Family::Apsis) item["distanceKm"] = RoundedTo(occurrence.distanceKm, 1);
    if (occurrence.eclipse) {
        const ephemeris::EclipseEntry& entry = *occurrence.eclipse;
        item["body"] = entry.lunar ? "lunar" : "solar";
        item["kind"] = entry.lunar ? ephemeris::LunarKindName(entry.lunar->kind)
                                   : ephemeris::LocalKindName(entry.solar->local->kind);
        if (const std::optional<Span> span = EclipseSpan(entry)) {
            item["start"] = InstantJson(span->start, zone);
            item["end"] = InstantJson(span->end, zone);
        }
    }
    return item;
}

std::span<const NamedEvent> NamedEvents() { return kNamedEvents; }

std::string NamedEventChoice() {
    std::string text;
    const std::size_t count = std::size(kNamedEvents);
    for (std::size_t k = 0; k < count; ++k)
        text += (k == 0 ? "" : (k + 1 == count ? " or " : ", ")) + std::string(kNamedEvents[k].name);
    return text;
}

JulianDate EngineRangeEnd() { return MidnightUtc(kLastAlmanacYear + 1, 1, 1); }

std::optional<JulianDate> ParseAfter(std::string_view text, const ZoneRule& zone) {
    if (const std::optional<JulianDate> instant = ParseUtcInstant(text)) return instant;
    const std::optional<CivilDate> date = ParseAlmanacDate(text.substr(0, 10));
    if (!date) return std::nullopt;
    if (text.size() == 10) return zone.LocalToUtc(*date, 0);
    // On the zone's clock: "THH:MM" or "THH:MM:SS", nothing after.
    int hour = 0, minute = 0, second = 0;
    if (text.size() != 16 && text.size() != 19) return std::nullopt;
    if (text[10] != 'T' || !TwoDigits(text, 11, hour) || text[13] != ':' || !TwoDigits(text, 14, minute))
        return std::nullopt;
    if (text.size() == 19 && (text[16] != ':' || !TwoDigits(text, 17, second))) return std::nullopt;
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return zone.LocalToUtc(*date, hour * 60 + minute).Plus(second / 86400.0);
}

std::string OccurrenceDetail(const NamedEvent& event, const ephemeris::Occurrence& occurrence) {
    if (occurrence.place) {
        const bool transit = event.target.family == Family::Day &&
                             (event.target.day == EventKind::SunTransit || event.target.day == EventKind::MoonTransit);
        return transit ? "elevation " + FormatFixed(occurrence.place->elevation, 0, 1) + "\xC2\xB0"
                       : "azimuth " + FormatFixed(occurrence.place->azimuth, 0, 1) + "\xC2\xB0";
    }
    if (event.target.family == Family::Apsis)
        return FormatFixed(occurrence.distanceKm, 0, 0) + " km from the Earth's centre";
    if (occurrence.eclipse) {
        const ephemeris::EclipseEntry& entry = *occurrence.eclipse;
        if (entry.lunar) return std::string(ephemeris::LunarKindName(entry.lunar->kind)) + " lunar eclipse";
        return std::string(ephemeris::LocalKindName(entry.solar->local->kind)) + " solar eclipse here (" +
               ephemeris::SolarKindName(entry.solar->kind) + " on the Earth)";
    }
    return "";
}

std::string NextListing(const NamedEvent& event, const std::vector<ephemeris::Occurrence>& found, const ZoneRule& zone,
                        FileFormat format, const NextListingHeader& header) {
    if (format == FileFormat::Json) {
        Json document = OutputHeader(header.context);
        document["event"] = event.name;
        document["after"] = InstantJson(header.after, zone);
        document["count"] = header.count;
        Json items = Json::array();
        for (const ephemeris::Occurrence& occurrence : found) items.push_back(OccurrenceJson(event, occurrence, zone));
        document["occurrences"] = std::move(items);
        return JsonText(document);
    }
    if (format == FileFormat::Ics)
        return CalendarBegin() + CalendarEvents(event, found, zone, header) + CalendarLine("END:VCALENDAR");
    std::string text = header.heading + "\n";
    for (const ephemeris::Occurrence& occurrence : found) {
        const std::string detail = OccurrenceDetail(event, occurrence);
        text += IsoLocalTime(occurrence.utc, zone) + "  " + std::string(event.title) +
                (detail.empty() ? "" : "  " + detail) + "\n";
    }
    return text;
}

std::optional<std::string> ApplyNextEvent(std::string_view name, NextRequest& request) {
    request.event = FindNamedEvent(name);
    if (request.event == nullptr)
        return "unknown event '" + EscapedForMessage(name) + "' (expected " + NamedEventChoice() + ")";
    return std::nullopt;
}

std::optional<std::string> ApplyNextOption(std::string_view name, std::string_view value, NextRequest& request) {
    if (name == "after") {
        request.after = std::string(value);
        return std::nullopt;
    }
    int count = 0;
    const std::from_chars_result r = std::from_chars(value.data(), value.data() + value.size(), count);
    if (r.ec != std::errc{} || r.ptr != value.data() + value.size() || count < 1 || count > kMostNextCount)
        return "malformed value '" + EscapedForMessage(value) + "' for --count (expected a number from 1 to " +
               std::to_string(kMostNextCount) + ")";
    request.count = count;
    return std::nullopt;
}

std::optional<std::string> ResolveAfter(const NextRequest& request, const ZoneRule& zone, const JulianDate& now,
                                        JulianDate& after) {
    after = now;
    if (request.after) {
        const std::optional<JulianDate> parsed = ParseAfter(*request.after, zone);
        if (!parsed)
            return "malformed value '" + EscapedForMessage(*request.after) +
                   "' for --after (expected YYYY-MM-DD, YYYY-MM-DDTHH:MM[:SS] on the zone's clock, or with Z or "
                   "±HH:MM, from " +
                   std::to_string(kFirstAlmanacYear) + " to " + std::to_string(kLastAlmanacYear) + ")";
        after = *parsed;
    }
    if (DaysBetween(MidnightUtc(kFirstAlmanacYear, 1, 1), after) < 0 || DaysBetween(after, EngineRangeEnd()) <= 0)
        return "--after lies outside the precise engine's years, " + std::to_string(kFirstAlmanacYear) + " to " +
               std::to_string(kLastAlmanacYear);
    return std::nullopt;
}

std::optional<std::string> CheckEventCommand(const CommandOptions& options) {
    if (options.operands.size() != 1) return options.command + " needs one EVENT: " + NamedEventChoice();
    if (FindNamedEvent(options.operands.front()) == nullptr)
        return "unknown event '" + EscapedForMessage(options.operands.front()) + "' (expected " + NamedEventChoice() +
               ")";
    return std::nullopt;
}

int RunNext(CommandContext& context) {
    NextRequest& request = context.options.wait.next;
    request.event = FindNamedEvent(context.options.operands.front());
    const ZoneRule& zone = *context.clock.rule;
    const JulianDate now = Now();
    JulianDate after;
    if (std::optional<std::string> error = ResolveAfter(request, zone, now, after)) {
        context.err << "quorva: " << *error << '\n';
        return 2;
    }
    const ephemeris::Observer observer = ObserverOf(context);
    const std::vector<ephemeris::Occurrence> found =
        ephemeris::FindNextEvents(request.event->target, after, EngineRangeEnd(), observer, request.count);
    NextListingHeader header;
    header.context = context.Header();
    header.heading =
        ObserverHeading("Next " + std::string(request.event->title), observer, context.clock.label, "second");
    if (header.context.place) header.placeName = header.context.place->name;
    header.observer = observer;
    header.after = after;
    header.stamp = now;
    header.count = request.count;
    const int delivered = context.Deliver(NextListing(*request.event, found, zone, context.options.format, header));
    if (delivered != 0) return delivered;
    if (static_cast<int>(found.size()) < request.count) {
        context.err << "quorva: " << (found.empty() ? "no " : "only " + std::to_string(found.size()) + " ")
                    << request.event->name << " after " << IsoLocalTime(after, zone) << " before "
                    << IsoUtcTime(EngineRangeEnd()) << ", where the precise engine's years end\n";
        return 1;
    }
    return 0;
}

ephemeris::Observer ObserverOf(const CommandContext& context) {
    return {context.settings.observer.latitude, context.settings.observer.longitude, context.options.sky.Height()};
}

}  // namespace quorva
