// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the command line's words say, once parsed: the command, the observer and sky options,
// the time of day, the output and each command's own options.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cli/ArgumentForms.h"
#include "cli/ChartCommand.h"
#include "cli/EclipsesCommand.h"
#include "cli/FindCommand.h"
#include "cli/NowCommand.h"
#include "cli/ObserverOptions.h"
#include "cli/SeasonsCommand.h"
#include "cli/SkyOptions.h"
#include "cli/SkyPictureCommand.h"
#include "cli/TrackCommand.h"
#include "cli/WaitCommand.h"
#include "files/FileFormats.h"
#include "moonview/MoonPicture.h"

namespace quorva {

struct CommandOptions {
    std::string command;
    ObserverOptions observer;
    std::optional<std::variant<RelativeDay, DateFields>> date;
    std::optional<std::string> startHour, stopHour, increment;
    std::optional<std::string> output;  // nullopt: standard output
    bool outputGiven = false;           // --output, "-" included
    std::optional<PictureSize> size;
    FileFormat format = FileFormat::Text;
    bool yes = false;
    bool night = false;  // --night: pictures written in night mode's dark red
    SkyRequest sky;
    ChartRequest chart;
    std::optional<CivilDate> month;  // --month of moon-calendar
    YearRequest years;               // --year, --years of seasons and year
    EclipsesRequest eclipses;
    SkyPictureRequest picture;          // day and moon-calendar: the date drawn, the file, the size
    std::vector<std::string> operands;  // the places query's words
    bool allPlaces = false;
    WaitRequest wait;  // next and wait: the event (the operand), --after, --count, and wait's own
    NowRequest now;
    FindRequest find;
    std::optional<int> alarm;  // --alarm MINUTES of the iCalendar outputs: an alarm this long after each start
    TrackRequest track;        // track: --from, --to, --step, --body

    bool HasTimeOfDayInput() const { return date || startHour || stopHour || increment; }
};

}  // namespace quorva
