// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/qt/ResultsView.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <optional>

#include "results/ResultsTable.h"
#include "results/qt/TableRowDrawing.h"

namespace quorva {

namespace {

// The scrolling keys; modified keys other than Ctrl+Home and Ctrl+End are left to shortcuts.
std::optional<ScrollKey> KeyToScroll(int key, Qt::KeyboardModifiers modifiers) {
    // Keys on the numeric keypad carry this modifier; left in, it would make plain false and the
    // keypad's arrows would not scroll.
    modifiers &= ~Qt::KeypadModifier;
    const bool plain = modifiers == Qt::NoModifier;
    // Home and End act alike with and without Ctrl, while Shift+End, for example, falls through to
    // nullopt.
    const bool document = plain || modifiers == Qt::ControlModifier;
    switch (key) {
        case Qt::Key_PageDown: if (plain) return ScrollKey::PageDown; break;
        case Qt::Key_PageUp: if (plain) return ScrollKey::PageUp; break;
        case Qt::Key_End: if (document) return ScrollKey::End; break;
        case Qt::Key_Home: if (document) return ScrollKey::Home; break;
        case Qt::Key_Left: if (plain) return ScrollKey::Left; break;
        case Qt::Key_Right: if (plain) return ScrollKey::Right; break;
        case Qt::Key_Up: if (plain) return ScrollKey::Up; break;
        case Qt::Key_Down: if (plain) return ScrollKey::Down; break;
        default: break;
    }
    return std::nullopt;
}

}  // namespace

ResultsView::ResultsView(const ResultsTable& table, QWidget* parent)
    : ResultsView(table, QFontDatabase::systemFont(QFontDatabase::FixedFont), parent) {}

// measures_ is computed from tableFont_, so tableFont_ has to stay declared before it in the
// class: members are initialized in declaration order.
ResultsView::ResultsView(const ResultsTable& table, const QFont& font, QWidget* parent)
    : QAbstractScrollArea(parent), table_(table), tableFont_(font), measures_(MeasureTableFont(tableFont_)) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Results table"));
    setAccessibleDescription(tr("Positions of the Moon and the Sun, one row per step; "
                                "arrow keys, Page Up, Page Down, Home and End scroll."));
    // Both bars are always there, so the client area does not change with the table.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The bars count columns and lines, not pixels, and their ranges are constants, so appending
    // rows never changes them.
    horizontalScrollBar()->setRange(0, kHorizontalRange);
    verticalScrollBar()->setRange(0, kVerticalRange);
    horizontalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setAccessibleName(tr("Scroll the table sideways"));
    verticalScrollBar()->setAccessibleName(tr("Scroll the table up and down"));
    viewport()->setFont(tableFont_);
}

// The bars are the only store of the scroll position; the view keeps no copy that could drift from
// them.
ScrollPosition ResultsView::Position() const {
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void ResultsView::ScrollTo(ScrollPosition position) {
    const ScrollPosition clamped = ClampScroll(position);
    // A changed value makes the scroll area call scrollContentsBy, which moves the pixels; an
    // unchanged one repaints nothing.
    horizontalScrollBar()->setValue(clamped.column);
    verticalScrollBar()->setValue(clamped.line);
}

void ResultsView::ScrollByKey(ScrollKey key) {
    ScrollTo(ScrollTargetForKey(key, Position(), page_, table_.lineCount));
}

void ResultsView::SetTableShown(bool shown) {
    if (tableShown_ == shown) return;
    tableShown_ = shown;
    // Hiding needs the full repaint as much as showing does, since the old rows must disappear.
    viewport()->update();
}

void ResultsView::FixPage() {
    // The viewport is measured rather than the widget, so the space taken by the bars is not
    // counted in the page.
    page_ = PageSizeFromClient(viewport()->width(), viewport()->height(), measures_.lineHeight);
    pageFixed_ = true;
    // The page areas of the bars move by the same amounts as Page Up and Page Down.
    horizontalScrollBar()->setPageStep(std::max(page_.columns, 1));
    // A viewport too small for one whole line still gets a step of 1, so clicking the bar's page
    // area moves the table.
    verticalScrollBar()->setPageStep(std::max(page_.lines, 1));
}

void ResultsView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // Later sizes keep the first page, so Page Down moves the same amount after enlarging.
    if (!pageFixed_) FixPage();
}

void ResultsView::keyPressEvent(QKeyEvent* event) {
    if (const std::optional<ScrollKey> key = KeyToScroll(event->key(), event->modifiers())) {
        ScrollByKey(*key);
        event->accept();
        return;
    }
    // Keys that don't scroll go on to the parent widget. The base class handler is not called, so
    // the scroll area's own key handling cannot move the bars.
    event->ignore();
}

void ResultsView::scrollContentsBy(int dx, int dy) {
    // The deltas are old value minus new, in bar units. Scrolling down 3 lines at a line height of
    // 16 gives dy = -3 and moves the picture up 48 pixels; paintEvent then fills the uncovered
    // strip. The factors must match those of its origin.
    viewport()->scroll(dx * kHorizontalUnit, dy * measures_.lineHeight);
}

void ResultsView::paintEvent(QPaintEvent* event) {
    // Cleared before the check below, so a hidden table reports no painted lines.
    lastPaintedLines_.clear();
    if (!tableShown_) return;
    const ScrollPosition position = Position();
    const int lineHeight = measures_.lineHeight;
    const int originX = position.column * kHorizontalUnit, originY = position.line * lineHeight;
    // The update rectangle in table coordinates, bottom exclusive.
    const QRect update = event->rect().translated(originX, originY);
    // top() + height() gives the exclusive end; QRect::bottom() would be one pixel less.
    const PaintBands bands =
        ComputePaintBands(update.top(), update.top() + update.height(), lineHeight, position.line, page_);

    QPainter painter(viewport());
    painter.setFont(tableFont_);
    painter.setPen(palette().color(QPalette::Text));
    painter.translate(-originX, -originY);
    for (std::size_t index : RowsToPaint(table_, bands)) {
        // The rows are drawn one by one, each as a span over the table's own element, so the
        // indices need not be adjacent and no row is copied.
        const TableRow& row = table_.Rows()[index];
        DrawTableRows(painter, std::span(&row, 1), measures_);
        lastPaintedLines_.push_back(row.lineNumber);
    }
}

}  // namespace quorva
