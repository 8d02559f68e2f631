// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/qt/DayStripWidget.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "almanac/qt/AlmanacModel.h"
#include "seams/qt/CatalogueWording.h"

namespace quorva {

namespace {

// Paints a day's sky as a horizontal strip over the same span as the picture it is aligned with,
// and builds the legend that explains its colours. Painting and the mouse readout both start from
// StripRect, so an x under the mouse gives the hour drawn there. Strip and legend each derive
// their colours from the window background through ScreenStripColours, which keeps the swatches
// matched to the strip.
struct LegendEntry {
    const char* name;
    std::uint32_t StripColours::*colour;
};

// The order must follow StripColours::band, because the legend pairs name and colour by index. The
// strings are only marked for translation here; tr() in the legend looks them up.
constexpr const char* kBandNames[] = {
    QT_TRANSLATE_NOOP("quorva::DayStripLegend", "Night"),
    QT_TRANSLATE_NOOP("quorva::DayStripLegend", "Astronomical twilight"),
    QT_TRANSLATE_NOOP("quorva::DayStripLegend", "Nautical twilight"),
    QT_TRANSLATE_NOOP("quorva::DayStripLegend", "Civil twilight"),
    QT_TRANSLATE_NOOP("quorva::DayStripLegend", "Day"),
};
constexpr LegendEntry kLaneEntries[] = {
    {QT_TRANSLATE_NOOP("quorva::DayStripLegend", "Blue hour"), &StripColours::blue},
    {QT_TRANSLATE_NOOP("quorva::DayStripLegend", "Golden hour"), &StripColours::golden},
    {QT_TRANSLATE_NOOP("quorva::DayStripLegend", "Moon up"), &StripColours::moon},
};

QColor Rgb(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

QLabel* Swatch(const QColor& colour, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(colour);
    QPainter frame(&pixmap);
    frame.setPen(QColor(0x60, 0x60, 0x60));
    // A one-pixel pen draws a rectangle one pixel wider and taller than its size, hence size - 1
    // to keep the frame inside the pixmap.
    frame.drawRect(0, 0, size - 1, size - 1);
    auto* label = new QLabel;
    label->setPixmap(pixmap);
    return label;
}

}  // namespace

DayStripWidget::DayStripWidget(const DaySky& sky, const AlmanacRequest& request, QWidget* parent)
    : QWidget(parent), sky_(sky), request_(request) {
    setMouseTracking(true);
    // Same height as sizeHint, which the Fixed vertical policy holds the widget to.
    setMinimumHeight(fontMetrics().height() * 2 + 6);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize DayStripWidget::sizeHint() const { return {kDayPictureWidth, fontMetrics().height() * 2 + 6}; }

QRectF DayStripWidget::StripRect() const {
    const QSize picture = picture_ ? picture_->size() : QSize(width(), kDayPictureHeight);
    const DayPictureLayout layout = LayOutDayPicture(picture.width(), picture.height(), sky_.lengthHours);
    // Both origins are mapped to the window, so the difference is right however the two widgets
    // are nested, provided they share that window.
    const double left = picture_ ? picture_->mapTo(window(), QPoint(0, 0)).x() - mapTo(window(), QPoint(0, 0)).x() : 0;
    return QRectF(left + layout.plot.x, 3, layout.plot.width, std::max(1, height() - 6));
}

QString DayStripWidget::ReadoutAt(double x) const {
    const QRectF rect = StripRect();
    // Positions outside the plot read as its nearest end. With left 50 and width 480, x = 170
    // gives 0.25, which is hour 6 of a 24-hour day.
    const double share = std::clamp((x - rect.left()) / rect.width(), 0.0, 1.0);
    return QString::fromStdString(DayReadout(sky_, request_, share * sky_.lengthHours, WindowWording()));
}

void DayStripWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRgb base = palette().color(QPalette::Window).rgb();
    PaintDayStrip(painter, StripRect(), sky_.strip, ScreenStripColours(static_cast<std::uint32_t>(base) & 0xFFFFFF));
}

void DayStripWidget::mouseMoveEvent(QMouseEvent* event) { emit Readout(ReadoutAt(event->position().x())); }

DayStripLegend::DayStripLegend(QWidget* parent) : QWidget(parent) {
    // Two rows of four, so that the legend fits a small screen's width in every language.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setVerticalSpacing(2);
    const StripColours colours =
        ScreenStripColours(static_cast<std::uint32_t>(palette().color(QPalette::Window).rgb()) & 0xFFFFFF);
    const int size = fontMetrics().height() * 3 / 4;
    constexpr int kPerRow = 4;
    int at = 0;
    const auto add = [&](const char* name, const QColor& colour) {
        // An entry takes two grid columns, swatch then name: the sixth (at = 5) lands in row 1,
        // columns 2 and 3.
        const int row = at / kPerRow, column = 2 * (at % kPerRow);
        layout->addWidget(Swatch(colour, size), row, column);
        auto* label = new QLabel(tr(name));
        // Swatches are QLabels too; this object name lets Names() pick out only the texts.
        label->setObjectName(QStringLiteral("legendName"));
        label->setContentsMargins(0, 0, size, 0);
        layout->addWidget(label, row, column + 1);
        ++at;
    };
    for (int band = 0; band < static_cast<int>(std::size(kBandNames)); ++band) add(kBandNames[band], Rgb(colours.band[band]));
    for (const LegendEntry& entry : kLaneEntries) add(entry.name, Rgb(colours.*entry.colour));
    // The empty column after the last pair takes the spare width, so the entries stay together at
    // the left.
    layout->setColumnStretch(2 * kPerRow, 1);
}

QStringList DayStripLegend::Names() const {
    QStringList names;
    for (const QLabel* label : findChildren<QLabel*>(QStringLiteral("legendName"))) names << label->text();
    return names;
}

}  // namespace quorva
