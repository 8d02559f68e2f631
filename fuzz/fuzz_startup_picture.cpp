// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as the start-up picture file: decoded, then every pixel of a picture that
// decodes is looked up.
#include <cstddef>
#include <cstdint>

#include "files/StartupPictureFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const quorva::PictureLoad load = quorva::DecodeStartupPicture(data, size);
    if (!load.bitmap) return 0;
    volatile std::uint32_t sink = 0;
    for (std::int32_t y = 0; y < load.bitmap->height; ++y)
        for (std::int32_t x = 0; x < load.bitmap->width; ++x) sink = sink + load.bitmap->ColourAt(x, y);
    return 0;
}
