// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window showing the picture of one eclipse seen from the place, drawn through the drawing
// layer on a surface of its own; the desktop opens one per eclipse with the precise sky. Its
// File menu saves the picture (PNG, SVG or PDF) and prints it.

#include <QMainWindow>
#include <cstdint>
#include <string>

#include "graphics/GraphicsServer.h"
#include "ephemeris/Almanac.h"
#include "ephemeris/Eclipses.h"
#include "settings/qt/QtPrompt.h"

namespace quorva {

class SurfaceWidget;
class UserPrompt;

class EclipseWindow : public QMainWindow {
    Q_OBJECT
public:
    // placeName names the place in the file name the save dialog suggests; empty: none.
    EclipseWindow(const ephemeris::EclipseEntry& entry, const ZoneRule& zone, UserPrompt& prompt,
                  const std::string& placeName = {}, QWidget* parent = nullptr);
    ~EclipseWindow() override;

    // The surface shown, or -1 when the picture could not be drawn.
    std::int16_t Surface() const { return surface_; }
    const DisplayListServer& Server() const { return server_; }
    // The instant of greatest eclipse of the one shown: the same eclipse gets one window.
    const JulianDate& Greatest() const { return greatest_; }
    // The name the save dialog suggests: "eclipse-Dallas-2024-04-08.png".
    const std::string& SuggestedName() const { return suggestedName_; }

    void SavePicture();
    void Print();

private:
    DisplayListServer server_;
    SurfaceWidget* widget_ = nullptr;
    std::int16_t surface_ = -1;
    JulianDate greatest_;
    UserPrompt& prompt_;
    PromptOwner promptOwner_;
    std::string suggestedName_;
};

}  // namespace quorva
