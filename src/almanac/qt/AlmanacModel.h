// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The almanac window's table: a model over the computed days and the delegate that draws each
// row's day and night strip.

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <functional>
#include <vector>

#include "almanac/AlmanacTable.h"

namespace quorva {

// Column 0 is the strip; the others are AlmanacTableHeadings() of the request's light.
class AlmanacModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kSortRole = Qt::UserRole + 1;
    static constexpr int kStripColumn = 0;

    explicit AlmanacModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void Clear();
    // Empties the table and gives it these columns.
    void SetHeadings(std::vector<std::string> headings);
    void Append(std::vector<AlmanacTableRow> rows);
    const std::vector<AlmanacTableRow>& Rows() const { return rows_; }
    const std::vector<std::string>& Headings() const { return headings_; }

private:
    std::vector<std::string> headings_;
    std::vector<AlmanacTableRow> rows_;
};

// Paints the strip of the row's day: the Sun's bands over 24 hours, the golden and blue hours
// and the Moon's bar beneath; its tooltip tells the sky at the time under the mouse.
class DayStripDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The text for a row of the model and a share of its day, 0 to 1.
    using Readout = std::function<QString(const AlmanacTableRow& row, double share)>;
    explicit DayStripDelegate(Readout readout, QObject* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
    // The tooltip's text at x of a cell, or empty.
    QString ReadoutAt(const QModelIndex& index, const QRect& cell, int x) const;

private:
    Readout readout_;
};

// The strip's colours on a base colour (0xRRGGBB) in the screen's colour scheme: reds in night mode.
StripColours ScreenStripColours(std::uint32_t baseRgb);
// The strip's rectangle within a table cell.
QRectF DayStripRect(const QRect& cell);
// Paints the strip into rect with the colours for a base colour.
void PaintDayStrip(QPainter& painter, const QRectF& rect, const DayStrip& strip, const StripColours& colours);

}  // namespace quorva
