// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/LocaleFileSave.h"


#include "files/EphemerisSetting.h"
#include "files/SaveFile.h"
#include "seams/Wording.h"
#include "settings/AppSettings.h"
#include "settings/MessageText.h"
#include "settings/SettingsFile.h"

namespace quorva {

bool SavePositionAsDefault(const ObserverPosition& observer, const std::filesystem::path& file, UserPrompt& prompt) {
    SaveState state;
    state.currentFileName = file.string();
    if (!ConfirmOverwrite(Owner::MainWindow, state, prompt)) return false;
    std::optional<std::string> failure = MakeFolderOf(file);
    // The start on today and the ephemeris file chosen in the desktop stay remembered.
    if (!failure)
        failure = WriteConfirmedFile(Owner::MainWindow, state,
                                     WithEphemerisLine(ReadStartOnToday(file) ? WithStartOnToday(LocaleFileText(observer), true)
                                                                              : LocaleFileText(observer),
                                                       RememberedEphemeris(file).value_or("")),
                                     prompt);
    if (failure) {
        prompt.Ask(Owner::MainWindow, *failure, QUORVA_TEXT("Messages", "Save failed"), Buttons::Ok, Icon::Stop);
        return false;
    }
    prompt.Ask(
        Owner::MainWindow,
        SayFilled(prompt.Words(),
                  QUORVA_TEXT("Messages", "The position is saved as the default in %1. The next start begins there."),
                  {EscapedForMessage(file.string())}),
        kSavedPositionCaption, Buttons::Ok, Icon::None);
    return true;
}

bool SaveStartOnToday(bool on, const std::filesystem::path& file, UserPrompt& prompt) {
    // The user asked for this one key to change: the file is rewritten without the overwrite question.
    std::optional<std::string> failure = MakeFolderOf(file);
    if (!failure) failure = WriteFileAtomically(file.string(), WithStartOnToday(LocaleFileContent(file), on));
    if (failure) prompt.Ask(Owner::MainWindow, *failure, QUORVA_TEXT("Messages", "Save failed"), Buttons::Ok, Icon::Stop);
    return !failure;
}

std::optional<std::string> SaveDesktopKeys(const DesktopKeys& keys, const std::filesystem::path& file) {
    if (std::optional<std::string> failure = MakeFolderOf(file)) return failure;
    return WriteFileAtomically(file.string(), WithDesktopKeys(DesktopSettingsFileText(file), keys));
}

std::optional<std::string> SaveDesktopSettings(const DesktopSettings& settings, const std::filesystem::path& file) {
    return SaveDesktopKeys(DesktopSettingsKeys(settings), file);
}

}  // namespace quorva
