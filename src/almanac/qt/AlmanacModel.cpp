// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/qt/AlmanacModel.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "graphics/qt/SurfacePainter.h"
#include "seams/qt/CatalogueWording.h"

namespace quorva {

namespace {

// Feeds a table view with computed almanac days and draws each day as a coloured strip. Rows
// arrive in chunks through Append, with cells and sort keys lined up by position with the
// headings. data() turns a cell into display text or a sort key. The delegate finds its way from a
// view index, sorted or not, back to the model's row and paints that row's strip. Painting and the
// mouse readout share one rectangle, so the time told under the mouse matches the picture.
QColor Rgb(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

// A cell as the window shows it: the date in the locale's form, the Moon's phases and quarters
// in the user's language, numbers with the locale's decimal sign.
QString ShownCell(const std::string& heading, const std::string& cell, const ephemeris::AlmanacDay& day) {
    // Headings are compared in their English form, since headings_ holds that and headerData()
    // translates on display. The date comes from the day itself, not from the cell's text.
    if (heading == kDateHeading.english) return QString::fromStdString(WindowWording().DateText(day.date));
    if (heading == kPhaseHeading.english) return Shown("MoonPhases", cell);
    QString text = QString::fromStdString(cell);
    if (heading == kQuarterHeading.english)
        for (const ephemeris::QuarterEvent& q : day.quarters) {
            const char* name = ephemeris::QuarterName(q.quarter);
            // Replaces each quarter's name inside the cell, so whatever else the text holds around
            // the name stays.
            text.replace(QString::fromUtf8(name), Shown("MoonPhases", name));
        }
    return WithDecimalSign(text);
}

}  // namespace

AlmanacModel::AlmanacModel(QObject* parent) : QAbstractTableModel(parent), headings_(AlmanacTableHeadings()) {}

int AlmanacModel::rowCount(const QModelIndex& parent) const {
    // A valid parent means a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int AlmanacModel::columnCount(const QModelIndex& parent) const {
    // One more than the headings: column 0 is the strip, so heading i stands in column i + 1.
    return parent.isValid() ? 0 : static_cast<int>(headings_.size()) + 1;
}

QVariant AlmanacModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const AlmanacTableRow& row = rows_[static_cast<std::size_t>(index.row())];
    if (index.column() == kStripColumn) {
        // The strip has no value of its own; sorting by it uses the key of the first heading's
        // column.
        if (role == kSortRole) return row.keys.front();
        if (role == Qt::ToolTipRole) return QString::fromStdString(row.cells.front());
        return {};
    }
    const auto column = static_cast<std::size_t>(index.column() - 1);
    if (role == Qt::DisplayRole) return ShownCell(headings_[column], row.cells[column], row.day);
    if (role == kSortRole) {
        const double key = row.keys[column];
        // NaN compares false with every number and would leave the sort without a consistent
        // order, so such a cell is sorted by its text.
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

// Rows go in the same reset as the old headings: their cells match the old columns by position,
// and data() indexes them without a bounds check.
void AlmanacModel::SetHeadings(std::vector<std::string> headings) {
    beginResetModel();
    rows_.clear();
    headings_ = std::move(headings);
    endResetModel();
}

void AlmanacModel::Append(std::vector<AlmanacTableRow> rows) {
    if (rows.empty()) return;
    const int first = rowCount();
    // The last row is inclusive: 10 rows added to 30 announce 30 to 39. An empty chunk would
    // announce a last row before the first, hence the early return.
    beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
    for (AlmanacTableRow& row : rows) rows_.push_back(std::move(row));
    endInsertRows();
}

void PaintDayStrip(QPainter& painter, const QRectF& rect, const DayStrip& strip, const StripColours& colours) {
    painter.save();
    painter.setPen(Qt::NoPen);
    // Lanes are shares of the height: 0.25 to 0.5 of a strip 20 high starts 5 down and is 5 high.
    const auto lane = [&](double top, double bottom) {
        return QRectF(rect.left(), rect.top() + top * rect.height(), rect.width(), (bottom - top) * rect.height());
    };
    const QRectF bands = lane(kStripLanes.bandsTop, kStripLanes.bandsBottom);
    const QRectF light = lane(kStripLanes.lightTop, kStripLanes.lightBottom);
    const QRectF moon = lane(kStripLanes.moonTop, kStripLanes.moonBottom);
    const auto spans = [&](const std::vector<std::pair<double, double>>& list, const QRectF& in) {
        for (const auto& [from, to] : list)
            painter.drawRect(QRectF(in.left() + from * in.width(), in.top(), (to - from) * in.width(), in.height()));
    };
    for (const StripSpan& span : strip.sun) {
        painter.setBrush(Rgb(colours.band[static_cast<int>(span.band)]));
        painter.drawRect(QRectF(bands.left() + span.from * bands.width(), bands.top(),
                                (span.to - span.from) * bands.width(), bands.height()));
    }
    painter.setBrush(Rgb(colours.golden));
    spans(strip.golden, light);
    painter.setBrush(Rgb(colours.blue));
    spans(strip.blue, light);
    painter.setBrush(Rgb(colours.moon));
    spans(strip.moonUp, moon);
    painter.setBrush(Qt::NoBrush);
    // Width 0 is a cosmetic pen, one pixel at any scale. The frame comes after the bands, or they
    // would cover it.
    painter.setPen(QPen(Rgb(colours.frame), 0));
    painter.drawRect(bands);
    painter.restore();
}

StripColours ScreenStripColours(std::uint32_t baseRgb) {
    StripColours colours = StripColoursFor(baseRgb);
    if (ScreenColourScheme() == ColourScheme::Night) {
        // Night mode: the strip's colours as reds by their brightness, as the pictures'.
        const auto night = [](std::uint32_t rgb) {
            const PaletteRgb c = NightColour({static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                                              static_cast<std::uint8_t>(rgb)});
            // Keeps the red channel alone: a red of 0x80 becomes 0x800000.
            return static_cast<std::uint32_t>(c.red) << 16;
        };
        for (std::uint32_t& band : colours.band) band = night(band);
        for (std::uint32_t* colour : {&colours.golden, &colours.blue, &colours.moon, &colours.frame}) *colour = night(*colour);
    }
    return colours;
}

QRectF DayStripRect(const QRect& cell) { return QRectF(cell).adjusted(3, 4, -3, -4); }

DayStripDelegate::DayStripDelegate(Readout readout, QObject* parent)
    : QStyledItemDelegate(parent), readout_(std::move(readout)) {}

namespace {

// The model and row an index of the table stands for, through a sorting proxy.
std::pair<const AlmanacModel*, int> SourceRow(const QModelIndex& index) {
    // Handles the model itself or one proxy over it. Anything else, or a row out of range, gives a
    // null model, which callers must test before using the row.
    const auto* model = qobject_cast<const AlmanacModel*>(index.model());
    QModelIndex source = index;
    if (model == nullptr)
        if (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(index.model())) {
            source = proxy->mapToSource(index);
            model = qobject_cast<const AlmanacModel*>(proxy->sourceModel());
        }
    if (model == nullptr || source.row() < 0 || source.row() >= model->rowCount()) return {nullptr, -1};
    return {model, source.row()};
}

}  // namespace

QString DayStripDelegate::ReadoutAt(const QModelIndex& index, const QRect& cell, int x) const {
    const auto [model, row] = SourceRow(index);
    if (model == nullptr || !readout_) return {};
    const QRectF rect = DayStripRect(cell);
    // For a cell 206 wide at x 0 the strip starts at 3 and is 200 wide, so x = 103 gives 0.5. The
    // margins clamp to 0 or 1, and the floor of 1 avoids dividing by zero in a very narrow cell.
    const double share = std::clamp((x - rect.left()) / std::max(1.0, rect.width()), 0.0, 1.0);
    return readout_(model->Rows()[static_cast<std::size_t>(row)], share);
}

bool DayStripDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) {
    if (event->type() != QEvent::ToolTip) return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString text = ReadoutAt(index, option.rect, event->pos().x());
    // Without a readout the base class shows the model's tooltip, the row's first cell.
    if (text.isEmpty()) return QStyledItemDelegate::helpEvent(event, view, option, index);
    QToolTip::showText(event->globalPos(), text, view);
    return true;
}

void DayStripDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // The base draws the cell's background and selection first; the strip goes on top.
    QStyledItemDelegate::paint(painter, option, index);
    const auto [model, row] = SourceRow(index);
    if (model == nullptr) return;
    const QRgb base = option.palette.color(QPalette::Base).rgb();
    // The mask drops the alpha byte: 0xFFFFFFFF becomes 0xFFFFFF, the form ScreenStripColours
    // takes.
    PaintDayStrip(*painter, DayStripRect(option.rect), model->Rows()[static_cast<std::size_t>(row)].strip,
                  ScreenStripColours(static_cast<std::uint32_t>(base) & 0xFFFFFF));
}

QSize DayStripDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setWidth(std::max(size.width(), option.fontMetrics.horizontalAdvance(QLatin1Char('0')) * 16));
    return size;
}

}  // namespace quorva
