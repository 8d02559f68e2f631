// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A horizon profile read from its file, for --horizon and the observer dialog's field.

#include <cstddef>
#include <string>
#include <variant>

#include "ephemeris/Horizon.h"

namespace quorva {

// The largest horizon profile read, bytes: a point a tenth of a degree apart is 30 kB.
constexpr std::size_t kLargestHorizonProfile = 1 << 20;

// The horizon profile in a file (ephemeris::ParseHorizonProfile), or why it is refused:
// "hill.csv:4: azimuth not above the line before's (expected lines of azimuth,altitude in degrees)".
std::variant<ephemeris::HorizonProfile, std::string> ReadHorizonProfileFile(const std::string& path);

}  // namespace quorva
