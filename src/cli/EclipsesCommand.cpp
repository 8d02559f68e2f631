// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/EclipsesCommand.h"

#include <charconv>
#include <ostream>

#include "cli/CommandTable.h"
#include "eclipses/EclipseListing.h"
#include "eclipses/EclipsePicture.h"
#include "eclipses/EclipseReport.h"
#include "files/SaveFile.h"
#include "graphics/GraphicsServer.h"
#include "seams/Backend.h"
#include "settings/AppSettings.h"
#include "settings/MessageText.h"

namespace quorva {

namespace {

using ephemeris::EclipseEntry;

constexpr int kLongestEclipseSpanDays = 400 * 366;

}  // namespace

bool IsEclipsesValueOption(std::string_view name) { return name == "kind" || name == "picture"; }

std::optional<std::string> ApplyEclipsesOption(std::string_view name, std::string_view value,
                                               EclipsesRequest& request) {
    const auto malformed = [&](const char* expected) {
        return "malformed value '" + EchoedForMessage(value) + "' for --" + std::string(name) + " (expected " +
               expected + ")";
    };
    if (name == "kind") {
        if (value == "all")
            request.bodies = ephemeris::EclipseBodies::All;
        else if (value == "solar")
            request.bodies = ephemeris::EclipseBodies::Solar;
        else if (value == "lunar")
            request.bodies = ephemeris::EclipseBodies::Lunar;
        else
            return malformed("solar, lunar or all");
        return std::nullopt;
    }
    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size() || number < 1)
        return malformed("the number of an eclipse as listed, from 1");
    request.picture = number;
    return std::nullopt;
}

namespace {

int WritePicture(const EclipsesRequest& request, const std::vector<EclipseEntry>& entries, const ZoneRule& zone,
                 const std::string& place, bool night, UserPrompt& prompt, Backend* backend, std::ostream& err) {
    if (!request.output || !FormatOfFileName(*request.output, Offer::EclipsePicture)) {
        err << "quorva: --picture needs --output FILE (" << ExtensionChoice(Offer::EclipsePicture) << ")\n";
        return 2;
    }
    const std::size_t index = static_cast<std::size_t>(*request.picture);
    if (index > entries.size()) {
        err << "quorva: no eclipse " << index << ": " << entries.size() << " listed\n";
        return 2;
    }
    const EclipseEntry& entry = entries[index - 1];
    if (!ephemeris::HasEclipsePicture(entry)) {
        err << "quorva: eclipse " << index << " is not seen from here: it has no picture\n";
        return 2;
    }
    if (backend == nullptr) {
        err << "quorva: this build has no picture output\n";
        return 1;
    }
    DisplayListServer server;
    const std::int16_t window = server.AddWindow(request.width, request.height);
    const std::int16_t surface = ephemeris::DrawEclipsePicture(server, window, entry, zone, place);
    if (surface < 0) {
        err << "quorva: the picture could not be drawn\n";
        return 1;
    }
    SaveState state;
    state.currentFileName = *request.output;
    if (!ConfirmOverwrite(Owner::MainWindow, state, prompt)) {
        err << "quorva: " << EscapedForMessage(*request.output) << " not replaced (--yes replaces it)\n";
        return 1;
    }
    if (const std::optional<std::string> failure =
            backend->WritePicture(InNightScheme(*server.FindSurface(surface), night), state, request.width,
                                  request.height, prompt)) {
        err << "quorva: " << EscapedForMessage(*failure) << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

std::optional<std::string> CheckEclipses(const CommandOptions& options) {
    if (options.output && !options.eclipses.picture && FormatOfFileName(*options.output, Offer::EclipsePicture))
        return EscapedForMessage(*options.output) + " names a picture: --picture N chooses the eclipse drawn";
    return std::nullopt;
}

int RunEclipses(CommandContext& context) {
    const SkyRequest& skyRequest = context.options.sky;
    const EclipsesRequest& request = context.options.eclipses;
    const AppSettings& settings = context.settings;
    std::ostream& err = context.err;
    const ObserverClock& zone = context.clock;
    const CivilDate first = *skyRequest.from;
    const CivilDate last = skyRequest.to.value_or(first);
    const JulianDate start = zone.rule->LocalToUtc(first, 0);
    const JulianDate end = zone.rule->LocalToUtc(NextDate(last), 0);
    if (DaysBetween(start, end) > kLongestEclipseSpanDays) {
        err << "quorva: at most 400 years from --from to --to\n";
        return 2;
    }
    const ephemeris::Observer observer{settings.observer.latitude, settings.observer.longitude, skyRequest.Height()};
    const std::shared_ptr<const ephemeris::Horizon>& horizon = skyRequest.light.horizon;
    const std::vector<EclipseEntry> entries =
        ListedEclipses(start, end, observer, request.bodies, request.visibleOnly, horizon.get());
    if (request.picture) {
        const std::optional<Place>& place = context.options.observer.place;
        return WritePicture(request, entries, *zone.rule,
                            place ? place->name : PlaceText(observer.latitude, observer.longitude),
                            context.options.night, context.prompt, context.backend, err);
    }
    const EclipseListingHeader header{context.Header(), first,
                                      last,             request.bodies,
                                      request.visibleOnly, horizon && !horizon->Level(),
                                      EclipseListingHeading(observer, zone.label, first, last)};
    return context.Deliver(EclipseListing(entries, *zone.rule, context.options.format, header));
}

}  // namespace quorva
