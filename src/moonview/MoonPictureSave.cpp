#include "moonview/MoonPictureSave.h"

#include "settings/TextNumber.h"

namespace quorva {

const char* const kUnavailableTypeText = "Requested file type is not available!";
const char* const kUnavailableTypeCaption = "Fatal Problem!";

std::string FileExtension(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t period = name.find_last_of('.');
    return period == std::string_view::npos ? std::string{} : std::string(name.substr(period));
}

PictureType PictureTypeOf(std::string_view extension) {
    const std::string upper = AsciiUpperCase(std::string(extension));
    if (upper == ".BMP") return PictureType::Bmp;
    if (upper == ".WFM") return PictureType::PlainWmf;
    if (upper == ".WMF") return PictureType::Wmf;
    if (upper == ".PNG") return PictureType::Png;
    if (upper == ".SVG") return PictureType::Svg;
    return PictureType::None;
}

SaveFileRequest PictureSaveRequest() {
    return SaveFileRequest{"File Save As",
                           {{"Pictures", "*.bmp *.BMP *.wmf *.WMF *.wfm *.WFM *.png *.PNG *.svg *.SVG"},
                            {"All files", "*"}}};
}

bool WritePicture(Owner owner, SaveState& state, PictureSaveFields& fields, UserPrompt& prompt,
                  const PictureEncoder& encode) {
    fields.extensionText = FileExtension(state.currentFileName);
    fields.pictureType = PictureTypeOf(fields.extensionText);
    if (fields.pictureType == PictureType::None) {
        // Nothing is written and nothing removed: a file the user agreed to replace stays.
        prompt.Ask(owner, kUnavailableTypeText, kUnavailableTypeCaption, Buttons::OkCancel, Icon::Exclamation);
        return false;
    }
    std::string bytes;
    std::optional<std::string> failure = encode(fields.pictureType, bytes);
    if (!failure) failure = WriteFileAtomically(state.currentFileName, bytes);
    if (failure) {
        prompt.Ask(owner, *failure, "Save failed", Buttons::Ok, Icon::Stop);
        return false;
    }
    return true;
}

bool SavePictureAs(Owner owner, SaveState& state, PictureSaveFields& fields, UserPrompt& prompt,
                   const PictureEncoder& encode) {
    for (;;) {
        if (fields.untitled) state.currentFileName.clear();
        const std::optional<std::string> chosen = prompt.ChooseSaveFile(owner, PictureSaveRequest());
        if (!chosen || chosen->empty()) return false;
        state.currentFileName = *chosen;
        // A type that cannot be written is refused before anyone is asked to replace a file.
        if (PictureTypeOf(FileExtension(state.currentFileName)) == PictureType::None)
            return WritePicture(owner, state, fields, prompt, encode);
        if (ConfirmOverwrite(owner, state, prompt)) return WritePicture(owner, state, fields, prompt, encode);
        if (state.overwriteAnswer != Answer::No) return false;
    }
}

}  // namespace quorva
