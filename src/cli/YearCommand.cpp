// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/YearCommand.h"

#include <ostream>

#include "almanac/AlmanacOutput.h"
#include "almanac/YearPicture.h"
#include "almanac/YearTable.h"
#include "cli/CommandTable.h"
#include "clock/Now.h"
#include "files/SaveFile.h"
#include "seams/Backend.h"
#include "settings/AppSettings.h"
#include "settings/MessageText.h"

namespace quorva {

namespace {

int WriteYearPicture(CommandContext& context, const YearSky& sky) {
    Backend* backend = context.backend;
    if (backend == nullptr) {
        context.err << "quorva: this build has no picture output\n";
        return 1;
    }
    const std::string& path = *context.options.output;
    const int width = context.options.size ? context.options.size->width : kYearPictureWidth;
    const int height = context.options.size ? context.options.size->height : kYearPictureHeight;
    SaveState state;
    state.currentFileName = path;
    if (!ConfirmOverwrite(Owner::MainWindow, state, context.prompt)) {
        context.err << "quorva: " << EscapedForMessage(path) << " not replaced (--yes replaces it)\n";
        return 1;
    }
    const Surface surface = DrawYearPicture(sky, width, height);
    if (const std::optional<std::string> failure = backend->WritePicture(surface, state, width, height, context.prompt)) {
        context.err << "quorva: " << EscapedForMessage(*failure) << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

int RunYear(CommandContext& context) {
    const ObserverClock& zone = context.clock;
    const YearRequest& request = context.options.years;
    const int year = request.year.value_or(TodayIn(*zone.rule).year);
    const ObserverPosition& position = context.settings.observer;
    const ephemeris::Observer observer{position.latitude, position.longitude, context.options.sky.Height()};
    const ephemeris::LightRequest& light = context.options.sky.light;
    const bool picture = context.options.output && FormatOfFileName(*context.options.output, Offer::SkyPicture);
    const std::vector<ephemeris::AlmanacDay> days = ephemeris::ComputeAlmanac(
        observer, *zone.rule, {year, 1, 1}, {year, 12, 31}, picture ? YearLightRequest(light) : light);
    if (picture)
        return WriteYearPicture(context, ComputeYearSky(days, *zone.rule, light, observer, YearPictureTitle(year, observer, zone.label, context.options.observer.place)));
    const std::string heading = "Year " + std::to_string(year) + ": " + AlmanacHeading(observer, zone.label) +
                                ", daylight saving included";
    return context.Deliver(YearTableRows(days, *zone.rule, request.event.value_or(YearEvent::Sun),
                                         context.options.format, heading, context.Header()));
}

}  // namespace quorva
