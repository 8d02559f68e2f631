#pragma once
// quorva almanac: one row per local day with the day's events, the Moon's phase and quarters.

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/SkyOptions.h"
#include "files/FileFormats.h"
#include "sky/Almanac.h"

namespace quorva {

struct AppSettings;

// The rows as text: times local with each instant's own offset, to the minute in Text and to
// the second in Csv and Json; quarters to the minute. zoneLabel names the zone in Text.
std::string AlmanacRows(const std::vector<sky::AlmanacDay>& days, const sky::ZoneRule& zone, FileFormat format,
                        const std::string& heading);

// Computes and writes the rows for the settings' observer from --from to --to; the exit status.
int RunAlmanac(const SkyRequest& request, const AppSettings& settings, FileFormat format, std::ostream& out,
               std::ostream& err);

}  // namespace quorva
