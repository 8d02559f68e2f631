// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's status line: where, when and by which clock.

#include <string>

namespace quorva {

struct AppSettings;

// The place chosen by name (when there is one), the settings' date and the clock the table's
// times keep, joined by " · ": "Dallas, Texas, United States of America · 2024-04-08 · local time
// in America/Chicago, UTC-05:00 (daylight saving time)", or "2024-04-08 · local standard time,
// UTC-07:00". zoneOfTheDay: the place's zone by name keeps its offset of the date (the precise
// sky); else the zone in hours holds, as the built-in model takes it.
std::string StatusLineText(const AppSettings& settings, bool zoneOfTheDay);

}  // namespace quorva
