// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one record of current inputs and run state.

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "places/Places.h"
#include "settings/DesktopSettings.h"

namespace quorva {

struct ObserverPosition {
    std::string longitudeDegreesText = "106";
    std::string longitudeMinutesText = "47";
    std::string longitudeSecondsText = "00";
    std::string longitudeHemisphere = "W";  // "E" or "W"
    std::string latitudeDegreesText = "32";
    std::string latitudeMinutesText = "19";
    std::string latitudeSecondsText = "00";
    std::string latitudeHemisphere = "N";  // "N" or "S"
    std::string timeZoneText = "-7";
    float longitudeDegrees = 0;
    float longitudeMinutes = 0;
    float longitudeSeconds = 0;
    float latitudeDegrees = 0;
    float latitudeMinutes = 0;
    float latitudeSeconds = 0;
    float longitude = -106.78f;  // signed decimal degrees, east positive
    float latitude = 32.32f;     // signed decimal degrees, north positive
    float timeZone = -7.0f;      // hours ahead of UT; −25 asks for the zone from the longitude
    std::string zoneName;        // IANA name of the place chosen by name ("Europe/Zurich"); empty: none
    // The full position of the place chosen by name, signed degrees, for the precise engine; NaN
    // when the degrees and minutes above are all there is.
    double placeLatitude = std::numeric_limits<double>::quiet_NaN();
    double placeLongitude = std::numeric_limits<double>::quiet_NaN();
    std::optional<Place> place;  // the place chosen by name, while the position is its own
};

// The position the precise engine computes with: a named place's full one, else the degrees and
// minutes the built-in engine takes.
inline double PreciseLatitude(const ObserverPosition& p) { return std::isnan(p.placeLatitude) ? p.latitude : p.placeLatitude; }
inline double PreciseLongitude(const ObserverPosition& p) {
    return std::isnan(p.placeLongitude) ? p.longitude : p.placeLongitude;
}

struct TimeOfDaySettings {
    std::string monthText = "06";
    std::string dayText = "21";
    std::string yearText = "1994";
    std::string startHourText = "06";
    std::string stopHourText = "20";
    std::string incrementText = "60";
    std::int16_t month = 6;             // 1-12
    std::int16_t day = 21;
    std::int16_t year = 1994;
    std::int16_t startHour = 6;         // local standard hour
    std::int16_t stopHour = 20;
    std::int16_t incrementMinutes = 60;
};

struct PrintLayout {
    std::string xScaleText = "1.0";
    std::string yScaleText = "1.0";
    std::string xOffsetText = "0";
    std::string yOffsetText = "0";
    float xScale = 1.0f;   // > 0
    float yScale = 1.0f;   // > 0
    float xOffset = 0.0f;  // ≥ 0
    float yOffset = 0.0f;  // ≥ 0
};

struct Calendar {
    // Indexed by month 1-12; index 0 is unused.
    std::array<std::int16_t, 13> monthLengths{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::array<std::string, 13> monthNames{"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
};

struct RunState {
    bool riseSetStale = true;
    bool moonViewComputed = false;
    bool tableComputed = false;
    bool solarEclipsePossible = false;
    bool lunarEclipsePossible = false;
    bool chartWindowOpen = false;
    bool moonViewOpen = false;
};

// 99: the graphics server has not been opened yet; 0: open; other: a failed open's result.
constexpr std::int16_t kGraphicsServerNotOpened = 99;

struct AppSettings {
    ObserverPosition observer;
    TimeOfDaySettings timeOfDay;
    PrintLayout printLayout;
    Calendar calendar;
    RunState runState;
    DesktopSettings desktop;
    std::int16_t graphicsServerStatus = kGraphicsServerNotOpened;
};

}  // namespace quorva
