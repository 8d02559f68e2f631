// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/NowCommand.h"

#include <cmath>
#include <cstdio>
#include <ostream>

#include "almanac/AlmanacOutput.h"
#include "cli/CommandOptions.h"
#include "cli/CommandTable.h"
#include "cli/NextCommand.h"
#include "clock/Now.h"
#include "output/JsonText.h"
#include "settings/AppSettings.h"
#include "settings/TextNumber.h"

namespace quorva {

namespace {

// The next events are searched this far ahead: every kind happens within a year anywhere.
constexpr double kNextSearchDays = 370;
// The events' titles in a column: the longest ("Golden hour starts") and a blank.
constexpr std::size_t kTitleWidth = 19;

Json BodyJson(const ephemeris::BodyPlace& body) {
    return {{"azimuth", RoundedTo(body.azimuth, 2)}, {"elevation", RoundedTo(body.elevation, 2)}};
}

}  // namespace

std::optional<NowCondition> NowConditionNamed(std::string_view name) {
    if (name == "day") return NowCondition::Day;
    if (name == "night") return NowCondition::Night;
    if (name == "twilight") return NowCondition::Twilight;
    if (name == "golden") return NowCondition::Golden;
    if (name == "blue") return NowCondition::Blue;
    return std::nullopt;
}

NowReport ReportNow(const JulianDate& utc, const ephemeris::Observer& observer, bool next) {
    NowReport report;
    report.utc = utc;
    report.sky = ephemeris::ComputeSky(utc, observer);
    const double sun = report.sky.sun.airlessElevation;
    report.phase = ephemeris::PhaseOfDay(sun);
    const auto within = [&](const ephemeris::AltitudeBand& band) { return sun >= band.low && sun < band.high; };
    report.golden = within(ephemeris::kGoldenHour);
    report.blue = within(ephemeris::kBlueHour);
    if (!next) return report;
    const JulianDate until = utc.Plus(kNextSearchDays);
    // The day's events in one sweep; each other kind searched on its own.
    const auto day = ephemeris::FindNextOfEachKind(utc, until, observer);
    for (const NamedEvent& event : NamedEvents()) {
        const ephemeris::NextTarget& target = event.target;
        // Either body's eclipses are listed apart.
        if (target.family == ephemeris::NextTarget::Family::Eclipse && target.eclipses == ephemeris::EclipseBodies::All)
            continue;
        NowReport::Next item{&event, std::nullopt};
        if (target.family == ephemeris::NextTarget::Family::Day) {
            if (const std::optional<ephemeris::SkyEvent>& found = day[static_cast<std::size_t>(target.day)])
                item.occurrence = ephemeris::Occurrence{found->utc, *found, 0, std::nullopt};
        } else if (std::vector<ephemeris::Occurrence> found = ephemeris::FindNextEvents(target, utc, until, observer, 1);
                   !found.empty()) {
            item.occurrence = std::move(found.front());
        }
        report.next.push_back(std::move(item));
    }
    return report;
}

bool NowIs(NowCondition condition, const NowReport& report) {
    switch (condition) {
        case NowCondition::Day: return report.phase == ephemeris::DayPhase::Day;
        case NowCondition::Night: return report.phase == ephemeris::DayPhase::Night;
        case NowCondition::Twilight:
            return report.phase != ephemeris::DayPhase::Day && report.phase != ephemeris::DayPhase::Night;
        case NowCondition::Golden: return report.golden;
        case NowCondition::Blue: return report.blue;
    }
    return false;
}

std::string NowListing(const NowReport& report, const ZoneRule& zone, FileFormat format, const std::string& heading,
                       const OutputContext& context) {
    if (format == FileFormat::Json) {
        Json document = OutputHeader(context);
        document["utc"] = IsoUtcTime(report.utc);
        document["local"] = IsoLocalTime(report.utc, zone);
        document["phase"] = ephemeris::DayPhaseName(report.phase);
        document["goldenHour"] = report.golden;
        document["blueHour"] = report.blue;
        document["sun"] = BodyJson(report.sky.sun);
        Json moon = BodyJson(report.sky.moon);
        moon["illuminatedFraction"] = RoundedTo(report.sky.moonIlluminatedFraction, 4);
        document["moon"] = std::move(moon);
        Json next = Json::array();
        for (const NowReport::Next& item : report.next)
            next.push_back(item.occurrence ? OccurrenceJson(*item.event, *item.occurrence, zone)
                                           : Json{{"event", item.event->name}, {"utc", nullptr}, {"local", nullptr}});
        document["next"] = std::move(next);
        return JsonText(document);
    }
    const auto place = [](const ephemeris::BodyPlace& body) {
        return "azimuth " + FormatFixed(body.azimuth, 0, 1) + "\xC2\xB0, elevation " +
               FormatFixed(body.elevation, 0, 1) + "\xC2\xB0";
    };
    std::string text = heading + "\n";
    text += "Now   " + IsoLocalTime(report.utc, zone) + "  " + ephemeris::DayPhaseName(report.phase) +
            (report.golden ? ", golden hour" : "") + (report.blue ? ", blue hour" : "") + "\n";
    text += "Sun   " + place(report.sky.sun) + "\n";
    text += "Moon  " + place(report.sky.moon) + ", " + FormatFixed(report.sky.moonIlluminatedFraction * 100, 0, 0) +
            " % illuminated\n";
    for (const NowReport::Next& item : report.next) {
        std::string title(item.event->title);
        title.resize(std::max<std::size_t>(title.size() + 1, kTitleWidth), ' ');
        std::string line = "Next " + title;
        if (!item.occurrence) {
            line += "not within a year";
        } else {
            line += IsoLocalTime(item.occurrence->utc, zone);
            if (const std::string detail = OccurrenceDetail(*item.event, *item.occurrence); !detail.empty())
                line += "  " + detail;
        }
        text += line + "\n";
    }
    return text;
}

std::optional<std::string> CheckNow(const CommandOptions& options) {
    if (options.now.is && (options.outputGiven || options.format != FileFormat::Text))
        return "now --is answers in the exit status: no --format or --output with it";
    return std::nullopt;
}

int RunNow(CommandContext& context) {
    const JulianDate now = Now();
    const ephemeris::Observer observer = ObserverOf(context);
    // The answer alone needs no search for the next events.
    if (context.options.now.is) return NowIs(*context.options.now.is, ReportNow(now, observer, false)) ? 0 : 1;
    return context.Deliver(NowListing(ReportNow(now, observer), *context.clock.rule, context.options.format,
                                      ObserverHeading("The sky now", observer, context.clock.label, "second"),
                                      context.Header()));
}

}  // namespace quorva
