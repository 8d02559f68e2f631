// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/PrintLayoutChecks.h"

#include <cmath>

#include "settings/AppSettings.h"
#include "settings/TextNumber.h"
#include "seams/UserPrompt.h"

namespace quorva {

namespace {

float FieldValue(const std::string& text) { return ParseReal(ReadFieldText(text, kPrintFieldLimit)); }

}  // namespace

PrintPairEntry PrintScaleEntryFromSettings(const AppSettings& settings) {
    return {settings.printLayout.xScaleText, settings.printLayout.yScaleText};
}

PrintPairEntry PrintOriginEntryFromSettings(const AppSettings& settings) {
    return {settings.printLayout.xOffsetText, settings.printLayout.yOffsetText};
}

CheckVerdict CheckPrintScaleEntry(const PrintPairEntry& entry, AppSettings& settings, UserPrompt& prompt) {
    const float x = FieldValue(entry.x), y = FieldValue(entry.y);
    if (x > 1.0f || y > 1.0f) {
        const Answer answer =
            prompt.Ask(Owner::PrintScaleDialog, QUORVA_TEXT("Messages", "Scaling factors > 1 will clip printed graph!"),
                       QUORVA_TEXT("Messages", " W A R N I N G !"), Buttons::OkCancel);
        if (answer == Answer::Cancel) return {true, {}};
    }
    // Also a field that is no number, which reads as 0, and one too large to be a number
    // (1e99), which would print the chart at no size at all.
    if (!(x > 0.0f && y > 0.0f) || !std::isfinite(x) || !std::isfinite(y)) {
        prompt.Ask(Owner::PrintScaleDialog, QUORVA_TEXT("Messages", "Negative or zero scaling factors not allowed!"),
                   QUORVA_TEXT("Messages", " error !"), Buttons::Ok);
        return {false, {}};
    }
    PrintLayout& layout = settings.printLayout;
    if (x != layout.xScale || y != layout.yScale) settings.runState.riseSetStale = true;
    layout.xScale = x;
    layout.yScale = y;
    layout.xScaleText = FormatFixed(x, 6, 2);
    layout.yScaleText = FormatFixed(y, 6, 2);
    return {true, {}};
}

CheckVerdict CheckPrintOriginEntry(const PrintPairEntry& entry, AppSettings& settings, UserPrompt& prompt) {
    const float x = FieldValue(entry.x), y = FieldValue(entry.y);
    // An endless offset would print the chart nowhere.
    if (x < 0.0f || y < 0.0f || !std::isfinite(x) || !std::isfinite(y)) {
        prompt.Ask(Owner::PrintOriginDialog, QUORVA_TEXT("Messages", "Negative offsets not allowed!"),
                   QUORVA_TEXT("Messages", " error !"), Buttons::Ok);
        return {false, {}};
    }
    PrintLayout& layout = settings.printLayout;
    if (x != layout.xOffset || y != layout.yOffset) settings.runState.riseSetStale = true;
    layout.xOffset = x;
    layout.yOffset = y;
    layout.xOffsetText = FormatFixed(x, 7, 2);
    layout.yOffsetText = FormatFixed(y, 7, 2);
    return {true, {}};
}

}  // namespace quorva
