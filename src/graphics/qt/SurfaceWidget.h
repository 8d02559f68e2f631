// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window's client area that shows one surface: it keeps what was drawn and shows it again on
// every repaint, without asking the window to draw anything.

#include <QImage>
#include <QRect>
#include <QWidget>
#include <cstdint>

#include "graphics/GraphicsServer.h"

namespace quorva {

class SurfaceWidget : public QWidget {
    Q_OBJECT
public:
    SurfaceWidget(DisplayListServer& server, QWidget* parent = nullptr);
    ~SurfaceWidget() override;

    // Shows surface from now on (and repaints whenever it changes); 0 shows nothing.
    void ShowSurface(std::int16_t surface);
    // In night mode, shows the surface with its colours exchanged for their twins of the other
    // brightness first (for a picture drawn on white).
    void SetNightTwinColours(bool twins) { twinColoursAtNight_ = twins; }
    // Draws the surface with its own shape kept: the largest such rectangle the widget holds,
    // centred, the rest in the widget's window colour. Without it the surface fills the widget.
    void SetKeepAspect(bool keep);
    // Where the surface is drawn in the widget, in its coordinates.
    QRect PictureRect() const;
    // How often the surface has been turned into pixels (repaints reuse the last image).
    int RenderCount() const { return renderCount_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DisplayListServer& server_;
    std::int16_t surface_ = 0;
    QImage cache_;
    std::uint64_t cachedRevision_ = 0;
    ColourScheme cachedScheme_ = ColourScheme::Normal;
    bool twinColoursAtNight_ = false;
    bool keepAspect_ = false;
    int renderCount_ = 0;
};

}  // namespace quorva
