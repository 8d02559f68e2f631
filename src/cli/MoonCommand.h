// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// quorva moon: the eight Moon samples as text or JSON, or the Moon picture as a file.

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "moonview/MoonPicture.h"
#include "moonview/MoonSamples.h"

namespace quorva {

class Backend;
struct AppSettings;
class UserPrompt;

struct MoonCommandOptions {
    std::optional<std::string> output;
    std::optional<PictureSize> size;
    bool json = false;
};

// The picture is drawn through backend. Exit status: 0 done, 1 not written, 2 refused input.
int RunMoon(const MoonCommandOptions& options, AppSettings& settings, UserPrompt& prompt, std::ostream& out,
            std::ostream& err, Backend* backend);

// The samples as text lines or a JSON array, with the lit side as drawn.
std::string MoonSamplesText(const MoonSamples& samples, bool json);

}  // namespace quorva
