// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// quorva now: the phase of the day at this moment, where the Sun and the Moon stand, and the
// next event of each kind; with --is, an exit status for scripts.

#include <array>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/NextCommand.h"
#include "ephemeris/NextEvent.h"
#include "files/FileFormats.h"
#include "output/OutputDocument.h"

namespace quorva {

struct CommandContext;
struct CommandOptions;

// What --is asks: day (the Sun's centre above the sunrise elevation), night (below −18°),
// twilight (any of the three between), golden or blue (the Sun's centre in the golden hour's
// or the blue hour's band of geometric altitude).
enum class NowCondition { Day, Night, Twilight, Golden, Blue };
std::optional<NowCondition> NowConditionNamed(std::string_view name);  // "day", "night", "twilight", "golden", "blue"
inline constexpr const char* kNowConditionChoice = "day, night, twilight, golden or blue";

struct NowReport {
    JulianDate utc;
    ephemeris::SkyState sky;
    ephemeris::DayPhase phase = ephemeris::DayPhase::Night;
    bool golden = false, blue = false;  // the Sun in the golden or the blue hour's band
    // The next occurrence of each kind of event `next` knows (eclipses as solar and lunar),
    // in its order; none when not within a year.
    struct Next {
        const NamedEvent* event = nullptr;
        std::optional<ephemeris::Occurrence> occurrence;
    };
    std::vector<Next> next;
};

// The phase and the bands at an instant; with next, the next event of each kind too.
NowReport ReportNow(const JulianDate& utc, const ephemeris::Observer& observer, bool next = true);
bool NowIs(NowCondition condition, const NowReport& report);

// The report as text under the heading, or as a schema 1 JSON document.
std::string NowListing(const NowReport& report, const ZoneRule& zone, FileFormat format, const std::string& heading,
                       const OutputContext& context);

struct NowRequest {
    std::optional<NowCondition> is;  // --is: no output, the answer in the exit status
};

// --is goes without --format and --output; the error text.
std::optional<std::string> CheckNow(const CommandOptions& options);

// The report for the observer now; with --is, exit status 0 when so and 1 when not.
int RunNow(CommandContext& context);

}  // namespace quorva
