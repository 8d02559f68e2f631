// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pieces every iCalendar (RFC 5545) file of the program is made of.

#include <optional>
#include <string>

#include "clock/CivilTime.h"
#include "ephemeris/Almanac.h"

namespace quorva {

// "20240308T115412Z", the UTC instant to the nearest second.
std::string CalendarUtcStamp(const JulianDate& utc);
// A TEXT value: backslash, semicolon, comma and line breaks escaped.
std::string CalendarText(const std::string& text);
// One content line with CR LF, folded into lines of at most 75 octets (a continuation's leading
// blank counted), never inside a UTF-8 character.
std::string CalendarLine(const std::string& text);
// The observer in a UID, to a ten-thousandth of a degree: "40.7128N74.0060W".
std::string CalendarObserverKey(const ephemeris::Observer& observer);

// The calendar's opening lines, up to its first event; END:VCALENDAR closes it.
std::string CalendarBegin();

// One VEVENT: its UID, stamp, start, end (none: no DTEND line), summary and description
// (none: no line), and TRANSP:TRANSPARENT for an event that keeps no time busy.
struct CalendarEntry {
    std::string uid;
    JulianDate stamp, start;
    std::optional<JulianDate> end;
    std::string summary;
    std::optional<std::string> description;
    bool transparent = true;
};
std::string CalendarEventLines(const CalendarEntry& entry);

}  // namespace quorva
