// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/NightMode.h"

#include <QApplication>
#include <QWidget>
#include <optional>

#include "graphics/qt/SurfacePainter.h"
#include "files/LocaleFileSave.h"
#include "settings/DesktopSettings.h"
#include "settings/SettingsFile.h"

namespace quorva {

namespace {

// The palette the application had before night mode, to come back to.
std::optional<QPalette>& DayPalette() {
    static std::optional<QPalette> palette;
    return palette;
}

bool nightModeOn = false;

constexpr const char* kNightModeKey = "NightMode";

}  // namespace

QPalette NightPalette() {
    const auto red = [](int level) { return QColor(level, 0, 0); };
    QPalette palette;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        const QColor text = red(disabled ? 90 : 180);
        palette.setColor(group, QPalette::Window, red(0));
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Base, red(10));
        palette.setColor(group, QPalette::AlternateBase, red(22));
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Button, red(28));
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::BrightText, red(kNightWindowRedMax));
        palette.setColor(group, QPalette::Light, red(60));
        palette.setColor(group, QPalette::Midlight, red(44));
        palette.setColor(group, QPalette::Mid, red(34));
        palette.setColor(group, QPalette::Dark, red(16));
        palette.setColor(group, QPalette::Shadow, red(0));
        palette.setColor(group, QPalette::Highlight, red(90));
        palette.setColor(group, QPalette::HighlightedText, red(disabled ? 120 : kNightWindowRedMax));
        palette.setColor(group, QPalette::ToolTipBase, red(16));
        palette.setColor(group, QPalette::ToolTipText, text);
        palette.setColor(group, QPalette::PlaceholderText, red(80));
        palette.setColor(group, QPalette::Link, red(kNightWindowRedMax));
        palette.setColor(group, QPalette::LinkVisited, red(150));
    }
    return palette;
}

bool NightModeOn() { return nightModeOn; }

void SetNightMode(bool on) {
    if (on == nightModeOn) return;
    nightModeOn = on;
    if (on) {
        DayPalette() = QApplication::palette();
        QApplication::setPalette(NightPalette());
    } else {
        QApplication::setPalette(DayPalette().value_or(QPalette()));
    }
    SetScreenColourScheme(on ? ColourScheme::Night : ColourScheme::Normal);
    for (QWidget* widget : QApplication::allWidgets()) widget->update();
}

bool ReadNightModeSetting() {
    const std::string value =
        ReadProfileString(DesktopSettingsFileText(DesktopSettingsPath()), "Desktop", kNightModeKey).value_or("");
    return value == "true" || value == "1";
}

bool WriteNightModeSetting(bool on) {
    return !SaveDesktopKeys({{kNightModeKey, on ? "true" : "false"}}, DesktopSettingsPath());
}

}  // namespace quorva
