// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/FindCommand.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ostream>

#include "almanac/Alignments.h"
#include "almanac/AlmanacCalendar.h"
#include "almanac/AlmanacOutput.h"
#include "cli/CommandOptions.h"
#include "cli/CommandTable.h"
#include "cli/NextCommand.h"
#include "clock/Now.h"
#include "output/JsonText.h"
#include "output/TimeTexts.h"
#include "settings/AppSettings.h"
#include "settings/MessageText.h"
#include "settings/TextNumber.h"
#include "texts/Fields.h"

namespace quorva {

namespace {

std::string Detail(const Alignment& a, const ZoneRule& zone) {
    std::string text = "azimuth " + FormatFixed(a.event.azimuth, 0, 1) + "\xC2\xB0";
    if (a.sunset) {
        const double minutes = DaysBetween(a.sunset->utc, a.event.utc) * 1440;
        text += ", " + FormatFixed(std::fabs(minutes), 0, 0) + " min " + (minutes < 0 ? "before" : "after") +
                " sunset at " + LocalClockText(a.sunset->utc, zone, false);
    }
    return text;
}

}  // namespace

bool IsFindOption(std::string_view name) {
    return name == "rise-azimuth" || name == "within" || name == "moon-with-sunset" || name == "body";
}

std::optional<std::string> ApplyFindOption(std::string_view name, std::string_view value, FindRequest& request) {
    const std::optional<double> number = FieldNumber(value);
    const auto refuse = [&](const char* expected) {
        return "malformed value '" + EscapedForMessage(value) + "' for --" + std::string(name) + " (expected " +
               expected + ")";
    };
    if (name == "body") {
        if (value != "sun" && value != "moon" && value != "both") return refuse("sun, moon or both");
        request.sun = value != "moon";
        request.moon = value != "sun";
        request.bodyGiven = true;
    } else if (name == "rise-azimuth") {
        if (!number || *number < 0 || *number > 360) return refuse("degrees from 0 to 360, from north through east");
        request.riseAzimuth = *number;
    } else if (name == "within") {
        if (!number || *number <= 0 || *number > 180) return refuse("degrees above 0, at most 180");
        request.within = *number;
        request.withinGiven = true;
    } else {
        if (!number || *number <= 0 || *number > 720) return refuse("minutes above 0, at most 720");
        request.moonWithSunset = *number;
    }
    return std::nullopt;
}

std::optional<std::string> CheckFind(const CommandOptions& options) {
    const FindRequest& find = options.find;
    if (find.riseAzimuth.has_value() == find.moonWithSunset.has_value())
        return "find needs one search: --rise-azimuth A [--within D] or --moon-with-sunset N";
    if (find.withinGiven && !find.riseAzimuth) return "--within goes with --rise-azimuth";
    if (find.bodyGiven && !find.riseAzimuth) return "--body goes with --rise-azimuth";
    if (options.HasTimeOfDayInput()) return "find takes --from and --to, not --date, --start, --stop or --step";
    return std::nullopt;
}

int RunFind(CommandContext& context) {
    const SkyRequest& sky = context.options.sky;
    const FindRequest& find = context.options.find;
    const ZoneRule& zone = *context.clock.rule;
    const CivilDate first = *sky.from, last = sky.to.value_or(first);
    if (!AlmanacSpanAllowed(first, last)) {
        context.err << "quorva: at most " << kLongestSpanDays << " days from --from to --to\n";
        return 2;
    }
    const ephemeris::Observer observer = ObserverOf(context);
    // A day either side: the full Moon of a moonrise on the first or the last day may fall outside.
    const std::vector<ephemeris::AlmanacDay> days =
        ephemeris::ComputeAlmanac(observer, zone, DaysAfter(first, -1), DaysAfter(last, 1));
    const JulianDate from = zone.LocalToUtc(first, 0), to = zone.LocalToUtc(NextDate(last), 0);
    std::vector<Alignment> found;
    for (const Alignment& a : find.riseAzimuth ? FindAzimuthAlignments(days, {*find.riseAzimuth, find.within, find.sun, find.moon})
                                               : FindMoonWithSunset(days, *find.moonWithSunset))
        if (DaysBetween(from, a.event.utc) >= 0 && DaysBetween(a.event.utc, to) > 0) found.push_back(a);

    const std::string search =
        find.riseAzimuth ? std::string(find.sun == find.moon ? "" : find.sun ? "the Sun's " : "the Moon's ") +
                               "rises and sets within " + FormatFixed(find.within, 0, 1) + "\xC2\xB0 of azimuth " +
                               FormatFixed(*find.riseAzimuth, 0, 1) + "\xC2\xB0"
                         : "the full Moon rising within " + FormatFixed(*find.moonWithSunset, 0, 0) + " min of sunset";
    const FileFormat format = context.options.format;
    if (format == FileFormat::Json) {
        Json document = OutputHeader(context.Header());
        if (find.moonWithSunset) document["conventions"]["moonWithSunset"] = kMoonWithSunsetConvention;
        document["from"] = IsoDate(first);
        document["to"] = IsoDate(last);
        document["search"] = search;
        Json list = Json::array();
        for (const Alignment& a : found) {
            Json item = {{"event", NamedDayEvent(a.kind).name},
                         {"utc", IsoUtcTime(a.event.utc)},
                         {"local", IsoLocalTime(a.event.utc, zone)},
                         {"azimuth", RoundedTo(a.event.azimuth, 2)}};
            if (a.sunset)
                item["sunset"] = {{"utc", IsoUtcTime(a.sunset->utc)}, {"local", IsoLocalTime(a.sunset->utc, zone)}};
            list.push_back(std::move(item));
        }
        document["alignments"] = std::move(list);
        return context.Deliver(JsonText(document));
    }
    if (format == FileFormat::Ics) {
        const std::string where = context.Header().place ? " in " + context.Header().place->name : std::string();
        const std::string observerKey = CalendarObserverKey(observer);
        std::string text = CalendarBegin();
        for (const Alignment& a : found) {
            const NamedEvent& event = NamedDayEvent(a.kind);
            const std::string uid = CalendarUtcStamp(a.event.utc).substr(0, 8) + "-find-" + std::string(event.name) +
                                    "-" + observerKey + "@quorva";
            text += CalendarEventLines({uid, Now(), a.event.utc, a.event.utc, std::string(event.title) + where,
                                        std::string(event.title) + ", " + Detail(a, zone)});
        }
        return context.Deliver(text + CalendarLine("END:VCALENDAR"));
    }
    std::string text = ObserverHeading("Dates of " + search, observer, context.clock.label, "second") + "\n";
    for (const Alignment& a : found)
        text += IsoLocalTime(a.event.utc, zone) + "  " + std::string(NamedDayEvent(a.kind).title) + "  " +
                Detail(a, zone) + "\n";
    return context.Deliver(text);
}

}  // namespace quorva
