// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandLine.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "almanac/AlmanacInputs.h"
#include "cli/AlmanacBatch.h"
#include "cli/ArgumentForms.h"
#include "cli/CommandHelp.h"
#include "cli/CommandOptions.h"
#include "cli/CommandTable.h"
#include "cli/ConsolePrompt.h"
#include "cli/ObserverOptions.h"
#include "cli/SkyOptions.h"
#include "clock/IanaZone.h"
#include "ephemeris/SpkFile.h"
#include "files/FileFormats.h"
#include "results/PreciseModel.h"
#include "settings/AppSettings.h"
#include "settings/MessageText.h"
#include "settings/ObserverChecks.h"
#include "settings/SettingsFile.h"
#include "settings/TextNumber.h"
#include "settings/TimeOfDayChecks.h"

namespace quorva {

namespace {

using Options = CommandOptions;

// Why the arguments were refused; empty when they were not.
struct ParseOutcome {
    std::optional<std::string> error;
    bool helpShown = false;
    bool versionShown = false;
};

constexpr std::string_view kStandardOutputName = "-";
constexpr int kMostAlarmMinutes = 7 * 24 * 60;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!IsDigit(c)) return false;
    return true;
}

bool IsInteger(std::string_view text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    return AllDigits(text);
}

// In single quotes, control bytes escaped, so an error message cannot drive the terminal.
std::string EscapedInQuotes(std::string_view text) { return "'" + EchoedForMessage(text) + "'"; }

// The error text when part of a value has more characters than its dialog field takes: the
// field would cut it and change its meaning (02024 would be year 202).
std::optional<std::string> LongerThanField(std::string_view option, std::string_view part, std::size_t limit,
                                           std::string_view what) {
    if (part.size() <= limit) return std::nullopt;
    return "value " + EscapedInQuotes(part) + " of --" + std::string(option) + " is too long: the " + std::string(what) +
           " field takes at most " + std::to_string(limit) + " characters";
}

// The first part of an option's value that is longer than its field.
std::optional<std::string> FieldLengthError(std::string_view name, const Options& options) {
    std::optional<std::string> error;
    const auto check = [&](std::string_view part, std::size_t limit, std::string_view what) {
        if (!error) error = LongerThanField(name, part, limit, what);
    };
    const ObserverOptions& observer = options.observer;
    if (name == "lat") {
        check(observer.latitude->degrees, kLatitudeDegreesLimit, "latitude degrees");
        check(observer.latitude->minutes, kLatitudeMinutesLimit, "latitude minutes");
    } else if (name == "lon") {
        check(observer.longitude->degrees, kLongitudeDegreesLimit, "longitude degrees");
        check(observer.longitude->minutes, kLongitudeMinutesLimit, "longitude minutes");
    } else if (name == "zone") {
        check(observer.zone->text, kTimeZoneLimit, "time zone");
    } else if (name == "date" && std::holds_alternative<DateFields>(*options.date)) {
        const DateFields& date = std::get<DateFields>(*options.date);
        check(date.year, kYearLimit, "year");
        check(date.month, kMonthLimit, "month");
        check(date.day, kDayLimit, "day");
    } else if (name == "start") {
        check(*options.startHour, kStartHourLimit, "start hour");
    } else if (name == "stop") {
        check(*options.stopHour, kStopHourLimit, "stop hour");
    } else if (name == "step") {
        check(*options.increment, kIncrementLimit, "increment");
    }
    return error;
}

// Puts one option's value into options; the error text when the value is refused.
std::optional<std::string> ApplyOption(const Command& command, std::string_view name, std::string_view value,
                                       Options& options) {
    const auto malformed = [&](std::string_view expected) {
        return "malformed value " + EscapedInQuotes(value) + " for --" + std::string(name) + " (expected " +
               std::string(expected) + ")";
    };
    const bool observerCommand = command.Observer();
    if (IsObserverOption(name) && observerCommand) {
        if (std::optional<std::string> error = ApplyObserverOption(name, value, options.observer)) return error;
    } else if (name == "date" && observerCommand) {
        std::variant<RelativeDay, DateFields, std::string> date = ParseDateArgument(value);
        if (const std::string* reason = std::get_if<std::string>(&date))
            return "malformed value " + EscapedInQuotes(value) + " for --date (" + *reason + ")";
        if (const RelativeDay* relative = std::get_if<RelativeDay>(&date)) options.date = *relative;
        else options.date = std::get<DateFields>(date);
    } else if ((name == "from" || name == "to" || name == "step" || name == "body") && command.name == "track") {
        return ApplyTrackOption(name, value, options.track);
    } else if (name == "start" || name == "stop" || name == "step") {
        if (!IsInteger(value)) return malformed("a whole number");
        std::optional<std::string>& field =
            name == "start" ? options.startHour : (name == "stop" ? options.stopHour : options.increment);
        field = std::string(value);
    } else if (name == "output") {
        if (value.empty()) return malformed("a file name, or - for standard output");
        options.outputGiven = true;
        options.output = value == kStandardOutputName ? std::nullopt : std::optional<std::string>(value);
        // The chart and the print command have no form for standard output: their checks refuse "-".
        if (command.name == "chart" || command.name == "print") options.output = std::string(value);
        options.chart.output = options.output;
        options.eclipses.output = options.output;
    } else if (name == "size" && command.Takes("size")) {
        const std::optional<std::pair<int, int>> size = ParseChartSize(value);
        if (!size)
            return malformed("width x height in pixels, each 1 to " + std::to_string(kMaxSizeOptionSide) +
                             ", e.g. 720x688");
        options.chart.width = size->first;
        options.chart.height = size->second;
        options.eclipses.width = size->first;
        options.eclipses.height = size->second;
        options.size = PictureSize{size->first, size->second};
    } else if (name == "format" && command.formats) {
        const std::optional<FileFormat> format = FormatNamed(value, *command.formats);
        if (!format) return malformed(FormatNameChoice(*command.formats));
        options.format = *format;
    } else if (name == "month" && command.Takes("month")) {
        options.month = value.size() == 7 ? ParseAlmanacDate(std::string(value) + "-01") : std::nullopt;
        if (!options.month) return malformed("a month YYYY-MM from 1800 to 2200");
    } else if (IsFindOption(name) && command.Takes(name)) {
        return ApplyFindOption(name, value, options.find);
    } else if (name == "alarm" && command.Takes(name)) {
        int minutes = 0;
        const std::from_chars_result r = std::from_chars(value.data(), value.data() + value.size(), minutes);
        if (r.ec != std::errc{} || r.ptr != value.data() + value.size() || minutes < -kMostAlarmMinutes ||
            minutes > kMostAlarmMinutes)
            return malformed("whole minutes from -" + std::to_string(kMostAlarmMinutes) + " to " +
                             std::to_string(kMostAlarmMinutes) + ", e.g. -30");
        options.alarm = minutes;
    } else if ((name == "after" || name == "count") && command.Takes(name)) {
        return ApplyNextOption(name, value, options.wait.next);
    } else if ((name == "offset" || name == "not-before" || name == "not-after") && command.Takes(name)) {
        return ApplyWaitOption(name, value, options.wait);
    } else if (name == "is" && command.Takes(name)) {
        options.now.is = NowConditionNamed(value);
        if (!options.now.is) return malformed(kNowConditionChoice);
    } else if (IsEclipsesValueOption(name) && command.Takes(name)) {
        return ApplyEclipsesOption(name, value, options.eclipses);
    } else if (IsYearOption(name) && command.Takes(name)) {
        return ApplyYearOption(name, value, options.years);
    } else if (IsSkyOption(name) && observerCommand) {
        return ApplySkyOption(command, name, value, options.sky);
    } else if ((name == "batch" || name == "jobs") && command.Takes(name)) {
        // A batch runs apart (AlmanacBatch.h): these come here only beside --help or --version.
    } else {
        return "unknown option --" + std::string(name) + " for " + options.command;
    }
    return FieldLengthError(name, options);
}

bool IsValueOption(std::string_view name) {
    for (const char* known :
         {"date", "start", "stop", "step", "output", "format", "size", "month", "after", "count", "offset",
          "not-before", "not-after", "is", "alarm", "rise-azimuth", "within", "moon-with-sunset", "body", "batch",
          "jobs"})
        if (name == known) return true;
    return IsObserverOption(name) || IsSkyOption(name) || IsEclipsesValueOption(name) || IsYearOption(name);
}

bool IsHelp(std::string_view arg) { return arg == "--help" || arg == "-h"; }
bool IsVersion(std::string_view arg) { return arg == "--version" || arg == "-V"; }

ParseOutcome ParseArguments(const std::vector<std::string_view>& args, Options& options) {
    if (args.empty()) return {"no command given"};
    if (IsHelp(args[0])) return {std::nullopt, true};
    if (IsVersion(args[0])) return {std::nullopt, false, true};
    const Command* found = FindCommand(args[0]);
    if (found == nullptr) return {"unknown command " + EscapedInQuotes(args[0])};
    const Command& command = *found;
    options.command = std::string(args[0]);

    bool optionsEnded = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (!optionsEnded && IsHelp(arg)) return {std::nullopt, true};
        if (!optionsEnded && IsVersion(arg)) return {std::nullopt, false, true};
        if (optionsEnded || arg.size() < 3 || arg.substr(0, 2) != "--") {
            if (!command.operands) return {"unexpected argument " + EscapedInQuotes(arg)};
            options.operands.emplace_back(arg);
            continue;
        }
        const std::size_t equals = arg.find('=');
        const std::string_view name = arg.substr(2, equals == std::string_view::npos ? arg.npos : equals - 2);
        if (name == "yes") {
            if (equals != std::string_view::npos) return {"--yes takes no value"};
            options.yes = true;
            continue;
        }
        if (name == "night" && command.Takes("night")) {
            if (equals != std::string_view::npos) return {"--night takes no value"};
            options.night = true;
            continue;
        }
        if (name == "print" && command.Takes("print")) {
            if (equals != std::string_view::npos) return {"--print takes no value"};
            options.chart.print = true;
            continue;
        }
        if (name == "visible" && command.Takes("visible")) {
            if (equals != std::string_view::npos) return {"--visible takes no value"};
            options.eclipses.visibleOnly = true;
            continue;
        }
        if ((name == "verbose" || name == "dry-run") && command.Takes(name)) {
            if (equals != std::string_view::npos) return {"--" + std::string(name) + " takes no value"};
            (name == "verbose" ? options.wait.verbose : options.wait.dryRun) = true;
            continue;
        }
        if (name == "all" && command.Takes("all")) {
            if (equals != std::string_view::npos) return {"--all takes no value"};
            options.allPlaces = true;
            continue;
        }
        if (!IsValueOption(name)) return {"unknown option --" + EchoedForMessage(name) + " for " + options.command};
        std::string_view value;
        if (equals != std::string_view::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            return {"option --" + std::string(name) + " needs a value"};
        }
        if (std::optional<std::string> error = ApplyOption(command, name, value, options)) return {std::move(error)};
    }
    return {};
}

// The observer options over the texts the dialog would show, through its OK handling.
bool ApplyObserverEntry(const Options& options, const std::optional<std::string>& zoneText, AppSettings& settings,
                        UserPrompt& prompt) {
    if (!options.observer.latitude && !options.observer.longitude && !zoneText) return true;
    ObserverEntry entry = ObserverEntryFromSettings(settings);
    FillObserverEntry(options.observer, entry);
    if (zoneText) entry.timeZone = *zoneText;
    return CheckObserverEntry(entry, settings, prompt).accepted;
}

std::string DateFieldText(int value, std::size_t width) {
    std::string text = std::to_string(value);
    return std::string(text.size() < width ? width - text.size() : 0, '0') + text;
}

// The time of day options over the dialog's texts, the date today in the observer's zone
// unless --date names another.
bool ApplyTimeOfDayEntry(const Options& options, AppSettings& settings, UserPrompt& prompt) {
    TimeOfDayEntry entry = TimeOfDayEntryFromSettings(settings);
    const RelativeDay* relative = options.date ? std::get_if<RelativeDay>(&*options.date) : nullptr;
    if (options.date && relative == nullptr) {
        const DateFields& date = std::get<DateFields>(*options.date);
        entry.year = date.year;
        entry.month = date.month;
        entry.day = date.day;
    } else {
        const CivilDate day =
            DaysAfter(TodayIn(*ZoneFor(options.sky, settings).rule), relative ? relative->days : 0);
        entry.year = DateFieldText(day.year, 4);
        entry.month = DateFieldText(day.month, 2);
        entry.day = DateFieldText(day.day, 2);
    }
    if (options.startHour) entry.startHour = *options.startHour;
    if (options.stopHour) entry.stopHour = *options.stopHour;
    if (options.increment) entry.increment = *options.increment;
    return CheckTimeOfDayEntry(entry, settings, prompt).accepted;
}

// The zone the observer check expects for the longitude in force, as its text.
std::string EstimatedZoneText(const Options& options, const AppSettings& settings) {
    const float longitude = options.observer.longitude ? static_cast<float>(options.observer.longitude->value)
                                                       : settings.observer.longitude;
    return FormatFixed(AcceptedEstimateTimeZone(longitude), 0, 0);
}

}  // namespace

std::string RealText(float value, bool json) {
    if (std::isnan(value)) return json ? "null" : "nan";
    if (std::isinf(value)) return json ? "null" : (value > 0 ? "inf" : "-inf");
    char buffer[32];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string UsageText() { return GeneralHelpText(); }

namespace {

// The ephemeris file the precise engine reads while this lives; the one before it after.
class EphemerisInUse {
public:
    explicit EphemerisInUse(std::shared_ptr<const ephemeris::SpkFile> file)
        : previous_(ephemeris::UseEphemerisFile(std::move(file))) {}
    ~EphemerisInUse() { ephemeris::UseEphemerisFile(std::move(previous_)); }
    EphemerisInUse(const EphemerisInUse&) = delete;
    EphemerisInUse& operator=(const EphemerisInUse&) = delete;

private:
    std::shared_ptr<const ephemeris::SpkFile> previous_;
};

// The checks of the options that go together, before anything is computed; the error text.
std::optional<std::string> CombinationError(const Command& command, const Options& options) {
    const bool timeOfDay = options.startHour || options.stopHour || options.increment;
    if (command.days == CommandDays::Range && (timeOfDay || (options.date && !command.Takes("date"))))
        return options.command + (command.Takes("date")
                                      ? " takes --from or --date and --to, not --start, --stop or --step"
                                      : " takes --from and --to, not --date, --start, --stop or --step");
    if (command.days == CommandDays::Range && options.date && (options.sky.from || options.sky.fromDays))
        return "--date and --from exclude each other";
    if (command.days == CommandDays::Picture && options.date && options.month)
        return "--date and --month exclude each other";
    if (options.alarm && options.format != FileFormat::Ics) return "--alarm goes with --format ics";
    if (command.days == CommandDays::Instant && options.HasTimeOfDayInput())
        return options.command + " takes no --date, --start, --stop or --step";
    if (command.days == CommandDays::Years && options.HasTimeOfDayInput())
        return options.command + " takes --year and --years, not --date, --start, --stop or --step";
    return command.check != nullptr ? command.check(options) : std::nullopt;
}

// --date as the almanac's first day, as --from takes it. The exit status when refused.
std::optional<int> TakeDateAsFirstDay(Options& options, std::ostream& err) {
    if (const DateFields* fields = std::get_if<DateFields>(&*options.date)) {
        const std::string text = fields->year + "-" + fields->month + "-" + fields->day;
        options.sky.from = ParseAlmanacDate(text);
        if (!options.sky.from) {
            err << "quorva: malformed value '" << EchoedForMessage(text)
                << "' for --date (expected a date YYYY-MM-DD from 1800 to 2200, today, tomorrow or yesterday)\n";
            return 2;
        }
    } else {
        options.sky.fromDays = std::get<RelativeDay>(*options.date).days;
    }
    options.date.reset();
    return std::nullopt;
}

// The picture's date, which is the almanac's, not the time of day's: options.picture with
// pictureDays from today where --date is relative. The exit status when refused.
std::optional<int> PreparePicture(const Command& command, Options& options, std::optional<int>& pictureDays,
                                  std::ostream& err) {
    SkyPictureRequest& picture = options.picture;
    const bool takesDate = command.Takes("date");
    if (options.date) {
        if (const DateFields* fields = std::get_if<DateFields>(&*options.date)) {
            const std::string text = fields->year + "-" + fields->month + "-" + fields->day;
            picture.date = ParseAlmanacDate(text);
            if (!picture.date) {
                err << "quorva: malformed value '" << EchoedForMessage(text)
                    << "' for --date (expected a day of the calendar from 1800-01-01 to 2200-12-31)\n";
                return 2;
            }
        } else {
            pictureDays = std::get<RelativeDay>(*options.date).days;  // from today, once the zone is known
        }
    } else if (takesDate && !options.month) {
        pictureDays = 0;  // today in the observer's zone, or its month
    }
    if (options.month) picture.date = options.month;
    if (options.HasTimeOfDayInput() &&
        !(takesDate && options.date && !options.startHour && !options.stopHour && !options.increment)) {
        err << "quorva: " << options.command << " takes --date, not --start, --stop or --step\n";
        return 2;
    }
    options.date.reset();
    picture.output = options.output;
    if (options.size) {
        picture.width = options.size->width;
        picture.height = options.size->height;
    }
    return std::nullopt;
}

// The observer, zone and time of day options over the settings, through the dialogs' checks,
// and the range or sky request they complete. The exit status when refused.
std::optional<int> PrepareObserver(const Command& command, Options& options, AppSettings& settings,
                                   UserPrompt& prompt, std::ostream& err) {
    if (std::optional<std::string> error = ResolvePlace(options.observer, options.sky, err)) {
        err << "quorva: " << *error << '\n';
        return 2;
    }
    const bool ranged = command.days == CommandDays::Range;
    const bool precise = options.sky.precise || command.AlwaysPrecise();
    // The zone of a place saved as the default position, for the engine that keeps zones by name,
    // while no option names another position or zone.
    if (precise && !options.observer.HasInput() && !options.sky.zoneName && !settings.observer.zoneName.empty()) {
        if (FindIanaZone(settings.observer.zoneName))
            options.sky.zoneName = settings.observer.zoneName;
        else
            err << "quorva: the zone '" << EscapedForMessage(settings.observer.zoneName)
                << "' of MYLOCALE.INI is not in this system's zone database; its hours are used\n";
    }
    if (!precise) NoteRoundedCoordinates(options.observer, err);
    // The observer check sees the zone the longitude suggests where the zone comes by name or is
    // one only the precise engine takes; the zone itself replaces it after.
    const bool zoneGiven = options.observer.zone.has_value();
    std::optional<std::string> zoneText;
    if (options.observer.zone) zoneText = options.observer.zone->text;
    const bool wideZone = zoneGiven && precise && IsWideZone(options.observer.zone->hours);
    if ((options.sky.zoneName && !zoneGiven) || wideZone) zoneText = EstimatedZoneText(options, settings);
    bool accepted = ApplyObserverEntry(options, zoneText, settings, prompt);
    if (accepted) ApplyFullObserver(options.observer, precise, settings);
    // A position given without its zone meets the start zone, which the check may doubt: with
    // coordinates in range, the zone was refused.
    const auto inRange = [](const std::optional<Coordinate>& c, double limit) {
        return !c || std::fabs(c->value) <= limit;
    };
    if (!accepted && (options.observer.latitude || options.observer.longitude) && !zoneGiven && !options.sky.zoneName &&
        inRange(options.observer.latitude, 90) && inRange(options.observer.longitude, 180))
        err << "quorva: the zone is still the start one (" << TrimmedBlanks(settings.observer.timeZoneText)
            << "); give the place's: --zone HOURS, --tz AREA/CITY or --place NAME\n";
    if (!ranged && command.days != CommandDays::Instant)
        accepted = ApplyTimeOfDayEntry(options, settings, prompt) && accepted;
    if (!accepted) return 2;
    if (ranged)
        if (std::optional<std::string> error = DefaultAlmanacRange(options.sky, *ZoneFor(options.sky, settings).rule)) {
            err << "quorva: " << *error << '\n';
            return 2;
        }
    if (std::optional<std::string> error = PrepareSkyRequest(command, zoneGiven, options.sky, settings, err)) {
        err << "quorva: " << *error << '\n';
        return 2;
    }
    return std::nullopt;
}

}  // namespace

int RunCommandLine(int argc, char** argv, std::ostream& out, std::ostream& err, Backend* backend) {
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i] != nullptr ? argv[i] : "");

    if (args.empty()) {
        err << UsageText();
        return 2;
    }
    if (IsAlmanacBatch(args)) return RunAlmanacBatch(args, out, err, backend);
    Options options;
    const ParseOutcome parsed = ParseArguments(args, options);
    if (parsed.helpShown) {
        const Command* command = FindCommand(options.command);
        out << (command != nullptr ? CommandHelpText(*command) : UsageText());
        return 0;
    }
    if (parsed.versionShown) {
        out << "quorva " << QUORVA_VERSION << '\n';
        return 0;
    }
    const std::string tryHelp =
        "\nTry 'quorva " + (options.command.empty() ? std::string() : options.command + " ") + "--help' for more information.\n";
    if (parsed.error) {
        err << "quorva: " << *parsed.error << tryHelp;
        return 2;
    }
    const Command& command = *FindCommand(options.command);
    if (std::optional<std::string> error = CombinationError(command, options)) {
        err << "quorva: " << *error << tryHelp;
        return 2;
    }
    if (command.days == CommandDays::Range && options.date)
        if (const std::optional<int> refused = TakeDateAsFirstDay(options, err)) return *refused;
    std::optional<int> pictureDays;
    if (command.days == CommandDays::Picture)
        if (const std::optional<int> refused = PreparePicture(command, options, pictureDays, err)) return *refused;

    ConsolePrompt prompt(err, options.yes);
    AppSettings settings;
    if (!command.Observer()) {
        const ObserverClock noClock;
        CommandContext context{options, settings, noClock, prompt, out, err, backend, nullptr};
        return command.run(context);
    }
    InitSettings(settings, LocaleFilePath(), prompt);
    if (const std::optional<int> refused = PrepareObserver(command, options, settings, prompt, err)) return *refused;

    // The ephemeris file for the precise engine while the command runs.
    std::optional<EphemerisInUse> ephemerisFile;
    if (options.sky.ephemerisFile) {
        ephemeris::SpkFile::Opened opened = ephemeris::SpkFile::Open(*options.sky.ephemerisFile);
        if (const std::string* refusal = std::get_if<std::string>(&opened)) {
            err << "quorva: " << EscapedForMessage(*refusal) << '\n';
            return 2;
        }
        ephemerisFile.emplace(std::get<std::shared_ptr<const ephemeris::SpkFile>>(std::move(opened)));
    }
    // A zone by name gives the precise rise and set its local day and clocks, changes included.
    std::shared_ptr<const ZoneRule> civilZone;
    if (options.sky.zoneName) civilZone = FindIanaZone(*options.sky.zoneName);
    const ephemeris::PreciseSky preciseSky(options.sky.Height(), civilZone);
    const ObserverClock clock = ZoneFor(options.sky, settings);
    if (pictureDays) options.picture.date = DaysAfter(TodayIn(*clock.rule), *pictureDays);
    CommandContext context{options,       settings, clock, prompt, out, err, backend,
                           options.sky.precise ? &preciseSky : nullptr};
    return command.run(context);
}

}  // namespace quorva
