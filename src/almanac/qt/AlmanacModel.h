// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The almanac window's table: a model over the computed days and the delegate that draws each
// row's day and night strip.

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <vector>

#include "almanac/AlmanacTable.h"

namespace quorva {

// Column 0 is the strip; the others are AlmanacTableHeadings().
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
    void Append(std::vector<AlmanacTableRow> rows);
    const std::vector<AlmanacTableRow>& Rows() const { return rows_; }
    const std::vector<std::string>& Headings() const { return headings_; }

private:
    std::vector<std::string> headings_;
    std::vector<AlmanacTableRow> rows_;
};

// Paints the strip of the row's day: the Sun's bands over 24 hours and the Moon's bar beneath.
class DayStripDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// Paints the strip into rect with the colours for a base colour.
void PaintDayStrip(QPainter& painter, const QRectF& rect, const DayStrip& strip, const StripColours& colours);

}  // namespace quorva
