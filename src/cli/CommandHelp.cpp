// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandHelp.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace quorva {

namespace {

struct OptionHelp {
    std::string_view name, argument, text;  // text: lines after the first indented to the text column
    std::string_view command = {};          // the one command it is meant for when the name has another sense elsewhere
};

// Each line of text within 56 columns, so that with the option's column it fits in 80.
constexpr std::array kOptionHelp{
    OptionHelp{"place", "NAME",
               "a place by name: \"Sydney\", \"Sydney, Nova Scotia\";\n"
               "its latitude, longitude and zone (see quorva places)"},
    OptionHelp{"lat", "ANGLE", "latitude: 40.7128, -33.87, 40.7128N, 32:19N,\n40:43:30N or 40°43′30″N"},
    OptionHelp{"lon", "ANGLE", "longitude: -74.006, 74.006W, 106:47W or 106°47′W"},
    OptionHelp{"zone", "HOURS",
               "time zone: -7, 5.5, +05:30, UTC or Z; -25 derives it\n"
               "from the longitude; the built-in model takes -11 to 12,\nthe precise one -12 to 14"},
    OptionHelp{"tz", "AREA/CITY", "zone by name, daylight saving included"},
    OptionHelp{"height", "METRES", "height above the ellipsoid (precise engine), default 0"},
    OptionHelp{"ephemeris", "FILE.bsp",
               "JPL ephemeris in SPK form (DE405, DE421, DE440s...):\n"
               "the Sun and the Moon from it within its span (precise\nengine)"},
    OptionHelp{"date", "DATE", "YYYY-MM-DD, today, tomorrow or yesterday;\ndefault today in the zone"},
    OptionHelp{"start", "HOUR", "first local hour: standard time, or with --tz or\n--place the date's offset, daylight saving included"},
    OptionHelp{"stop", "HOUR", "last local hour, on the same clock as --start"},
    OptionHelp{"step", "MINUTES", "minutes between rows"},
    OptionHelp{"model", "precise|builtin",
               "precise: apparent places, almanac events and the\n"
               "Moon's views on the IAU's standard routines; builtin\n(the default): the built-in engine"},
    OptionHelp{"from", "DATE", "first local day: YYYY-MM-DD, today, tomorrow or\nyesterday; default today in the zone"},
    OptionHelp{"to", "DATE", "last local day (default --from)"},
    OptionHelp{"days", "N", "number of days from --from, instead of --to"},
    OptionHelp{"golden", "LOW,HIGH", "golden hour: the Sun's centre between LOW and HIGH\ndegrees (default -4,6)"},
    OptionHelp{"blue", "LOW,HIGH", "blue hour: the Sun's centre between LOW and HIGH\ndegrees (default -6,-4)"},
    OptionHelp{"sun-altitude", "DEG", "also when the Sun's centre crosses DEG rising and\nsetting (repeatable)"},
    OptionHelp{"moon-altitude", "DEG", "also when the Moon's centre crosses DEG rising and\nsetting (repeatable)"},
    OptionHelp{"eye-height", "METRES", "eye above the sea: visible rise and set, golden and blue\nhours over the sea horizon's dip, beside the official\nones; eclipses seen over it"},
    OptionHelp{"horizon", "FILE", "horizon profile, lines of azimuth,altitude in degrees:\nvisible rise and set, golden and blue hours over it,\nbeside the official ones; eclipses seen over it"},
    OptionHelp{"batch", "FILE",
               "many observers in one run: CSV with a header row of\n"
               "place, lat, lon, zone, tz, height, from, to, days (any\n"
               "of them), or JSON lines of those fields; - is standard\n"
               "input. One JSON document a line in the input's order,\n"
               "{\"line\": N, \"error\": ...} for a line refused; the other\n"
               "options are every line's"},
    OptionHelp{"jobs", "N", "--batch lines computed at once (default: the cores)"},
    OptionHelp{"from", "INSTANT",
               "first instant: YYYY-MM-DD (midnight in the zone),\n"
               "YYYY-MM-DDTHH:MM[:SS] on the zone's clock, or with Z\nor ±HH:MM",
               "track"},
    OptionHelp{"to", "INSTANT", "last instant, in the same forms", "track"},
    OptionHelp{"step", "DURATION", "time between instants: 250ms, 30s, 10m, 1.5h, 1d (at\nleast 1 ms)", "track"},
    OptionHelp{"body", "sun|moon|both", "the bodies written (both unless given)"},
    OptionHelp{"month", "YYYY-MM",
               "the month of the Moon calendar (or the month of\n--date); default this month in the zone"},
    OptionHelp{"year", "Y", "the year, 1800 to 2200 (default this year in the zone)"},
    OptionHelp{"event", "sun|civil|nautical|astronomical", "the year's rise and set, or a twilight's\nbeginning and end (default sun)"},
    OptionHelp{"years", "N", "number of years from --year, 1 to 100 (default 1)"},
    OptionHelp{"kind", "solar|lunar|all", "the eclipses listed (all unless given)"},
    OptionHelp{"visible", "", "only eclipses with some part above the horizon"},
    OptionHelp{"picture", "N",
               "eclipse N as listed drawn to --output: the Sun and the\n"
               "Moon at greatest, or the Moon through the shadow"},
    OptionHelp{"after", "WHEN",
               "YYYY-MM-DD (midnight in the zone), YYYY-MM-DDTHH:MM[:SS]\n"
               "on the zone's clock, or with Z or ±HH:MM; default now"},
    OptionHelp{"count", "N", "the next N occurrences, 1 to 1000 (default 1)"},
    OptionHelp{"rise-azimuth", "A", "rises and sets within --within degrees of azimuth A\n(from north through east)"},
    OptionHelp{"within", "D", "degrees either side of --rise-azimuth (default 2)"},
    OptionHelp{"body", "sun|moon|both", "whose rises and sets --rise-azimuth takes (both unless\ngiven)", "find"},
    OptionHelp{"moon-with-sunset", "N", "the full Moon rising within N minutes of sunset"},
    OptionHelp{"alarm", "MINUTES",
               "with --format ics: an alarm this long after each event's\nstart, -30 for half an hour before"},
    OptionHelp{"offset", "±HH:MM", "wake this long after the event (before it when\nnegative)"},
    OptionHelp{"not-before", "HH:MM", "wake no earlier than this time of day on the zone's\nclock"},
    OptionHelp{"not-after", "HH:MM", "wake no later than this time of day on the zone's clock"},
    OptionHelp{"verbose", "", "say on the error stream when it will wake"},
    OptionHelp{"dry-run", "", "print the instant it would wake, and do not sleep"},
    OptionHelp{"is", "CONDITION",
               "day, night, twilight, golden or blue: no output, exit\nstatus 0 when so and 1 when not"},
    OptionHelp{"format", "FORMAT", "output format, one of those the command names"},
    OptionHelp{"output", "FILE", "write to FILE; - is standard output"},
    OptionHelp{"size", "WxH", "picture size in pixels, each side 1 to 10000"},
    OptionHelp{"night", "", "the picture in night mode's dark red on black,\nbands and curves told apart by brightness"},
    OptionHelp{"print", "", "print on the default printer"},
    OptionHelp{"all", "", "every match, not only the first 20"},
    OptionHelp{"yes", "", "answer Yes to every question, e.g. replace FILE"},
    OptionHelp{"help", "", "this help (also -h)"},
    OptionHelp{"version", "", "the program's version (also -V)"},
};

// The option's help for a command: its own sense there, else the general one.
const OptionHelp* FindOption(std::string_view name, std::string_view command = {}) {
    const OptionHelp* general = nullptr;
    for (const OptionHelp& option : kOptionHelp) {
        if (option.name != name) continue;
        if (!command.empty() && option.command == command) return &option;
        if (option.command.empty() && general == nullptr) general = &option;
    }
    return general;
}

constexpr std::size_t kTextColumn = 24;

// "  --lat ANGLE           latitude: ...", continuation lines at the text column.
std::string OptionLines(const OptionHelp& option) {
    std::string head = "  --" + std::string(option.name);
    if (!option.argument.empty()) head += " " + std::string(option.argument);
    head += head.size() + 1 < kTextColumn ? std::string(kTextColumn - head.size(), ' ') : std::string("\n") +
                                                                                            std::string(kTextColumn, ' ');
    std::string text;
    std::string_view rest = option.text;
    while (true) {
        const std::size_t end = rest.find('\n');
        text += (text.empty() ? head : std::string(kTextColumn, ' ')) + std::string(rest.substr(0, end)) + "\n";
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return text;
}

// The summary's lines, each after indent.
std::string Indented(std::string_view text, std::string_view first, std::string_view indent) {
    std::string lines;
    while (true) {
        const std::size_t end = text.find('\n');
        lines += std::string(lines.empty() ? first : indent) + std::string(text.substr(0, end)) + "\n";
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// "quorva NAME SYNOPSIS [--format a|b]" after lead. The general help keeps each form on one
// line (the manual page and the completion read the formats there), so a form that would pass
// 80 columns gives its synopsis as "[options]"; the command's own help wraps it instead.
// The words of a synopsis, a bracketed group one word: "[--to DATE | --days N]".
std::vector<std::string> SynopsisWords(std::string_view synopsis) {
    std::vector<std::string> words;
    std::string word;
    int depth = 0;
    for (char c : synopsis) {
        if (c == ' ' && depth == 0) {
            if (!word.empty()) words.push_back(word);
            word.clear();
            continue;
        }
        depth += c == '[' ? 1 : (c == ']' ? -1 : 0);
        word += c;
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

// The synopsis after lead and the command's name, with its formats: on one line of at most 80
// columns for the general help ("[options]" standing for the rest when it is longer), or
// wrapped at 80 under its first word.
std::string SynopsisLines(const Command& command, std::string_view lead, bool oneLine) {
    constexpr std::size_t width = 80;
    const std::string start = std::string(lead) + "quorva " + std::string(command.name) + " ";
    std::vector<std::string> words = SynopsisWords(command.synopsis);
    if (command.formats) words.push_back("[--format " + FormatNames(*command.formats, "|") + "]");
    std::string line = start;
    for (const std::string& word : words) line += (line.size() == start.size() ? "" : " ") + word;
    if (line.size() <= width) return line + "\n";
    if (oneLine) return start + "[options]" + (command.formats ? " " + words.back() : std::string()) + "\n";
    std::string text;
    line = start;
    for (const std::string& word : words) {
        if (line.size() > start.size() && line.size() + 1 + word.size() > width) {
            text += line + "\n";
            line = std::string(start.size(), ' ');
        }
        line += (line.size() == start.size() ? "" : " ") + word;
    }
    return text + line + "\n";
}

}  // namespace

std::string CommandHelpText(const Command& command) {
    std::string text = SynopsisLines(command, "usage: ", false) + "\n";
    text += Indented(command.summary, "", "") + "\noptions (each also as --option=value; -- ends them):\n";
    if (command.Observer())
        for (std::string_view name : ObserverOptionNames()) text += OptionLines(*FindOption(name));
    for (std::string_view name : command.ownOptions) text += OptionLines(*FindOption(name, command.name));
    for (std::string_view name : {"help", "version"}) text += OptionLines(*FindOption(name));
    if (command.formats) text += "\nformats (--format): " + FormatNameChoice(*command.formats) + "\n";
    if (command.files) text += "\nfiles (--output, by the name's extension): " + ExtensionChoice(*command.files) + "\n";
    text += "\nexit status: 0 done; 1 not written, not printed or not complete;\n"
            "2 a usage error, refused input or an unknown place\n";
    return text;
}

std::string GeneralHelpText() {
    std::string text = "usage: quorva                     the desktop program\n";
    for (const Command& command : Commands())
        text += SynopsisLines(command, "       ", true);
    text += "       quorva COMMAND --help | --help | --version\n\n";
    // The summaries at one column; a name too long for it has its summary on the next line.
    constexpr std::size_t column = 10;
    for (const Command& command : Commands()) {
        const bool fits = command.name.size() + 2 <= column;
        const std::string name = fits ? std::string(command.name) + std::string(column - command.name.size(), ' ')
                                      : std::string(command.name) + "\n" + std::string(column, ' ');
        text += Indented(command.summary, name, std::string(column, ' '));
    }
    // Every option once, the observer options first: the manual page and the completion take
    // their lists from here.
    text += "\noptions (each also as --option=value; -- ends them):\n";
    for (const OptionHelp& option : kOptionHelp)
        if (option.command.empty()) text += OptionLines(option);
    text += "\nThe observer options (--place to --height) and --ephemeris go with every command\nbut places.\n"
            "'quorva COMMAND --help' lists a command's options, formats and exit statuses.\n"
            "Start values come from MYLOCALE.INI or the built-in defaults; the date is today.\n"
            "Messages go to standard error; a question is answered No unless --yes is given.\n"
            "\n"
            "Quorva " QUORVA_VERSION " is free software under the GNU General Public License, version 3\n"
            "or later (GPL-3.0-or-later); there is NO WARRANTY.\n";
    return text;
}

}  // namespace quorva
