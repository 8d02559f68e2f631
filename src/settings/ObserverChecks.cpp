// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ObserverChecks.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "builtin/Real.h"
#include "clock/IanaZone.h"
#include "clock/Now.h"
#include "settings/AppSettings.h"
#include "settings/TextNumber.h"
#include "seams/UserPrompt.h"

namespace quorva {

namespace {

constexpr std::string_view kMinuteRangeCaption = QUORVA_TEXT("Messages", "Minute Range Error !");
constexpr std::string_view kDesignatorCaption = QUORVA_TEXT("Messages", "Error !");

// A number field as read, and its text rewritten from the number.
struct NumberField {
    float value = 0;
    std::string text;
};

NumberField ReadNumberField(std::string_view fieldText, std::size_t limit, int width) {
    const float value = ParseReal(ReadFieldText(fieldText, limit));
    return {value, FormatFixed(value, width, 0)};
}

// The zone keeps its fraction. A fraction whose text would not fit the field ("-.125" gives
// "-0.125") keeps the entry as read, which reads back as the same value.
NumberField ReadTimeZoneField(std::string_view fieldText) {
    const std::string read = ReadFieldText(fieldText, kTimeZoneLimit);
    const float value = ParseReal(read);
    std::string text = FormatTimeZone(value);
    if (text.size() > kTimeZoneLimit && std::isfinite(value) && value != std::trunc(value)) text = read;
    return {value, std::move(text)};
}

void Complain(UserPrompt& prompt, std::string_view text, std::string_view caption) {
    prompt.Ask(Owner::ObserverDialog, text, caption, Buttons::Ok);
}

bool CheckMinutes(float minutes, UserPrompt& prompt) {
    if (minutes < 0) {
        Complain(prompt, QUORVA_TEXT("Messages", "Negative Minute(s) value(s) are not valid!"), kMinuteRangeCaption);
        return false;
    }
    // Exactly 60 passes.
    if (minutes > 60) {
        Complain(prompt, QUORVA_TEXT("Messages", "Minute(s) value(s) > 60.0 not acceptable!"), kMinuteRangeCaption);
        return false;
    }
    return true;
}

// degrees + minutes / 60 in wide precision, negated when asked, stored as a float.
float SignedDegrees(float degrees, float minutes, bool negative) {
    const Wide magnitude = static_cast<Wide>(degrees) + static_cast<Wide>(minutes) / 60;
    return static_cast<float>(negative ? -magnitude : magnitude);
}

// The member behind a control id, of a mutable or a const entry.
template <typename Entry>
auto FieldOf(Entry& entry, int controlId) -> decltype(&entry.timeZone) {
    switch (controlId) {
        case kLatitudeDegreesId: return &entry.latitudeDegrees;
        case kLatitudeMinutesId: return &entry.latitudeMinutes;
        case kLatitudeHemisphereId: return &entry.latitudeHemisphere;
        case kLongitudeDegreesId: return &entry.longitudeDegrees;
        case kLongitudeMinutesId: return &entry.longitudeMinutes;
        case kLongitudeHemisphereId: return &entry.longitudeHemisphere;
        case kTimeZoneId: return &entry.timeZone;
        default: return nullptr;
    }
}

}  // namespace

bool IsAcceptedLongitudeDegrees(float degrees) { return degrees >= 0 && degrees <= 180; }
bool IsAcceptedLatitudeDegrees(float degrees) { return degrees >= 0 && degrees <= 90; }
bool IsAcceptedMinutes(float minutes) { return minutes >= 0 && minutes <= 60; }
bool IsAcceptedTimeZone(float zone) { return (zone >= -11 && zone <= 12) || IsDerivedZoneMarker(zone); }

ObserverClock ObserverClockOf(const ObserverPosition& observer, const std::optional<std::string>& zoneName) {
    return ObserverClockOf(observer.timeZone, observer.longitude, zoneName);
}

CivilDate DateOfSettings(const AppSettings& settings) {
    const TimeOfDaySettings& time = settings.timeOfDay;
    return {time.year, time.month, time.day};
}

CivilDate TodayOnTheObserversClock(const ObserverPosition& observer) {
    const ObserverClock clock =
        ObserverClockOf(observer, observer.zoneName.empty() ? std::nullopt : std::optional<std::string>(observer.zoneName));
    return TodayIn(*clock.rule);
}

void SetDateToToday(AppSettings& settings) {
    const CivilDate today = TodayOnTheObserversClock(settings.observer);
    TimeOfDaySettings& time = settings.timeOfDay;
    time.year = static_cast<std::int16_t>(today.year);
    time.month = static_cast<std::int16_t>(today.month);
    time.day = static_cast<std::int16_t>(today.day);
    // As the time-of-day checks write them back.
    time.yearText = FormatInt(today.year, 4);
    time.monthText = FormatInt(today.month, 2);
    time.dayText = FormatInt(today.day, 2);
    settings.runState.riseSetStale = true;
}

std::optional<int> KeepZoneOfTheDay(AppSettings& settings, const std::string& zoneName) {
    const std::optional<int> offset = NoonOffsetSeconds(zoneName, DateOfSettings(settings));
    if (offset) settings.observer.timeZone = static_cast<float>(*offset) / 3600;
    return offset;
}

bool AddsUpPast(float degrees, float minutes, float limit) {
    return std::fabs(SignedDegrees(degrees, minutes, false)) > limit;
}

float AcceptedEstimateTimeZone(float longitude) {
    // The check's own estimate at -180 is -12, so -11 is within its one hour.
    return std::max(DerivedTimeZone(longitude), -11.0f);
}

bool IsAcceptedLongitudeLetter(std::string_view text) {
    const std::string letter = AsciiUpperCase(ReadFieldText(text, kLongitudeHemisphereLimit));
    return letter == "E" || letter == "W";
}

bool IsAcceptedLatitudeLetter(std::string_view text) {
    const std::string letter = AsciiUpperCase(ReadFieldText(text, kLatitudeHemisphereLimit));
    return letter == "N" || letter == "S";
}

std::string* EntryField(ObserverEntry& entry, int controlId) { return FieldOf(entry, controlId); }
const std::string* EntryField(const ObserverEntry& entry, int controlId) { return FieldOf(entry, controlId); }

ObserverEntry ObserverEntryFromSettings(const AppSettings& settings) {
    const ObserverPosition& observer = settings.observer;
    ObserverEntry entry;
    entry.latitudeDegrees = observer.latitudeDegreesText;
    entry.latitudeMinutes = observer.latitudeMinutesText;
    entry.latitudeHemisphere = observer.latitudeHemisphere;
    entry.longitudeDegrees = observer.longitudeDegreesText;
    entry.longitudeMinutes = observer.longitudeMinutesText;
    entry.longitudeHemisphere = observer.longitudeHemisphere;
    entry.timeZone = observer.timeZoneText;
    return entry;
}

CheckVerdict CheckObserverEntry(const ObserverEntry& entry, AppSettings& settings, UserPrompt& prompt) {
    ObserverPosition& observer = settings.observer;
    bool changed = false;

    const NumberField longitudeDegrees = ReadNumberField(entry.longitudeDegrees, kLongitudeDegreesLimit, 3);
    changed = changed || longitudeDegrees.value != observer.longitudeDegrees;
    const std::string longitudeLetter =
        AsciiUpperCase(ReadFieldText(entry.longitudeHemisphere, kLongitudeHemisphereLimit));
    changed = changed || longitudeLetter != observer.longitudeHemisphere;
    const NumberField longitudeMinutes = ReadNumberField(entry.longitudeMinutes, kLongitudeMinutesLimit, 2);
    changed = changed || longitudeMinutes.value != observer.longitudeMinutes;
    // Only "E" is east here: an invalid letter, refused below, counts as west.
    const float longitude = SignedDegrees(longitudeDegrees.value, longitudeMinutes.value, longitudeLetter != "E");

    const NumberField timeZone = ReadTimeZoneField(entry.timeZone);
    changed = changed || timeZone.value != observer.timeZone;

    const NumberField latitudeDegrees = ReadNumberField(entry.latitudeDegrees, kLatitudeDegreesLimit, 2);
    changed = changed || latitudeDegrees.value != observer.latitudeDegrees;
    const std::string latitudeLetter =
        AsciiUpperCase(ReadFieldText(entry.latitudeHemisphere, kLatitudeHemisphereLimit));
    changed = changed || latitudeLetter != observer.latitudeHemisphere;
    const NumberField latitudeMinutes = ReadNumberField(entry.latitudeMinutes, kLatitudeMinutesLimit, 2);
    changed = changed || latitudeMinutes.value != observer.latitudeMinutes;
    const float latitude = SignedDegrees(latitudeDegrees.value, latitudeMinutes.value, latitudeLetter == "S");

    // Every check runs, so one OK can show several boxes.
    CheckVerdict verdict;
    bool passed = true;

    // Degrees and minutes each in range can still add up past the pole or the date line
    // (90° 60'); minutes out of range have a box of their own.
    const auto pastLimit = [](const NumberField& degrees, const NumberField& minutes, float limit) {
        return IsAcceptedMinutes(minutes.value) && AddsUpPast(degrees.value, minutes.value, limit);
    };
    if (!IsAcceptedLongitudeDegrees(longitudeDegrees.value) || pastLimit(longitudeDegrees, longitudeMinutes, 180)) {
        Complain(prompt, "Longitude must be between 0 and 180!", " Longitude Error ");
        verdict.rewrites.push_back({kLongitudeDegreesId, longitudeDegrees.text});
        passed = false;
    }
    passed = CheckMinutes(longitudeMinutes.value, prompt) && passed;
    if (!IsAcceptedLongitudeLetter(longitudeLetter)) {
        Complain(prompt, "Longitude E(ast) or W(est) designator error!", kDesignatorCaption);
        passed = false;
    }
    if (!IsAcceptedLatitudeDegrees(latitudeDegrees.value) || pastLimit(latitudeDegrees, latitudeMinutes, 90)) {
        Complain(prompt, "Latitude must be between 0 and 90!", " Latitude Error ");
        passed = false;
    }
    passed = CheckMinutes(latitudeMinutes.value, prompt) && passed;
    if (!IsAcceptedLatitudeLetter(latitudeLetter)) {
        Complain(prompt, "Latitude N(orth) or S(outh) designator error!", kDesignatorCaption);
        passed = false;
    }
    // −25 is the marker for a zone derived from the longitude.
    if (!IsAcceptedTimeZone(timeZone.value)) {
        Complain(prompt, "Time zone should be in range -11 to +12!", " TIme Zone Error !");
        verdict.rewrites.push_back({kTimeZoneId, timeZone.text});
        passed = false;
    }

    // East of Greenwich the truncated estimate is raised by one, west of it left as it is.
    std::int16_t estimate = TruncToInt16(static_cast<Wide>(longitude) / 15);
    if (longitude > 0 && estimate < 32767) ++estimate;
    const Wide zone = timeZone.value;
    if (!(estimate - 1 <= zone && zone <= estimate + 1)) {
        const std::string question = "Time zone value " + timeZone.text + " is probably incorrect!\n" +
                                     "Most likely correct value is " + FormatInt(estimate, 3) + ".\n" +
                                     "Accept entered value anyway  ?";
        const Answer answer =
            prompt.Ask(Owner::ObserverDialog, question, QUORVA_TEXT("Messages", "** WARNING ! **"), Buttons::YesNo);
        passed = answer == Answer::Yes && passed;
        verdict.rewrites.push_back({kTimeZoneId, timeZone.text});
    }

    verdict.accepted = passed;
    if (passed && changed) {
        observer.longitudeDegreesText = longitudeDegrees.text;
        observer.longitudeMinutesText = longitudeMinutes.text;
        observer.latitudeDegreesText = latitudeDegrees.text;
        observer.latitudeMinutesText = latitudeMinutes.text;
        observer.longitudeHemisphere = longitudeLetter;
        observer.latitudeHemisphere = latitudeLetter;
        observer.timeZoneText = timeZone.text;
        observer.longitudeDegrees = longitudeDegrees.value;
        observer.longitudeMinutes = longitudeMinutes.value;
        observer.latitudeDegrees = latitudeDegrees.value;
        observer.latitudeMinutes = latitudeMinutes.value;
        observer.longitude = longitude;
        observer.latitude = latitude;
        observer.timeZone = timeZone.value;
        // A position typed in is no longer the named place's.
        observer.zoneName.clear();
        observer.place.reset();
        observer.placeLatitude = observer.placeLongitude = std::numeric_limits<double>::quiet_NaN();
        settings.runState.riseSetStale = true;
        settings.runState.moonViewComputed = false;
    }
    return verdict;
}

}  // namespace quorva
