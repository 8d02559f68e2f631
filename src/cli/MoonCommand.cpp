// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/MoonCommand.h"

#include <cmath>
#include <limits>

#include "seams/Backend.h"
#include "cli/CommandLine.h"
#include "cli/CommandTable.h"
#include "moonview/MoonDocument.h"
#include "output/JsonText.h"
#include "files/SaveFile.h"
#include "graphics/GraphicsServer.h"
#include "moonview/MoonGeometry.h"
#include "moonview/MoonPictureSave.h"
#include "seams/SkyModel.h"
#include "settings/MessageText.h"
#include "settings/TextNumber.h"

namespace quorva {

namespace {

// Where the lit part lies as drawn, or NaN for a Moon below the horizon or an unfilled disc.
float LitSide(const MoonSample& sample) {
    if (!DiscIsDrawn(sample.phaseAngle) || !DiscHasFill(sample.phaseAngle))
        return std::numeric_limits<float>::quiet_NaN();
    return ChooseDiscDrawing(sample.phaseAngle, sample.tiltAngle, sample.sunDirection).litSideDirection;
}

}  // namespace

std::string MoonSamplesText(const MoonSamples& samples, std::string_view model) {
    const bool named = model != MoonModelName(nullptr);
    std::string text = named ? "model: " + std::string(model) + "\n" : std::string();
    text += "clock  tiltAngle  phaseAngle  skyColour  litSide\n";
    for (const MoonSample& s : samples) {
        const float lit = LitSide(s);
        text += TimeLabel(s.clock) + " " + FormatFixed(s.tiltAngle, 10, 2) + " " + FormatFixed(s.phaseAngle, 11, 2) +
                " " + FormatInt(s.skyColour, 10) + " " +
                (std::isnan(lit) ? std::string("        -") : FormatFixed(lit, 8, 1)) + "\n";
    }
    return text;
}

int RunMoon(CommandContext& context) {
    const CommandOptions& options = context.options;
    AppSettings& settings = context.settings;
    UserPrompt& prompt = context.prompt;
    std::ostream& err = context.err;
    Backend* backend = context.backend;
    const SkyModel* model = context.model;
    MoonSamples samples;
    ComputeMoonSamples(settings, samples, model);
    // The samples go to standard output, or with --format json to --output as well; a file
    // without --format json is the picture.
    if (!options.output || options.format == FileFormat::Json)
        return context.Deliver(options.format == FileFormat::Json
                                   ? JsonText(MoonDocument(context.Header(), settings, samples))
                                   : MoonSamplesText(samples, MoonModelName(model)));
    const std::optional<FileFormat> format = FormatOfFileName(*options.output, Offer::MoonPicture);
    if (!format) {
        err << "quorva: " << kUnavailableTypeText << " (use " << ExtensionChoice(Offer::MoonPicture) << ")\n";
        return 2;
    }
    if (backend == nullptr) {
        err << "quorva: this build cannot draw the picture\n";
        return 1;
    }
    SaveState state;
    state.currentFileName = *options.output;
    if (!ConfirmOverwrite(Owner::MoonView, state, prompt)) {
        err << "quorva: " << EscapedForMessage(*options.output) << " not replaced (--yes replaces it)\n";
        return 1;
    }
    const PictureSize size = options.size.value_or(kDefaultPictureSize);
    std::string bytes;
    DisplayListServer server;
    const Surface& surface =
        DrawMoonPictureSurface(server, settings, samples, size, model ? model->Title() : std::string_view());
    std::optional<std::string> failure =
        backend->EncodePicture(InNightScheme(surface, options.night), *format, size.width, size.height, bytes);
    if (!failure) failure = WriteConfirmedFile(Owner::MoonView, state, bytes, prompt);
    if (failure) {
        err << "quorva: " << *failure << '\n';
        return 1;
    }
    return 0;
}

}  // namespace quorva
