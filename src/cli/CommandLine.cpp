// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandLine.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include "almanac/AlmanacInputs.h"
#include "cli/AlmanacCommand.h"
#include "cli/ChartCommand.h"
#include "cli/ConsolePrompt.h"
#include "cli/EclipsesCommand.h"
#include "cli/MoonCommand.h"
#include "cli/PrintCommand.h"
#include "cli/SkyOptions.h"
#include "cli/SkyPictureCommand.h"
#include "engine/Positions.h"
#include "engine/RiseSet.h"
#include "files/FileFormats.h"
#include "files/JsonText.h"
#include "results/PositionRecords.h"
#include "results/PositionRun.h"
#include "results/ResultsFile.h"
#include "results/ResultsTable.h"
#include "results/RiseSetReport.h"
#include "settings/AppSettings.h"
#include "settings/MessageText.h"
#include "settings/ObserverChecks.h"
#include "settings/SettingsFile.h"
#include "settings/TextNumber.h"
#include "settings/TimeOfDayChecks.h"
#include "sky/PreciseModel.h"

namespace quorva {

namespace {

// Degrees, minutes and hemisphere letter of --lat or --lon.
struct Angle {
    std::string degrees, minutes, hemisphere;
};

struct Date {
    std::string year, month, day;
};

struct Options {
    std::string command;
    std::optional<Angle> latitude, longitude;
    std::optional<std::string> timeZone;
    std::optional<Date> date;
    std::optional<std::string> startHour, stopHour, increment;
    std::optional<std::string> output;
    std::optional<PictureSize> size;
    FileFormat format = FileFormat::Text;
    bool yes = false;
    SkyRequest sky;
    ChartRequest chart;
    std::optional<sky::CivilDate> month;  // --month of moon-calendar
    EclipsesRequest eclipses;

    bool HasObserverInput() const { return latitude || longitude || timeZone; }
    bool HasTimeOfDayInput() const { return date || startHour || stopHour || increment; }
};

// Why the arguments were refused; empty when they were not.
struct ParseOutcome {
    std::optional<std::string> error;
    bool helpShown = false;
    bool versionShown = false;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool AllDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!IsDigit(c)) return false;
    return true;
}

std::string_view WithoutSign(std::string_view text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    return text;
}

// Optional sign, digits, optional fraction: 7, -7, 5.5, 32.
bool IsDecimal(std::string_view text) {
    text = WithoutSign(text);
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    if (whole.empty() && fraction.empty()) return false;
    return (whole.empty() || AllDigits(whole)) && (fraction.empty() || AllDigits(fraction));
}

bool IsInteger(std::string_view text) { return AllDigits(WithoutSign(text)); }

// "32:19N", "32N", "106.5:0w": degrees, optional minutes, one hemisphere letter.
std::optional<Angle> ParseAngle(std::string_view text) {
    if (text.empty() || !IsLetter(text.back())) return std::nullopt;
    Angle angle;
    angle.hemisphere = std::string(1, text.back());
    text.remove_suffix(1);
    const std::size_t colon = text.find(':');
    const std::string_view degrees = text.substr(0, colon);
    const std::string_view minutes = colon == std::string_view::npos ? "0" : text.substr(colon + 1);
    if (!IsDecimal(degrees) || !IsDecimal(minutes)) return std::nullopt;
    angle.degrees = std::string(degrees);
    angle.minutes = std::string(minutes);
    return angle;
}

// "1994-06-21": three groups of digits.
std::optional<Date> ParseDate(std::string_view text) {
    const std::size_t first = text.find('-');
    if (first == std::string_view::npos) return std::nullopt;
    const std::size_t second = text.find('-', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    Date date{std::string(text.substr(0, first)), std::string(text.substr(first + 1, second - first - 1)),
              std::string(text.substr(second + 1))};
    if (!AllDigits(date.year) || !AllDigits(date.month) || !AllDigits(date.day)) return std::nullopt;
    return date;
}

// The formats --format chooses from, for the commands that take it.
std::optional<Offer> FormatOption(std::string_view command) {
    if (command == "table") return Offer::TableOutput;
    if (command == "riseset") return Offer::RiseSetOutput;
    if (command == "almanac") return Offer::AlmanacOutput;
    if (command == "moon") return Offer::MoonOutput;
    if (command == "eclipses") return Offer::EclipsesOutput;
    return std::nullopt;
}

// In single quotes, control bytes escaped, so an error message cannot drive the terminal.
std::string EscapedInQuotes(std::string_view text) { return "'" + EscapedForMessage(text) + "'"; }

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
    if (name == "lat") {
        check(options.latitude->degrees, kLatitudeDegreesLimit, "latitude degrees");
        check(options.latitude->minutes, kLatitudeMinutesLimit, "latitude minutes");
    } else if (name == "lon") {
        check(options.longitude->degrees, kLongitudeDegreesLimit, "longitude degrees");
        check(options.longitude->minutes, kLongitudeMinutesLimit, "longitude minutes");
    } else if (name == "zone") {
        check(*options.timeZone, kTimeZoneLimit, "time zone");
    } else if (name == "date") {
        check(options.date->year, kYearLimit, "year");
        check(options.date->month, kMonthLimit, "month");
        check(options.date->day, kDayLimit, "day");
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
std::optional<std::string> ApplyOption(std::string_view name, std::string_view value, Options& options) {
    const auto malformed = [&](std::string_view expected) {
        return "malformed value " + EscapedInQuotes(value) + " for --" + std::string(name) + " (expected " +
               std::string(expected) + ")";
    };
    if (name == "lat" || name == "lon") {
        std::optional<Angle> angle = ParseAngle(value);
        if (!angle) return malformed(name == "lat" ? "degrees[:minutes] and N or S, e.g. 32:19N"
                                                   : "degrees[:minutes] and E or W, e.g. 106:47W");
        (name == "lat" ? options.latitude : options.longitude) = std::move(angle);
    } else if (name == "zone") {
        if (!IsDecimal(value)) return malformed("hours, e.g. -7 or 5.5");
        options.timeZone = std::string(value);
    } else if (name == "date") {
        options.date = ParseDate(value);
        if (!options.date) return malformed("year-month-day, e.g. 1994-06-21");
    } else if (name == "start" || name == "stop" || name == "step") {
        if (!IsInteger(value)) return malformed("a whole number");
        std::optional<std::string>& field =
            name == "start" ? options.startHour : (name == "stop" ? options.stopHour : options.increment);
        field = std::string(value);
    } else if (name == "output" &&
               (options.command == "table" || options.command == "print" || options.command == "chart" ||
                options.command == "moon" || options.command == "eclipses" || options.command == "day" ||
                options.command == "moon-calendar")) {
        if (value.empty()) return malformed("a file name");
        options.output = std::string(value);
        options.chart.output = options.output;
        options.eclipses.output = options.output;
    } else if (name == "size" && (options.command == "chart" || options.command == "moon" ||
                                  options.command == "eclipses" || options.command == "day" ||
                                  options.command == "moon-calendar")) {
        const std::optional<std::pair<int, int>> size = ParseChartSize(value);
        if (!size)
            return malformed("width x height in pixels, each 1 to " + std::to_string(kMaxSizeOptionSide) +
                             ", e.g. 720x688");
        options.chart.width = size->first;
        options.chart.height = size->second;
        options.eclipses.width = size->first;
        options.eclipses.height = size->second;
        options.size = PictureSize{size->first, size->second};
    } else if (const std::optional<Offer> offer = FormatOption(options.command); name == "format" && offer) {
        const std::optional<FileFormat> format = FormatNamed(value, *offer);
        if (!format) return malformed(FormatNameChoice(*offer));
        options.format = *format;
    } else if (name == "month" && options.command == "moon-calendar") {
        options.month = value.size() == 7 ? ParseAlmanacDate(std::string(value) + "-01") : std::nullopt;
        if (!options.month) return malformed("a month YYYY-MM from 1800 to 2200");
    } else if (options.command == "eclipses" && IsEclipsesValueOption(name)) {
        return ApplyEclipsesOption(name, value, options.eclipses);
    } else if (IsSkyOption(name)) {
        return ApplySkyOption(options.command, name, value, options.sky);
    } else {
        return "unknown option --" + std::string(name) + " for " + options.command;
    }
    return FieldLengthError(name, options);
}

bool IsValueOption(std::string_view name) {
    for (const char* known :
         {"lat", "lon", "zone", "date", "start", "stop", "step", "output", "format", "size", "month"})
        if (name == known) return true;
    return IsSkyOption(name) || IsEclipsesValueOption(name);
}

ParseOutcome ParseArguments(const std::vector<std::string_view>& args, Options& options) {
    if (args.empty()) return {"no command given"};
    if (args[0] == "--help" || args[0] == "-h") return {std::nullopt, true};
    if (args[0] == "--version") return {std::nullopt, false, true};
    if (args[0] != "table" && args[0] != "riseset" && args[0] != "print" && args[0] != "almanac" &&
        args[0] != "chart" && args[0] != "moon" && args[0] != "eclipses" && args[0] != "day" &&
        args[0] != "moon-calendar")
        return {"unknown command " + EscapedInQuotes(args[0])};
    options.command = std::string(args[0]);

    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--help" || arg == "-h") return {std::nullopt, true};
        if (arg.size() < 3 || arg.substr(0, 2) != "--") return {"unexpected argument " + EscapedInQuotes(arg)};
        const std::size_t equals = arg.find('=');
        const std::string_view name = arg.substr(2, equals == std::string_view::npos ? arg.npos : equals - 2);
        if (name == "yes") {
            if (equals != std::string_view::npos) return {"--yes takes no value"};
            options.yes = true;
            continue;
        }
        if (name == "visible" && options.command == "eclipses") {
            if (equals != std::string_view::npos) return {"--visible takes no value"};
            options.eclipses.visibleOnly = true;
            continue;
        }
        if (name == "print" && options.command == "chart") {
            if (equals != std::string_view::npos) return {"--print takes no value"};
            options.chart.print = true;
            continue;
        }
        if (!IsValueOption(name)) return {"unknown option --" + EscapedForMessage(name) + " for " + options.command};
        std::string_view value;
        if (equals != std::string_view::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            return {"option --" + std::string(name) + " needs a value"};
        }
        if (std::optional<std::string> error = ApplyOption(name, value, options)) return {std::move(error)};
    }
    return {};
}

// The given options over the texts the dialogs would show, through each dialog's OK handling.
bool ApplyEntries(const Options& options, AppSettings& settings, UserPrompt& prompt) {
    bool accepted = true;
    if (options.HasObserverInput()) {
        ObserverEntry entry = ObserverEntryFromSettings(settings);
        if (options.latitude) {
            entry.latitudeDegrees = options.latitude->degrees;
            entry.latitudeMinutes = options.latitude->minutes;
            entry.latitudeHemisphere = options.latitude->hemisphere;
        }
        if (options.longitude) {
            entry.longitudeDegrees = options.longitude->degrees;
            entry.longitudeMinutes = options.longitude->minutes;
            entry.longitudeHemisphere = options.longitude->hemisphere;
        }
        if (options.timeZone) entry.timeZone = *options.timeZone;
        accepted = CheckObserverEntry(entry, settings, prompt).accepted && accepted;
    }
    if (options.HasTimeOfDayInput()) {
        TimeOfDayEntry entry = TimeOfDayEntryFromSettings(settings);
        if (options.date) {
            entry.year = options.date->year;
            entry.month = options.date->month;
            entry.day = options.date->day;
        }
        if (options.startHour) entry.startHour = *options.startHour;
        if (options.stopHour) entry.stopHour = *options.stopHour;
        if (options.increment) entry.increment = *options.increment;
        accepted = CheckTimeOfDayEntry(entry, settings, prompt).accepted && accepted;
    }
    return accepted;
}

// The zone the observer check expects for the longitude in force, as its text.
std::string EstimatedZoneText(const Options& options, const AppSettings& settings) {
    float longitude = settings.observer.longitude;
    if (options.longitude) {
        longitude = ParseReal(options.longitude->degrees) + ParseReal(options.longitude->minutes) / 60;
        if (options.longitude->hemisphere == "W" || options.longitude->hemisphere == "w") longitude = -longitude;
    }
    return FormatFixed(DerivedTimeZone(longitude), 0, 0);
}

std::string RecordsCsv(const RecordCollector& collector) {
    std::string text;
    for (const RecordField& field : kRecordFields) text += (text.empty() ? "" : ",") + std::string(field.Key());
    text += '\n';
    for (const PositionRecord& record : collector.Records()) {
        for (std::size_t k = 0; k < record.size(); ++k) text += (k == 0 ? "" : ",") + RealText(record[k], false);
        text += '\n';
    }
    return text;
}

Json RecordsJson(const RecordCollector& collector) {
    Json records = Json::array();
    for (const PositionRecord& record : collector.Records()) {
        Json object = Json::object();
        for (std::size_t k = 0; k < record.size(); ++k) object[std::string(kRecordFields[k].Key())] = JsonReal(record[k]);
        records.push_back(std::move(object));
    }
    return records;
}

int WriteOutput(const std::string& path, const std::string& content, UserPrompt& prompt, std::ostream& err) {
    SaveState state;
    state.currentFileName = path;
    if (!ConfirmOverwrite(Owner::MainWindow, state, prompt)) {
        err << "quorva: " << EscapedForMessage(path) << " not replaced (--yes replaces it)\n";
        return 1;
    }
    if (const std::optional<std::string> failure = WriteConfirmedFile(Owner::MainWindow, state, content, prompt)) {
        err << "quorva: " << EscapedForMessage(*failure) << '\n';
        return 1;
    }
    return 0;
}

int RunTable(const Options& options, AppSettings& settings, UserPrompt& prompt, std::ostream& out,
             std::ostream& err, const SkyModel* model) {
    ResultsTable table;
    RecordCollector collector;
    const bool complete = RunPositionTable(settings, table, prompt, &collector, model);
    std::string content;
    if (options.format == FileFormat::Csv) content = RecordsCsv(collector);
    if (options.format == FileFormat::Json) content = JsonText(RecordsJson(collector));
    // The results file as saved, or with plain line feeds on standard output.
    if (options.format == FileFormat::Text) content = ResultsText(table, options.output ? LineEnds::File : LineEnds::Plain);

    int status = 0;
    if (options.output) {
        status = WriteOutput(*options.output, content, prompt, err);
    } else {
        out << content;
    }
    return status != 0 ? status : (complete ? 0 : 1);
}

// The report's texts, then its flags.
Json RiseSetJson(const RiseSetFields& fields, const RiseSetResult& result) {
    Json report = Json::object();
    report["moonRise"] = fields.moonRise;
    report["moonSet"] = fields.moonSet;
    report["sunRise"] = fields.sunRise;
    report["sunSet"] = fields.sunSet;
    report["moonRiseAzimuth"] = fields.moonRiseAzimuth;
    report["moonSetAzimuth"] = fields.moonSetAzimuth;
    report["sunRiseAzimuth"] = fields.sunRiseAzimuth;
    report["sunSetAzimuth"] = fields.sunSetAzimuth;
    report["noMoonRise"] = result.noMoonRise;
    report["noMoonSet"] = result.noMoonSet;
    report["noSunRise"] = result.noSunRise;
    report["noSunSet"] = result.noSunSet;
    report["moonAlwaysUp"] = result.moonAlwaysUp;
    report["moonNeverUp"] = result.moonNeverUp;
    report["sunAlwaysUp"] = result.sunAlwaysUp;
    report["sunNeverUp"] = result.sunNeverUp;
    return report;
}

int RunRiseSet(const Options& options, AppSettings& settings, UserPrompt& prompt, std::ostream& out,
               const SkyModel* model) {
    RiseSetResult result;
    std::optional<RiseSetFields> prepared = PrepareRiseSetReport(settings, result, prompt, model);
    const RiseSetFields fields = prepared ? *prepared : RiseSetFieldTexts(result);

    if (options.format == FileFormat::Text) {
        const auto line = [&](const char* label, const std::string& time, const std::string& azimuth) {
            out << label << time << " @ Azimuth: " << azimuth << " deg.\n";
        };
        line("Moonrise at ", fields.moonRise, fields.moonRiseAzimuth);
        line("Moonset  at ", fields.moonSet, fields.moonSetAzimuth);
        line("Sunrise  at ", fields.sunRise, fields.sunRiseAzimuth);
        line("Sunset   at ", fields.sunSet, fields.sunSetAzimuth);
        return 0;
    }

    out << JsonText(RiseSetJson(fields, result));
    return 0;
}

int RunPrint(const Options& options, AppSettings& settings, UserPrompt& prompt, std::ostream& err,
             Backend* backend, const SkyModel* model) {
    if (backend == nullptr) {
        err << "quorva: print needs the desktop build (Qt)\n";
        return 1;
    }
    ResultsTable table;
    const bool complete = RunPositionTable(settings, table, prompt, nullptr, model);
    const int status = PrintTableCommand(table, options.output, prompt, err, *backend);
    return status != 0 ? status : (complete ? 0 : 1);
}

}  // namespace

std::string RealText(float value, bool json) {
    if (std::isnan(value)) return json ? "null" : "nan";
    if (std::isinf(value)) return json ? "null" : (value > 0 ? "inf" : "-inf");
    char buffer[32];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string UsageText() {
    const auto formats = [](Offer offer) { return "[--format " + FormatNames(offer, "|") + "]"; };
    return "usage: quorva                     the desktop program\n"
           "       quorva table [options] [--output FILE] " +
           formats(Offer::TableOutput) +
           "\n"
           "       quorva riseset [options] " +
           formats(Offer::RiseSetOutput) +
           "\n"
           "       quorva print [options] [--output FILE" +
           std::string(InfoOf(FileFormat::Pdf).extension) +
           "]\n"
           "       quorva almanac [observer options] --from DATE [--to DATE] " +
           formats(Offer::AlmanacOutput) +
           "\n"
           "       quorva eclipses [observer options] --from DATE [--to DATE] [--kind solar|lunar|all]\n"
           "                [--visible] " +
           formats(Offer::EclipsesOutput) + " [--picture N --output FILE" + ExtensionList(Offer::EclipsePicture, "|") +
           " [--size WxH]]\n"
           "       quorva chart [options] --output FILE" +
           ExtensionList(Offer::ChartPicture, "|") +
           " [--size WxH] | --print\n"
           "       quorva moon [options] [--output FILE [--size WxH]] " +
           formats(Offer::MoonOutput) +
           "\n"
           "       quorva day [observer options] --date DATE --output FILE" +
           ExtensionList(Offer::SkyPicture, "|") +
           " [--size WxH]\n"
           "       quorva moon-calendar [observer options] --month YYYY-MM --output FILE" +
           ExtensionList(Offer::SkyPicture, "|") +
           "\n"
           "                     [--size WxH]\n"
           "       quorva --help | --version\n"
           "\n"
           "table    Moon and Sun positions at each step of the day, as in the results file\n"
           "riseset  moonrise, moonset, sunrise and sunset with their azimuths\n"
           "print    the table's pages on the default printer, or as a PDF with --output\n"
           "almanac  one row per local day: rise, set, transit and twilight of the Sun and the\n"
           "         Moon, the Moon's phase and its quarters, from the precise engine\n"
           "eclipses  every solar and lunar eclipse from --from to --to: its kind, greatest\n"
           "          instant and place, magnitude, and what the observer sees: contacts,\n"
           "          magnitude, obscuration, the body's place and the horizon's cut-offs\n"
           "chart    the chart window's elevations and azimuths against local time, as a\n"
           "         picture (720x688 unless --size says otherwise) or printed (--print)\n"
           "moon     the eight views of the Moon: their samples, or the picture as FILE\n"
           "         (" +
           ExtensionChoice(Offer::MoonPicture) +
           "; 720x669 unless --size says otherwise)\n"
           "day      the day's altitudes and azimuths of the Sun and the Moon over day, twilight\n"
           "         and night, from the precise engine (1000x640 unless --size says otherwise)\n"
           "moon-calendar  the month's Moons in a calendar, each lit as seen at its transit\n"
           "         (980x760 unless --size says otherwise); weeks start as the locale says\n"
           "\n"
           "options (each also as --option=value):\n"
           "  --lat DEG[:MIN]N|S   latitude, e.g. 32:19N\n"
           "  --lon DEG[:MIN]E|W   longitude, e.g. 106:47W\n"
           "  --zone HOURS         time zone, e.g. -7 or 5.5; -25 derives it from the longitude\n"
           "  --date Y-M-D         date, e.g. 1994-06-21\n"
           "  --start HOUR         first local standard hour\n"
           "  --stop HOUR          last local standard hour\n"
           "  --step MINUTES       minutes between rows\n"
           "  --output FILE        write the results file (CR LF lines) to FILE\n"
           "  --model precise|spec precise: apparent places, almanac events and the Moon's\n"
           "                       views on the IAU's standard routines; spec (the default):\n"
           "                       the built-in engine\n"
           "  --tz AREA/CITY       zone by name, daylight saving included (instead of --zone)\n"
           "  --height METRES      height above the ellipsoid for the precise engine, default 0\n"
           "  --from, --to DATE    first and last local day of the almanac or the eclipses,\n"
           "                       YYYY-MM-DD\n"
           "  --month YYYY-MM      the month of the Moon calendar\n"
           "  --kind solar|lunar|all  the eclipses listed (all unless given)\n"
           "  --visible            only eclipses with some part above the observer's horizon\n"
           "  --picture N          eclipse N as listed drawn to --output (.png, .svg or .pdf):\n"
           "                       the Sun and the Moon at greatest, or the Moon through the shadow\n"
           "  --size WxH           chart or Moon picture size in pixels (each side 1 to 10000)\n"
           "  --print              print the chart on the default printer\n"
           "  --yes                answer Yes to every question, e.g. replace FILE\n"
           "\n"
           "Start values come from MYLOCALE.INI or the built-in defaults. Messages go to\n"
           "standard error; a question is answered No unless --yes is given.\n"
           "\n"
           "Quorva " QUORVA_VERSION
           " is free software under the GNU General Public License, version 3\n"
           "or later (GPL-3.0-or-later); there is NO WARRANTY.\n";
}

int RunCommandLine(int argc, char** argv, std::ostream& out, std::ostream& err, Backend* backend) {
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i] != nullptr ? argv[i] : "");

    if (args.empty()) {
        err << UsageText();
        return 2;
    }
    Options options;
    const ParseOutcome parsed = ParseArguments(args, options);
    if (parsed.helpShown) {
        out << UsageText();
        return 0;
    }
    if (parsed.versionShown) {
        out << "quorva " << QUORVA_VERSION << '\n';
        return 0;
    }
    if (parsed.error) {
        err << "quorva: " << *parsed.error << "\nTry 'quorva --help' for more information.\n";
        return 2;
    }

    if ((options.command == "almanac" || options.command == "eclipses") && options.HasTimeOfDayInput()) {
        err << "quorva: " << options.command << " takes --from and --to, not --date, --start, --stop or --step\n";
        return 2;
    }
    // The picture's date is the almanac's, not the time of day's.
    SkyPictureRequest picture;
    if (options.command == "day" || options.command == "moon-calendar") {
        if (options.date) {
            picture.date = ParseAlmanacDate(options.date->year + "-" + options.date->month + "-" + options.date->day);
            if (!picture.date) {
                err << "quorva: malformed value for --date (expected a date YYYY-MM-DD from 1800 to 2200)\n";
                return 2;
            }
        }
        if (options.month) picture.date = options.month;
        if (options.HasTimeOfDayInput() && !(options.command == "day" && options.date && !options.startHour &&
                                             !options.stopHour && !options.increment)) {
            err << "quorva: " << options.command
                << (options.command == "day" ? " takes --date, not --start, --stop or --step\n"
                                             : " takes --month, not --date, --start, --stop or --step\n");
            return 2;
        }
        options.date.reset();
        picture.output = options.output;
        if (options.size) {
            picture.width = options.size->width;
            picture.height = options.size->height;
        }
    }
    ConsolePrompt prompt(err, options.yes);
    AppSettings settings;
    InitSettings(settings, LocaleFilePath(), prompt);
    // The observer check sees the zone the longitude suggests; the named zone replaces it after.
    const bool zoneGiven = options.timeZone.has_value();
    if (options.sky.zoneName && !zoneGiven) options.timeZone = EstimatedZoneText(options, settings);
    if (!ApplyEntries(options, settings, prompt)) return 2;
    if (std::optional<std::string> error = PrepareSkyRequest(options.command, zoneGiven, options.sky, settings, err)) {
        err << "quorva: " << *error << '\n';
        return 2;
    }

    const sky::PreciseSky precise(options.sky.Height());
    const SkyModel* model = options.sky.precise ? &precise : nullptr;
    if (options.command == "almanac") {
        return RunAlmanac(options.sky, settings, options.format, out, err);
    }
    if (options.command == "day") return RunDay(picture, options.sky, settings, prompt, err, backend);
    if (options.command == "moon-calendar")
        return RunMoonCalendar(picture, options.sky, settings, prompt, err, backend);
    if (options.command == "eclipses")
        return RunEclipses(options.sky, options.eclipses, settings, options.format, prompt, backend, out, err);
    if (options.command == "table") return RunTable(options, settings, prompt, out, err, model);
    if (options.command == "print") return RunPrint(options, settings, prompt, err, backend, model);
    if (options.command == "chart") return RunChartCommand(options.chart, settings, prompt, err, backend, model);
    if (options.command == "moon")
        return RunMoon({options.output, options.size, options.format == FileFormat::Json}, settings, prompt, out, err,
                       backend, model);
    return RunRiseSet(options, settings, prompt, out, model);
}

}  // namespace quorva
