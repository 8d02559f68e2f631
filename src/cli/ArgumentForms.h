// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Coordinates, zones and dates as people write them on the command line, read into the texts
// the dialogs take and the full values the precise engine takes.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace quorva {

enum class Axis { Latitude, Longitude };

// A coordinate as the observer dialog's three fields, and its full value.
struct Coordinate {
    std::string degrees, minutes, hemisphere;  // field texts, e.g. "40", "43", "N"
    std::string written;                       // the value as given, for messages
    double value = 0;                          // signed decimal degrees, north and east positive
    bool rounded = false;                      // the fields hold the value rounded to a whole minute
};

// "40.7128", "-74.006", "40.7128N", "32:19N", "-33:52", "40:43:30N", "40°43′30″N" (also with '
// and "). The degrees:minutes forms keep their texts as given; the others are rounded to the
// nearest whole minute, ties to even. The reason when refused, as the end of a sentence.
std::variant<Coordinate, std::string> ParseCoordinate(std::string_view text, Axis axis);

// "40:43N": the fields as one text.
std::string CoordinateFieldsText(const Coordinate& coordinate);

// A day relative to today in the observer's zone: -1, 0 or 1.
struct RelativeDay {
    int days = 0;
};
struct DateFields {
    std::string year, month, day;
};
// "today", "tomorrow", "yesterday" (any case) or "YYYY-MM-DD" with a four-digit year; the
// reason when refused, as the end of a sentence.
std::variant<RelativeDay, DateFields, std::string> ParseDateArgument(std::string_view text);

}  // namespace quorva
