// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/qt/ResultsView.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>

#include "results/ResultsTable.h"
#include "results/qt/TableRowDrawing.h"

namespace quorva {
namespace {

// Right edges of the eight cells in column units; the gap after cell 3 is 5 units, the next 7.
constexpr int kRightUnits[8] = {4, 10, 16, 21, 28, 34, 40, 46};

// Dark pixels anywhere in [x0, x1) × [y0, y1) of a dark-on-light rendering.
bool InkIn(const QImage& image, int x0, int x1, int y0, int y1) {
    for (int y = std::max(y0, 0); y < std::min(y1, image.height()); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, image.width()); ++x)
            if (qGray(image.pixel(x, y)) < 160) return true;
    return false;
}

QImage Render(ResultsView& view) { return view.viewport()->grab().toImage(); }

std::array<std::string, 8> SameCells(const std::string& text) {
    std::array<std::string, 8> cells;
    cells.fill(text);
    return cells;
}

ResultsTable TableOfLines(int lines) {
    ResultsTable table;
    for (int line = 1; line <= lines; ++line) table.AppendRow(static_cast<std::int16_t>(line), SameCells("      8"));
    table.lineCount = static_cast<std::int16_t>(lines);
    return table;
}

// Lines whose cells all differ from one another and from every other line's.
ResultsTable NumberedTable(int lines) {
    ResultsTable table;
    for (int line = 1; line <= lines; ++line) {
        std::array<std::string, 8> cells;
        for (int cell = 0; cell < 8; ++cell) {
            char text[16];
            std::snprintf(text, sizeof text, "%7d", line * 10 + cell);
            cells[static_cast<std::size_t>(cell)] = text;
        }
        table.AppendRow(static_cast<std::int16_t>(line), cells);
    }
    table.lineCount = static_cast<std::int16_t>(lines);
    return table;
}

// The system's fixed font in the given family; nullopt when the family is not installed.
std::optional<QFont> FontOfFamily(const QString& family) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setFamilies({family});
    if (QFontInfo(font).family() != family) return std::nullopt;
    return font;
}

// A view whose first size shows all eight cells and gives a page of the wanted number of lines.
void ShowWithPage(ResultsView& view, int pageLines) {
    const int lineHeight = view.Measures().lineHeight;
    const int barHeight = view.horizontalScrollBar()->sizeHint().height();
    const int barWidth = view.verticalScrollBar()->sizeHint().width();
    const int tableWidth =
        view.Measures().leftMargin + CellRightEdge(view.Measures().columnUnit, 8) + 2 * view.Measures().columnUnit;
    view.resize(tableWidth + barWidth, (pageLines + 1) * lineHeight + lineHeight / 2 + barHeight);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
}

// Each test runs with both monospace fonts that scripts/install-deps installs, chosen here
// rather than taken from the system's settings.
class ResultsViewTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        const std::optional<QFont> font = FontOfFamily(QString::fromLatin1(GetParam()));
        if (!font) GTEST_SKIP() << GetParam() << " is not installed (scripts/install-deps installs it)";
        font_ = *font;
    }

    QFont font_;
};

INSTANTIATE_TEST_SUITE_P(MonospaceFonts, ResultsViewTest, testing::Values("Noto Sans Mono", "DejaVu Sans Mono"),
                         [](const testing::TestParamInfo<const char*>& param) {
                             return QString::fromLatin1(param.param).remove(QLatin1Char(' ')).toStdString();
                         });

TEST_P(ResultsViewTest, AMonospaceFontIsMeasuredAsFixedPitch) {
    const FontMeasures measures = MeasureTableFont(font_);
    const QFontMetrics metrics(font_);
    const int advance = metrics.horizontalAdvance(QLatin1Char('8'));
    SCOPED_TRACE(testing::Message() << GetParam() << ": advance " << advance << ", average "
                                    << metrics.averageCharWidth() << ", fixedPitch " << QFontInfo(font_).fixedPitch());
    EXPECT_EQ(measures.charWidth, metrics.averageCharWidth());
    EXPECT_EQ(measures.capsWidth, measures.charWidth);
    EXPECT_EQ(measures.columnUnit, 3 * measures.charWidth / 2);
    EXPECT_EQ(measures.lineHeight, metrics.lineSpacing());
    // With the pitch right, the eight columns fit the 784-pixel window of a 1024 × 768 screen,
    // beside a vertical scroll bar of up to 40 pixels.
    EXPECT_LE(CellRightEdge(measures.columnUnit, 8), 784 - 40);
}

TEST(ResultsViewFontTest, AProportionalFontWidensTheColumns) {
    std::optional<QFont> font = FontOfFamily(QStringLiteral("DejaVu Sans"));
    if (!font) GTEST_SKIP() << "DejaVu Sans is not installed (scripts/install-deps installs it)";
    const FontMeasures measures = MeasureTableFont(*font);
    const int average = QFontMetrics(*font).averageCharWidth();
    EXPECT_EQ(measures.charWidth, average);
    EXPECT_EQ(measures.capsWidth, 3 * average / 2);
    EXPECT_EQ(measures.columnUnit, 3 * (3 * average / 2) / 2);
}

TEST_P(ResultsViewTest, TheFirstColumnKeepsACharacterOfMarginAtEverySize) {
    ResultsTable table;
    table.AppendRow(1, {"  Local", " Global", "  Lunar", "  Lunar", "  Lunar", "  Solar", "  Solar", "Observ."});
    table.AppendRow(2, SameCells("   2340"));
    for (int pixels = 7; pixels <= 24; ++pixels) {
        SCOPED_TRACE(testing::Message() << pixels << " px");
        QFont font = font_;
        font.setPixelSize(pixels);
        const FontMeasures measures = MeasureTableFont(font);
        QImage image(measures.leftMargin + CellRightEdge(measures.columnUnit, 8) + 4, 2 * measures.lineHeight,
                     QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        DrawTableRows(painter, table.Rows(), measures);
        painter.end();
        int firstInk = 0;
        while (firstInk < image.width() && !InkIn(image, firstInk, firstInk + 1, 0, image.height())) ++firstInk;
        EXPECT_GE(firstInk, static_cast<int>(QFontMetricsF(font).horizontalAdvance(QLatin1Char('8'))));
    }
}

TEST_P(ResultsViewTest, CellsAreRightAlignedAtTheirColumnEdgesOnTheirLines) {
    ResultsTable table;
    table.AppendRow(1, SameCells("      8"));
    table.AppendRow(3, {"  Local", " Global", "  Lunar", "  Lunar", "  Lunar", "  Solar", "  Solar", "Observ."});
    ResultsView view(table, font_);
    ShowWithPage(view, 20);
    const QImage image = Render(view);
    const int unit = view.Measures().columnUnit, line = view.Measures().lineHeight;
    const QFontMetrics metrics(view.TableFont());
    const int digit = metrics.horizontalAdvance(QLatin1Char('8'));

    // Line 1: one digit ending at each edge, nothing between the digits.
    int previousRight = 0;
    for (int cell = 1; cell <= 8; ++cell) {
        SCOPED_TRACE(testing::Message() << "cell " << cell);
        const int right = view.Measures().leftMargin + unit * kRightUnits[cell - 1];
        EXPECT_TRUE(InkIn(image, right - digit, right, 0, line));
        EXPECT_FALSE(InkIn(image, previousRight + 2, right - digit - 2, 0, line));
        previousRight = right;
    }
    EXPECT_FALSE(InkIn(image, previousRight + 2, image.width(), 0, line));
    // Line 2 is empty; line 3 holds the headings, each text ending at its edge.
    EXPECT_FALSE(InkIn(image, 0, image.width(), line + 1, 2 * line - 1));
    EXPECT_TRUE(InkIn(image, 0, image.width(), 2 * line, 3 * line));
    previousRight = 0;
    for (int cell = 1; cell <= 8; ++cell) {
        SCOPED_TRACE(testing::Message() << "heading cell " << cell);
        const int right = view.Measures().leftMargin + unit * kRightUnits[cell - 1];
        const QString text = QString::fromStdString(table.Rows()[1].cells[static_cast<std::size_t>(cell - 1)]).trimmed();
        const int width = metrics.horizontalAdvance(text);
        EXPECT_TRUE(InkIn(image, right - digit, right, 2 * line, 3 * line));
        EXPECT_FALSE(InkIn(image, previousRight + 2, right - width - 2, 2 * line, 3 * line));
        previousRight = right;
    }
    EXPECT_FALSE(InkIn(image, 0, image.width(), 3 * line + 1, image.height()));
    EXPECT_EQ(view.LastPaintedLines(), (std::vector<int>{1, 3}));
}

TEST_P(ResultsViewTest, ScrollingMovesTheDrawingByEightPixelsAndOneLinePerUnit) {
    ResultsTable table;
    table.AppendRow(1, SameCells("      8"));
    table.AppendRow(2, SameCells("       "));
    table.AppendRow(3, SameCells("      8"));
    ResultsView view(table, font_);
    ShowWithPage(view, 20);
    const int unit = view.Measures().columnUnit, line = view.Measures().lineHeight;
    const int digit = QFontMetrics(view.TableFont()).horizontalAdvance(QLatin1Char('8'));
    view.ScrollTo({5, 2});
    QApplication::processEvents();
    const QImage image = Render(view);
    // Line 3 of the table is now the top line, 40 pixels further left.
    const int right = view.Measures().leftMargin + unit * kRightUnits[1] - 5 * kHorizontalUnit;
    EXPECT_TRUE(InkIn(image, right - digit, right, 0, line));
    EXPECT_FALSE(InkIn(image, right + 2, right + 2 * digit, 0, line));
    EXPECT_FALSE(InkIn(image, 0, image.width(), line + 1, image.height()));
}

// A scroll moves what the window already shows and paints only the uncovered strip; the
// window's own pixels (its backing store, as the screen shows them, not a repaint such as
// viewport()->grab()) must then equal a fresh paint of the same position.
TEST_P(ResultsViewTest, AScrolledWindowShowsWhatAFreshPaintOfItsPositionShows) {
    const ResultsTable table = NumberedTable(60);
    ResultsView view(table, font_);
    ShowWithPage(view, 20);
    QApplication::processEvents();
    QWidget& viewport = *view.viewport();
    const QRect area(viewport.mapTo(view.window(), QPoint(0, 0)), viewport.size());
    const auto onScreen = [&] {
        return view.screen()
            ->grabWindow(view.window()->winId(), area.x(), area.y(), area.width(), area.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    ASSERT_EQ(onScreen().size(), area.size()) << "the platform gives no picture of the window";

    // Each step is a few lines or columns, so that most of the picture is moved, not repainted.
    const ScrollPosition steps[] = {{0, 3}, {0, 5}, {2, 5}, {5, 9}, {4, 8}, {4, 7}, {1, 7}, {0, 0}};
    for (const ScrollPosition& step : steps) {
        SCOPED_TRACE(testing::Message() << "at column " << step.column << ", line " << step.line);
        view.ScrollTo(step);
        QApplication::processEvents();
        ASSERT_EQ(view.Position(), step);
        const QImage shown = onScreen();
        const QImage fresh = viewport.grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), fresh.size());
        int differing = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) differing += shown.pixel(x, y) != fresh.pixel(x, y);
        EXPECT_EQ(differing, 0) << "pixels that differ from a fresh paint";
        // The picture has the table in it: a blank window would agree with anything.
        EXPECT_TRUE(InkIn(fresh, 0, fresh.width(), 0, fresh.height()));
    }
    // The keys scroll the same way.
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left}) {
        QTest::keyClick(&view, key);
        QApplication::processEvents();
        const QImage fresh = viewport.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(onScreen() == fresh) << QKeySequence(key).toString().toStdString() << " at line "
                                         << view.Position().line;
    }
}

TEST_P(ResultsViewTest, KeysScrollByTheFirstPageAndClampAtTheRanges) {
    const ResultsTable table = TableOfLines(30);
    ResultsView view(table, font_);
    ShowWithPage(view, 20);
    ASSERT_EQ(view.Page().lines, 20);
    struct Step { Qt::Key key; ScrollPosition expected; };
    const Step steps[] = {
        {Qt::Key_End, {0, 8}},        // 30 − 20 − 2
        {Qt::Key_PageDown, {0, 28}},
        {Qt::Key_PageDown, {0, 48}},  // the range is the capacity, not the table
        {Qt::Key_Up, {0, 47}},
        {Qt::Key_Home, {0, 0}},
        {Qt::Key_Up, {0, 0}},
        {Qt::Key_PageUp, {0, 0}},
        {Qt::Key_Left, {0, 0}},
        {Qt::Key_Right, {5, 0}},
        {Qt::Key_Down, {5, 1}},
        {Qt::Key_End, {0, 8}},
    };
    for (const Step& step : steps) {
        QTest::keyClick(&view, step.key);
        EXPECT_EQ(view.Position(), step.expected) << QKeySequence(step.key).toString().toStdString();
    }
    for (int i = 0; i < 20; ++i) QTest::keyClick(&view, Qt::Key_Right);
    EXPECT_EQ(view.Position().column, 80);
    for (int i = 0; i < 12; ++i) QTest::keyClick(&view, Qt::Key_PageDown);
    EXPECT_EQ(view.Position().line, 200);
    // The scroll bars agree with the keys.
    EXPECT_EQ(view.horizontalScrollBar()->value(), 80);
    EXPECT_EQ(view.verticalScrollBar()->value(), 200);
}

TEST_P(ResultsViewTest, EnlargingTheViewKeepsTheFirstPage) {
    const ResultsTable table = TableOfLines(200);
    ResultsView view(table, font_);
    ShowWithPage(view, 20);
    ASSERT_EQ(view.Page().lines, 20);
    view.resize(view.width() + 200, view.height() * 2);
    QApplication::processEvents();
    EXPECT_EQ(view.Page().lines, 20);
    QTest::keyClick(&view, Qt::Key_PageDown);
    EXPECT_EQ(view.Position().line, 20);
    EXPECT_EQ(view.verticalScrollBar()->pageStep(), 20);
    QTest::keyClick(&view, Qt::Key_End);
    EXPECT_EQ(view.Position().line, 178);  // 200 − 20 − 2
    // Scrolled, the rows below the first page's height are drawn too, now that the view is taller.
    view.ScrollTo({0, 50});
    const QImage image = Render(view);
    const int line = view.Measures().lineHeight;
    ASSERT_GT(image.height(), 31 * line);
    EXPECT_TRUE(InkIn(image, 0, image.width(), 30 * line, 31 * line));
}

TEST_P(ResultsViewTest, ARepaintDrawsOnlyTheRowsAroundThePage) {
    const ResultsTable table = TableOfLines(200);
    ResultsView view(table, font_);
    ShowWithPage(view, 20);
    view.ScrollTo({0, 100});
    Render(view);
    const std::vector<int>& painted = view.LastPaintedLines();
    ASSERT_FALSE(painted.empty());
    // Line numbers are lines + 1: the page is lines 100..120, widened to 99..121; the view shows
    // half a line more than the page, so the update band may reach line 122.
    EXPECT_GE(painted.front(), 100);
    EXPECT_LE(painted.back(), 123);
    EXPECT_LE(painted.size(), 24u);
}

TEST_P(ResultsViewTest, NothingIsDrawnWhileTheTableIsHiddenOrEmpty) {
    const ResultsTable table = TableOfLines(10);
    ResultsView view(table, font_);
    ShowWithPage(view, 20);
    view.SetTableShown(false);
    QImage image = Render(view);
    EXPECT_FALSE(InkIn(image, 0, image.width(), 0, image.height()));
    EXPECT_TRUE(view.LastPaintedLines().empty());
    view.SetTableShown(true);
    image = Render(view);
    EXPECT_TRUE(InkIn(image, 0, image.width(), 0, image.height()));

    const ResultsTable empty;
    ResultsView emptyView(empty, font_);
    ShowWithPage(emptyView, 20);
    image = Render(emptyView);
    EXPECT_FALSE(InkIn(image, 0, image.width(), 0, image.height()));
    QTest::keyClick(&emptyView, Qt::Key_End);
    EXPECT_EQ(emptyView.Position(), (ScrollPosition{0, 0}));
}

}  // namespace
}  // namespace quorva
