// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/DesktopSettings.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

#include "settings/SettingsFile.h"

namespace quorva {

namespace {

constexpr std::string_view kSection = "Desktop";
constexpr std::string_view kHiddenColumnsKey = "AlmanacHiddenColumns", kSunAltitudesKey = "SunAltitudes",
                           kMoonAltitudesKey = "MoonAltitudes", kHorizonKey = "HorizonProfile";
// More than the file needs; a larger one is read only this far.
constexpr std::size_t kLargestFile = 64 * 1024;

// A value goes on one line: a line break in it would end it early and start a key of its own.
bool OneLine(std::string_view value) { return value.find_first_of("\r\n") == std::string_view::npos; }

}  // namespace

std::filesystem::path DesktopSettingsPath() { return LocaleFilePath().parent_path() / "desktop.ini"; }

DesktopSettings ReadDesktopSettingsText(std::string_view text) {
    DesktopSettings settings;
    const auto value = [&](std::string_view key) { return ReadProfileString(text, kSection, key).value_or(""); };
    const std::string hidden = value(kHiddenColumnsKey);
    for (std::size_t at = 0; at < hidden.size();) {
        const std::size_t end = std::min(hidden.find(',', at), hidden.size());
        std::string key = hidden.substr(at, end - at);
        while (!key.empty() && key.back() == ' ') key.pop_back();
        while (!key.empty() && key.front() == ' ') key.erase(0, 1);
        if (!key.empty()) settings.hiddenAlmanacColumns.push_back(std::move(key));
        at = end + 1;
    }
    settings.sunAltitudes = value(kSunAltitudesKey);
    settings.moonAltitudes = value(kMoonAltitudesKey);
    settings.horizonFile = value(kHorizonKey);
    return settings;
}

DesktopKeys DesktopSettingsKeys(const DesktopSettings& settings) {
    std::string hidden;
    for (const std::string& key : settings.hiddenAlmanacColumns)
        if (OneLine(key) && key.find(',') == std::string::npos) hidden += (hidden.empty() ? "" : ",") + key;
    DesktopKeys keys;
    const auto add = [&](std::string_view key, const std::string& value) {
        if (OneLine(value)) keys.emplace_back(key, value);
    };
    add(kHiddenColumnsKey, hidden);
    add(kSunAltitudesKey, settings.sunAltitudes);
    add(kMoonAltitudesKey, settings.moonAltitudes);
    add(kHorizonKey, settings.horizonFile);
    return keys;
}

std::string WithDesktopKeys(std::string_view text, const DesktopKeys& keys) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::string line(text.substr(at, end - at));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        at = end + 1;
    }
    const auto trimmed = [](std::string_view t) {
        const std::size_t first = t.find_first_not_of(" \t");
        return first == std::string_view::npos ? std::string_view() : t.substr(first, t.find_last_not_of(" \t") - first + 1);
    };
    const auto sameName = [](std::string_view a, std::string_view b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
               });
    };
    // The section's lines: from its heading to the next heading.
    std::size_t first = lines.size(), last = lines.size();
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::string_view line = trimmed(lines[k]);
        if (line.empty() || line.front() != '[') continue;
        if (first < lines.size()) {
            last = k;
            break;
        }
        const std::size_t close = line.find(']');
        if (close != std::string_view::npos && sameName(trimmed(line.substr(1, close - 1)), kSection)) first = k;
    }
    if (first == lines.size()) {
        while (!lines.empty() && lines.back().empty()) lines.pop_back();
        if (!lines.empty()) lines.emplace_back();
        lines.push_back("[" + std::string(kSection) + "]");
        first = lines.size() - 1;
        last = lines.size();
    }
    std::size_t insertAt = last;
    while (insertAt > first + 1 && trimmed(lines[insertAt - 1]).empty()) --insertAt;
    for (const auto& [key, value] : keys) {
        bool found = false;
        for (std::size_t k = first + 1; k < last; ++k) {
            const std::size_t equals = lines[k].find('=');
            if (equals == std::string::npos || !sameName(trimmed(std::string_view(lines[k]).substr(0, equals)), key))
                continue;
            lines[k] = key + "=" + value;
            found = true;
            break;
        }
        if (found) continue;
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), key + "=" + value);
        ++insertAt;
        ++last;
    }
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

std::string DesktopSettingsText(const DesktopSettings& settings) {
    return WithDesktopKeys("", DesktopSettingsKeys(settings));
}

std::string DesktopSettingsFileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::string text(kLargestFile, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

DesktopSettings ReadDesktopSettings(const std::filesystem::path& file) {
    return ReadDesktopSettingsText(DesktopSettingsFileText(file));
}

}  // namespace quorva
