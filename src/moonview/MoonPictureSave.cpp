// SPDX-License-Identifier: GPL-3.0-or-later
#include "moonview/MoonPictureSave.h"

#include "seams/Wording.h"
#include "settings/AppSettings.h"

namespace quorva {

const char* const kUnavailableTypeText = QUORVA_TEXT("Messages", "Requested file type is not available!").english;
const char* const kUnavailableTypeCaption = QUORVA_TEXT("Messages", "Fatal Problem!").english;

SaveFileRequest PictureSaveRequest(const std::string& suggestedName) {
    FileFilter pictures = FormatFilter("Pictures", Offer::MoonPicture);
    const std::optional<FileFormat> suggested = FormatOfFileName(suggestedName, Offer::MoonPicture);
    pictures.extension = InfoOf(suggested.value_or(FileFormat::Png)).extension;
    return SaveFileRequest{QUORVA_TEXT("Messages", "File Save As").english,
                           {std::move(pictures), {QUORVA_TEXT("Messages", "All files").english, "*", ""}},
                           suggestedName};
}

std::string MoonPictureSuggestedName(const AppSettings& settings, const PictureSaveFields& fields) {
    const CivilDate date{settings.timeOfDay.year, settings.timeOfDay.month, settings.timeOfDay.day};
    const std::optional<Place>& place = settings.observer.place;
    return SuggestedFileName("moon", place ? place->name : std::string(), date, date,
                             InfoOf(fields.pictureType.value_or(FileFormat::Png)).extension);
}

bool WritePicture(Owner owner, SaveState& state, PictureSaveFields& fields, UserPrompt& prompt,
                  const PictureEncoder& encode) {
    fields.extensionText = FileExtension(state.currentFileName);
    fields.pictureType = FormatOfExtension(fields.extensionText, Offer::MoonPicture);
    if (!fields.pictureType) {
        // Nothing is written and nothing removed: a file the user agreed to replace stays.
        prompt.Ask(owner, kUnavailableTypeText, kUnavailableTypeCaption, Buttons::OkCancel, Icon::Exclamation);
        return false;
    }
    std::string bytes;
    std::optional<std::string> failure = encode(*fields.pictureType, bytes);
    if (!failure) failure = WriteConfirmedFile(owner, state, bytes, prompt);
    if (failure) {
        prompt.Ask(owner, *failure, QUORVA_TEXT("Messages", "Save failed"), Buttons::Ok, Icon::Stop);
        return false;
    }
    return true;
}

bool SavePictureAs(Owner owner, SaveState& state, PictureSaveFields& fields, UserPrompt& prompt,
                   const PictureEncoder& encode, const std::string& suggestedName) {
    const SaveFileRequest request = PictureSaveRequest(suggestedName);
    for (;;) {
        if (fields.untitled) state.currentFileName.clear();
        const std::optional<std::string> chosen = prompt.ChooseSaveFile(owner, request);
        if (!chosen || chosen->empty()) return false;
        state.currentFileName = *chosen;
        // A type that cannot be written is refused before anyone is asked to replace a file.
        if (!FormatOfFileName(state.currentFileName, Offer::MoonPicture))
            return WritePicture(owner, state, fields, prompt, encode);
        if (ConfirmOverwrite(owner, state, prompt)) return WritePicture(owner, state, fields, prompt, encode);
        if (state.overwriteAnswer != Answer::No) return false;
    }
}

}  // namespace quorva
