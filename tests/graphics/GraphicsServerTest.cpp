// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/GraphicsServer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "graphics/SeedFill.h"
#include "settings/AppSettings.h"
#include "support/CallRecorder.h"
#include "support/ScriptedPrompt.h"

namespace quorva {
namespace {

// Tests a drawing layer that turns server calls into a stored list of operations per surface,
// together with the flood fill and colour functions. Calls go to a server object that keeps the
// current view and background between them, so each result depends on the calls before it. A
// window is added first, a surface is opened on it, and views divide the surface; the tests then
// read the list back in surface units. The opening status lives in the settings, and a recorder
// can stand before a server to write its calls as text.
TEST(GraphicsServerStatusTest, OpensOnceAndKeepsTheFirstResult) {
    struct Case { std::int16_t openResult; bool open; };
    for (const Case c : {Case{0, true}, Case{3, false}}) {
        SCOPED_TRACE(c.openResult);
        AppSettings settings;
        DisplayListServer server;
        server.SetOpenResult(c.openResult);
        EXPECT_EQ(settings.graphicsServerStatus, 99);
        EXPECT_EQ(OpenGraphicsServer(settings, server), c.open);
        EXPECT_EQ(settings.graphicsServerStatus, c.openResult);
        server.SetOpenResult(0);  // a second try would now succeed, but none is made
        EXPECT_EQ(OpenGraphicsServer(settings, server), c.open);
        EXPECT_EQ(server.OpenCount(), 1);
        CloseGraphicsServer(settings, server);
        EXPECT_FALSE(server.IsOpen());
    }
}

TEST(GraphicsServerStatusTest, ClosesOnlyAServerThatOpened) {
    // 99 is what fresh settings hold before an open is tried, 0 is a successful open and 5 stands
    // for a failed one. Only 0 may produce a CloseServer call.
    for (const std::int16_t status : {std::int16_t{99}, std::int16_t{0}, std::int16_t{5}}) {
        std::ostringstream calls;
        CallRecorder recorder(calls);
        AppSettings settings;
        // The status is set by hand, so the decision to close is seen to rest on the settings
        // alone; no server was opened here.
        settings.graphicsServerStatus = status;
        CloseGraphicsServer(settings, recorder);
        EXPECT_EQ(calls.str(), status == 0 ? "CloseServer\n" : "") << status;
    }
}

TEST(GraphicsServerStatusTest, FailureBoxHasTheServersTexts) {
    test::ScriptedPrompt prompt;
    ReportGraphicsServerFailure(prompt, Owner::ChartWindow);
    // ASSERT rather than EXPECT, because the next check indexes the first box and must not run on
    // an empty list.
    ASSERT_EQ(prompt.Boxes().size(), 1u);
    EXPECT_EQ(prompt.Boxes()[0],
              (test::RecordedBox{Owner::ChartWindow,
                                 "Oop's: Can not open Graphics Server software! Verify that GSW.EXE and GSWDLL.DLL "
                                 "are in a directory named in your AUTOEXEC.BAT's PATH=... statement",
                                 "GSW Open failure!", Buttons::Ok, Icon::None}));
}

// A 720 × 688 window with a surface of scale 1000 over it, as the windows open theirs.
struct OpenSurface {
    // The initialisers run in the order of declaration: the window needs the server, and the
    // surface needs both. Reordering these members would use one before it is built.
    DisplayListServer server;
    std::int16_t window = server.AddWindow(720, 688);
    std::int16_t surface = server.OpenChildWin(window, 0, 0, AxExtent(server, window), AyExtent(server, window),
                                               1000.0, 0, 259, "");
    // Dereferences the lookup unchecked, so it may be called only while the window exists; once
    // the window is removed, FindSurface returns null.
    const Surface& Drawn() const { return *server.FindSurface(surface); }
};

TEST(GraphicsServerTest, ExtentsAreTheWindowsAndTheSurfacesAndMinusOneWhenUnknown) {
    OpenSurface s;
    EXPECT_EQ(AxExtent(s.server, s.window), 720);
    EXPECT_EQ(AyExtent(s.server, s.window), 688);
    // 99 is a handle that was never given out. The answer is -1, which cannot be mistaken for a
    // real extent.
    EXPECT_EQ(AxExtent(s.server, 99), -1.0);
    EXPECT_EQ(WxExtent(s.server, 0, 0), 720);
    EXPECT_EQ(WyExtent(s.server, 0, 1), 688);
    EXPECT_EQ(PrnWidth(s.server, 1), -1.0);  // no printer open
}

TEST(GraphicsServerTest, ViewsDrawInTheirOwnUnitsWithYUpward) {
    OpenSurface s;
    // The whole surface first: units 0 to 1000 both ways.
    s.server.LineAbs(500, 500, 1000, 0, 0, 0, 12);
    // A view of a third of the surface, units 0 to 1.
    const std::int16_t view = s.server.OpenView(s.surface, 240, 458.5, 240, 229.5, 1.0);
    // The whole surface is view 0, so the first one opened is 1. Opening also makes it current:
    // the calls below draw in it without a UseView.
    EXPECT_EQ(view, 1);
    s.server.LineAbs(0, 0, 1, 1, 0, 0, 4);
    // The centre is placed by each side's own scale, x = 240 + 0.5 × 240 = 360, but the radius
    // uses the height alone for both axes.
    s.server.Circle(0.5, 0.6, 0.25, 2, 0, 15);
    // The same circle with 0 in place of 2 as fourth argument is stored unfilled, which the list
    // shows as fill colour -1.
    s.server.Circle(0.5, 0.6, 0.25, 0, 0, 3);
    s.server.Shade(0.5, 0.5, 0, 11);
    // Back to units of 0 to 1000. Without this the text would be placed in units of the small
    // view, far outside the surface.
    s.server.UseView(s.surface, 0);
    s.server.VText(475, 550, 200, 60, 0, 2, 32, 12, "15 Mar 1994");

    const std::vector<DrawOp>& ops = s.Drawn().ops;
    // Two lines, two circles, a shade and a text; opening or choosing a view adds no operation.
    ASSERT_EQ(ops.size(), 6u);
    // std::get throws if the entry is of another kind, so these reads also check the order of the
    // operations.
    const auto& whole = std::get<LineOp>(ops[0]);
    EXPECT_DOUBLE_EQ(whole.x1, 360);
    EXPECT_DOUBLE_EQ(whole.y1, 344);
    EXPECT_DOUBLE_EQ(whole.x2, 720);
    EXPECT_DOUBLE_EQ(whole.y2, 0);
    const auto& diagonal = std::get<LineOp>(ops[1]);
    EXPECT_DOUBLE_EQ(diagonal.x1, 240);
    EXPECT_DOUBLE_EQ(diagonal.y1, 458.5);
    EXPECT_DOUBLE_EQ(diagonal.x2, 480);
    EXPECT_DOUBLE_EQ(diagonal.y2, 688);
    EXPECT_EQ(diagonal.colour, 4);
    const auto& disc = std::get<EllipseOp>(ops[2]);
    EXPECT_DOUBLE_EQ(disc.cx, 360);
    EXPECT_DOUBLE_EQ(disc.cy, 458.5 + 0.6 * 229.5);
    // Round in a view wider than high: a quarter of its height each way.
    EXPECT_DOUBLE_EQ(disc.rx, 57.375);
    EXPECT_DOUBLE_EQ(disc.ry, 57.375);
    EXPECT_EQ(disc.fillColour, 15);
    EXPECT_EQ(std::get<EllipseOp>(ops[3]).fillColour, -1);
    const auto& shade = std::get<ShadeOp>(ops[4]);
    EXPECT_DOUBLE_EQ(shade.x, 360);
    EXPECT_DOUBLE_EQ(shade.y, 458.5 + 0.5 * 229.5);
    EXPECT_EQ(shade.colour, 11);
    const auto& text = std::get<TextOp>(ops[5]);
    // 475 × 0.72 = 342 and 550 × 0.688 = 378.4; the width and height scale in the same way.
    EXPECT_DOUBLE_EQ(text.box.x, 342);
    EXPECT_DOUBLE_EQ(text.box.y, 378.4);
    EXPECT_DOUBLE_EQ(text.box.width, 144);
    EXPECT_DOUBLE_EQ(text.box.height, 41.28);
    EXPECT_EQ(text.align, TextAlign::Centre);
    EXPECT_TRUE(text.bold);
    EXPECT_EQ(text.text, "15 Mar 1994");
}

TEST(GraphicsServerTest, ClearViewFillsTheNewestViewWithTheBackground) {
    OpenSurface s;
    s.server.SetBg(8);
    s.server.ClearView(1);
    // The background is read when a view is cleared and stored with the fill, so this change
    // leaves the first fill at 8.
    s.server.SetBg(11);
    s.server.OpenView(s.surface, 480, 0, 240, 229, 1.0);
    s.server.ClearView(1);  // before any UseView: the view just opened
    const std::vector<DrawOp>& ops = s.Drawn().ops;
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(std::get<FillOp>(ops[0]).rect, (SurfaceRect{0, 0, 720, 688}));
    EXPECT_EQ(std::get<FillOp>(ops[0]).colour, 8);
    EXPECT_EQ(std::get<FillOp>(ops[1]).rect, (SurfaceRect{480, 0, 240, 229}));
    EXPECT_EQ(std::get<FillOp>(ops[1]).colour, 11);
}

TEST(GraphicsServerTest, RedrawingTheSamePictureDoesNotGrowTheList) {
    OpenSurface s;
    const auto draw = [&] {
        // Needed from the second pass on: the small view is still current then, and ClearView
        // would fill only that instead of the whole surface.
        s.server.UseView(s.surface, 0);
        s.server.SetBg(8);
        s.server.ClearView(1);
        s.server.OpenView(s.surface, 0, 0, 240, 229, 1.0);
        s.server.Circle(0.5, 0.6, 0.25, 2, 0, 15);
        s.server.Shade(0.5, 0.6, 0, 11);
    };
    draw();
    const std::size_t once = s.Drawn().ops.size();
    draw();
    draw();
    // A pass leaves a fill, a circle and a shade. If the old ones stayed beneath the new fill,
    // three passes would hold three times as many.
    EXPECT_EQ(s.Drawn().ops.size(), once);
}

TEST(GraphicsServerTest, UnknownSurfacesAndViewsChangeNothing) {
    OpenSurface s;
    EXPECT_EQ(s.server.OpenView(42, 0, 0, 1, 1, 1), -1);
    s.server.UseView(s.surface, 7);  // no such view: the whole surface stays current
    s.server.LineAbs(0, 0, 1000, 1000, 0, 0, 1);
    // 1000 units reach 720 only at the whole surface's scale, which proves that the failed
    // OpenView and UseView left view 0 current.
    EXPECT_DOUBLE_EQ(std::get<LineOp>(s.Drawn().ops.at(0)).x2, 720);
    s.server.RemoveWindow(s.window);
    // Removing a window takes the surfaces on it along.
    EXPECT_EQ(s.server.FindSurface(s.surface), nullptr);
    s.server.LineAbs(0, 0, 1, 1, 0, 0, 1);  // nothing current any more
}

TEST(CallRecorderTest, WritesEachCallAsOneLineAndPassesItOn) {
    std::ostringstream calls;
    DisplayListServer server;
    CallRecorder recorder(calls, &server);
    const std::int16_t window = server.AddWindow(450, 430);
    // The arguments are evaluated before the call, so the extent query is the first line in the
    // log. AddWindow went straight to the server and is not logged.
    const std::int16_t surface = recorder.OpenChildWin(window, 0, 0, AxExtent(recorder, window), 430, 1000, 0, 259, "");
    recorder.OpenView(surface, 0, 0.6 * 430, 450, 0.4 * 430, 430);
    const double hours[] = {6, 6.5};
    recorder.AgDist(hours);
    const std::string legend[] = {"Moon", "Sun "};
    recorder.AgLegend(legend);
    recorder.VText(0, 0, 0.4, 0.15, 0, 0, 1, 7, "   0");
    EXPECT_EQ(calls.str(),
              "GetAxExt 1 -> 0 450\n"
              "OpenChildWin 1 0 0 450 430 1000 0 259 \"\"\n"
              "OpenView 1 0 258 450 172 430 -> 1\n"
              "AgDist 2 6 6.5\n"
              "AgLegend 2 \"Moon\" \"Sun \"\n"
              "VText 0 0 0.4 0.15 0 0 1 7 \"   0\"\n");
    // The handle came through the recorder, so finding the surface shows that the opening was
    // passed on. Of the calls after it, only the text adds an operation to the list.
    EXPECT_EQ(server.FindSurface(surface)->ops.size(), 1u);
}

// A grid from rows of characters, each its own colour.
struct Grid {
    int width, height;
    std::vector<std::uint32_t> pixels;
    // The width comes from the first row, so there must be at least one row and all must be
    // equally long; otherwise the row offsets would no longer match.
    explicit Grid(std::initializer_list<const char*> rows)
        : width(static_cast<int>(std::strlen(*rows.begin()))), height(static_cast<int>(rows.size())) {
        for (const char* row : rows)
            for (const char* c = row; *c != 0; ++c) pixels.push_back(static_cast<std::uint32_t>(*c));
    }
    // Turns the colours back into characters, so a whole row can be compared as text. y is not
    // checked against the height.
    std::string Row(int y) const {
        std::string text;
        for (int x = 0; x < width; ++x) text += static_cast<char>(pixels[static_cast<std::size_t>(y * width + x)]);
        return text;
    }
};

TEST(SeedFillTest, RecoloursTheConnectedAreaUpToAnyOtherColour) {
    // A white disc (w) on sky (s), halved by a terminator drawn in sky colour; an 8-connected
    // diagonal does not let a 4-connected fill through.
    Grid grid{"ssssssss",
              "swwwswws",
              "swwswwws",
              "swswwwws",
              "sswwwxws",
              "ssssssss"};
    // The fill colour is also the sky's, so the pixels alone can't tell filled cells from old sky;
    // this mask can.
    std::vector<bool> filled;
    // From the seed at column 6, row 2 the fill takes 2, 3, 4 and 4 cells in rows 1 to 4, which
    // makes 13. The six w cells left of the terminator remain.
    EXPECT_EQ(SeedFill(grid.pixels, grid.width, grid.height, 6, 2, 's', &filled), 13u);
    EXPECT_EQ(grid.Row(1), "swwwssss");
    EXPECT_EQ(grid.Row(2), "swwsssss");
    EXPECT_EQ(grid.Row(3), "swssssss");
    EXPECT_EQ(grid.Row(4), "sssssxss");  // x stops the fill; the w beyond it is reached from above
    EXPECT_TRUE(filled[static_cast<std::size_t>(2 * grid.width + 6)]);
    EXPECT_FALSE(filled[static_cast<std::size_t>(2 * grid.width + 1)]);
}

TEST(SeedFillTest, SeedsThatChangeNothing) {
    Grid grid{"abc", "abc"};
    const std::vector<std::uint32_t> before = grid.pixels;
    EXPECT_EQ(SeedFill(grid.pixels, grid.width, grid.height, -1, 0, 'z'), 0u);
    // Columns run from 0 to 2, so 3 is the first one past the right edge.
    EXPECT_EQ(SeedFill(grid.pixels, grid.width, grid.height, 3, 0, 'z'), 0u);
    EXPECT_EQ(SeedFill(grid.pixels, grid.width, grid.height, 0, 0, 'a'), 0u);  // already that colour
    EXPECT_EQ(grid.pixels, before);
    EXPECT_EQ(SeedFill(grid.pixels, grid.width, grid.height, 1, 1, 'z'), 2u);  // the whole column b
    // The seed was in the lower row, so the z here shows that the fill also runs upward.
    EXPECT_EQ(grid.Row(0), "azc");
}

TEST(PaletteTest, UsualSixteenColours) {
    EXPECT_EQ(PaletteColour(0), (PaletteRgb{0, 0, 0}));
    EXPECT_EQ(PaletteColour(1), (PaletteRgb{0, 0, 170}));
    EXPECT_EQ(PaletteColour(4), (PaletteRgb{170, 0, 0}));
    EXPECT_EQ(PaletteColour(7), (PaletteRgb{170, 170, 170}));
    EXPECT_EQ(PaletteColour(8), (PaletteRgb{85, 85, 85}));
    EXPECT_EQ(PaletteColour(11), (PaletteRgb{85, 255, 255}));
    EXPECT_EQ(PaletteColour(12), (PaletteRgb{255, 85, 85}));
    EXPECT_EQ(PaletteColour(15), (PaletteRgb{255, 255, 255}));
    // One past the last colour gives the same as index 0.
    EXPECT_EQ(PaletteColour(16), PaletteColour(0));
}

// Rec. 709 luma of the palette's colours, by hand, as reds of at most 190: white 190, yellow
// (255, 255, 85) 0.9519 → 181, light magenta (255, 85, 255) 0.5232 → 99, blue (0, 0, 170) 0.0481 → 9.
TEST(GraphicsServerTest, NightColoursAreRedsAsBrightAsTheColours) {
    // Yellow tells rounding from cutting off: 0.9519 × 190 is 180.86, which must become 181 and
    // not 180.
    const struct {
        int index;
        int red;
    } cases[] = {{15, 190}, {14, 181}, {13, 99}, {1, 9}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(NightColour(PaletteColour(c.index)), (PaletteRgb{static_cast<std::uint8_t>(c.red), 0, 0}));
    }
    // The normal scheme returns the colour unchanged.
    EXPECT_EQ(SchemeColour(PaletteColour(14), ColourScheme::Normal), PaletteColour(14));
}

}  // namespace
}  // namespace quorva
