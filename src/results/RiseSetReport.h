// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rise and set report: bring the result up to date, explain, and give the field texts.

#include <optional>
#include <string>

namespace quorva {

struct AppSettings;
struct RiseSetResult;
class UserPrompt;
class SkyModel;

// Control ids of the report dialog.
constexpr int kMoonRiseTimeId = 611, kMoonRiseAzimuthId = 612;
constexpr int kMoonSetTimeId = 613, kMoonSetAzimuthId = 614;
constexpr int kSunRiseTimeId = 615, kSunRiseAzimuthId = 616;
constexpr int kSunSetTimeId = 617, kSunSetAzimuthId = 618;

// The texts of the eight fields, named after RiseSetResult.
struct RiseSetFields {
    std::string moonRise, moonRiseAzimuth, moonSet, moonSetAzimuth;
    std::string sunRise, sunRiseAzimuth, sunSet, sunSetAzimuth;
};

// "0545" style: width 4, blanks among the first three replaced by 0.
std::string EventTimeText(float clock);
// Width 3, no decimals.
std::string EventAzimuthText(float azimuth);

// Recomputes when stale, shows the advisories and explanations (owned by the main window).
// nullopt: neither body has an event to show and the dialog ends at once. The search is the
// model's when one is given, else the built-in one.
std::optional<RiseSetFields> PrepareRiseSetReport(AppSettings& settings, RiseSetResult& result,
                                                  UserPrompt& prompt, const SkyModel* model = nullptr);

// The field texts of a result (no boxes).
RiseSetFields RiseSetFieldTexts(const RiseSetResult& result);

}  // namespace quorva
