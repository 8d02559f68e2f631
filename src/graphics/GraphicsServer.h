// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Our drawing layer for the chart and the Moon view: the operations the windows call, and the
// display lists they leave behind. No Qt here; src/graphics/qt replays a surface with QPainter.
//
// How to use it:
//   DisplayListServer server;                       // one per process, shared by every window
//   if (!OpenGraphicsServer(settings, server)) { ReportGraphicsServerFailure(prompt, owner); ... }
//   const std::int16_t window = server.AddWindow(widthPx, heightPx);   // the client area
//   const double w = AxExtent(server, window), h = AyExtent(server, window);
//   const std::int16_t surface = server.OpenChildWin(window, 0.0, 0.0, w, h, 1000.0, 0, 259, "");
//   server.SetBg(15); server.ClearView(1);           // the new surface is the current view
//   const std::int16_t view = server.OpenView(surface, 0.333 * w, 0.0, 0.333 * w, 0.333 * h, 1.0);
//   server.UseView(surface, view);                   // OpenView also makes the new view current
//   server.LineAbs(0.0, 0.0, 1.0, 1.0, 0, 0, 4);     // view units, x right, y up
//   server.Circle(0.5, 0.6, 0.25, 2, 0, 15);
//   server.Shade(0.5, 0.6, 0, 11);                   // seed fill, resolved when the list is rendered
//   server.VText(0.0, 0.0, 0.4, 0.15, 0.0, 0, 1, 7, "1200");
//   then show server.FindSurface(surface) with SurfaceWidget, or write it with SurfaceOutput.h.
//
// Coordinates. A surface has the extent given to OpenChildWin (width × height "surface units",
// the window's client pixels when it was opened); every recorded operation is in surface units
// with y upward, so it can be replayed at any resolution. Views are placed in surface units and
// draw in their own units: a view opened with scale r runs from 0 to r along both axes. View 0 of
// every surface is the whole surface, with units from 0 to the scale given to OpenChildWin.
//
// Text. VText(x, y, width, height, angle, align, font, colour, text): the box with lower left
// corner (x, y) and the given size in view units; the text is as tall as fits the box and
// shrunk to its width when longer, and centred vertically. align 0 left, 1 right, 2 centred;
// font below 32 plain, 32 and above bold; angle 90 runs the text upward along the box's height.
//
// Charts. AgOpen … AgClose brackets one chart state: x values (AgDist), series (AgAmp), titles,
// font styles, legend, patterns (0 solid, 1 dotted, 2 dashed, 3 dash-dot), colours, axis styles
// (style, number of divisions, unused, range ends in either order) and AgShow, which lays the
// chart out into the current view as plain lines, polylines and texts.
//
// Colours are indices into the usual 16-colour palette (PaletteColour); a gradient's stops are
// colours of their own (GradientOp).
//
// Schemes. A surface is replayed in its own colours or in the night scheme (NightColour), where
// every colour becomes a red as bright as the colour was: bands and curves stay told apart by
// brightness, as on the day scheme, and nothing is brighter than kNightRedMax.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quorva {

struct AppSettings;
class UserPrompt;
enum class Owner;

struct PaletteRgb {
    std::uint8_t red = 0, green = 0, blue = 0;
    bool operator==(const PaletteRgb&) const = default;
};
// 0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 light grey, 8 dark grey,
// 9 light blue, 10 light green, 11 light cyan, 12 light red, 13 light magenta, 14 yellow,
// 15 white; an index outside 0-15 is taken modulo 16.
PaletteRgb PaletteColour(int index);

enum class ColourScheme { Normal, Night };
// The brightest red of the night scheme (a white colour's), of 255.
constexpr int kNightRedMax = 190;
// The colour's brightness (Rec. 709 luma of the sRGB values, 0 to 1) as a red up to
// kNightRedMax, green and blue nothing; the colour itself in the normal scheme.
PaletteRgb SchemeColour(PaletteRgb colour, ColourScheme scheme);
PaletteRgb NightColour(PaletteRgb colour);

// A rectangle in surface units, y upward from its lower left corner.
struct SurfaceRect {
    double x = 0, y = 0, width = 0, height = 0;
    bool operator==(const SurfaceRect&) const = default;
};

enum class LinePattern { Solid, Dotted, Dashed, DashDot };
enum class TextAlign { Left, Right, Centre };

// The recorded operations, all in surface units.
struct FillOp {
    SurfaceRect rect;
    int colour = 0;
};
struct LineOp {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int colour = 0;
    double width = 1;  // surface units; the thinnest visible line at least
    LinePattern pattern = LinePattern::Solid;
};
struct PolylineOp {
    std::vector<double> xy;  // x0, y0, x1, y1, ...
    int colour = 0;
    double width = 1;
    LinePattern pattern = LinePattern::Solid;
};
struct EllipseOp {
    double cx = 0, cy = 0, rx = 0, ry = 0;
    int fillColour = 0;  // negative: outline only
    int edgeColour = 0;
};
// Recolours the connected area of the colour under (x, y), up to any other colour.
struct ShadeOp {
    double x = 0, y = 0;
    int colour = 0;
};
struct TextOp {
    SurfaceRect box;
    TextAlign align = TextAlign::Left;
    bool bold = false;
    double angle = 0;  // 0 along the box's width, 90 upward along its height
    int colour = 0;
    std::string text;
};
// A colour of a gradient at a share of the way along it, 0 to 1.
struct GradientStop {
    double at = 0;
    PaletteRgb colour;
    bool operator==(const GradientStop&) const = default;
};
// A rectangle filled with colours blended between the stops, along its width (left to right)
// or its height (bottom to top); before the first stop the first colour, after the last the last.
struct GradientOp {
    SurfaceRect rect;
    bool alongWidth = true;
    std::vector<GradientStop> stops;
};
// The colour of the gradient at a share of the way along it.
PaletteRgb GradientColourAt(const std::vector<GradientStop>& stops, double at);
using DrawOp = std::variant<FillOp, LineOp, PolylineOp, EllipseOp, ShadeOp, TextOp, GradientOp>;

struct View {
    SurfaceRect rect;   // where it lies on its surface
    double units = 1;   // coordinates run from 0 to units along both axes
    // Surface units of the view point (x, y).
    double SurfaceX(double x) const { return rect.x + x / units * rect.width; }
    double SurfaceY(double y) const { return rect.y + y / units * rect.height; }
};

struct Surface {
    std::int16_t handle = 0;
    std::int16_t window = 0;
    double width = 0, height = 0;   // surface units
    std::vector<View> views;        // views[0] is the whole surface
    std::vector<DrawOp> ops;
    std::uint64_t revision = 0;     // grows with every recorded operation
    // The night scheme here shows the surface in it wherever it goes (a file written at night).
    ColourScheme scheme = ColourScheme::Normal;
};

// A printable page and the rectangle a surface is printed into, in printer units (points,
// 1/72 inch), x to the right and y downward from the printable area's top left corner.
struct PrintRect {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const PrintRect&) const = default;
};

// The printer behind the printer operations; the Qt side supplies it.
class PrinterPort {
public:
    virtual ~PrinterPort() = default;
    virtual bool Open() = 0;  // false: no printer ready
    virtual double PageWidth() const = 0;   // printable area, points
    virtual double PageHeight() const = 0;
    // Prints the surface stretched into rect; false when the job failed.
    virtual bool Print(const Surface& surface, const PrintRect& rect) = 0;
    virtual void Close() = 0;
};

// The picture writer behind PicWrite; 0 when written.
class PictureSink {
public:
    virtual ~PictureSink() = default;
    virtual std::int16_t Write(const Surface& surface, std::int16_t format, const std::string& fileName) = 0;
};

// Every operation the windows call, named after what they do.
class GraphicsServer {
public:
    virtual ~GraphicsServer() = default;

    virtual std::int16_t OpenServer(std::string_view name, std::string_view mode) = 0;  // 0: open
    virtual void CloseServer() = 0;

    virtual std::int16_t OpenChildWin(std::int16_t window, double x, double y, double width, double height,
                                      double scale, std::int16_t a, std::int16_t b, std::string_view name) = 0;
    // Extent readers: 0 and the value stored, else non-zero and extent left alone.
    virtual std::int16_t GetAxExt(double& extent, std::int16_t window) = 0;
    virtual std::int16_t GetAyExt(double& extent, std::int16_t window) = 0;
    // The current surface's extent, surface units.
    virtual std::int16_t GetWxExt(double& extent, std::int16_t a, std::int16_t b) = 0;
    virtual std::int16_t GetWyExt(double& extent, std::int16_t a, std::int16_t b) = 0;
    // The open printer's printable extent, points.
    virtual std::int16_t GetPrnWid(double& extent, std::int16_t a) = 0;
    virtual std::int16_t GetPrnHt(double& extent, std::int16_t a) = 0;

    // A new view of the surface, made current; its number, or -1 for an unknown surface.
    virtual std::int16_t OpenView(double surface, double x, double y, double width, double height, double units) = 0;
    virtual void UseView(std::int16_t surface, std::int16_t view) = 0;
    virtual void SetBg(std::int16_t colour) = 0;
    virtual void ClearView(std::int16_t mode) = 0;  // fills the current view with the background
    virtual void LineAbs(double x1, double y1, double x2, double y2, std::int16_t style, std::int16_t width,
                         std::int16_t colour) = 0;
    // A disc filled with colour (fill 2), else its outline; round in any view, its radius in
    // units of the view's smaller extent.
    virtual void Circle(double x, double y, double radius, std::int16_t fill, std::int16_t style,
                        std::int16_t colour) = 0;
    virtual void Shade(double x, double y, std::int16_t mode, std::int16_t colour) = 0;
    virtual void VText(double x, double y, double width, double height, double angle, std::int16_t align,
                       std::int16_t font, std::int16_t colour, std::string_view text) = 0;
    // The box with lower left corner (x, y) and the given size, view units, filled with the
    // gradient of the stops along its width or its height (GradientOp).
    virtual void Gradient(double x, double y, double width, double height, bool alongWidth,
                          std::span<const GradientStop> stops) = 0;

    virtual void AgOpen() = 0;
    virtual void AgClose() = 0;
    virtual void AgDist(std::span<const double> xValues) = 0;
    // values point by point: point 0 series 0..s-1, point 1 ...
    virtual void AgAmp(std::int16_t pointCount, std::int16_t seriesCount, std::span<const double> values) = 0;
    virtual void AgTitleG(std::string_view title) = 0;
    virtual void AgTitleX(std::string_view title) = 0;
    virtual void AgTitleY(std::string_view title) = 0;
    virtual void AgFontStyle(std::int16_t style, std::int16_t family, std::int16_t size, std::int16_t d) = 0;
    virtual void AgLegend(std::span<const std::string> labels) = 0;
    virtual void AgPatt(std::span<const std::int16_t> patterns) = 0;
    virtual void AgClr(std::span<const std::int16_t> colours) = 0;
    virtual void AgXAxisStyle(std::int16_t style, std::int16_t divisions, std::int16_t c, double from, double to) = 0;
    virtual void AgYAxisStyle(std::int16_t style, std::int16_t divisions, std::int16_t c, double from, double to) = 0;
    virtual void AgShow(std::int16_t type, std::int16_t flags, std::int16_t c) = 0;

    virtual std::int16_t OpenPrn(std::string_view driver, std::string_view device, std::int16_t a) = 0;  // 0: ready
    virtual void PrnSetup(double x1, double y1, double x2, double y2, std::int16_t a, std::int16_t b) = 0;
    // Prints the current surface into the rectangle of PrnSetup; 0 when printed.
    virtual std::int16_t PrnOut(std::int16_t a, std::int16_t b, std::int16_t c) = 0;
    virtual void ClosePrn() = 0;
    // Writes the current surface as a picture file; 0 when written.
    virtual std::int16_t PicWrite(double a, double b, double c, double d, std::int16_t format, std::int16_t e,
                                  std::string_view fileName) = 0;
};

// A copy of the surface shown in the night scheme when night, else as it is.
Surface InNightScheme(const Surface& surface, bool night);
// A copy with every palette colour exchanged for its twin of the other brightness (black and
// white, light and dark grey, each dark colour and its light one), hues kept: a picture drawn
// on white comes out on black, as night mode wants it before it turns the colours to reds.
Surface WithTwinColours(const Surface& surface);

// Extent readers as the windows use them: the value, or -1.0 when the server reports failure.
double AxExtent(GraphicsServer& server, std::int16_t window);
double AyExtent(GraphicsServer& server, std::int16_t window);
double WxExtent(GraphicsServer& server, std::int16_t a, std::int16_t b);
double WyExtent(GraphicsServer& server, std::int16_t a, std::int16_t b);
double PrnWidth(GraphicsServer& server, std::int16_t a);
double PrnHeight(GraphicsServer& server, std::int16_t a);

// graphicsServerStatus 99: opens the server once and keeps the result; true when it is 0.
bool OpenGraphicsServer(AppSettings& settings, GraphicsServer& server);
// GSCLOSESERVER at exit, only when the open gave 0.
void CloseGraphicsServer(AppSettings& settings, GraphicsServer& server);
// The box of a window whose server could not be opened.
void ReportGraphicsServerFailure(UserPrompt& prompt, Owner owner);

// The chart state between AgOpen and AgClose.
struct ChartState {
    std::vector<double> xValues;
    std::int16_t pointCount = 0, seriesCount = 0;
    std::vector<double> values;  // point by point
    std::string title, xTitle, yTitle;
    bool titleBold = false, xTitleBold = false, yTitleBold = false;
    bool currentBold = false;
    std::vector<std::string> legend;
    std::vector<std::int16_t> patterns, colours;
    struct Axis {
        std::int16_t style = 0, divisions = 4;
        double from = 0, to = 1;
    } xAxis, yAxis;
};

// Where a chart's plot area (inside its frame) lies in view, surface units.
SurfaceRect ChartPlotArea(const ChartState& chart, const View& view);
// Lays a chart out into view as plain operations (surface units), appended to ops: frame,
// grid, ticks and numbers at the axis divisions, titles, legend and one polyline with point
// markers per series, cut at the plot area's edges.
void LayOutChart(const ChartState& chart, const View& view, std::vector<DrawOp>& ops);

// The server that records into surfaces; printing and picture files go to the ports.
class DisplayListServer : public GraphicsServer {
public:
    DisplayListServer() = default;

    // Makes the next OpenServer give result (a failed open for anything but 0).
    void SetOpenResult(std::int16_t result) { openResult_ = result; }
    int OpenCount() const { return openCount_; }
    bool IsOpen() const { return open_; }

    // A window's client area in pixels; its handle for OpenChildWin and the extent readers.
    std::int16_t AddWindow(double width, double height);
    void RemoveWindow(std::int16_t window);  // and the surfaces opened in it
    const Surface* FindSurface(std::int16_t surface) const;
    // Called after each change of the surface (for the widget that shows it).
    void SetSurfaceListener(std::int16_t surface, std::function<void()> listener);
    void SetPrinter(PrinterPort* printer) { printer_ = printer; }
    void SetPictureSink(PictureSink* sink) { pictures_ = sink; }
    const std::optional<PrintRect>& PrinterRect() const { return printRect_; }

    std::int16_t OpenServer(std::string_view name, std::string_view mode) override;
    void CloseServer() override;
    std::int16_t OpenChildWin(std::int16_t window, double x, double y, double width, double height, double scale,
                              std::int16_t a, std::int16_t b, std::string_view name) override;
    std::int16_t GetAxExt(double& extent, std::int16_t window) override;
    std::int16_t GetAyExt(double& extent, std::int16_t window) override;
    std::int16_t GetWxExt(double& extent, std::int16_t a, std::int16_t b) override;
    std::int16_t GetWyExt(double& extent, std::int16_t a, std::int16_t b) override;
    std::int16_t GetPrnWid(double& extent, std::int16_t a) override;
    std::int16_t GetPrnHt(double& extent, std::int16_t a) override;
    std::int16_t OpenView(double surface, double x, double y, double width, double height, double units) override;
    void UseView(std::int16_t surface, std::int16_t view) override;
    void SetBg(std::int16_t colour) override;
    void ClearView(std::int16_t mode) override;
    void LineAbs(double x1, double y1, double x2, double y2, std::int16_t style, std::int16_t width,
                 std::int16_t colour) override;
    void Circle(double x, double y, double radius, std::int16_t fill, std::int16_t style,
                std::int16_t colour) override;
    void Shade(double x, double y, std::int16_t mode, std::int16_t colour) override;
    void VText(double x, double y, double width, double height, double angle, std::int16_t align,
               std::int16_t font, std::int16_t colour, std::string_view text) override;
    void Gradient(double x, double y, double width, double height, bool alongWidth,
                  std::span<const GradientStop> stops) override;
    void AgOpen() override;
    void AgClose() override;
    void AgDist(std::span<const double> xValues) override;
    void AgAmp(std::int16_t pointCount, std::int16_t seriesCount, std::span<const double> values) override;
    void AgTitleG(std::string_view title) override;
    void AgTitleX(std::string_view title) override;
    void AgTitleY(std::string_view title) override;
    void AgFontStyle(std::int16_t style, std::int16_t family, std::int16_t size, std::int16_t d) override;
    void AgLegend(std::span<const std::string> labels) override;
    void AgPatt(std::span<const std::int16_t> patterns) override;
    void AgClr(std::span<const std::int16_t> colours) override;
    void AgXAxisStyle(std::int16_t style, std::int16_t divisions, std::int16_t c, double from, double to) override;
    void AgYAxisStyle(std::int16_t style, std::int16_t divisions, std::int16_t c, double from, double to) override;
    void AgShow(std::int16_t type, std::int16_t flags, std::int16_t c) override;
    std::int16_t OpenPrn(std::string_view driver, std::string_view device, std::int16_t a) override;
    void PrnSetup(double x1, double y1, double x2, double y2, std::int16_t a, std::int16_t b) override;
    std::int16_t PrnOut(std::int16_t a, std::int16_t b, std::int16_t c) override;
    void ClosePrn() override;
    std::int16_t PicWrite(double a, double b, double c, double d, std::int16_t format, std::int16_t e,
                          std::string_view fileName) override;

private:
    struct Window {
        double width = 0, height = 0;
    };
    Surface* Current();
    const View* CurrentView();
    void Record(DrawOp op);

    std::int16_t openResult_ = 0;
    int openCount_ = 0;
    bool open_ = false;
    std::map<std::int16_t, Window> windows_;
    std::map<std::int16_t, std::unique_ptr<Surface>> surfaces_;
    std::map<std::int16_t, std::function<void()>> listeners_;
    std::int16_t nextWindow_ = 1, nextSurface_ = 1;
    std::int16_t currentSurface_ = 0, currentView_ = 0;
    int background_ = 15;
    std::optional<ChartState> chart_;
    PrinterPort* printer_ = nullptr;
    bool printerOpen_ = false;
    std::optional<PrintRect> printRect_;
    PictureSink* pictures_ = nullptr;
};

}  // namespace quorva
