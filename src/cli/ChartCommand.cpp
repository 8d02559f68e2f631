// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ChartCommand.h"

#include "cli/CommandTable.h"

#include <charconv>

#include "seams/Backend.h"
#include "chart/ChartModel.h"
#include "files/FileFormats.h"
#include "files/SaveFile.h"
#include "graphics/GraphicsServer.h"
#include "results/PositionRun.h"
#include "results/ResultsTable.h"
#include "settings/AppSettings.h"
#include "settings/MessageText.h"
#include "settings/ObserverChecks.h"
#include "settings/TextNumber.h"

namespace quorva {

namespace {

// A name with more than the extension ("chart.png", not ".png").
bool HasPictureExtension(std::string_view path) {
    for (const FileFormat format : FormatsOffered(Offer::ChartPicture)) {
        const std::string_view extension = InfoOf(format).extension;
        if (path.size() > extension.size() && EndsWithIgnoringAsciiCase(path, extension)) return true;
    }
    return false;
}

}  // namespace

std::optional<std::pair<int, int>> ParseChartSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const auto number = [](std::string_view digits) -> std::optional<int> {
        int value = 0;
        if (digits.empty() || digits.size() > 5) return std::nullopt;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (error != std::errc{} || end != digits.data() + digits.size() || value < 1 || value > kMaxSizeOptionSide)
            return std::nullopt;
        return value;
    };
    const std::optional<int> width = number(text.substr(0, cross)), height = number(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return std::pair{*width, *height};
}

int RunChart(CommandContext& context) {
    const ChartRequest& request = context.options.chart;
    AppSettings& settings = context.settings;
    UserPrompt& prompt = context.prompt;
    std::ostream& err = context.err;
    Backend* backend = context.backend;
    if (!request.output && !request.print) {
        err << "quorva: chart needs --output FILE (" << ExtensionChoice(Offer::ChartPicture) << ") or --print\n";
        return 2;
    }
    if (request.output && !HasPictureExtension(*request.output)) {
        err << "quorva: " << EscapedForMessage(*request.output) << ": the chart is written as "
            << ExtensionChoice(Offer::ChartPicture) << '\n';
        return 2;
    }
    if (backend == nullptr) {
        err << "quorva: this build has no picture output or printing for the chart\n";
        return 1;
    }

    ResultsTable table;
    RunPositionTable(settings, table, prompt, nullptr, context.model);
    // --tz and --place keep the offset of the date, daylight saving included.
    if (const std::optional<std::string>& zoneName = context.options.sky.zoneName)
        table.clockWords = LocalClockWords(*zoneName, DateOfSettings(settings));
    DisplayListServer server;
    const std::int16_t window = server.AddWindow(request.width, request.height);
    ChartDrawing chart;
    if (!DrawChart(chart, window, table, settings, server, prompt)) return 1;
    const Surface& surface = *server.FindSurface(chart.surfaceHandle);

    if (request.output) {
        SaveState state;
        state.currentFileName = *request.output;
        if (!ConfirmOverwrite(Owner::ChartWindow, state, prompt)) {
            err << "quorva: " << EscapedForMessage(*request.output) << " not replaced (--yes replaces it)\n";
            return 1;
        }
        if (const std::optional<std::string> failure =
                backend->WritePicture(context.options.night ? InNightScheme(WithTwinColours(surface), true)
                                                            : surface,
                                      state, request.width, request.height, prompt)) {
            err << "quorva: " << EscapedForMessage(*failure) << '\n';
            return 1;
        }
    }
    if (request.print) {
        if (const std::optional<std::string> failure = backend->PrintSurface(
                server, chart.surfaceHandle, settings.printLayout, Owner::ChartWindow, "Quorva Graphs")) {
            err << "quorva: " << EscapedForMessage(*failure) << " The chart was not printed (--output FILE"
                << InfoOf(FileFormat::Pdf).extension << " writes it).\n";
            return 1;
        }
    }
    return 0;
}

}  // namespace quorva
