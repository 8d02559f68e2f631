// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Start-up initialisation and the settings file MYLOCALE.INI.

#include <filesystem>
#include <optional>
#include <string>

namespace quorva {

struct AppSettings;
struct ObserverPosition;
class UserPrompt;

// $XDG_CONFIG_HOME/quorva/MYLOCALE.INI, or ~/.config/quorva/MYLOCALE.INI when unset.
std::filesystem::path LocaleFilePath();

// A value of the private-profile file: section and key names compared without case, the
// first occurrence wins, blanks around the value removed; nullopt when absent.
std::optional<std::string> ReadProfileString(std::string_view fileContent, std::string_view section,
                                             std::string_view key);

// Reads the observer texts from the file; true when all seven were accepted. A bad file, or
// one that is there but cannot be read, shows its message (owned by the main window) and
// leaves observer unchanged. A file that is not there is no fault.
bool ReadLocaleFile(const std::filesystem::path& file, ObserverPosition& observer, UserPrompt& prompt);
// The same over the file's content already in memory; nullopt content means no file.
bool ReadLocaleText(const std::optional<std::string>& fileContent, ObserverPosition& observer,
                    UserPrompt& prompt);

// True when every observer text read from the file is one the observer dialog accepts;
// otherwise one message names each refused key and value.
bool LocaleValuesAccepted(const ObserverPosition& observer, UserPrompt& prompt);

// The settings file for the observer: the [Quorva] section with the seven keys, and the IANA
// zone of a place chosen by name under Zonename.
std::string LocaleFileText(const ObserverPosition& observer);

// The settings file's optional Starttoday key: "1" starts the desktop on today's date on the
// observer's clock; any other value, no key or no file keeps the start-up date.
bool ReadStartOnToday(const std::filesystem::path& file);
// The settings text with Starttoday=1 (on) or 0 in the section, every other line kept as it was;
// the section is added at the end when the text has none.
std::string WithStartOnToday(const std::optional<std::string>& content, bool on);
// The same for any key of the section; no value leaves the key out (and adds no section).
std::string WithLocaleValue(const std::optional<std::string>& content, std::string_view key,
                            const std::optional<std::string>& value);
// The settings file's text; nothing when it is not there or cannot be read.
std::optional<std::string> LocaleFileContent(const std::filesystem::path& file);

// Observer texts to numbers, texts rewritten.
void ApplyObserverTexts(ObserverPosition& observer);
void SetBuiltInObserverDefaults(ObserverPosition& observer);
void SetTimeOfDayAndPrintDefaults(AppSettings& settings);

// Built-in defaults, or the observer position from the settings file when it is read and
// accepted.
void InitSettings(AppSettings& settings, const std::filesystem::path& localeFile, UserPrompt& prompt);

}  // namespace quorva
