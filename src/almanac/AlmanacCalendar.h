// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// quorva almanac --format ics: the almanac's rises, sets, quarters, seasons and light windows as
// iCalendar events.

#include <string>
#include <vector>

#include "ephemeris/Almanac.h"
#include "output/CalendarLines.h"

namespace quorva {

// An iCalendar (RFC 5545) file: one event for each sunrise, sunset, moonrise, moonset and
// quarter and season of the days, at its UTC instant. The UID of an event depends only on what it is, its
// local date and the observer, so that a second run updates the events a calendar imported;
// DTSTAMP is stamp. placeName, when not empty, goes into each SUMMARY. CR LF lines, folded at
// 75 octets.
// Each event of a calendar with a display alarm (VALARM) minutes after its start, before it
// when negative; its DESCRIPTION is the event's SUMMARY.
std::string CalendarWithAlarms(const std::string& calendar, int minutes);
// The events of a calendar numbered as revisions of those in previous (the file it replaces):
// an event whose UID is there at another DTSTART or DTEND gets a SEQUENCE one higher than it
// had there; one at the same times keeps the SEQUENCE it had (none for 0); a new one has none.
std::string CalendarWithSequences(const std::string& calendar, const std::string& previous);

// The golden and blue hours follow as events with a start and an end (DTEND), a window that runs
// past midnight as one event; light says their definition.
std::string AlmanacCalendar(const std::vector<ephemeris::AlmanacDay>& days, const ephemeris::Observer& observer,
                            const std::string& placeName, const JulianDate& stamp,
                            const ephemeris::LightRequest& light = {});

}  // namespace quorva
