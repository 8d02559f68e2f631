// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scrolling display of the results table: one row per line, eight right-aligned cells.

#include <QAbstractScrollArea>
#include <QFont>
#include <vector>

#include "results/ResultsDisplay.h"

namespace quorva {

class ResultsTable;

class ResultsView : public QAbstractScrollArea {
    Q_OBJECT

public:
    // The view reads table at every paint; table outlives the view.
    explicit ResultsView(const ResultsTable& table, QWidget* parent = nullptr);
    // The same with the given font in place of the system's fixed font.
    ResultsView(const ResultsTable& table, const QFont& font, QWidget* parent = nullptr);

    // The font the table is drawn with and the measures taken from it.
    const QFont& TableFont() const { return tableFont_; }
    const FontMeasures& Measures() const { return measures_; }

    // Fixed by the first size the view receives; zero before it.
    PageSize Page() const { return page_; }

    ScrollPosition Position() const;
    // Clamped to 0..range; the uncovered part repaints.
    void ScrollTo(ScrollPosition position);
    // The keys' moves, as arrow, page, Home and End keys do.
    void ScrollByKey(ScrollKey key);

    // While disabled (the start-up phase) nothing of the table is drawn.
    void SetTableShown(bool shown);
    bool TableShown() const { return tableShown_; }

    // Line numbers drawn by the latest paint, in drawing order.
    const std::vector<int>& LastPaintedLines() const { return lastPaintedLines_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void FixPage();

    const ResultsTable& table_;
    QFont tableFont_;
    FontMeasures measures_;
    PageSize page_;
    bool pageFixed_ = false;  // the first size has been handled
    bool tableShown_ = true;
    std::vector<int> lastPaintedLines_;
};

}  // namespace quorva
