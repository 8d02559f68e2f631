// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything the core may ask of the user. No Qt here.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "seams/Wording.h"

namespace quorva {

enum class Owner {
    MainWindow,
    ObserverDialog,
    TimeOfDayDialog,
    ReportDialog,
    ChartWindow,
    MoonView,
    PrintScaleDialog,
    PrintOriginDialog,
    AlmanacWindow,
    DayView,
    MoonCalendar,
    EclipseWindow
};
enum class Buttons { Ok, YesNo, YesNoCancel, OkCancel };
enum class Icon { None, Question, Exclamation, Stop };
enum class Answer { Ok, Yes, No, Cancel };

// One entry of a save dialog's type list: a label and its patterns ("*.png *.PNG").
struct FileFilter {
    std::string label;
    std::string patterns;
    std::string extension;  // given to a name chosen under this entry without one (".png"); empty: none
};

// What a save dialog shows: its caption and type list; no filters shows every file.
struct SaveFileRequest {
    std::string caption = QUORVA_TEXT("Messages", "File Save As").english;
    std::vector<FileFilter> filters;
    std::string suggestedName;  // the file name the dialog offers ("almanac-Sydney-2027-01.csv"); empty: none
};

class UserPrompt {
public:
    virtual ~UserPrompt() = default;
    // One modal box; text and caption are shown exactly as given, blanks included.
    virtual Answer Ask(Owner owner, std::string_view text, std::string_view caption, Buttons buttons,
                       Icon icon = Icon::None) = 0;
    // The full path chosen in a save dialog; empty when cancelled.
    virtual std::optional<std::string> ChooseSaveFile(Owner owner, const SaveFileRequest& request) = 0;
    // The words a box's text is made of: the user's language in the desktop, English elsewhere.
    virtual const Wording& Words() const { return EnglishWording(); }
};

}  // namespace quorva
