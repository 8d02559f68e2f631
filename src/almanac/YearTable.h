// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A year at a glance as national almanac offices publish it: a grid of days by months with the
// Sun's rise and set (or a twilight's beginning and end) on the local clock, and the duration
// of daylight; `quorva year --format text|csv|json`.

#include <string>
#include <vector>

#include "clock/ZoneRule.h"
#include "ephemeris/Almanac.h"
#include "files/FileFormats.h"
#include "output/OutputDocument.h"

namespace quorva {

// What the grid's morning and evening columns give.
enum class YearEvent { Sun, Civil, Nautical, Astronomical };
// "sun", "civil", "nautical", "astronomical"; the option's values.
const char* YearEventName(YearEvent event);
// "Jan.", "Feb.", ... "Dec." for months 1 to 12, as the year's outputs head their months.
const char* YearMonthName(int month);

// days: the year's almanac days in order. Text: heading, then the grid of rise and set "hhmm"
// ("****" where the Sun stays above the level all day, "----" below, blank without the event
// that day), then the grid of daylight "hh:mm". Csv and Json: a row per day, to the second.
std::string YearTableRows(const std::vector<ephemeris::AlmanacDay>& days, const ZoneRule& zone, YearEvent event,
                          FileFormat format, const std::string& heading, const OutputContext& context);

}  // namespace quorva
