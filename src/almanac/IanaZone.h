#pragma once
// Zones of the system's tz database by their IANA names (Area/City).

#include <memory>
#include <string>

#include "sky/Almanac.h"

namespace quorva {

// The zone of a name; nullptr when the database does not know it.
std::unique_ptr<sky::ZoneRule> FindIanaZone(const std::string& name);

// "+05:30" or "-07:00" for an offset in minutes.
std::string OffsetText(int minutes);

}  // namespace quorva
