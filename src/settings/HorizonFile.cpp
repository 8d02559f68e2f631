// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/HorizonFile.h"

#include <fstream>

#include "settings/MessageText.h"

namespace quorva {

std::variant<ephemeris::HorizonProfile, std::string> ReadHorizonProfileFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string text(kLargestHorizonProfile + 1, '\0');
    if (in) in.read(text.data(), static_cast<std::streamsize>(kLargestHorizonProfile + 1));
    if (!in && !in.eof()) return EchoedForMessage(path) + ": cannot read the horizon profile";
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kLargestHorizonProfile) return EchoedForMessage(path) + ": a horizon profile of more than 1 MiB";
    std::variant<ephemeris::HorizonProfile, ephemeris::HorizonRefusal> parsed = ephemeris::ParseHorizonProfile(text);
    if (const auto* refusal = std::get_if<ephemeris::HorizonRefusal>(&parsed))
        return EchoedForMessage(path) + ":" + std::to_string(refusal->line) + ": " + refusal->reason +
               " (expected lines of azimuth,altitude in degrees)";
    return std::get<ephemeris::HorizonProfile>(std::move(parsed));
}

}  // namespace quorva
