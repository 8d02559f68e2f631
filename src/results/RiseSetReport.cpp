// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/RiseSetReport.h"

#include <algorithm>

#include "results/RiseSetSearch.h"
#include "results/PositionRun.h"
#include "seams/SkyModel.h"
#include "settings/AppSettings.h"
#include "settings/TextNumber.h"
#include "seams/UserPrompt.h"

namespace quorva {

namespace {

const char* const kNoEventTime = "NONE";
const char* const kNoEventAzimuth = "   ";

struct Explanation {
    bool RiseSetResult::*flag;
    Phrase text;
    Phrase caption;
};

// Shown at every opening, in this order; the flags stay as the search left them.
constexpr Explanation kExplanations[] = {
    {&RiseSetResult::sunNeverUp, QUORVA_TEXT("Messages", "Sun never above the horizon today."),
     QUORVA_TEXT("Messages", "HIGH LATITUDES ?")},
    {&RiseSetResult::sunAlwaysUp, QUORVA_TEXT("Messages", "Sun always above the horizon today."),
     QUORVA_TEXT("Messages", "LAND OF THE MIDNIGHT SUN ?")},
    {&RiseSetResult::moonNeverUp, QUORVA_TEXT("Messages", "Moon never above horizon today"),
     QUORVA_TEXT("Messages", "QUORVA EXPLANATION")},
    {&RiseSetResult::moonAlwaysUp, QUORVA_TEXT("Messages", "Moon always above the horizon today"),
     QUORVA_TEXT("Messages", "HOW INTERESTING!")},
};

void FillEvent(bool missing, float clock, float azimuth, std::string& timeText, std::string& azimuthText) {
    timeText = missing ? kNoEventTime : EventTimeText(clock);
    azimuthText = missing ? kNoEventAzimuth : EventAzimuthText(azimuth);
}

}  // namespace

std::string EventTimeText(float clock) {
    std::string text = FormatFixed(clock, 4, 0);
    const std::size_t padded = std::min<std::size_t>(3, text.size());
    std::replace(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(padded), ' ', '0');
    return text;
}

std::string EventAzimuthText(float azimuth) { return FormatFixed(azimuth, 3, 0); }

RiseSetFields RiseSetFieldTexts(const RiseSetResult& result) {
    RiseSetFields fields;
    FillEvent(result.noMoonRise, result.moonRise, result.moonRiseAzimuth, fields.moonRise, fields.moonRiseAzimuth);
    FillEvent(result.noMoonSet, result.moonSet, result.moonSetAzimuth, fields.moonSet, fields.moonSetAzimuth);
    // A missing sunrise hides the sunset as well.
    const bool noSunSet = result.noSunSet || result.noSunRise;
    FillEvent(result.noSunRise, result.sunRise, result.sunRiseAzimuth, fields.sunRise, fields.sunRiseAzimuth);
    FillEvent(noSunSet, result.sunSet, result.sunSetAzimuth, fields.sunSet, fields.sunSetAzimuth);
    return fields;
}

std::optional<RiseSetFields> PrepareRiseSetReport(AppSettings& settings, RiseSetResult& result,
                                                  UserPrompt& prompt, const SkyModel* model) {
    if (model != nullptr) {
        const TimeOfDaySettings& time = settings.timeOfDay;
        if (const std::optional<std::string> refusal = model->Refusal({time.year, time.month, time.day})) {
            prompt.Ask(Owner::MainWindow, *refusal, kNoRunCaption, Buttons::Ok, Icon::Exclamation);
            return std::nullopt;
        }
    }
    if (settings.runState.riseSetStale) {
        if (model != nullptr) {
            model->RiseSet(settings, result, prompt);
        } else {
            MOONRISE(settings, result, prompt);
        }
        settings.runState.riseSetStale = false;
    }
    if (model != nullptr) {
        model->TellEclipses(settings, prompt);
    } else {
        ShowEclipseAdvisories(settings, prompt);
    }
    for (const Explanation& explanation : kExplanations) {
        if (result.*explanation.flag)
            prompt.Ask(Owner::MainWindow, explanation.text, explanation.caption, Buttons::Ok, Icon::Exclamation);
    }
    const bool moonHasNoEvents = result.moonAlwaysUp || result.moonNeverUp;
    const bool sunHasNoEvents = result.sunAlwaysUp || result.sunNeverUp;
    if (moonHasNoEvents && sunHasNoEvents) return std::nullopt;
    if (result.noSunRise) result.noSunSet = true;
    return RiseSetFieldTexts(result);
}

}  // namespace quorva
