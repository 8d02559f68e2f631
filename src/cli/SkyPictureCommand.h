// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// quorva day and quorva moon-calendar: the day view's picture and the Moon calendar as picture
// files, drawn as the desktop windows draw them.

#include <iosfwd>
#include <optional>
#include <string>

#include "cli/SkyOptions.h"

namespace quorva {

struct CommandContext;

struct SkyPictureRequest {
    std::optional<CivilDate> date;  // day: the day; moon-calendar: its year and month
    std::optional<std::string> output;   // .png, .svg or .pdf
    std::optional<int> width, height;    // --size; each command has its own default
};


// Computes the picture of the options' request for the settings' observer and writes it
// through the backend; the exit status (0 written, 1 not written, 2 a refused request).
int RunDay(CommandContext& context);
int RunMoonCalendar(CommandContext& context);

}  // namespace quorva
