// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// quorva find: the dates from --from to --to when the Sun or the Moon rises or sets near an
// azimuth (--rise-azimuth A --within D), or the full Moon rises near sunset (--moon-with-sunset
// N), as text, JSON or an iCalendar file.

#include <optional>
#include <string>
#include <string_view>

namespace quorva {

struct CommandContext;
struct CommandOptions;

struct FindRequest {
    std::optional<double> riseAzimuth;  // --rise-azimuth, degrees from north through east
    double within = 2;                  // --within, degrees either side
    bool withinGiven = false;
    std::optional<double> moonWithSunset;  // --moon-with-sunset, minutes
    bool sun = true, moon = true;           // --body: whose rises and sets --rise-azimuth takes
    bool bodyGiven = false;
};

bool IsFindOption(std::string_view name);  // rise-azimuth, within, moon-with-sunset, body
std::optional<std::string> ApplyFindOption(std::string_view name, std::string_view value, FindRequest& request);

// One search, and --within and --body only with --rise-azimuth; the error text.
std::optional<std::string> CheckFind(const CommandOptions& options);

int RunFind(CommandContext& context);

}  // namespace quorva
