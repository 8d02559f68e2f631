// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TrackCommand.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <tuple>

#include "almanac/AlmanacInputs.h"
#include "cli/CommandOptions.h"
#include "cli/CommandTable.h"
#include "cli/NextCommand.h"
#include "ephemeris/PositionTrack.h"
#include "output/JsonText.h"
#include "settings/AppSettings.h"
#include "settings/MessageText.h"

namespace quorva {

namespace {

// Five decimals of a degree are 0.036″, inside the track's worst error.
constexpr int kDegreeDecimals = 5;
constexpr std::size_t kFlushBytes = 1 << 16;

void AppendFixed(std::string& text, double value, int decimals) {
    char cell[32];
    const std::to_chars_result r = std::to_chars(cell, cell + sizeof cell, value, std::chars_format::fixed, decimals);
    // −0.00000 reads as 0.
    const char* start = cell;
    if (cell[0] == '-') {
        bool zero = true;
        for (const char* c = cell + 1; c < r.ptr; ++c)
            if (*c >= '1' && *c <= '9') zero = false;
        if (zero) start = cell + 1;
    }
    text.append(start, static_cast<std::size_t>(r.ptr - start));
}

void AppendDigits(std::string& text, int value, int width) {
    char digits[12];
    std::snprintf(digits, sizeof digits, "%0*d", width, value);
    text += digits;
}

// "2024-03-08T11:54:12Z", with milliseconds when the step has a fraction of a second.
void AppendUtc(std::string& text, const JulianDate& utc, bool milliseconds) {
    const double unit = milliseconds ? 0.001 : 1;
    // Rounded to the unit by moving half of it on and cutting, so 23:59:59.9996 reads as the
    // next day's 00:00:00.
    const UtcCalendar calendar = ToCalendar(utc.Plus(unit / 2 / 86400));
    const long long units = static_cast<long long>(std::floor(calendar.seconds / unit));
    const long long whole = milliseconds ? units / 1000 : units;
    AppendDigits(text, calendar.year, 4);
    text += '-';
    AppendDigits(text, calendar.month, 2);
    text += '-';
    AppendDigits(text, calendar.day, 2);
    text += 'T';
    AppendDigits(text, static_cast<int>(whole / 3600), 2);
    text += ':';
    AppendDigits(text, static_cast<int>(whole / 60 % 60), 2);
    text += ':';
    AppendDigits(text, static_cast<int>(whole % 60), 2);
    if (milliseconds) {
        text += '.';
        AppendDigits(text, static_cast<int>(units % 1000), 3);
    }
    text += 'Z';
}

std::string Arcseconds(double value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

void AddTrackConventions(Json& conventions, TrackBodies bodies) {
    conventions["utc"] = "each instant from --from in steps of --step up to --to, UTC";
    conventions["azimuth"] = "degrees from north through east, [0, 360), topocentric";
    conventions["elevation"] =
        "degrees, topocentric, apparent: standard refraction (1010 hPa, 10 °C) added above the horizon";
    conventions["interpolation"] =
        "four-point Lagrange interpolation on the full theory's nodes (the Moon and the frame every 3 hours, the Sun "
        "every day); worst angular error against the full theory at the same instant " +
        Arcseconds(ephemeris::kTrackWorstErrorArcsec) + " arcseconds, 1800 to 2200";
    if (bodies != TrackBodies::Sun)
        conventions["illuminatedFraction"] = "the Moon's lit fraction seen from the observer, 0 to 1";
}

std::string CsvHead(TrackBodies bodies) {
    std::string head = "utc";
    if (bodies != TrackBodies::Moon) head += ",sun_azimuth_deg,sun_elevation_deg";
    if (bodies != TrackBodies::Sun) head += ",moon_azimuth_deg,moon_elevation_deg,moon_illuminated_fraction";
    return head + "\r\n";
}

void AppendCsvRow(std::string& text, const ephemeris::TrackPoint& point, TrackBodies bodies, bool milliseconds) {
    AppendUtc(text, point.utc, milliseconds);
    const auto body = [&](const ephemeris::BodyPlace& place) {
        text += ',';
        AppendFixed(text, place.azimuth, kDegreeDecimals);
        text += ',';
        AppendFixed(text, place.elevation, kDegreeDecimals);
    };
    if (bodies != TrackBodies::Moon) body(point.sun);
    if (bodies != TrackBodies::Sun) {
        body(point.moon);
        text += ',';
        AppendFixed(text, point.moonIlluminatedFraction, 6);
    }
    text += "\r\n";
}

void AppendJsonLine(std::string& text, const ephemeris::TrackPoint& point, TrackBodies bodies, bool milliseconds) {
    text += "{\"utc\":\"";
    AppendUtc(text, point.utc, milliseconds);
    text += '"';
    const auto body = [&](const char* key, const ephemeris::BodyPlace& place) {
        text += ",\"";
        text += key;
        text += "\":{\"azimuth\":";
        AppendFixed(text, place.azimuth, kDegreeDecimals);
        text += ",\"elevation\":";
        AppendFixed(text, place.elevation, kDegreeDecimals);
    };
    if (bodies != TrackBodies::Moon) {
        body("sun", point.sun);
        text += '}';
    }
    if (bodies != TrackBodies::Sun) {
        body("moon", point.moon);
        text += ",\"illuminatedFraction\":";
        AppendFixed(text, point.moonIlluminatedFraction, 6);
        text += '}';
    }
    text += "}\n";
}

}  // namespace

std::optional<double> ParseDurationSeconds(std::string_view text) {
    double value = 0;
    const std::from_chars_result r = std::from_chars(text.data(), text.data() + text.size(), value);
    if (r.ec != std::errc{} || r.ptr == text.data()) return std::nullopt;
    const std::string_view unit(r.ptr, static_cast<std::size_t>(text.data() + text.size() - r.ptr));
    double scale = 0;
    if (unit == "ms") scale = 0.001;
    else if (unit == "s") scale = 1;
    else if (unit == "m" || unit == "min") scale = 60;
    else if (unit == "h") scale = 3600;
    else if (unit == "d") scale = 86400;
    const double seconds = value * scale;
    if (!(seconds >= 0.001) || !std::isfinite(seconds)) return std::nullopt;
    return seconds;
}

std::optional<std::string> ApplyTrackOption(std::string_view name, std::string_view value, TrackRequest& request) {
    const auto malformed = [&](std::string_view expected) {
        return "malformed value '" + EchoedForMessage(value) + "' for --" + std::string(name) + " (expected " +
               std::string(expected) + ")";
    };
    if (name == "from" || name == "to") {
        (name == "from" ? request.from : request.to) = std::string(value);
    } else if (name == "step") {
        request.stepSeconds = ParseDurationSeconds(value);
        if (!request.stepSeconds) return malformed("a duration of at least 1 ms: 250ms, 30s, 10m, 1.5h or 1d");
    } else if (name == "body") {
        if (value == "sun") request.bodies = TrackBodies::Sun;
        else if (value == "moon") request.bodies = TrackBodies::Moon;
        else if (value == "both") request.bodies = TrackBodies::Both;
        else return malformed("sun, moon or both");
    }
    return std::nullopt;
}

std::optional<std::string> CheckTrack(const CommandOptions& options) {
    if (!options.track.from || !options.track.to || !options.track.stepSeconds)
        return "track needs --from INSTANT, --to INSTANT and --step DURATION";
    if (options.output) return "track writes to standard output: redirect it to keep a file";
    return std::nullopt;
}

int RunTrack(CommandContext& context) {
    const TrackRequest& request = context.options.track;
    const ZoneRule& zone = *context.clock.rule;
    JulianDate from, to;
    for (auto [text, instant, name] : {std::tuple{&request.from, &from, "--from"}, std::tuple{&request.to, &to, "--to"}}) {
        const std::optional<JulianDate> parsed = ParseAfter(**text, zone);
        if (!parsed) {
            context.err << "quorva: malformed value '" << EchoedForMessage(**text) << "' for " << name
                        << " (expected YYYY-MM-DD, YYYY-MM-DDTHH:MM[:SS] on the zone's clock, or with Z or ±HH:MM)\n";
            return 2;
        }
        if (DaysBetween(MidnightUtc(kFirstAlmanacYear, 1, 1), *parsed) < 0 ||
            DaysBetween(*parsed, EngineRangeEnd()) <= 0) {
            context.err << "quorva: " << name << " lies outside the precise engine's years, " << kFirstAlmanacYear
                        << " to " << kLastAlmanacYear << "\n";
            return 2;
        }
        *instant = *parsed;
    }
    if (DaysBetween(from, to) < 0) {
        context.err << "quorva: --to is before --from\n";
        return 2;
    }
    const double stepSeconds = *request.stepSeconds;
    ephemeris::PositionTrack track(from, to, stepSeconds / 86400, ObserverOf(context));
    if (track.Count() > kMostTrackInstants) {
        context.err << "quorva: " << track.Count() << " instants; one run writes at most " << kMostTrackInstants
                    << " (a longer --step or a shorter span)\n";
        return 2;
    }
    const bool milliseconds = std::fmod(stepSeconds, 1) != 0 || from.fraction * 86400 != std::floor(from.fraction * 86400);
    const bool json = context.options.format == FileFormat::Json;
    std::string text;
    if (json) {
        Json header = OutputHeader(context.Header());
        AddTrackConventions(header["conventions"], request.bodies);
        header["step"] = stepSeconds;
        header["count"] = track.Count();
        text = header.dump() + "\n";
    } else {
        text = CsvHead(request.bodies);
    }
    ephemeris::TrackPoint point;
    while (track.Next(point)) {
        if (json) AppendJsonLine(text, point, request.bodies, milliseconds);
        else AppendCsvRow(text, point, request.bodies, milliseconds);
        if (text.size() >= kFlushBytes) {
            context.out << text;
            text.clear();
        }
    }
    context.out << text;
    context.out.flush();
    return context.out ? 0 : 1;
}

}  // namespace quorva
