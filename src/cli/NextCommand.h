// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// quorva next EVENT: the next occurrences of an event after an instant, however far ahead, as
// text, JSON or an iCalendar file; the events by name, which quorva wait takes as well.

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "clock/ZoneRule.h"
#include "ephemeris/NextEvent.h"
#include "files/FileFormats.h"
#include "output/OutputDocument.h"

namespace quorva {

struct NamedEvent {
    std::string_view name;   // as the command line takes it: "sunrise", "civil-dawn", "full-moon"
    std::string_view title;  // as the outputs show it: "Sunrise", "Civil dawn", "Full Moon"
    ephemeris::NextTarget target;
};

// The event of a name; nullptr for none.
const NamedEvent* FindNamedEvent(std::string_view name);
// The name of one of the day's events.
const NamedEvent& NamedDayEvent(ephemeris::EventKind kind);
// "sunrise, sunset, ... or eclipse", for messages and help.
std::string NamedEventChoice();
// Every event by name, in the order of the help: the day's, the bands', the quarters, the
// apsides, the seasons, the eclipses.
std::span<const NamedEvent> NamedEvents();

// The first instant the precise engine does not reach: 0:00 UTC after its last year.
JulianDate EngineRangeEnd();

// --after: "YYYY-MM-DD" (the zone's midnight starting that day), "YYYY-MM-DDTHH:MM[:SS]" on
// the zone's clock, or with "Z" or an offset "±HH:MM" that instant; nullopt when refused.
std::optional<JulianDate> ParseAfter(std::string_view text, const ZoneRule& zone);

struct NextListingHeader {
    OutputContext context;
    std::string heading;  // the observer and the zone, for the text and the calendar
    std::string placeName;
    ephemeris::Observer observer;
    JulianDate after, stamp;
    int count = 1;
};

// The occurrences found, in a format: text (one line each: the local time, the UTC time, and
// where the body stands or how far it is), schema 1 JSON, or an iCalendar file.
std::string NextListing(const NamedEvent& event, const std::vector<ephemeris::Occurrence>& found, const ZoneRule& zone,
                        FileFormat format, const NextListingHeader& header);

// What the outputs of an occurrence say beyond its instant: "azimuth 168.4°", "357 434 km",
// "total lunar eclipse, umbral magnitude 1.359".
std::string OccurrenceDetail(const NamedEvent& event, const ephemeris::Occurrence& occurrence);
// One occurrence as schema 1 JSON: the event's name, the instant, and what the detail says.
Json OccurrenceJson(const NamedEvent& event, const ephemeris::Occurrence& occurrence, const ZoneRule& zone);

struct CommandContext;
struct CommandOptions;

struct NextRequest {
    const NamedEvent* event = nullptr;
    std::optional<std::string> after;  // --after as given; now when absent
    int count = 1;                     // --count, 1 to kMostNextCount
};
constexpr int kMostNextCount = 1000;

// Takes --after or --count for next (and --after for wait); the error text when refused.
std::optional<std::string> ApplyNextOption(std::string_view name, std::string_view value, NextRequest& request);

// The event operand: the error text when no event has the name.
std::optional<std::string> ApplyNextEvent(std::string_view name, NextRequest& request);
// The instant --after names, or now; the error text when refused.
std::optional<std::string> ResolveAfter(const NextRequest& request, const ZoneRule& zone, const JulianDate& now,
                                        JulianDate& after);

// The operand names one event, and only one (next, wait); the error text.
std::optional<std::string> CheckEventCommand(const CommandOptions& options);

// Computes the occurrences for the observer and writes them; exit status 0, 1 when fewer than
// --count lie within the engine's range (those found are written), 2 refused.
int RunNext(CommandContext& context);

// The observer of the settings, at --height.
ephemeris::Observer ObserverOf(const CommandContext& context);

}  // namespace quorva
