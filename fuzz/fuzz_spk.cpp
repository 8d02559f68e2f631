// SPDX-License-Identifier: GPL-3.0-or-later
// An SPK ephemeris file as arbitrary bytes: either refused with its fault, or opened with a span
// in which the Sun, the Earth and the Moon are asked for at nine instants (and just outside it);
// every position given is finite. The sanitizers catch any read past the bytes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "FuzzCheck.h"
#include "ephemeris/SpkFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quorva::ephemeris;
    const SpkFile::Opened opened = SpkFile::FromBytes("fuzz.bsp", std::vector<unsigned char>(data, data + size));
    const std::string input(reinterpret_cast<const char*>(data), size < 64 ? size : 64);
    if (const std::string* refusal = std::get_if<std::string>(&opened)) {
        fuzz::Require(refusal->rfind("fuzz.bsp: ", 0) == 0 && refusal->size() > 10, "refusal '" + *refusal + "'", input);
        return 0;
    }
    const std::shared_ptr<const SpkFile>& file = std::get<std::shared_ptr<const SpkFile>>(opened);
    const double first = file->FirstSeconds(), last = file->LastSeconds();
    fuzz::Require(std::isfinite(first) && std::isfinite(last) && first <= last, "span", input);
    for (int k = -1; k <= 9; ++k) {
        const double t = first + (last - first) * k / 8.0 + (k < 0 ? -1.0 : 0.0) + (k > 8 ? 1.0 : 0.0);
        for (int body : {kSunBody, kEarthBody, kMoonBody, kEarthMoonBarycentre}) {
            const std::optional<SpkState> state = file->Barycentric(body, t);
            if (!state) continue;
            for (std::size_t c = 0; c < 3; ++c)
                fuzz::Require(std::isfinite(state->position[c]) && std::isfinite(state->velocity[c]),
                              "a position not finite for body " + std::to_string(body), input);
        }
    }
    return 0;
}
