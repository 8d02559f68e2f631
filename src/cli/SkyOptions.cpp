// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/SkyOptions.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <variant>
#include <cstddef>
#include <vector>
#include <optional>
#include <ostream>

#include "almanac/AlmanacInputs.h"
#include "almanac/AlmanacOutput.h"
#include "clock/IanaZone.h"
#include "cli/ArgumentForms.h"
#include "cli/CommandTable.h"
#include "cli/ObserverOptions.h"
#include "settings/AppSettings.h"
#include "settings/HorizonFile.h"
#include "settings/MessageText.h"
#include "settings/ObserverChecks.h"
#include "settings/TextNumber.h"
#include "results/PreciseModel.h"
#include "ephemeris/SkyTime.h"

namespace quorva {

namespace {

constexpr int kMostDays = 3660;

std::string Malformed(std::string_view name, std::string_view value, std::string_view expected) {
    return "malformed value '" + EchoedForMessage(value) + "' for --" + std::string(name) + " (expected " +
           std::string(expected) + ")";
}

// "LOW,HIGH", low below high.
std::optional<ephemeris::AltitudeBand> ParseBand(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const std::optional<double> low = ParseAltitude(text.substr(0, comma)), high = ParseAltitude(text.substr(comma + 1));
    if (!low || !high || !(*low < *high)) return std::nullopt;
    return ephemeris::AltitudeBand{*low, *high};
}

// The horizon of --horizon and --eye-height, the one changed beside the other.
std::optional<std::string> ApplyHorizonOption(std::string_view name, std::string_view value, SkyRequest& request) {
    ephemeris::Horizon horizon;
    if (request.light.horizon) horizon = *request.light.horizon;
    if (name == "eye-height") {
        const std::optional<double> height = ParseAlmanacHeight(value);
        if (!height || *height < 0) return Malformed(name, value, "metres from 0 to 20000, e.g. 30");
        horizon.eyeHeightMetres = *height;
    } else {
        std::variant<ephemeris::HorizonProfile, std::string> read = ReadHorizonProfileFile(std::string(value));
        if (const auto* refusal = std::get_if<std::string>(&read)) return *refusal;
        horizon.profile = std::get<ephemeris::HorizonProfile>(std::move(read));
    }
    request.light.horizon = std::make_shared<const ephemeris::Horizon>(std::move(horizon));
    return std::nullopt;
}

std::optional<std::string> ApplyLightOption(std::string_view name, std::string_view value, SkyRequest& request) {
    if (name == "eye-height" || name == "horizon") return ApplyHorizonOption(name, value, request);
    if (name == "golden" || name == "blue") {
        const std::optional<ephemeris::AltitudeBand> band = ParseBand(value);
        if (!band) return Malformed(name, value, "LOW,HIGH in degrees from -90 to 90, low below high, e.g. -4,6");
        (name == "golden" ? request.light.golden : request.light.blue) = *band;
        return std::nullopt;
    }
    std::vector<double>& altitudes = name == "sun-altitude" ? request.light.sunAltitudes : request.light.moonAltitudes;
    const std::optional<double> altitude = ParseAltitude(value);
    if (!altitude) return Malformed(name, value, "degrees from -90 to 90, e.g. -4");
    if (altitudes.size() >= kMostAltitudes)
        return "--" + std::string(name) + " at most " + std::to_string(kMostAltitudes) + " times";
    altitudes.push_back(*altitude);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> DefaultAlmanacRange(SkyRequest& request, const ZoneRule& zone) {
    if ((request.to || request.toDays) && request.days) return "--to and --days exclude each other";
    const CivilDate today = TodayIn(zone);
    if (!request.from) request.from = DaysAfter(today, request.fromDays.value_or(0));
    if (request.toDays) request.to = DaysAfter(today, *request.toDays);
    if (request.days) request.to = DaysAfter(*request.from, *request.days - 1);
    return std::nullopt;
}

ObserverClock ZoneFor(const SkyRequest& request, const AppSettings& settings) {
    return ObserverClockOf(settings.observer, request.zoneName);
}

bool IsSkyOption(std::string_view name) {
    return name == "model" || name == "tz" || name == "height" || name == "from" || name == "to" || name == "days" ||
           name == "golden" || name == "blue" || name == "sun-altitude" || name == "moon-altitude" ||
           name == "eye-height" || name == "horizon" || name == "ephemeris";
}

std::optional<std::string> ApplySkyOption(const Command& command, std::string_view name, std::string_view value,
                                          SkyRequest& request) {
    const bool almanac = command.days == CommandDays::Range;
    if (name == "model" && !almanac) {
        if (value != "precise" && value != kBuiltinModelName) return Malformed(name, value, "precise or builtin");
        request.precise = value == "precise";
    } else if (name == "tz") {
        if (value.empty() || value.size() > kLongestZoneName)
            return Malformed(name, value, "a zone name, e.g. Europe/Paris");
        request.zoneName = std::string(value);
    } else if (name == "ephemeris") {
        if (value.empty()) return Malformed(name, value, "an SPK file, e.g. de440s.bsp");
        request.ephemerisFile = std::string(value);
    } else if (name == "height") {
        request.heightMetres = ParseAlmanacHeight(value);
        if (!request.heightMetres) return Malformed(name, value, "metres from -500 to 20000, e.g. 1200");
    } else if ((name == "from" || name == "to") && almanac) {
        const std::variant<RelativeDay, DateFields, std::string> relative = ParseDateArgument(value);
        if (const RelativeDay* day = std::get_if<RelativeDay>(&relative)) {
            (name == "from" ? request.fromDays : request.toDays) = day->days;
            return std::nullopt;
        }
        std::optional<CivilDate> date = ParseAlmanacDate(value);
        if (!date) return Malformed(name, value, "a date YYYY-MM-DD from 1800 to 2200, today, tomorrow or yesterday");
        (name == "from" ? request.from : request.to) = date;
    } else if (name == "days" && almanac) {
        int days = 0;
        const std::from_chars_result r = std::from_chars(value.data(), value.data() + value.size(), days);
        if (r.ec != std::errc{} || r.ptr != value.data() + value.size() || days < 1 || days > kMostDays)
            return Malformed(name, value, "a number of days from 1 to " + std::to_string(kMostDays));
        request.days = days;
    } else if ((name == "golden" || name == "blue" || name == "sun-altitude" || name == "moon-altitude" ||
                name == "eye-height" || name == "horizon") &&
               command.Takes(name)) {
        return ApplyLightOption(name, value, request);
    } else {
        return "unknown option --" + EchoedForMessage(name) + " for " + std::string(command.name);
    }
    return std::nullopt;
}

std::optional<std::string> PrepareSkyRequest(const Command& command, bool zoneGiven, const SkyRequest& request,
                                             AppSettings& settings, std::ostream& err) {
    if (zoneGiven && request.zoneName) return "--zone and --tz exclude each other";
    const bool ranged = command.days == CommandDays::Range;
    const bool precise = command.AlwaysPrecise();
    if (request.heightMetres && !request.precise && !precise) return "--height needs --model precise";
    if (request.ephemerisFile && !request.precise && !precise) return "--ephemeris needs --model precise";
    // The same years as the almanac's: the precise engine is not made for others.
    const TimeOfDaySettings& day = settings.timeOfDay;
    if (request.precise && !precise && (day.year < kFirstAlmanacYear || day.year > kLastAlmanacYear))
        return "--model precise takes dates from " + std::to_string(kFirstAlmanacYear) + " to " +
               std::to_string(kLastAlmanacYear) + ", not " + IsoDate(day.year, day.month, day.day);
    if (request.precise && !precise && !IsCalendarDay(day.year, day.month, day.day))
        return "--model precise: the calendar has no " + IsoDate(day.year, day.month, day.day) + " (" +
               std::to_string(day.year) + " is not a leap year)";
    if (ranged) {
        if (!request.from) return std::string(command.name) + " needs --from DATE";
        if (request.to && DateBefore(*request.to, *request.from)) return "--to is before --from";
        if (request.to && request.to->year > kLastAlmanacYear)
            return "--days runs past the last day the precise engine takes, " + std::to_string(kLastAlmanacYear) +
                   "-12-31";
    }
    if (!request.zoneName) return std::nullopt;
    if (!FindIanaZone(*request.zoneName))
        return "unknown zone '" + EchoedForMessage(*request.zoneName) +
               "' for --tz (expected a name such as Europe/Paris)";
    if (precise) return std::nullopt;

    const int offset = KeepZoneOfTheDay(settings, *request.zoneName).value_or(0);
    settings.observer.timeZoneText = FormatFixed(settings.observer.timeZone, 3, offset % 3600 == 0 ? 0 : 2);
    err << "quorva: " << *request.zoneName << " on " << IsoDate(day.year, day.month, day.day) << " is UTC"
        << UtcOffsetText(offset) << '\n';
    return std::nullopt;
}

}  // namespace quorva
