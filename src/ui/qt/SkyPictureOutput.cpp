// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/SkyPictureOutput.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

#include "files/FileFormats.h"
#include "files/SaveFile.h"
#include "graphics/qt/SurfaceOutput.h"
#include "graphics/qt/SurfacePainter.h"
#include "printing/qt/PrintOrPdf.h"

namespace quorva {

void SaveSkyPicture(UserPrompt& prompt, Owner owner, const std::string& caption, const std::string& suggestedName,
                    const Surface& surface, QSize size) {
    SaveFileRequest request;
    request.caption = caption;
    request.filters = FormatFilters(Offer::SkyPicture);
    request.suggestedName = suggestedName;
    const std::optional<std::string> path = prompt.ChooseSaveFile(owner, request);
    if (!path || path->empty()) return;
    const std::optional<FileFormat> format = FormatOfFileName(*path, Offer::SkyPicture);
    if (!format) {
        prompt.Ask(owner, "The picture is saved as " + ExtensionChoice(Offer::SkyPicture) + ".", caption, Buttons::Ok,
                   Icon::Exclamation);
        return;
    }
    SaveState state;
    state.currentFileName = *path;
    if (!ConfirmOverwrite(owner, state, prompt)) return;
    const std::optional<std::string> bytes = EncodeSurface(surface, *format, size);
    const std::optional<std::string> failure =
        bytes ? WriteConfirmedFile(owner, state, *bytes, prompt) : "Could not make the picture for " + *path + ".";
    if (failure) prompt.Ask(owner, *failure, caption, Buttons::Ok, Icon::Exclamation);
}

void PrintSkyPicture(UserPrompt& prompt, Owner owner, const QString& documentName, const Surface& surface) {
    PrintJob job;
    job.documentName = documentName;
    job.owner = owner;
    job.paint = [surface](QPainter& painter, QPagedPaintDevice& device) {
        const double scale = std::min(device.width() / surface.width, device.height() / surface.height);
        return PaintSurface(surface, painter, QRectF(0, 0, surface.width * scale, surface.height * scale));
    };
    const bool wide = surface.width > surface.height;
    job.landscape = [wide](const QPageLayout&) { return wide; };
    PrintOrOfferPdf(job, prompt);
}

}  // namespace quorva
