#pragma once
// quorva chart: the chart of the window drawn from the options' run, written as a PNG, SVG or
// PDF file or printed.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "chart/ChartModel.h"
#include "graphics/GraphicsServer.h"

namespace quorva {

struct AppSettings;
class SkyModel;
class UserPrompt;

// What turns a surface into files and print; the desktop build installs one.
class ChartRenderer {
public:
    virtual ~ChartRenderer() = default;
    // The error text when the file could not be written.
    virtual std::optional<std::string> WritePicture(const Surface& surface, const std::string& path, int width,
                                                    int height) = 0;
    // Prints on the default printer; the reason when nothing was printed.
    virtual std::optional<std::string> Print(DisplayListServer& server, std::int16_t surface,
                                             const PrintLayout& layout) = 0;
};

// Held, not owned; nullptr when there is none.
void SetChartRenderer(ChartRenderer* renderer);
// The one set, for every command that writes a picture; nullptr when there is none.
ChartRenderer* InstalledChartRenderer();
// The path ends in .png, .svg or .pdf (case ignored).
bool HasPictureExtension(std::string_view path);

// The window's size on a 1024 × 768 screen.
constexpr int kChartDefaultWidth = 720, kChartDefaultHeight = 688;
constexpr int kMaxSizeOptionSide = 10000;  // pixels, for --size

struct ChartRequest {
    std::optional<std::string> output;  // .png, .svg or .pdf
    int width = kChartDefaultWidth, height = kChartDefaultHeight;
    bool print = false;
};

// "720x688": both at least 1 and at most kMaxSizeOptionSide.
std::optional<std::pair<int, int>> ParseChartSize(std::string_view text);

// Runs the table for settings (with model, or the built-in engine when nullptr) and draws its
// chart; the exit status (0 done, 1 not written or not printed, 2 a refused request).
int RunChartCommand(const ChartRequest& request, AppSettings& settings, UserPrompt& prompt, std::ostream& err,
                    const SkyModel* model = nullptr);

}  // namespace quorva
