// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/StatusLine.h"

#include <cmath>

#include "clock/IanaZone.h"
#include "clock/ObserverClock.h"
#include "output/TimeTexts.h"
#include "settings/AppSettings.h"
#include "settings/ObserverChecks.h"

namespace quorva {

std::string StatusLineText(const AppSettings& settings, bool zoneOfTheDay) {
    const ObserverPosition& observer = settings.observer;
    const CivilDate date = DateOfSettings(settings);
    std::string text = observer.place ? PlaceLabel(*observer.place) + " · " : std::string();
    text += IsoDate(date) + " · ";
    const bool named = zoneOfTheDay && !observer.zoneName.empty();
    const std::string words = named ? LocalClockWords(observer.zoneName, date) : kLocalStandardTimeWords;
    if (words != kLocalStandardTimeWords) return text + words;
    const std::optional<int> noon = named ? NoonOffsetSeconds(observer.zoneName, date) : std::nullopt;
    const int offset = noon ? *noon
                            : static_cast<int>(std::lround(ComputationTimeZone(observer.timeZone, observer.longitude) * 3600.0));
    return text + words + ", UTC" + UtcOffsetText(offset);
}

}  // namespace quorva
