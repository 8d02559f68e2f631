// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/SkyPictureCommand.h"

#include "cli/CommandTable.h"

#include <ostream>

#include "almanac/AlmanacTable.h"
#include "almanac/DayPicture.h"
#include "almanac/MoonCalendar.h"
#include "clock/Now.h"
#include "seams/Backend.h"
#include "files/FileFormats.h"
#include "files/SaveFile.h"
#include "graphics/GraphicsServer.h"
#include "settings/AppSettings.h"
#include "settings/ObserverChecks.h"
#include "settings/MessageText.h"

namespace quorva {

namespace {

// The request's observer and zone for the settings, or the exit status when refused.
std::optional<AlmanacRequest> RequestFor(const SkyRequest& skyRequest, const AppSettings& settings,
                                         const CivilDate& date) {
    ObserverClock zone = ObserverClockOf(settings.observer, skyRequest.zoneName);
    if (!zone.rule) return std::nullopt;
    AlmanacRequest request;
    request.observer = {settings.observer.latitude, settings.observer.longitude, skyRequest.Height()};
    request.zone = std::move(zone.rule);
    request.zoneLabel = zone.label;
    request.first = request.last = date;
    return request;
}

int WritePicture(const Surface& surface, const SkyPictureRequest& request, int width, int height, Owner owner,
                 bool night, UserPrompt& prompt, std::ostream& err, Backend& backend) {
    SaveState state;
    state.currentFileName = *request.output;
    if (!ConfirmOverwrite(owner, state, prompt)) {
        err << "quorva: " << EscapedForMessage(*request.output) << " not replaced (--yes replaces it)\n";
        return 1;
    }
    if (const std::optional<std::string> failure =
            backend.WritePicture(InNightScheme(surface, night), state, width, height, prompt)) {
        err << "quorva: " << EscapedForMessage(*failure) << '\n';
        return 1;
    }
    return 0;
}

// The refusal shared by both commands, or nullopt when the request can go on.
std::optional<int> Refusal(const SkyPictureRequest& request, const char* command, const char* dateOption,
                           std::ostream& err, Backend* backend) {
    if (!request.date) {
        err << "quorva: " << command << " needs " << dateOption << '\n';
        return 2;
    }
    // A name with more than the extension ("day.png", not ".png").
    const bool named = request.output && FormatOfFileName(*request.output, Offer::SkyPicture) &&
                       request.output->size() > FileExtension(*request.output).size();
    if (!named) {
        err << "quorva: " << command << " needs --output FILE (" << ExtensionChoice(Offer::SkyPicture) << ")\n";
        return 2;
    }
    if (backend == nullptr) {
        err << "quorva: this build has no picture output\n";
        return 1;
    }
    return std::nullopt;
}

}  // namespace

int RunDay(CommandContext& context) {
    const SkyPictureRequest& request = context.options.picture;
    std::ostream& err = context.err;
    Backend* backend = context.backend;
    if (const std::optional<int> refused = Refusal(request, "day", "--date YYYY-MM-DD", err, backend)) return *refused;
    const std::optional<AlmanacRequest> almanac = RequestFor(context.options.sky, context.settings, *request.date);
    if (!almanac) return 2;
    const std::vector<ephemeris::AlmanacDay> days =
        ephemeris::ComputeAlmanac(almanac->observer, *almanac->zone, almanac->first, almanac->last);
    if (days.empty()) {
        err << "quorva: " << AlmanacDateText(*request.date) << " is not a day of this zone\n";
        return 1;
    }
    const int width = request.width.value_or(kDayPictureWidth), height = request.height.value_or(kDayPictureHeight);
    // At night the dark palette, which the night scheme shows by brightness.
    const bool night = context.options.night;
    const Surface surface =
        DrawDayPicture(ComputeDaySky(days.front(), *almanac, context.options.sky.light.horizon.get()), width, height,
                       Now(), night ? DayPalette::Dark : DayPalette::Screen);
    return WritePicture(surface, request, width, height, Owner::DayView, night, context.prompt, err, *backend);
}

int RunMoonCalendar(CommandContext& context) {
    const SkyPictureRequest& request = context.options.picture;
    if (const std::optional<int> refused =
            Refusal(request, "moon-calendar", "--month YYYY-MM", context.err, context.backend))
        return *refused;
    const std::optional<AlmanacRequest> almanac = RequestFor(context.options.sky, context.settings, *request.date);
    if (!almanac) return 2;
    const int width = request.width.value_or(kMoonCalendarWidth), height = request.height.value_or(kMoonCalendarHeight);
    const MoonCalendar calendar =
        ComputeMoonCalendar(*almanac, request.date->year, request.date->month, LocaleFirstWeekday());
    return WritePicture(DrawMoonCalendar(calendar, width, height, EnglishWording(), context.options.night), request,
                        width, height, Owner::MoonCalendar, context.options.night, context.prompt, context.err,
                        *context.backend);
}

}  // namespace quorva
