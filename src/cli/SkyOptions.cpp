#include "cli/SkyOptions.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <ostream>

#include "almanac/IanaZone.h"
#include "settings/AppSettings.h"
#include "settings/MessageText.h"
#include "settings/TextNumber.h"

namespace quorva {

namespace {

constexpr int kFirstYear = 1800, kLastYear = 2200;
constexpr double kLowestHeight = -500, kHighestHeight = 20000;
constexpr std::size_t kLongestZoneName = 64;  // the database's longest is about 30

std::string Malformed(std::string_view name, std::string_view value, std::string_view expected) {
    return "malformed value '" + EscapedForMessage(value) + "' for --" + std::string(name) + " (expected " +
           std::string(expected) + ")";
}

// "YYYY-MM-DD", a real Gregorian date between the years the engine covers.
std::optional<sky::CivilDate> ParseCivilDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    sky::CivilDate date;
    const auto number = [&](std::size_t at, std::size_t length, int& into) {
        const char* end = text.data() + at + length;
        const std::from_chars_result r = std::from_chars(text.data() + at, end, into);
        return r.ec == std::errc{} && r.ptr == end;
    };
    if (!number(0, 4, date.year) || !number(5, 2, date.month) || !number(8, 2, date.day)) return std::nullopt;
    if (date.year < kFirstYear || date.year > kLastYear || date.month < 1 || date.month > 12 || date.day < 1)
        return std::nullopt;
    // The date must survive a round trip through the calendar: 2023-02-29 does not.
    const sky::UtcCalendar back = sky::ToCalendar(sky::MidnightUtc(date.year, date.month, date.day).Plus(0.5));
    if (back.year != date.year || back.month != date.month || back.day != date.day) return std::nullopt;
    return date;
}

std::optional<double> ParseHeight(std::string_view text) {
    double value = 0;
    const std::from_chars_result r = std::from_chars(text.data(), text.data() + text.size(), value);
    if (r.ec != std::errc{} || r.ptr != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    if (value < kLowestHeight || value > kHighestHeight) return std::nullopt;
    return value;
}

std::string DateText(const TimeOfDaySettings& time) {
    return FormatInt(time.year, 4) + "-" + (time.month < 10 ? "0" : "") + std::to_string(time.month) + "-" +
           (time.day < 10 ? "0" : "") + std::to_string(time.day);
}

}  // namespace

bool IsSkyOption(std::string_view name) {
    return name == "model" || name == "tz" || name == "height" || name == "from" || name == "to";
}

std::optional<std::string> ApplySkyOption(std::string_view command, std::string_view name, std::string_view value,
                                          SkyRequest& request) {
    const bool almanac = command == "almanac";
    if (name == "model" && !almanac) {
        if (value != "precise" && value != "spec") return Malformed(name, value, "precise or spec");
        request.precise = value == "precise";
    } else if (name == "tz") {
        if (value.empty() || value.size() > kLongestZoneName)
            return Malformed(name, value, "a zone name, e.g. Europe/Paris");
        request.zoneName = std::string(value);
    } else if (name == "height") {
        request.heightMetres = ParseHeight(value);
        if (!request.heightMetres) return Malformed(name, value, "metres from -500 to 20000, e.g. 1200");
    } else if ((name == "from" || name == "to") && almanac) {
        std::optional<sky::CivilDate> date = ParseCivilDate(value);
        if (!date) return Malformed(name, value, "a date YYYY-MM-DD from 1800 to 2200");
        (name == "from" ? request.from : request.to) = date;
    } else {
        return "unknown option --" + EscapedForMessage(name) + " for " + std::string(command);
    }
    return std::nullopt;
}

std::optional<std::string> PrepareSkyRequest(std::string_view command, bool zoneGiven, const SkyRequest& request,
                                             AppSettings& settings, std::ostream& err) {
    if (zoneGiven && request.zoneName) return "--zone and --tz exclude each other";
    if (request.heightMetres && !request.precise && command != "almanac") return "--height needs --model precise";
    if (command == "almanac") {
        if (!request.from) return "almanac needs --from DATE";
        if (request.to && sky::DateBefore(*request.to, *request.from)) return "--to is before --from";
    }
    if (!request.zoneName) return std::nullopt;
    const std::unique_ptr<sky::ZoneRule> zone = FindIanaZone(*request.zoneName);
    if (!zone) return "unknown zone '" + EscapedForMessage(*request.zoneName) + "' for --tz (expected a name such as Europe/Paris)";
    if (command == "almanac") return std::nullopt;

    TimeOfDaySettings& time = settings.timeOfDay;
    const int offset = zone->OffsetMinutes(zone->LocalToUtc({time.year, time.month, time.day}, 12 * 60));
    settings.observer.timeZone = static_cast<float>(offset) / 60;
    settings.observer.timeZoneText = FormatFixed(settings.observer.timeZone, 3, offset % 60 == 0 ? 0 : 2);
    err << "quorva: " << *request.zoneName << " on " << DateText(time) << " is UTC" << OffsetText(offset) << '\n';
    return std::nullopt;
}

}  // namespace quorva
