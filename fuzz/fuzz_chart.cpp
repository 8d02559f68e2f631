// SPDX-License-Identifier: GPL-3.0-or-later
// The chart over arbitrary texts, laid out as fuzz/FuzzInput.h says: the print scale dialog's
// two fields, the print origin dialog's two, then table rows of eight 7-character cells, one a
// line; the chart of those rows is drawn and its page fitted with what the dialogs stored.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "chart/ChartModel.h"
#include "printing/PrintLayoutChecks.h"
#include "printing/SurfacePrint.h"
#include "results/ResultsTable.h"
#include "settings/AppSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzz::BitPrompt prompt(data[0]);
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    quorva::AppSettings settings;
    quorva::PrintPairEntry scale{fuzz::NextField(rest), ""};
    scale.y = fuzz::NextField(rest);
    quorva::CheckPrintScaleEntry(scale, settings, prompt);
    quorva::PrintPairEntry origin{fuzz::NextField(rest), ""};
    origin.y = fuzz::NextField(rest);
    quorva::CheckPrintOriginEntry(origin, settings, prompt);

    quorva::ResultsTable table;
    for (std::int16_t line = 1; !rest.empty() && line <= quorva::kTableCapacity; ++line) {
        const std::string row = fuzz::NextField(rest);
        std::array<std::string, 8> cells;
        for (std::size_t k = 0; k < cells.size(); ++k)
            cells[k] = row.size() > 7 * k ? row.substr(7 * k, 7) : std::string();
        table.AppendRow(line, cells);
    }
    quorva::DisplayListServer server;
    const std::int16_t window = server.AddWindow(720, 688);
    quorva::ChartDrawing chart;
    if (quorva::DrawChart(chart, window, table, settings, server, prompt))
        quorva::DrawChart(chart, window, table, settings, server, prompt);
    quorva::FitPrintRect(720, 688, 538, 785, settings.printLayout);
    return 0;
}
