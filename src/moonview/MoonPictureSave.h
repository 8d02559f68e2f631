// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saving the Moon picture: the format from the file's extension, the dialog and overwrite
// loop, and the atomic write of what the window's encoder makes.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "files/FileFormats.h"
#include "files/SaveFile.h"
#include "graphics/PictureFiles.h"
#include "seams/UserPrompt.h"

namespace quorva {

struct AppSettings;

extern const char* const kUnavailableTypeText;     // "Requested file type is not available!"
extern const char* const kUnavailableTypeCaption;  // "Fatal Problem!"

// The window's fields of a save.
struct PictureSaveFields {
    bool untitled = true;  // never cleared: Save is Save As
    std::optional<FileFormat> pictureType;  // of the last write; none when its extension was refused
    std::string extensionText;
};

// The picture's bytes in a type, or the error text.
using PictureEncoder = std::function<std::optional<std::string>(FileFormat format, std::string& bytes)>;

// Writes the picture to the exact path in state, or refuses its extension with the box and
// writes and removes nothing. True when written; a failure is one box.
bool WritePicture(Owner owner, SaveState& state, PictureSaveFields& fields, UserPrompt& prompt,
                  const PictureEncoder& encode);

// The save dialog, offering suggestedName (none when empty), until a name may be written (then
// WritePicture) or Cancel ends it.
bool SavePictureAs(Owner owner, SaveState& state, PictureSaveFields& fields, UserPrompt& prompt,
                   const PictureEncoder& encode, const std::string& suggestedName = {});

// The name the save dialog suggests: "moon-Sydney-2027-01-05.png", of the settings' date and
// place (none when no place was chosen by name), in the type last written, PNG before any.
std::string MoonPictureSuggestedName(const AppSettings& settings, const PictureSaveFields& fields);

// The picture's save dialog: its type list and the suggested name. A name typed without an
// extension under "Pictures" takes the suggested name's (PNG when it has none of the types).
SaveFileRequest PictureSaveRequest(const std::string& suggestedName = {});

}  // namespace quorva
