#pragma once
// Rise and set search over hourly samples of the local standard day.

#include <array>

namespace quorva {

struct AppSettings;
class UserPrompt;

// Times are local standard clock values (hhmm) on the settings' date; azimuths degrees.
struct RiseSetResult {
    float moonRise = 0, moonSet = 0, sunRise = 0, sunSet = 0;
    float moonRiseAzimuth = 0, moonSetAzimuth = 0, sunRiseAzimuth = 0, sunSetAzimuth = 0;
    bool noMoonRise = false, noMoonSet = false, noSunRise = false, noSunSet = false;
    bool moonAlwaysUp = false, moonNeverUp = false, sunAlwaysUp = false, sunNeverUp = false;
};

struct RootFit {
    float root = 0;     // meaningless when rootCount is 0
    int rootCount = 0;  // 0, 1 or 2
};

// Parabola through three points; of two roots the one in [x1, x3] is preferred (r2 first).
RootFit FitRoot(float x1, float x2, float x3, float y1, float y2, float y3);

// Elevations in degrees at local standard hours 0 to 24, in indices 1 to 25; index 0 is unused.
using HourlySamples = std::array<float, 26>;

// The search on given samples: sets the eight flags afresh, finds and converts each body's
// events (azimuths for the settings' observer and date) and shows the failure boxes.
void SearchRiseSet(const HourlySamples& altm, const HourlySamples& alts, const AppSettings& settings,
                   RiseSetResult& result, UserPrompt& prompt);

// Fills result for the settings' observer and date; sets the run state's eclipse flags.
void MOONRISE(AppSettings& settings, RiseSetResult& result, UserPrompt& prompt);

}  // namespace quorva
