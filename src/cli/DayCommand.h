#pragma once
// quorva day: the day's sky as a picture file, as the day view draws it.

#include <iosfwd>
#include <optional>
#include <string>

#include "cli/SkyOptions.h"

namespace quorva {

class Backend;
struct AppSettings;
class UserPrompt;

struct DayRequest {
    std::optional<sky::CivilDate> date;
    std::optional<std::string> output;  // .png, .svg or .pdf
    int width = 1000, height = 640;
};

// Computes the day for the settings' observer and writes the picture through backend; the exit
// status.
int RunDay(const DayRequest& request, const SkyRequest& sky, const AppSettings& settings, UserPrompt& prompt,
           std::ostream& err, Backend* backend);

}  // namespace quorva
