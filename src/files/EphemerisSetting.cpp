// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/EphemerisSetting.h"

#include <memory>
#include <string_view>
#include <variant>

#include "ephemeris/SpkFile.h"
#include "files/SaveFile.h"
#include "settings/MessageText.h"
#include "settings/SettingsFile.h"

namespace quorva {

namespace {

constexpr std::string_view kSection = "Quorva";  // as SettingsFile reads it
constexpr std::string_view kKey = "Ephemeris";

// A box and false.
bool Refused(const std::string& text, UserPrompt& prompt) {
    prompt.Ask(Owner::MainWindow, text, kEphemerisCaption, Buttons::Ok, Icon::Stop);
    return false;
}

// The settings file rewritten with the path (none for empty); the failure's text.
std::optional<std::string> WriteSetting(const std::filesystem::path& file, const std::string& path, UserPrompt& prompt) {
    if (std::optional<std::string> failure = MakeFolderOf(file)) return failure;
    SaveState state;
    state.currentFileName = file.string();
    // The settings file is the program's own: replaced without a question.
    state.replaceAgreed = true;
    state.overwriteAnswer = Answer::Yes;
    return WriteConfirmedFile(Owner::MainWindow, state, WithEphemerisLine(LocaleFileContent(file).value_or(""), path), prompt);
}

}  // namespace

std::optional<std::string> RememberedEphemeris(const std::filesystem::path& settingsFile) {
    const std::optional<std::string> text = LocaleFileContent(settingsFile);
    if (!text) return std::nullopt;
    std::optional<std::string> path = ReadProfileString(*text, kSection, kKey);
    if (path && path->empty()) return std::nullopt;
    return path;
}

std::string WithEphemerisLine(const std::string& content, const std::string& path) {
    return WithLocaleValue(content, kKey, path.empty() ? std::nullopt : std::optional<std::string>(path));
}

void UseRememberedEphemeris(const std::filesystem::path& settingsFile, UserPrompt& prompt) {
    const std::optional<std::string> path = RememberedEphemeris(settingsFile);
    if (!path) return;
    ephemeris::SpkFile::Opened opened = ephemeris::SpkFile::Open(*path);
    if (const std::string* refusal = std::get_if<std::string>(&opened)) {
        prompt.Ask(Owner::MainWindow,
                   "The ephemeris file of the settings cannot be used: " + EscapedForMessage(*refusal) +
                       "\nThe precise sky takes the built-in theories.",
                   kEphemerisCaption, Buttons::Ok, Icon::Exclamation);
        return;
    }
    ephemeris::UseEphemerisFile(std::get<std::shared_ptr<const ephemeris::SpkFile>>(std::move(opened)));
}

bool ChangeEphemeris(const std::function<std::optional<std::string>()>& choose, const std::filesystem::path& settingsFile,
                     UserPrompt& prompt) {
    if (const std::shared_ptr<const ephemeris::SpkFile> current = ephemeris::EphemerisFileInUse()) {
        const Answer answer = prompt.Ask(Owner::MainWindow,
                                         "The precise sky takes the Sun and the Moon from " +
                                             EscapedForMessage(current->Name()) +
                                             " within its span.\nChoose another file? No: the built-in theories from now on.",
                                         kEphemerisCaption, Buttons::YesNoCancel, Icon::Question);
        if (answer == Answer::Cancel) return false;
        if (answer == Answer::No) {
            if (const std::optional<std::string> failure = WriteSetting(settingsFile, "", prompt))
                return Refused(*failure, prompt);
            ephemeris::UseEphemerisFile(nullptr);
            return true;
        }
    }
    const std::optional<std::string> path = choose();
    if (!path || path->empty()) return false;
    if (path->find_first_of("\r\n") != std::string::npos)
        return Refused("A file name with a line break cannot be kept in the settings.", prompt);
    ephemeris::SpkFile::Opened opened = ephemeris::SpkFile::Open(*path);
    if (const std::string* refusal = std::get_if<std::string>(&opened)) return Refused(EscapedForMessage(*refusal), prompt);
    if (const std::optional<std::string> failure = WriteSetting(settingsFile, *path, prompt)) return Refused(*failure, prompt);
    const auto file = std::get<std::shared_ptr<const ephemeris::SpkFile>>(std::move(opened));
    ephemeris::UseEphemerisFile(file);
    prompt.Ask(Owner::MainWindow,
               "Sun and Moon of the precise sky: " + ephemeris::EphemerisConvention() + ".\nThe file: " +
                   EscapedForMessage(*path),
               kEphemerisCaption, Buttons::Ok, Icon::None);
    return true;
}

}  // namespace quorva
