#pragma once
// quorva almanac: one row per local day with the day's events, the Moon's phase and quarters.

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/OutputDocument.h"
#include "cli/SkyOptions.h"
#include "files/FileFormats.h"
#include "sky/Almanac.h"

namespace quorva {

struct AppSettings;

// The rows as text: times local with each instant's own offset, to the minute; quarters to the
// minute. heading names the observer and the zone.
std::string AlmanacRows(const std::vector<sky::AlmanacDay>& days, const sky::ZoneRule& zone, const std::string& heading);

// Computes and writes the rows for the settings' observer from --from to --to in the format
// (text, csv, json or ics); the exit status.
int RunAlmanac(const SkyRequest& request, const AppSettings& settings, FileFormat format,
               const OutputContext& context, std::ostream& out, std::ostream& err);

}  // namespace quorva
