// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the desktop's windows remember between runs, beside the observer of MYLOCALE.INI: the
// almanac window's hidden columns and chosen altitudes, and the observer's horizon profile.
// Kept in desktop.ini in the folder of MYLOCALE.INI, section [Desktop], beside the keys other
// windows keep there (night mode's).

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorva {

struct DesktopSettings {
    std::vector<std::string> hiddenAlmanacColumns;  // keys of the almanac window's choosable columns
    std::string sunAltitudes, moonAltitudes;        // the almanac window's texts, "-4, 10"
    std::string horizonFile;                        // the observer's horizon profile; empty: a level horizon
};

// desktop.ini beside LocaleFilePath().
std::filesystem::path DesktopSettingsPath();

// The settings of a file's text; keys missing or malformed keep their defaults.
DesktopSettings ReadDesktopSettingsText(std::string_view text);
// Keys and values of the [Desktop] section, in order.
using DesktopKeys = std::vector<std::pair<std::string, std::string>>;
// The settings' keys: AlmanacHiddenColumns (keys parted by commas), SunAltitudes, MoonAltitudes
// and HorizonProfile; a value with a line break in it is left out.
DesktopKeys DesktopSettingsKeys(const DesktopSettings& settings);
// A file's text with these keys set in its [Desktop] section (made when missing), every other
// line kept as it was: the windows each write their own keys into the one file. LF lines.
std::string WithDesktopKeys(std::string_view text, const DesktopKeys& keys);
// WithDesktopKeys of an empty file.
std::string DesktopSettingsText(const DesktopSettings& settings);
// The text of a file, its first 64 KiB; empty when it is not there or cannot be read.
std::string DesktopSettingsFileText(const std::filesystem::path& file);
// The settings in a file; defaults when it is not there or cannot be read.
DesktopSettings ReadDesktopSettings(const std::filesystem::path& file);

}  // namespace quorva
