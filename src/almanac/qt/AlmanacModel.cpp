// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/qt/AlmanacModel.h"

#include <QAbstractProxyModel>
#include <QPainter>
#include <cmath>

#include "graphics/qt/SurfacePainter.h"
#include "seams/qt/CatalogueWording.h"

namespace quorva {

namespace {

QColor Rgb(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

// A cell as the window shows it: the date in the locale's form, the Moon's phases and quarters
// in the user's language, numbers with the locale's decimal sign.
QString ShownCell(const std::string& heading, const std::string& cell, const ephemeris::AlmanacDay& day) {
    if (heading == kDateHeading.english) return QString::fromStdString(WindowWording().DateText(day.date));
    if (heading == kPhaseHeading.english) return Shown("MoonPhases", cell);
    QString text = QString::fromStdString(cell);
    if (heading == kQuarterHeading.english)
        for (const ephemeris::QuarterEvent& q : day.quarters) {
            const char* name = ephemeris::QuarterName(q.quarter);
            text.replace(QString::fromUtf8(name), Shown("MoonPhases", name));
        }
    return WithDecimalSign(text);
}

}  // namespace

AlmanacModel::AlmanacModel(QObject* parent) : QAbstractTableModel(parent), headings_(AlmanacTableHeadings()) {}

int AlmanacModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int AlmanacModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(headings_.size()) + 1;
}

QVariant AlmanacModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const AlmanacTableRow& row = rows_[static_cast<std::size_t>(index.row())];
    if (index.column() == kStripColumn) {
        if (role == kSortRole) return row.keys.front();
        if (role == Qt::ToolTipRole) return QString::fromStdString(row.cells.front());
        return {};
    }
    const auto column = static_cast<std::size_t>(index.column() - 1);
    if (role == Qt::DisplayRole) return ShownCell(headings_[column], row.cells[column], row.day);
    if (role == kSortRole) {
        const double key = row.keys[column];
        if (std::isnan(key)) return QString::fromStdString(row.cells[column]);
        return key;
    }
    return {};
}

QVariant AlmanacModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    if (section == kStripColumn) return tr("Day and night");
    if (section - 1 < static_cast<int>(headings_.size()))
        return Shown("AlmanacColumns", headings_[static_cast<std::size_t>(section - 1)]);
    return {};
}

void AlmanacModel::Clear() {
    beginResetModel();
    rows_.clear();
    endResetModel();
}

void AlmanacModel::Append(std::vector<AlmanacTableRow> rows) {
    if (rows.empty()) return;
    const int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
    for (AlmanacTableRow& row : rows) rows_.push_back(std::move(row));
    endInsertRows();
}

void PaintDayStrip(QPainter& painter, const QRectF& rect, const DayStrip& strip, const StripColours& colours) {
    painter.save();
    painter.setPen(Qt::NoPen);
    // The bands above, the Moon's lane below them.
    const QRectF bands(rect.left(), rect.top(), rect.width(), rect.height() * 0.7);
    const QRectF lane(rect.left(), bands.bottom() + rect.height() * 0.08, rect.width(), rect.height() * 0.22);
    for (const StripSpan& span : strip.sun) {
        painter.setBrush(Rgb(colours.band[static_cast<int>(span.band)]));
        painter.drawRect(QRectF(bands.left() + span.from * bands.width(), bands.top(),
                                (span.to - span.from) * bands.width(), bands.height()));
    }
    painter.setBrush(Rgb(colours.moon));
    for (const auto& [from, to] : strip.moonUp)
        painter.drawRect(
            QRectF(lane.left() + from * lane.width(), lane.top(), (to - from) * lane.width(), lane.height()));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Rgb(colours.frame), 0));
    painter.drawRect(bands);
    painter.restore();
}

void DayStripDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    const auto* model = qobject_cast<const AlmanacModel*>(index.model());
    QModelIndex source = index;
    if (model == nullptr) {
        // Through a sorting proxy: the row the proxy maps to.
        const QAbstractItemModel* m = index.model();
        if (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(m)) {
            source = proxy->mapToSource(index);
            model = qobject_cast<const AlmanacModel*>(proxy->sourceModel());
        }
    }
    if (model == nullptr || source.row() < 0 || source.row() >= model->rowCount()) return;
    const QRgb base = option.palette.color(QPalette::Base).rgb();
    StripColours colours = StripColoursFor(static_cast<std::uint32_t>(base) & 0xFFFFFF);
    if (ScreenColourScheme() == ColourScheme::Night) {
        // Night mode: the strip's colours as reds by their brightness, as the pictures'.
        const auto night = [](std::uint32_t rgb) {
            const PaletteRgb c = NightColour({static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                                              static_cast<std::uint8_t>(rgb)});
            return static_cast<std::uint32_t>(c.red) << 16;
        };
        for (std::uint32_t& band : colours.band) band = night(band);
        colours.moon = night(colours.moon);
        colours.frame = night(colours.frame);
    }
    const QRectF rect = QRectF(option.rect).adjusted(3, 4, -3, -4);
    PaintDayStrip(*painter, rect, model->Rows()[static_cast<std::size_t>(source.row())].strip, colours);
}

QSize DayStripDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setWidth(std::max(size.width(), option.fontMetrics.horizontalAdvance(QLatin1Char('0')) * 16));
    return size;
}

}  // namespace quorva
