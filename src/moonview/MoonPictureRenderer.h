#pragma once
// Drawing the Moon picture into a file's bytes where no window is: the program sets the
// renderer when it can draw (the command line has no painter of its own).

#include <functional>
#include <optional>
#include <string>

#include "moonview/MoonPictureSave.h"
#include "moonview/MoonSamples.h"

namespace quorva {

struct AppSettings;

struct PictureSize {
    int width = 0, height = 0;
};

// The picture of the window on a 1024 × 768 screen: its client area below the menu bar.
constexpr PictureSize kDefaultPictureSize{720, 669};

// Draws the picture of the samples at a size in a type; the bytes, or the error text.
using MoonPictureRenderer = std::function<std::optional<std::string>(
    const AppSettings& settings, const MoonSamples& samples, PictureSize size, FileFormat format, std::string& bytes)>;

void SetMoonPictureRenderer(MoonPictureRenderer renderer);
// The renderer set, or an empty one.
const MoonPictureRenderer& CurrentMoonPictureRenderer();

}  // namespace quorva
