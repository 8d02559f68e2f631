// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartupPicture.h"

#include <QPainter>
#include <algorithm>

#include "graphics/qt/SurfacePainter.h"
#include "seams/UserPrompt.h"

namespace quorva {

QImage MakeDisplayBitmap(const DeviceIndependentBitmap& bitmap, int maxSide) {
    const int width = std::min(bitmap.width, maxSide), height = std::min(bitmap.height, maxSide);
    QImage image(width, height, QImage::Format_Indexed8);
    if (image.isNull()) return image;
    QList<QRgb> colours;
    for (std::uint32_t colour : bitmap.colours) colours.push_back(qRgb(colour >> 16 & 0xFF, colour >> 8 & 0xFF, colour & 0xFF));
    image.setColorTable(colours);
    for (int y = 0; y < height; ++y) {
        const auto sourceY = static_cast<std::int32_t>(static_cast<std::int64_t>(y) * bitmap.height / height);
        uchar* line = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const auto sourceX = static_cast<std::int32_t>(static_cast<std::int64_t>(x) * bitmap.width / width);
            // An index past the table shows as the first entry rather than outside it.
            const std::uint8_t index = bitmap.IndexAt(sourceX, sourceY);
            line[x] = index < colours.size() ? index : 0;
        }
    }
    return image;
}

StartupPictureView::StartupPictureView(const QImage& bitmap, QWidget* parent) : QWidget(parent), bitmap_(bitmap) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Start-up picture"));
}

void StartupPictureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (ScreenColourScheme() == ColourScheme::Night) {
        QImage shown = bitmap_.convertToFormat(QImage::Format_RGB32);
        RecolourImage(shown, ColourScheme::Night);
        painter.drawImage(rect(), shown);
        return;
    }
    painter.drawImage(rect(), bitmap_);
}

bool StartupPicture::SearchAndLoad(const std::string& currentDirectory, std::string_view pathVariable,
                                   UserPrompt& prompt) {
    const std::optional<std::string> path = FindStartupPicture(currentDirectory, pathVariable);
    if (!path) return false;
    if (const std::optional<DeviceIndependentBitmap> decoded = LoadStartupPicture(*path, prompt))
        bitmap_ = MakeDisplayBitmap(*decoded);
    return true;
}

void StartupPicture::Show(QWidget* parent, PictureTarget target) {
    if (bitmap_.isNull()) return;
    if (!view_) view_ = new StartupPictureView(bitmap_, parent);
    view_->setGeometry(0, 0, target.width, target.height);
    view_->show();
    view_->raise();
}

void StartupPicture::Hide() {
    if (view_) view_->hide();
}

}  // namespace quorva
