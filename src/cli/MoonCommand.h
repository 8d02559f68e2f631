#pragma once
// quorva moon: the eight Moon samples as text or JSON, or the Moon picture as a file.

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "moonview/MoonPictureSave.h"
#include "moonview/MoonSamples.h"

namespace quorva {

struct AppSettings;
class UserPrompt;

struct PictureSize {
    int width = 0, height = 0;
};

// The picture of the window on a 1024 × 768 screen: its client area below the menu bar.
constexpr PictureSize kDefaultPictureSize{720, 664};

// "720x688": both from 1 to 8192 pixels.
std::optional<PictureSize> ParsePictureSize(std::string_view text);

// Draws the picture of the samples at a size in a format; the bytes, or the error text.
using MoonPictureRenderer = std::function<std::optional<std::string>(
    const AppSettings& settings, const MoonSamples& samples, PictureSize size, PictureType type, std::string& bytes)>;

// Set by the program when it can draw; without one --output is refused.
void SetMoonPictureRenderer(MoonPictureRenderer renderer);

struct MoonCommandOptions {
    std::optional<std::string> output;
    std::optional<std::string> size;
    bool json = false;
};

// Exit status: 0 done, 1 not written, 2 refused input.
int RunMoon(const MoonCommandOptions& options, AppSettings& settings, UserPrompt& prompt, std::ostream& out,
            std::ostream& err);

// The samples as text lines or a JSON array, with the lit side as drawn.
std::string MoonSamplesText(const MoonSamples& samples, bool json);

}  // namespace quorva
