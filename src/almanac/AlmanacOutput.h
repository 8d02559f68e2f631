// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The almanac's rows as text, CSV, JSON and iCalendar, shared by `quorva almanac` and the
// almanac window; the zone, the heading and the span check they both use.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ephemeris/Almanac.h"
#include "files/FileFormats.h"
#include "output/OutputDocument.h"
#include "seams/Wording.h"
#include "texts/Phrase.h"

namespace quorva {

struct ObserverPosition;

// Longest range from the first to the last day, in days.
constexpr int kLongestSpanDays = 3660;

// The rows as text: times local with each instant's own offset, to the minute in Text and to
// the second in Csv and Json; quarters to the minute. heading opens Text. Ics lists every event
// as a calendar entry in UTC to the second, with CR LF lines.
// Csv and Json are the self-describing outputs (schema 1), context their header.
// light: what the days' light was computed for (the chosen altitudes' columns, the conventions).
std::string AlmanacRows(const std::vector<ephemeris::AlmanacDay>& days, const ZoneRule& zone, FileFormat format,
                        const std::string& heading, const ephemeris::Observer& observer, const OutputContext& context,
                        const ephemeris::LightRequest& light = {});
// The header of the almanac's outputs for an observer, a zone by name (else its hours) and a place.
OutputContext AlmanacContext(const ephemeris::Observer& observer, const std::optional<std::string>& zoneName,
                             const std::optional<Place>& place);

// "40.7167N 74.0000W, height 0 m, zone America/New_York", in the wording's language.
std::string ObserverPlaceText(const ephemeris::Observer& observer, const std::string& zoneLabel,
                              const Wording& wording = EnglishWording());
// "Almanac for 40.7167N 74.0000W, height 0 m, zone America/New_York; local times, to the minute";
// precision "minute" or "second".
std::string ObserverHeading(const std::string& what, const ephemeris::Observer& observer, const std::string& zoneLabel,
                            const std::string& precision, const Wording& wording = EnglishWording());
std::string AlmanacHeading(const ephemeris::Observer& observer, const std::string& zoneLabel,
                           const Wording& wording = EnglishWording());

// Days from first to last, both included, is within kLongestSpanDays.
bool AlmanacSpanAllowed(const CivilDate& first, const CivilDate& last);

// The table of the almanac window: the Text columns with "always up" and "always down" in
// words where a body neither rises nor sets; the light's columns as light asks for them.
std::vector<std::string> AlmanacTableHeadings(const ephemeris::LightRequest& light = {});

// The keys of the window's columns a user may show or hide, as the settings remember them:
// "golden", "blue", "sun-altitudes", "moon-altitudes", "daylight", "equation-of-time",
// "season", "visible", "moon-distance", "moon-diameter", "moon-age", "libration", "apsis".
extern const char* const kChoosableAlmanacColumns[13];
// For each heading of AlmanacTableHeadings(light), the key of its choosable column, or an empty
// key for a column always shown.
std::vector<std::string> AlmanacTableColumnKeys(const ephemeris::LightRequest& light = {});
// Headings of the text and the window whose cells the window writes in the user's own way.
inline constexpr Phrase kDateHeading = QUORVA_TEXT("AlmanacColumns", "Date");
inline constexpr Phrase kPhaseHeading = QUORVA_TEXT("AlmanacColumns", "Phase");
inline constexpr Phrase kQuarterHeading = QUORVA_TEXT("AlmanacColumns", "Quarter");
std::vector<std::string> AlmanacTableCells(const ephemeris::AlmanacDay& day, const ZoneRule& zone);
// A key per cell for sorting: seconds since local midnight of the first event, the date's day
// number, the altitude or the illumination; cells without a value sort first; NaN: by the cell's text.
std::vector<double> AlmanacSortKeys(const ephemeris::AlmanacDay& day, const ZoneRule& zone);

// "2024-03-10".
std::string AlmanacDateText(const CivilDate& date);

// Columns as wide as their widest cell (in bytes), two blanks apart, no trailing blanks; LF lines.
std::string AlignedColumns(const std::vector<std::vector<std::string>>& rows);

}  // namespace quorva
