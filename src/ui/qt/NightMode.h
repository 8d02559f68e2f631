// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Night mode for the eyepiece: every window dark red on black and every picture on screen in
// the night scheme (its colours as reds by brightness), kept in desktop.ini beside MYLOCALE.INI.
// Files and printing keep their own colours.

#include <QPalette>
#include <filesystem>

#include "settings/DesktopSettings.h"

namespace quorva {

// The brightest red a window shows at night, of 255: the night scheme's pictures stay under
// the same bound.
constexpr int kNightWindowRedMax = 200;

// Dark red on black for every role and colour group.
QPalette NightPalette();

bool NightModeOn();
// Turns night mode on or off for the whole application: its palette, the scheme of the
// pictures on screen, and a repaint of every widget.
void SetNightMode(bool on);

// NightMode= of its [Desktop] section; off when the file or the key is not there.
bool ReadNightModeSetting();
// Writes the key, keeping the file's other keys; false when it could not be written.
bool WriteNightModeSetting(bool on);

}  // namespace quorva
