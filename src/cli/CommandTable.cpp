// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandTable.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <ostream>

#include "almanac/AlmanacCalendar.h"
#include "cli/AlmanacCommand.h"
#include "cli/ChartCommand.h"
#include "cli/EclipsesCommand.h"
#include "cli/FindCommand.h"
#include "cli/MoonCommand.h"
#include "cli/NextCommand.h"
#include "cli/NowCommand.h"
#include "cli/PlacesCommand.h"
#include "cli/SeasonsCommand.h"
#include "cli/SkyPictureCommand.h"
#include "cli/TableCommand.h"
#include "cli/TrackCommand.h"
#include "cli/YearCommand.h"
#include "cli/WaitCommand.h"
#include "ephemeris/SpkFile.h"
#include "files/SaveFile.h"
#include "settings/AppSettings.h"
#include "settings/MessageText.h"
#include "settings/TextNumber.h"

namespace quorva {

namespace {

// Holds the table that ties each command's name to its help text, options, output formats, check
// and run function, and the helpers that bring a command's result to its destination. FindCommand
// picks a row by name and Takes tells whether an option belongs to it. A row's check returns a
// message to refuse the parsed options, or nullopt to accept them. The run function works through
// a CommandContext: Header describes the settings behind the output, and Deliver finishes the text
// and sends it to standard output or, through WriteOutputFile, to a file after the overwrite
// question.
constexpr std::array<std::string_view, 7> kObserverOptions{"place", "lat", "lon", "zone", "tz", "height", "ephemeris"};

// Each command's own options in help order; --help and --version go with every command.
constexpr std::array<std::string_view, 8> kTableOptions{"date",  "start",  "stop",   "step",
                                                        "model", "format", "output", "yes"};
// The size in each of these arrays has to match its list. One name too many does not compile, but
// a size too large compiles and pads the array with empty names, which Takes would then match
// against an empty option.
constexpr std::array<std::string_view, 5> kRiseSetOptions{"date", "model", "format", "output", "yes"};
// Has output but no format, in step with its row, which offers a file and no formats; CheckPrint
// then holds the file name to .pdf.
constexpr std::array<std::string_view, 7> kPrintOptions{"date", "start", "stop", "step", "model", "output", "yes"};
// Being listed only makes an option known to the command. That --from and --date are alternatives,
// as the synopsis shows, is not expressed by this array.
constexpr std::array<std::string_view, 16> kAlmanacOptions{
    "from",          "date",       "to",      "days",   "golden", "blue",   "sun-altitude", "moon-altitude",
    "eye-height",    "horizon",    "format",  "alarm",  "output", "yes",    "batch",        "jobs"};
// Carries the options of a listing (format, alarm) and of a picture (picture, size, night)
// together, so its row sets both formats and files.
constexpr std::array<std::string_view, 14> kEclipsesOptions{"from",   "to",      "days",   "kind", "visible",
                                                            "eye-height", "horizon", "format", "alarm", "picture",
                                                            "output", "size",    "night",  "yes"};
// The print entry is an option of chart and separate from the print command, which has its own row
// and its own check.
constexpr std::array<std::string_view, 10> kChartOptions{"date",   "start", "stop",  "step",  "model",
                                                         "output", "size",  "night", "print", "yes"};
constexpr std::array<std::string_view, 7> kMoonOptions{"date", "model", "format", "output", "size", "night", "yes"};
constexpr std::array<std::string_view, 7> kDayOptions{"date", "eye-height", "horizon", "output", "size", "night", "yes"};
constexpr std::array<std::string_view, 6> kMoonCalendarOptions{"month", "date", "output", "size", "night", "yes"};
// The table's and the picture's options share this list, so Takes accepts them all; CheckYear
// sorts out which of them go together.
constexpr std::array<std::string_view, 10> kYearOptions{"year",   "event",      "golden",  "blue", "eye-height",
                                                       "horizon", "format", "output", "size", "yes"};
constexpr std::array<std::string_view, 5> kSeasonsOptions{"year", "years", "format", "output", "yes"};
// No date option here, matching CommandDays::None in the row.
constexpr std::array<std::string_view, 4> kPlacesOptions{"format", "all", "output", "yes"};
// An alarm takes effect only in iCalendar output: Deliver ignores it for the other formats.
constexpr std::array<std::string_view, 6> kNextOptions{"after", "count", "format", "alarm", "output", "yes"};
// Neither output nor yes: the results go to standard output, so there is no file to name or to
// replace. The name step is shared with table and chart, where it belongs to the time of day.
constexpr std::array<std::string_view, 5> kTrackOptions{"from", "to", "step", "body", "format"};
constexpr std::array<std::string_view, 2> kNowOptions{"is", "format"};
constexpr std::array<std::string_view, 11> kFindOptions{"from",   "to",    "days",   "rise-azimuth", "within", "body",
                                                       "moon-with-sunset", "format", "alarm", "output", "yes"};
// No format or output either, and the row leaves formats and files unset: the result of this
// command is its exit status.
constexpr std::array<std::string_view, 6> kWaitOptions{"offset", "not-before", "not-after",
                                                       "after",  "verbose",    "dry-run"};

// Looks only at whether a word was given, not at what it says, so a query that matches no place
// still passes here.
std::optional<std::string> CheckPlaces(const CommandOptions& options) {
    if (options.operands.empty()) return "places needs a QUERY, e.g. Sydney";
    return std::nullopt;
}

// The year's picture goes by --output's extension; --format chooses among the table's formats.
std::optional<std::string> CheckYear(const CommandOptions& options) {
    // The file name alone decides between picture and table: year.svg makes a picture, while no
    // --output, or a name whose extension is not among the pictures, leaves the table.
    const bool picture = options.output && FormatOfFileName(*options.output, Offer::SkyPicture);
    // Text is the default in CommandOptions, so it also stands for no --format at all. With
    // year.svg, a JSON format is refused and a text one passes.
    if (picture && options.format != FileFormat::Text)
        return EscapedForMessage(*options.output) + " names a picture: --format goes with the table";
    // Reached for the table too, whether it goes to standard output or to a file: a size of
    // 800x600 without a picture name is refused instead of being ignored.
    if (options.size && !picture) return "--size goes with --output FILE (" + ExtensionChoice(Offer::SkyPicture) + ")";
    // The table keeps the almanac offices' level horizon; the picture draws the visible times beside.
    const ephemeris::LightRequest& light = options.sky.light;
    // Compares both ends exactly, with no tolerance, so a band whose ends equal the defaults
    // counts as not given.
    const auto same = [](const ephemeris::AltitudeBand& a, const ephemeris::AltitudeBand& b) {
        return a.low == b.low && a.high == b.high;
    };
    // The options are recognised by their effect on the light settings: a horizon that is set, or
    // a band that differs from its default. If those defaults change, the constants compared here
    // must stay the ones the settings start from, or a plain year command would be refused.
    if (!picture && (light.horizon || !same(light.golden, ephemeris::kGoldenHour) || !same(light.blue, ephemeris::kBlueHour)))
        return "--golden, --blue, --horizon and --eye-height go with the picture (--output FILE.png|svg|pdf)";
    return std::nullopt;
}

// Without --output the check passes, since the pages then go to the printer.
std::optional<std::string> CheckPrint(const CommandOptions& options) {
    // Case does not matter, so Table.PDF passes and table.txt is refused. The name is escaped
    // before it goes into the message because it is the user's own text.
    if (options.output && !EndsWithIgnoringAsciiCase(*options.output, ".pdf"))
        return EscapedForMessage(*options.output) + ": print writes a PDF, so the name ends in .pdf";
    return std::nullopt;
}

// To add a command: write its run function, int RunNAME(CommandContext&), in cli/ beside the
// command's other code (the context brings the checked settings, the clock, the prompt, the
// streams and Deliver for the output); name its own options in an array above (an option new
// to the program also gets its help line in CommandHelp.cpp and its parsing in
// CommandLine.cpp); add its row below, in help order. Its help, `quorva --help`, the manual
// page and the completion are written from the row.
constexpr std::array kCommands{
    Command{.name = "table",
            .synopsis = "[options]",
            .summary = "Moon and Sun positions at each step of the day, as in the results file",
            .ownOptions = kTableOptions,
            .formats = Offer::TableOutput,
            .run = RunTable},
    Command{.name = "riseset",
            .synopsis = "[options]",
            .summary = "moonrise, moonset, sunrise and sunset with their azimuths",
            .ownOptions = kRiseSetOptions,
            .formats = Offer::RiseSetOutput,
            .run = RunRiseSet},
    Command{.name = "print",
            .synopsis = "[options] [--output FILE.pdf]",
            .summary = "the table's pages on the default printer, or as a PDF with --output",
            .ownOptions = kPrintOptions,
            .files = Offer::PdfFile,
            .check = CheckPrint,
            .run = RunPrint},
    Command{.name = "almanac",
            .synopsis = "[options] [--from DATE | --date DATE] [--to DATE | --days N]",
            .summary = "one row per local day: rise, set, transit and twilight of the Sun\n"
                       "and the Moon, the Moon's phase and its quarters, golden and blue\n"
                       "hours, daylight, the equation of time and the seasons (precise engine)",
            .ownOptions = kAlmanacOptions,
            .days = CommandDays::Range,
            .formats = Offer::AlmanacOutput,
            .run = RunAlmanac},
    Command{.name = "seasons",
            .synopsis = "[options] [--year Y] [--years N]",
            .summary = "the equinoxes and solstices of --year (this year unless given) and the\n"
                       "years after it, in the observer's zone (precise engine)",
            .ownOptions = kSeasonsOptions,
            .days = CommandDays::Years,
            .formats = Offer::AlmanacOutput,
            .run = RunSeasons},
    Command{.name = "year",
            .synopsis = "[options] [--year Y] [--event sun|civil|nautical|astronomical] [--output FILE [--size WxH]]",
            .summary = "the year's sunrise and sunset (or a twilight's beginning and end) and\n"
                       "daylight, a grid of days by months on the local clock; or the year's\n"
                       "picture of night, twilights, blue and golden hours and day by date\n"
                       "and hour (1200x760 unless --size says otherwise) (precise engine)",
            .ownOptions = kYearOptions,
            .days = CommandDays::Years,
            .formats = Offer::YearOutput,
            .files = Offer::SkyPicture,
            .check = CheckYear,
            .run = RunYear},
    Command{.name = "eclipses",
            .synopsis = "[options] [--from DATE] [--to DATE | --days N] [--kind solar|lunar|all] [--visible]",
            .summary = "every solar and lunar eclipse from --from to --to: its kind, greatest\n"
                       "instant and place, magnitude, and what the observer sees",
            .ownOptions = kEclipsesOptions,
            .days = CommandDays::Range,
            .formats = Offer::EclipsesOutput,
            .files = Offer::EclipsePicture,
            .check = CheckEclipses,
            .run = RunEclipses},
    Command{.name = "chart",
            .synopsis = "[options] --output FILE [--size WxH] | --print",
            .summary = "the chart window's elevations and azimuths against local time, as a\n"
                       "picture (720x688 unless --size says otherwise) or printed (--print)",
            .ownOptions = kChartOptions,
            .files = Offer::ChartPicture,
            .run = RunChart},
    Command{.name = "moon",
            .synopsis = "[options] [--output FILE [--size WxH]]",
            .summary = "the eight views of the Moon: their samples, or the picture as FILE\n"
                       "(720x669 unless --size says otherwise)",
            .ownOptions = kMoonOptions,
            .formats = Offer::MoonOutput,
            .files = Offer::MoonPicture,
            .run = RunMoon},
    Command{.name = "day",
            .synopsis = "[options] [--date DATE] --output FILE [--size WxH]",
            .summary = "the day's altitudes and azimuths of the Sun and the Moon over day,\n"
                       "twilight and night, from the precise engine (1000x640 unless --size\n"
                       "says otherwise)",
            .ownOptions = kDayOptions,
            .days = CommandDays::Picture,
            .files = Offer::SkyPicture,
            .run = RunDay},
    Command{.name = "moon-calendar",
            .synopsis = "[options] [--month YYYY-MM] --output FILE [--size WxH]",
            .summary = "the month's Moons in a calendar, each lit as seen at its transit\n"
                       "(980x760 unless --size says otherwise); weeks start as the locale\n"
                       "says",
            .ownOptions = kMoonCalendarOptions,
            .days = CommandDays::Picture,
            .files = Offer::SkyPicture,
            .run = RunMoonCalendar},
    Command{.name = "next",
            .synopsis = "EVENT [options] [--count N]",
            .summary = "the next occurrences of EVENT however far ahead (precise engine):\n"
                       "sunrise, sunset, sun-transit, civil-, nautical- and astronomical-\n"
                       "dawn and -dusk, moonrise, moonset, moon-transit, golden-hour- and\n"
                       "blue-hour-start and -end, new-moon, first-quarter, full-moon,\n"
                       "last-quarter, perigee, apogee, march-equinox, june-solstice,\n"
                       "september-equinox, december-solstice, solar-eclipse, lunar-eclipse\n"
                       "or eclipse (those seen from the place)",
            .ownOptions = kNextOptions,
            .days = CommandDays::Instant,
            .formats = Offer::NextOutput,
            .operands = true,
            .check = CheckEventCommand,
            .run = RunNext},
    Command{.name = "now",
            .synopsis = "[options] [--is day|night|twilight|golden|blue]",
            .summary = "the phase of the day now, the Sun's and the Moon's places and the\n"
                       "next event of each kind (precise engine)",
            .ownOptions = kNowOptions,
            .days = CommandDays::Instant,
            .formats = Offer::NowOutput,
            .check = CheckNow,
            .run = RunNow},
    Command{.name = "track",
            .synopsis = "[options] --from INSTANT --to INSTANT --step DURATION [--body sun|moon|both]",
            .summary = "the Sun's and the Moon's azimuth and elevation at every step from\n"
                       "--from to --to, any number of them, one line an instant (precise\n"
                       "engine, interpolated within 0.1\"); to standard output",
            .ownOptions = kTrackOptions,
            .days = CommandDays::Instant,
            .formats = Offer::TrackOutput,
            .check = CheckTrack,
            .run = RunTrack},
    Command{.name = "wait",
            .synopsis = "EVENT [options] [--offset ±HH:MM] [--dry-run]",
            .summary = "sleeps until the next EVENT (as next takes it) plus --offset, then\n"
                       "exits 0; on SIGTERM or SIGINT exits 1 with a message",
            .ownOptions = kWaitOptions,
            .days = CommandDays::Instant,
            .operands = true,
            .check = CheckEventCommand,
            .run = RunWait},
    Command{.name = "find",
            .synopsis = "[options] --rise-azimuth A [--within D] [--body sun|moon|both] | --moon-with-sunset N",
            .summary = "the days from --from to --to when the Sun or the Moon rises or sets\n"
                       "within D degrees of azimuth A (2 unless given), or the full Moon\n"
                       "rises within N minutes of sunset (precise engine)",
            .ownOptions = kFindOptions,
            .days = CommandDays::Range,
            .formats = Offer::FindOutput,
            .check = CheckFind,
            .run = RunFind},
    Command{.name = "places",
            .synopsis = "[--all] [--] QUERY",
            .summary = "places whose name begins with QUERY (\"Sydney\", \"Sydney, Australia\"),\n"
                       "most populous first: name, state, country, position, zone, population",
            .ownOptions = kPlacesOptions,
            .days = CommandDays::None,
            .formats = Offer::PlacesOutput,
            .operands = true,
            .check = CheckPlaces,
            .run = RunPlaces},
};

}  // namespace

// Searches the command's own options only. The observer options are not found here, so a caller
// has to look in ObserverOptionNames as well, and --help and --version are in neither list. Names
// are stored without their dashes: output matches, --output does not.
bool Command::Takes(std::string_view option) const {
    return std::find(ownOptions.begin(), ownOptions.end(), option) != ownOptions.end();
}

// The span views a constant array that lasts for the whole run, so callers may keep it. Its order
// is the help order.
std::span<const Command> Commands() { return kCommands; }

// The match is exact and case-sensitive: moon finds its row, Moon finds none, and moon-calendar is
// never taken for moon.
const Command* FindCommand(std::string_view name) {
    // The loop has to go by reference: the address returned must be that of the row in the table,
    // not of a copy that ends with the loop.
    for (const Command& command : kCommands)
        if (command.name == name) return &command;
    // An unknown name is an ordinary result, so callers must test the pointer before using it.
    return nullptr;
}

std::span<const std::string_view> ObserverOptionNames() { return kObserverOptions; }

// Builds the description of the settings anew at each call from the options and the checked
// settings; nothing is stored.
OutputContext CommandContext::Header() const {
    const Command* command = FindCommand(options.command);
    // Commands working over a range, instants or years count as precise whatever the options say:
    // almanac does so even with options.sky.precise unset. The other kinds, and a name not in the
    // table, follow that flag alone. A new CommandDays value that implies the precise engine has
    // to be added here.
    const bool precise =
        options.sky.precise ||
        (command != nullptr && (command->days == CommandDays::Range || command->days == CommandDays::Instant ||
                                 command->days == CommandDays::Years));
    // The observer comes from the checked settings, while the place and the zone name are passed
    // on from the options.
    return ContextOf(options.command, precise, settings.observer, options.sky.Height(), options.sky.zoneName,
                     options.observer.place);
}

// Returns the exit status directly: 0 when written, 1 when the user declines or the write fails.
// Both failures leave a message on err.
int WriteOutputFile(const std::string& path, const std::string& content, UserPrompt& prompt, std::ostream& err) {
    // A fresh state for each call, so an answer given for one file cannot carry over to the next.
    SaveState state;
    state.currentFileName = path;
    // The question comes before the write, so declining returns with the existing file left as it
    // was.
    if (!ConfirmOverwrite(Owner::MainWindow, state, prompt)) {
        err << "quorva: " << EscapedForMessage(path) << " not replaced (--yes replaces it)\n";
        return 1;
    }
    // The optional holds the failure's text; an empty one means the content was written.
    if (const std::optional<std::string> failure = WriteConfirmedFile(Owner::MainWindow, state, content, prompt)) {
        err << "quorva: " << EscapedForMessage(*failure) << '\n';
        return 1;
    }
    return 0;
}

// Works on a copy in a fixed order: alarms first, then the note on the ephemeris file, then the
// revision numbers when an earlier calendar is there to compare with. Returns the exit status for
// the run function to pass on.
int CommandContext::Deliver(const std::string& content) const {
    std::string text = content;
    // Tests whether an alarm was given, not its value, so an alarm of 0 minutes is still added.
    if (options.format == FileFormat::Ics && options.alarm) text = CalendarWithAlarms(text, *options.alarm);
    // A text read by people says where its Sun and Moon came from when a file gave them; the
    // JSON says it in its conventions, the eclipse listing among its own.
    if (options.format == FileFormat::Text && options.sky.ephemerisFile && options.command != "eclipses")
        text += "\nSun and Moon: " + ephemeris::EphemerisConvention() + "\n";
    // An --output of - also ends here, as it leaves output empty. Nothing is replaced, so there is
    // no question to ask and no earlier calendar to read.
    if (!options.output) {
        out << text;
        return 0;
    }
    // A calendar written over one of its earlier runs: the events it moves are new revisions.
    if (options.format == FileFormat::Ics) {
        // Must be read before WriteOutputFile replaces it. Binary mode keeps the line ends as they
        // are in the file, and the stream closes at the end of this block, ahead of the write.
        std::ifstream previous(*options.output, std::ios::binary);
        // With no earlier file to open, the text stays as it is. Otherwise the whole old calendar
        // is compared with the new text, which already has its alarms.
        if (previous) text = CalendarWithSequences(text, std::string(std::istreambuf_iterator<char>(previous), {}));
    }
    // The overwrite question is asked only now, so a declined calendar has been read but not
    // changed.
    return WriteOutputFile(*options.output, text, prompt, err);
}

}  // namespace quorva
