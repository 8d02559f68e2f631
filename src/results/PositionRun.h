// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Run command: fills the results table for the settings' date and hours.

#include <array>
#include <cstdint>
#include <string>

#include "settings/ObserverChecks.h"

namespace quorva {

struct AppSettings;
class ResultsTable;
class UserPrompt;
class SkyModel;
struct BodyPositions;

// The eclipse advisories, shown by a run and by the rise and set report.
extern const char* const kSolarEclipseAdvisory;
extern const char* const kLunarEclipseAdvisory;
extern const char* const kEclipseAdvisoryCaption;
// A Run refused for a stored step of 0 or less.
extern const char* const kNoStepText;
extern const char* const kNoRunCaption;

// Shows the pending advisories (solar first) owned by the main window and clears their flags.
void ShowEclipseAdvisories(AppSettings& settings, UserPrompt& prompt);

// Number of rows a run makes: round-half-even of (stop − start) × 60 / step + 1, at least 3.
std::int16_t RunStepCount(std::int16_t startHour, std::int16_t stopHour, std::int16_t incrementMinutes);

// One data row's instant and values, as the run computes them (for the CLI's full records).
struct RunStep {
    float localClock = 0;  // hhmm, local standard time
    float utClock = 0;     // hhmm, Universal Time as given to ClockToInstant (not reduced mod 2400)
};

// Called after each data row is appended, with its step and positions.
class RunObserver {
public:
    virtual ~RunObserver() = default;
    virtual void OnDataRow(const RunStep& step, const BodyPositions& positions) = 0;
};

// Clears the table (Reset), then appends headings, data rows and the closing row. Returns
// true when the run completed (tableComputed set); false when the table filled up. The
// positions come from model when one is given, else from the built-in engine.
bool RunPositionTable(AppSettings& settings, ResultsTable& table, UserPrompt& prompt,
                      RunObserver* observer = nullptr, const SkyModel* model = nullptr);

}  // namespace quorva
