// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line's options for the precise sky: --model, --tz, --height, --from, --to; the
// almanac and the eclipses take --from and --to, never --model; the almanac takes the light's
// definitions and altitudes.

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "almanac/AlmanacOutput.h"
#include "clock/Now.h"
#include "clock/ObserverClock.h"
#include "ephemeris/Almanac.h"

namespace quorva {

struct AppSettings;
struct Command;

struct SkyRequest {
    bool precise = false;                 // --model precise (table, riseset, moon...); the almanac always is
    std::optional<std::string> zoneName;  // --tz Area/City
    std::optional<double> heightMetres;   // --height, above the WGS84 ellipsoid
    std::optional<CivilDate> from, to;
    std::optional<int> fromDays, toDays;  // today, tomorrow or yesterday: days from today
    std::optional<int> days;              // --days, instead of --to
    std::optional<std::string> ephemerisFile;  // --ephemeris FILE.bsp
    ephemeris::LightRequest light;        // --golden, --blue, --sun-altitude, --moon-altitude

    double Height() const { return heightMetres.value_or(0); }
};

bool IsSkyOption(std::string_view name);

// The observer's clock: the named zone of --tz, else the settings' fixed offset (derived from the
// longitude when so marked), with the label the outputs show ("Europe/Paris", "UTC-07:00").
ObserverClock ZoneFor(const SkyRequest& request, const AppSettings& settings);

// Takes one of the options above for the command; the error text when it is refused.
std::optional<std::string> ApplySkyOption(const Command& command, std::string_view name, std::string_view value,
                                          SkyRequest& request);

// The almanac's range in the observer's zone: --from today unless given, --to --from unless
// given or --days says how many. The error text when the range is refused.
std::optional<std::string> DefaultAlmanacRange(SkyRequest& request, const ZoneRule& zone);

// After the observer and time of day options: refuses options that do not go together and, for
// table and riseset, puts the named zone's offset at local noon of the date into the settings
// (telling on err which offset it is). The error text when refused.
std::optional<std::string> PrepareSkyRequest(const Command& command, bool zoneGiven, const SkyRequest& request,
                                             AppSettings& settings, std::ostream& err);

}  // namespace quorva
