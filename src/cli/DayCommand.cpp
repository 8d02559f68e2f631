/*
 * Turns one calendar date into a picture file. The request is checked first, then the zone is
 * resolved, the almanac computed for that single date, its sky drawn to a surface in memory, and
 * the surface handed to the backend. Bad options return 2 before anything is computed; the file is
 * touched last, after the overwrite question.
 */
#include "cli/DayCommand.h"

#include <chrono>
#include <ostream>

#include "almanac/AlmanacTable.h"
#include "almanac/DayPicture.h"
#include "app/Backend.h"
#include "cli/ChartCommand.h"
#include "files/SaveFile.h"
#include "settings/AppSettings.h"
#include "settings/MessageText.h"

namespace quorva {

namespace {

// Julian days begin at noon, so the midnight of the Unix epoch falls on a half.
constexpr double kUnixEpochJd = 2440587.5;

// Epoch and elapsed days stay separate terms, since adding them here would round away small
// fractions of a day.
sky::JulianDate Now() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return {kUnixEpochJd, std::chrono::duration<double>(since).count() / 86400};
}

}  // namespace

int RunDay(const DayRequest& request, const SkyRequest& skyRequest, const AppSettings& settings, UserPrompt& prompt,
           std::ostream& err, Backend* backend) {
    if (!request.date) {
        err << "quorva: day needs --date YYYY-MM-DD\n";
        return 2;
    }
    if (!request.output || !HasPictureExtension(*request.output)) {
        err << "quorva: day needs --output FILE (.png, .svg or .pdf)\n";
        return 2;
    }
    if (backend == nullptr) {
        err << "quorva: this build has no picture output\n";
        return 1;
    }
    AlmanacZone zone = ResolveAlmanacZone(skyRequest.zoneName, settings.observer);
    if (!zone.rule) return 2;
    AlmanacRequest almanac;
    almanac.observer = {settings.observer.latitude, settings.observer.longitude, skyRequest.Height()};
    almanac.zone = std::move(zone.rule);
    almanac.zoneLabel = zone.label;
    almanac.first = almanac.last = *request.date;
    const std::vector<sky::AlmanacDay> days =
        sky::ComputeAlmanac(almanac.observer, *almanac.zone, almanac.first, almanac.last);
    // A zone that moves across the date line can skip a whole date, so even a one-date range may
    // give no day. front() below depends on this check.
    if (days.empty()) {
        err << "quorva: " << AlmanacDateText(*request.date) << " is not a day of this zone\n";
        return 1;
    }
    const DaySky daySky = ComputeDaySky(days.front(), almanac);
    const Surface surface = DrawDayPicture(daySky, request.width, request.height, Now());
    SaveState state;
    state.currentFileName = *request.output;
    // Asked only once the drawing exists; a refusal leaves the old file as it was and returns 1.
    if (!ConfirmOverwrite(Owner::DayView, state, prompt)) {
        err << "quorva: " << EscapedForMessage(*request.output) << " not replaced (--yes replaces it)\n";
        return 1;
    }
    if (const std::optional<std::string> failure =
            backend->WritePicture(surface, *request.output, request.width, request.height)) {
        err << "quorva: " << EscapedForMessage(*failure) << '\n';
        return 1;
    }
    return 0;
}

}  // namespace quorva
