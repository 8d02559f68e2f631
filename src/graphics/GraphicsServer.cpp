// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/GraphicsServer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "settings/AppSettings.h"
#include "seams/UserPrompt.h"

namespace quorva {

namespace {

constexpr std::array<PaletteRgb, 16> kPalette{{
    {0, 0, 0},       {0, 0, 170},     {0, 170, 0},     {0, 170, 170},   {170, 0, 0},     {170, 0, 170},
    {170, 85, 0},    {170, 170, 170}, {85, 85, 85},    {85, 85, 255},   {85, 255, 85},   {85, 255, 255},
    {255, 85, 85},   {255, 85, 255},  {255, 255, 85},  {255, 255, 255},
}};

constexpr const char* kServerFailureText =
    QUORVA_TEXT("Messages",
                "Oop's: Can not open Graphics Server software! Verify that GSW.EXE and GSWDLL.DLL are in a "
                "directory named in your AUTOEXEC.BAT's PATH=... statement")
        .english;
constexpr const char* kServerFailureCaption = QUORVA_TEXT("Messages", "GSW Open failure!").english;

// The extent a reader stores, or -1.0 when it reports failure.
template <typename Reader>
double ReadExtent(Reader reader) {
    double extent = 0;
    return reader(extent) == 0 ? extent : -1.0;
}

// Lower left and upper right corners of what an operation can touch.
struct Bounds {
    double left, bottom, right, top;
};

Bounds OpBounds(const DrawOp& op) {
    struct Visitor {
        Bounds operator()(const FillOp& o) const { return {o.rect.x, o.rect.y, o.rect.x + o.rect.width, o.rect.y + o.rect.height}; }
        Bounds operator()(const LineOp& o) const {
            const double pad = o.width;
            return {std::min(o.x1, o.x2) - pad, std::min(o.y1, o.y2) - pad, std::max(o.x1, o.x2) + pad,
                    std::max(o.y1, o.y2) + pad};
        }
        Bounds operator()(const PolylineOp& o) const {
            Bounds b{1e300, 1e300, -1e300, -1e300};
            for (std::size_t k = 0; k + 1 < o.xy.size(); k += 2) {
                b.left = std::min(b.left, o.xy[k] - o.width);
                b.right = std::max(b.right, o.xy[k] + o.width);
                b.bottom = std::min(b.bottom, o.xy[k + 1] - o.width);
                b.top = std::max(b.top, o.xy[k + 1] + o.width);
            }
            return b;
        }
        Bounds operator()(const EllipseOp& o) const { return {o.cx - o.rx - 1, o.cy - o.ry - 1, o.cx + o.rx + 1, o.cy + o.ry + 1}; }
        Bounds operator()(const ShadeOp& o) const { return {o.x, o.y, o.x, o.y}; }
        Bounds operator()(const TextOp& o) const {
            return {o.box.x, o.box.y, o.box.x + o.box.width, o.box.y + o.box.height};
        }
        Bounds operator()(const GradientOp& o) const {
            return {o.rect.x, o.rect.y, o.rect.x + o.rect.width, o.rect.y + o.rect.height};
        }
    };
    return std::visit(Visitor{}, op);
}

bool Inside(const Bounds& b, const SurfaceRect& r) {
    return b.left >= r.x && b.bottom >= r.y && b.right <= r.x + r.width && b.top <= r.y + r.height;
}

}  // namespace

PaletteRgb PaletteColour(int index) { return kPalette[static_cast<std::size_t>(((index % 16) + 16) % 16)]; }

PaletteRgb NightColour(PaletteRgb colour) {
    // ITU-R BT.709 luma weights on the encoded values: brightness as the eye ranks it, close
    // enough to tell the palette's colours apart in the order they are seen.
    const double luma = (0.2126 * colour.red + 0.7152 * colour.green + 0.0722 * colour.blue) / 255;
    return {static_cast<std::uint8_t>(std::lround(std::clamp(luma, 0.0, 1.0) * kNightRedMax)), 0, 0};
}

PaletteRgb SchemeColour(PaletteRgb colour, ColourScheme scheme) {
    return scheme == ColourScheme::Night ? NightColour(colour) : colour;
}

PaletteRgb GradientColourAt(const std::vector<GradientStop>& stops, double at) {
    if (stops.empty()) return {};
    if (at <= stops.front().at) return stops.front().colour;
    for (std::size_t k = 1; k < stops.size(); ++k) {
        const GradientStop &a = stops[k - 1], &b = stops[k];
        if (at > b.at) continue;
        const double share = b.at > a.at ? (at - a.at) / (b.at - a.at) : 1;
        const auto blend = [&](std::uint8_t p, std::uint8_t q) {
            return static_cast<std::uint8_t>(std::lround(p + (q - p) * share));
        };
        return {blend(a.colour.red, b.colour.red), blend(a.colour.green, b.colour.green),
                blend(a.colour.blue, b.colour.blue)};
    }
    return stops.back().colour;
}

Surface InNightScheme(const Surface& surface, bool night) {
    Surface shown = surface;
    if (night) shown.scheme = ColourScheme::Night;
    return shown;
}

Surface WithTwinColours(const Surface& surface) {
    // Each colour to its twin of the other brightness: black and white, the greys, and each
    // dark colour and its light one (blue 1 and light blue 9, ...).
    const auto exchanged = [](int colour) {
        const int index = ((colour % 16) + 16) % 16;
        if (index == 0 || index == 15) return 15 - index;
        if (index == 7 || index == 8) return 15 - index;
        return index < 7 ? index + 8 : index - 8;
    };
    Surface shown = surface;
    for (DrawOp& op : shown.ops) {
        if (auto* fill = std::get_if<FillOp>(&op)) fill->colour = exchanged(fill->colour);
        else if (auto* line = std::get_if<LineOp>(&op)) line->colour = exchanged(line->colour);
        else if (auto* poly = std::get_if<PolylineOp>(&op)) poly->colour = exchanged(poly->colour);
        else if (auto* shade = std::get_if<ShadeOp>(&op)) shade->colour = exchanged(shade->colour);
        else if (auto* text = std::get_if<TextOp>(&op)) text->colour = exchanged(text->colour);
        else if (auto* ellipse = std::get_if<EllipseOp>(&op)) {
            if (ellipse->fillColour >= 0) ellipse->fillColour = exchanged(ellipse->fillColour);
            ellipse->edgeColour = exchanged(ellipse->edgeColour);
        }
    }
    return shown;
}

double AxExtent(GraphicsServer& server, std::int16_t window) {
    return ReadExtent([&](double& extent) { return server.GetAxExt(extent, window); });
}
double AyExtent(GraphicsServer& server, std::int16_t window) {
    return ReadExtent([&](double& extent) { return server.GetAyExt(extent, window); });
}
double WxExtent(GraphicsServer& server, std::int16_t a, std::int16_t b) {
    return ReadExtent([&](double& extent) { return server.GetWxExt(extent, a, b); });
}
double WyExtent(GraphicsServer& server, std::int16_t a, std::int16_t b) {
    return ReadExtent([&](double& extent) { return server.GetWyExt(extent, a, b); });
}
double PrnWidth(GraphicsServer& server, std::int16_t a) {
    return ReadExtent([&](double& extent) { return server.GetPrnWid(extent, a); });
}
double PrnHeight(GraphicsServer& server, std::int16_t a) {
    return ReadExtent([&](double& extent) { return server.GetPrnHt(extent, a); });
}

bool OpenGraphicsServer(AppSettings& settings, GraphicsServer& server) {
    if (settings.graphicsServerStatus == kGraphicsServerNotOpened)
        settings.graphicsServerStatus = server.OpenServer("", "C");
    return settings.graphicsServerStatus == 0;
}

void CloseGraphicsServer(AppSettings& settings, GraphicsServer& server) {
    if (settings.graphicsServerStatus == 0) server.CloseServer();
}

void ReportGraphicsServerFailure(UserPrompt& prompt, Owner owner) {
    prompt.Ask(owner, kServerFailureText, kServerFailureCaption, Buttons::Ok, Icon::None);
}

// DisplayListServer

std::int16_t DisplayListServer::OpenServer(std::string_view, std::string_view) {
    ++openCount_;
    open_ = openResult_ == 0;
    return openResult_;
}

void DisplayListServer::CloseServer() { open_ = false; }

std::int16_t DisplayListServer::AddWindow(double width, double height) {
    const std::int16_t handle = nextWindow_++;
    windows_[handle] = Window{width, height};
    return handle;
}

void DisplayListServer::RemoveWindow(std::int16_t window) {
    windows_.erase(window);
    for (auto it = surfaces_.begin(); it != surfaces_.end();) {
        if (it->second->window == window) {
            listeners_.erase(it->first);
            if (currentSurface_ == it->first) currentSurface_ = 0;
            it = surfaces_.erase(it);
        } else {
            ++it;
        }
    }
}

const Surface* DisplayListServer::FindSurface(std::int16_t surface) const {
    const auto it = surfaces_.find(surface);
    return it == surfaces_.end() ? nullptr : it->second.get();
}

void DisplayListServer::SetSurfaceListener(std::int16_t surface, std::function<void()> listener) {
    if (listener) listeners_[surface] = std::move(listener);
    else listeners_.erase(surface);
}

Surface* DisplayListServer::Current() {
    const auto it = surfaces_.find(currentSurface_);
    return it == surfaces_.end() ? nullptr : it->second.get();
}

const View* DisplayListServer::CurrentView() {
    Surface* surface = Current();
    if (surface == nullptr || currentView_ < 0 || static_cast<std::size_t>(currentView_) >= surface->views.size())
        return nullptr;
    return &surface->views[static_cast<std::size_t>(currentView_)];
}

void DisplayListServer::Record(DrawOp op) {
    Surface* surface = Current();
    if (surface == nullptr) return;
    if (const FillOp* fill = std::get_if<FillOp>(&op)) {
        // An opaque fill hides what lies wholly under it; dropping that keeps redrawn lists short.
        // A shade depends on everything before it, so with one in the list only a fill of the
        // whole surface drops anything.
        const bool anyShade = std::any_of(surface->ops.begin(), surface->ops.end(),
                                          [](const DrawOp& o) { return std::holds_alternative<ShadeOp>(o); });
        const bool coversAll = Inside(Bounds{0, 0, surface->width, surface->height}, fill->rect);
        if (coversAll) {
            surface->ops.clear();
        } else if (!anyShade) {
            std::erase_if(surface->ops, [&](const DrawOp& o) { return Inside(OpBounds(o), fill->rect); });
        }
    }
    if (const TextOp* text = std::get_if<TextOp>(&op)) {
        // The same text again in the same place replaces the first: repeated drawings would
        // otherwise thicken its antialiased edges.
        std::erase_if(surface->ops, [&](const DrawOp& o) {
            const TextOp* old = std::get_if<TextOp>(&o);
            return old != nullptr && old->box == text->box && old->text == text->text && old->colour == text->colour &&
                   old->bold == text->bold && old->angle == text->angle && old->align == text->align;
        });
    }
    surface->ops.push_back(std::move(op));
    ++surface->revision;
    if (const auto it = listeners_.find(surface->handle); it != listeners_.end() && it->second) it->second();
}

std::int16_t DisplayListServer::OpenChildWin(std::int16_t window, double, double, double width, double height,
                                             double scale, std::int16_t, std::int16_t, std::string_view) {
    const auto found = windows_.find(window);
    if (!(width > 0) && found != windows_.end()) width = found->second.width;
    if (!(height > 0) && found != windows_.end()) height = found->second.height;
    auto surface = std::make_unique<Surface>();
    surface->handle = nextSurface_++;
    surface->window = window;
    surface->width = width > 0 ? width : 1;
    surface->height = height > 0 ? height : 1;
    surface->views.push_back(View{SurfaceRect{0, 0, surface->width, surface->height}, scale > 0 ? scale : 1});
    const std::int16_t handle = surface->handle;
    surfaces_[handle] = std::move(surface);
    currentSurface_ = handle;
    currentView_ = 0;
    return handle;
}

std::int16_t DisplayListServer::GetAxExt(double& extent, std::int16_t window) {
    const auto it = windows_.find(window);
    if (it == windows_.end()) return 1;
    extent = it->second.width;
    return 0;
}

std::int16_t DisplayListServer::GetAyExt(double& extent, std::int16_t window) {
    const auto it = windows_.find(window);
    if (it == windows_.end()) return 1;
    extent = it->second.height;
    return 0;
}

std::int16_t DisplayListServer::GetWxExt(double& extent, std::int16_t, std::int16_t) {
    const Surface* surface = Current();
    if (surface == nullptr) return 1;
    extent = surface->width;
    return 0;
}

std::int16_t DisplayListServer::GetWyExt(double& extent, std::int16_t, std::int16_t) {
    const Surface* surface = Current();
    if (surface == nullptr) return 1;
    extent = surface->height;
    return 0;
}

std::int16_t DisplayListServer::GetPrnWid(double& extent, std::int16_t) {
    if (!printerOpen_ || printer_ == nullptr) return 1;
    extent = printer_->PageWidth();
    return 0;
}

std::int16_t DisplayListServer::GetPrnHt(double& extent, std::int16_t) {
    if (!printerOpen_ || printer_ == nullptr) return 1;
    extent = printer_->PageHeight();
    return 0;
}

std::int16_t DisplayListServer::OpenView(double surfaceNumber, double x, double y, double width, double height,
                                         double units) {
    const auto handle = static_cast<std::int16_t>(surfaceNumber);
    const auto it = surfaces_.find(handle);
    if (it == surfaces_.end()) return -1;
    Surface& surface = *it->second;
    surface.views.push_back(View{SurfaceRect{x, y, width, height}, units > 0 ? units : 1});
    currentSurface_ = handle;
    currentView_ = static_cast<std::int16_t>(surface.views.size() - 1);
    return currentView_;
}

void DisplayListServer::UseView(std::int16_t surfaceHandle, std::int16_t view) {
    const auto it = surfaces_.find(surfaceHandle);
    if (it == surfaces_.end() || view < 0 || static_cast<std::size_t>(view) >= it->second->views.size()) return;
    currentSurface_ = surfaceHandle;
    currentView_ = view;
}

void DisplayListServer::SetBg(std::int16_t colour) { background_ = colour; }

void DisplayListServer::ClearView(std::int16_t) {
    if (const View* view = CurrentView()) Record(FillOp{view->rect, background_});
}

void DisplayListServer::LineAbs(double x1, double y1, double x2, double y2, std::int16_t, std::int16_t width,
                                std::int16_t colour) {
    const View* view = CurrentView();
    if (view == nullptr) return;
    Record(LineOp{view->SurfaceX(x1), view->SurfaceY(y1), view->SurfaceX(x2), view->SurfaceY(y2), colour,
                  width > 1 ? static_cast<double>(width) : 1.0, LinePattern::Solid});
}

void DisplayListServer::Circle(double x, double y, double radius, std::int16_t fill, std::int16_t,
                               std::int16_t colour) {
    const View* view = CurrentView();
    if (view == nullptr) return;
    // Round whatever the view's shape: the radius is measured in the view's smaller extent.
    const double r = radius / view->units * std::min(view->rect.width, view->rect.height);
    Record(EllipseOp{view->SurfaceX(x), view->SurfaceY(y), r, r, fill == 2 ? static_cast<int>(colour) : -1, colour});
}

void DisplayListServer::Shade(double x, double y, std::int16_t, std::int16_t colour) {
    const View* view = CurrentView();
    if (view == nullptr) return;
    Record(ShadeOp{view->SurfaceX(x), view->SurfaceY(y), colour});
}

void DisplayListServer::VText(double x, double y, double width, double height, double angle, std::int16_t align,
                              std::int16_t font, std::int16_t colour, std::string_view text) {
    const View* view = CurrentView();
    if (view == nullptr) return;
    TextOp op;
    op.box = SurfaceRect{view->SurfaceX(x), view->SurfaceY(y), width / view->units * view->rect.width,
                         height / view->units * view->rect.height};
    op.align = align == 1 ? TextAlign::Right : (align == 2 ? TextAlign::Centre : TextAlign::Left);
    op.bold = font >= 32;
    op.angle = angle;
    op.colour = colour;
    op.text = std::string(text);
    Record(std::move(op));
}

void DisplayListServer::Gradient(double x, double y, double width, double height, bool alongWidth,
                                 std::span<const GradientStop> stops) {
    const View* view = CurrentView();
    if (view == nullptr || stops.empty()) return;
    Record(GradientOp{SurfaceRect{view->SurfaceX(x), view->SurfaceY(y), width / view->units * view->rect.width,
                                  height / view->units * view->rect.height},
                      alongWidth, std::vector<GradientStop>(stops.begin(), stops.end())});
}

void DisplayListServer::AgOpen() { chart_ = ChartState{}; chart_->currentBold = true; }
void DisplayListServer::AgClose() { chart_.reset(); }

void DisplayListServer::AgDist(std::span<const double> xValues) {
    if (!chart_) AgOpen();
    chart_->xValues.assign(xValues.begin(), xValues.end());
}

void DisplayListServer::AgAmp(std::int16_t pointCount, std::int16_t seriesCount, std::span<const double> values) {
    if (!chart_) AgOpen();
    chart_->pointCount = std::max<std::int16_t>(pointCount, 0);
    chart_->seriesCount = std::max<std::int16_t>(seriesCount, 0);
    const std::size_t wanted = static_cast<std::size_t>(chart_->pointCount) * static_cast<std::size_t>(chart_->seriesCount);
    chart_->values.assign(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(std::min(wanted, values.size())));
    chart_->values.resize(wanted, 0.0);
}

void DisplayListServer::AgTitleG(std::string_view title) {
    if (!chart_) AgOpen();
    chart_->title = std::string(title);
    chart_->titleBold = chart_->currentBold;
}

void DisplayListServer::AgTitleX(std::string_view title) {
    if (!chart_) AgOpen();
    chart_->xTitle = std::string(title);
    chart_->xTitleBold = chart_->currentBold;
}

void DisplayListServer::AgTitleY(std::string_view title) {
    if (!chart_) AgOpen();
    chart_->yTitle = std::string(title);
    chart_->yTitleBold = chart_->currentBold;
}

void DisplayListServer::AgFontStyle(std::int16_t style, std::int16_t, std::int16_t, std::int16_t) {
    if (!chart_) AgOpen();
    chart_->currentBold = (style & 1) != 0;
}

void DisplayListServer::AgLegend(std::span<const std::string> labels) {
    if (!chart_) AgOpen();
    chart_->legend.assign(labels.begin(), labels.end());
}

void DisplayListServer::AgPatt(std::span<const std::int16_t> patterns) {
    if (!chart_) AgOpen();
    chart_->patterns.assign(patterns.begin(), patterns.end());
}

void DisplayListServer::AgClr(std::span<const std::int16_t> colours) {
    if (!chart_) AgOpen();
    chart_->colours.assign(colours.begin(), colours.end());
}

void DisplayListServer::AgXAxisStyle(std::int16_t style, std::int16_t divisions, std::int16_t, double from, double to) {
    if (!chart_) AgOpen();
    chart_->xAxis = ChartState::Axis{style, divisions, from, to};
}

void DisplayListServer::AgYAxisStyle(std::int16_t style, std::int16_t divisions, std::int16_t, double from, double to) {
    if (!chart_) AgOpen();
    chart_->yAxis = ChartState::Axis{style, divisions, from, to};
}

void DisplayListServer::AgShow(std::int16_t, std::int16_t, std::int16_t) {
    if (!chart_) AgOpen();
    const View* view = CurrentView();
    if (view == nullptr) return;
    const View shown = *view;
    Record(FillOp{shown.rect, background_});
    std::vector<DrawOp> ops;
    LayOutChart(*chart_, shown, ops);
    for (DrawOp& op : ops) Record(std::move(op));
}

std::int16_t DisplayListServer::OpenPrn(std::string_view, std::string_view, std::int16_t) {
    printRect_.reset();
    printerOpen_ = printer_ != nullptr && printer_->Open();
    return printerOpen_ ? 0 : 1;
}

void DisplayListServer::PrnSetup(double x1, double y1, double x2, double y2, std::int16_t, std::int16_t) {
    printRect_ = PrintRect{x1, y1, x2, y2};
}

std::int16_t DisplayListServer::PrnOut(std::int16_t, std::int16_t, std::int16_t) {
    const Surface* surface = Current();
    if (!printerOpen_ || printer_ == nullptr || !printRect_ || surface == nullptr) return 1;
    return printer_->Print(*surface, *printRect_) ? 0 : 1;
}

void DisplayListServer::ClosePrn() {
    if (printerOpen_ && printer_ != nullptr) printer_->Close();
    printerOpen_ = false;
}

std::int16_t DisplayListServer::PicWrite(double, double, double, double, std::int16_t format, std::int16_t,
                                         std::string_view fileName) {
    const Surface* surface = Current();
    if (pictures_ == nullptr || surface == nullptr) return 1;
    return pictures_->Write(*surface, format, std::string(fileName));
}

}  // namespace quorva
