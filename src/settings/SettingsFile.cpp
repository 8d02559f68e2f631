// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsFile.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "settings/AppSettings.h"
#include "settings/MessageText.h"
#include "settings/ObserverChecks.h"
#include "settings/TextNumber.h"
#include "seams/UserPrompt.h"

namespace quorva {

namespace {

constexpr const char* kLocaleFileName = "MYLOCALE.INI";
constexpr std::string_view kLocaleSection = "Quorva";

// More than any settings file needs; a larger file is read only this far.
constexpr std::size_t kMaxLocaleFileBytes = 1 << 20;

// A value comes back through a buffer of 5 characters, so at most 4 arrive.
constexpr std::size_t kLocaleValueLength = 4;

constexpr std::string_view kLocaleProblemText =
    QUORVA_TEXT("Messages", "Bad or missing data in MYLOCALE.INI - all data ignored!");
constexpr std::string_view kLocaleProblemCaption = QUORVA_TEXT("Messages", "* MYLOCALE.INI PROBLEM ENCOUNTERED ! *");

constexpr std::string_view kLineBlanks = " \t";


std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kLineBlanks);
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(kLineBlanks);
    return text.substr(first, last - first + 1);
}

// The path from the environment variable, when it is set to an absolute path.
std::optional<std::filesystem::path> AbsolutePathFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    std::filesystem::path path(value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

std::optional<std::filesystem::path> HomeDirectory() {
    if (std::optional<std::filesystem::path> home = AbsolutePathFromEnvironment("HOME")) return home;
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr &&
                                                  *entry->pw_dir == '/')
        return std::filesystem::path(entry->pw_dir);
    return std::nullopt;
}

// What reading the settings file gave: its first kMaxLocaleFileBytes, nothing for a file that
// is not there, or why a file that is there could not be read.
struct LocaleFileRead {
    std::optional<std::string> content;
    std::optional<std::string> problem;
};

std::string ErrorText(int error) { return std::generic_category().message(error); }

LocaleFileRead ReadFileHead(const std::filesystem::path& file) {
    // Non-blocking, so that a FIFO in the file's place cannot hold up the start.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        struct stat link {};
        if (error == ENOENT && ::lstat(file.c_str(), &link) == 0) return {std::nullopt, "it is a symbolic link to nothing"};
        if (error == ENOENT) return {};
        return {std::nullopt, ErrorText(error)};
    }
    LocaleFileRead read;
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        read.problem = ErrorText(errno);
    } else if (S_ISDIR(status.st_mode)) {
        read.problem = "it is a directory";
    } else if (!S_ISREG(status.st_mode)) {
        read.problem = "it is not a regular file";
    } else {
        std::string content(kMaxLocaleFileBytes, '\0');
        std::size_t filled = 0;
        while (filled < content.size()) {
            const ssize_t count = ::read(fd, content.data() + filled, content.size() - filled);
            if (count < 0 && errno == EINTR) continue;
            if (count < 0) {
                read.problem = ErrorText(errno);
                break;
            }
            if (count == 0) break;
            filled += static_cast<std::size_t>(count);
        }
        content.resize(filled);
        if (!read.problem) read.content = std::move(content);
    }
    ::close(fd);
    return read;
}

struct LocaleKey {
    std::string_view name;
    std::size_t maxLength;  // longest accepted value; kLocaleValueLength means no limit of its own
    std::string ObserverPosition::*text;
    bool (*accepted)(std::string_view text);  // what the observer dialog would accept
    std::string_view acceptedRange;
};

bool NumberIn(std::string_view text, bool (*accepted)(float)) { return accepted(ParseReal(text)); }
bool AcceptedLongitudeDegrees(std::string_view text) { return NumberIn(text, IsAcceptedLongitudeDegrees); }
bool AcceptedLatitudeDegrees(std::string_view text) { return NumberIn(text, IsAcceptedLatitudeDegrees); }
bool AcceptedMinutes(std::string_view text) { return NumberIn(text, IsAcceptedMinutes); }
bool AcceptedTimeZone(std::string_view text) { return NumberIn(text, IsAcceptedTimeZone); }

constexpr std::size_t kNoLimit = kLocaleValueLength;

// In the order they are read.
const std::array<LocaleKey, 7> kLocaleKeys{{
    {"Longdeg", 3, &ObserverPosition::longitudeDegreesText, AcceptedLongitudeDegrees, "0 to 180"},
    {"Longmin", 2, &ObserverPosition::longitudeMinutesText, AcceptedMinutes, "0 to 60"},
    {"Latdeg", 2, &ObserverPosition::latitudeDegreesText, AcceptedLatitudeDegrees, "0 to 90"},
    {"Latmin", 3, &ObserverPosition::latitudeMinutesText, AcceptedMinutes, "0 to 60"},
    {"Longew", kNoLimit, &ObserverPosition::longitudeHemisphere, IsAcceptedLongitudeLetter, "E or W"},
    {"Latns", kNoLimit, &ObserverPosition::latitudeHemisphere, IsAcceptedLatitudeLetter, "N or S"},
    {"timzon", kNoLimit, &ObserverPosition::timeZoneText, AcceptedTimeZone, "-11 to 12, or -25"},
}};

// The IANA zone of a place chosen by name: letters, digits and "/_+-", as the tz database names them.
constexpr std::string_view kZoneNameKey = "Zonename";
constexpr std::size_t kLongestZoneName = 64;
// "1": the desktop starts on today's date.
constexpr std::string_view kStartOnTodayKey = "Starttoday";

bool IsZoneName(std::string_view text) {
    if (text.empty() || text.size() > kLongestZoneName) return false;
    for (char c : text)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' || c == '_' ||
              c == '+' || c == '-'))
            return false;
    return true;
}


// The value as it comes through the 5-character buffer; nullopt when absent.
std::optional<std::string> ReadLocaleValue(std::string_view content, std::string_view key) {
    std::string value = ReadProfileString(content, kLocaleSection, key).value_or("?");
    value.resize(std::min(value.size(), kLocaleValueLength));
    if (!value.empty() && value.front() == '?') return std::nullopt;
    return value;
}

// The number of a component text, and the text rewritten from it.
float ApplyComponent(std::string& text, int width) {
    const float value = ParseReal(text);
    text = FormatFixed(value, width, 0);
    return value;
}

}  // namespace

std::filesystem::path LocaleFilePath() {
    if (std::optional<std::filesystem::path> config = AbsolutePathFromEnvironment("XDG_CONFIG_HOME"))
        return *config / "quorva" / kLocaleFileName;
    if (std::optional<std::filesystem::path> home = HomeDirectory())
        return *home / ".config" / "quorva" / kLocaleFileName;
    // No home at all: the file beside the working directory, as the bare name would be found.
    return kLocaleFileName;
}

std::optional<std::string> ReadProfileString(std::string_view fileContent, std::string_view section,
                                             std::string_view key) {
    // Editors on some systems start a text file with the UTF-8 byte order mark.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (fileContent.starts_with(kByteOrderMark)) fileContent.remove_prefix(kByteOrderMark.size());
    bool inSection = false;
    while (!fileContent.empty()) {
        const std::size_t end = fileContent.find('\n');
        std::string_view line = fileContent.substr(0, end);
        fileContent.remove_prefix(end == std::string_view::npos ? fileContent.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        line = TrimBlanks(line);
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            // A section line without its bracket names no section of ours.
            inSection = close != std::string_view::npos &&
                        SameIgnoringAsciiCase(TrimBlanks(line.substr(1, close - 1)), section);
            continue;
        }
        if (!inSection) continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        // Everything after the first '=' is the value; ';' inside it is no comment.
        if (SameIgnoringAsciiCase(TrimBlanks(line.substr(0, equals)), key))
            return std::string(TrimBlanks(line.substr(equals + 1)));
    }
    return std::nullopt;
}

bool ReadLocaleFile(const std::filesystem::path& file, ObserverPosition& observer, UserPrompt& prompt) {
    const LocaleFileRead read = ReadFileHead(file);
    if (read.problem) {
        prompt.Ask(Owner::MainWindow,
                   "The settings file " + EscapedForMessage(file.string()) + " cannot be read: " + *read.problem +
                       ".\nThe built-in observer position is used.",
                   kLocaleProblemCaption, Buttons::Ok, Icon::Exclamation);
        return false;
    }
    return ReadLocaleText(read.content, observer, prompt);
}

bool LocaleValuesAccepted(const ObserverPosition& observer, UserPrompt& prompt) {
    std::string refused;
    for (const LocaleKey& key : kLocaleKeys) {
        const std::string& value = observer.*key.text;
        if (!key.accepted(value))
            refused += "\n" + std::string(key.name) + "=" + EscapedForMessage(value) + " (accepted: " +
                       std::string(key.acceptedRange) + ")";
    }
    // Degrees and minutes each in range can still add up past the pole or the date line.
    const auto addsUpPast = [&](const LocaleKey& degrees, const LocaleKey& minutes, float limit) {
        const std::string& degreesText = observer.*degrees.text;
        const std::string& minutesText = observer.*minutes.text;
        if (degrees.accepted(degreesText) && minutes.accepted(minutesText) &&
            AddsUpPast(ParseReal(degreesText), ParseReal(minutesText), limit))
            refused += "\n" + std::string(degrees.name) + "=" + EscapedForMessage(degreesText) + " and " +
                       std::string(minutes.name) + "=" + EscapedForMessage(minutesText) + " (accepted: together " +
                       std::string(degrees.acceptedRange) + ")";
    };
    addsUpPast(kLocaleKeys[0], kLocaleKeys[1], 180);
    addsUpPast(kLocaleKeys[2], kLocaleKeys[3], 90);
    if (refused.empty()) return true;
    prompt.Ask(Owner::MainWindow,
               "MYLOCALE.INI holds values that the Observer Position dialog would refuse:" + refused +
                   "\nThe built-in observer position is used.",
               kLocaleProblemCaption, Buttons::Ok, Icon::Exclamation);
    return false;
}

bool ReadLocaleText(const std::optional<std::string>& fileContent, ObserverPosition& observer,
                    UserPrompt& prompt) {
    const std::string_view content = fileContent ? std::string_view(*fileContent) : std::string_view{};
    // Without Longdeg there is no settings file worth a word: the defaults are used silently.
    if (!ReadLocaleValue(content, kLocaleKeys.front().name)) return false;

    std::array<std::string, kLocaleKeys.size()> values;
    bool allGood = true;
    for (std::size_t i = 0; i < kLocaleKeys.size(); ++i) {
        const std::optional<std::string> value = ReadLocaleValue(content, kLocaleKeys[i].name);
        if (!value || value->empty() || value->size() > kLocaleKeys[i].maxLength) {
            allGood = false;
            continue;
        }
        values[i] = *value;
    }
    if (!allGood) {
        prompt.Ask(Owner::MainWindow, kLocaleProblemText, kLocaleProblemCaption, Buttons::Ok, Icon::Exclamation);
        return false;
    }
    for (std::size_t i = 0; i < kLocaleKeys.size(); ++i) observer.*kLocaleKeys[i].text = values[i];
    // Only the letter counts of a hemisphere such as "west".
    observer.longitudeHemisphere.resize(1);
    observer.latitudeHemisphere.resize(1);
    observer.longitudeSecondsText = "00";
    observer.latitudeSecondsText = "00";
    // A zone name that is not one is left out, as if the key were not there.
    const std::string zoneName = ReadProfileString(content, kLocaleSection, kZoneNameKey).value_or("");
    observer.zoneName = IsZoneName(zoneName) ? zoneName : std::string();
    return true;
}

bool ReadStartOnToday(const std::filesystem::path& file) {
    const std::optional<std::string> content = LocaleFileContent(file);
    return content && ReadProfileString(*content, kLocaleSection, kStartOnTodayKey) == "1";
}

std::optional<std::string> LocaleFileContent(const std::filesystem::path& file) {
    LocaleFileRead read = ReadFileHead(file);
    if (read.problem) return std::nullopt;
    return std::move(read.content);
}

std::string WithStartOnToday(const std::optional<std::string>& content, bool on) {
    return WithLocaleValue(content, kStartOnTodayKey, on ? "1" : "0");
}

std::string WithLocaleValue(const std::optional<std::string>& content, std::string_view key,
                            const std::optional<std::string>& value) {
    const std::string line = std::string(key) + "=" + value.value_or("");
    std::string text;
    bool inSection = false, written = !value;
    std::string_view rest = content ? std::string_view(*content) : std::string_view{};
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view raw = rest.substr(0, end == std::string_view::npos ? rest.size() : end + 1);
        rest.remove_prefix(raw.size());
        std::string_view bare = raw;
        while (!bare.empty() && (bare.back() == '\n' || bare.back() == '\r')) bare.remove_suffix(1);
        const std::string_view trimmed = TrimBlanks(bare);
        if (!trimmed.empty() && trimmed.front() == '[') {
            const std::size_t close = trimmed.find(']');
            inSection = close != std::string_view::npos &&
                        SameIgnoringAsciiCase(TrimBlanks(trimmed.substr(1, close - 1)), kLocaleSection);
            text += raw;
            if (!text.empty() && text.back() != '\n') text += '\n';
            if (inSection && !written) {
                text += line + "\n";
                written = true;
            }
            continue;
        }
        const std::size_t equals = trimmed.find('=');
        if (inSection && equals != std::string_view::npos &&
            SameIgnoringAsciiCase(TrimBlanks(trimmed.substr(0, equals)), key))
            continue;
        text += raw;
    }
    if (!written) {
        if (!text.empty() && text.back() != '\n') text += '\n';
        text += "[" + std::string(kLocaleSection) + "]\n" + line + "\n";
    }
    return text;
}

std::string LocaleFileText(const ObserverPosition& observer) {
    std::string text = "[" + std::string(kLocaleSection) + "]\n";
    for (const LocaleKey& key : kLocaleKeys) text += std::string(key.name) + "=" + std::string(TrimBlanks(observer.*key.text)) + "\n";
    if (IsZoneName(observer.zoneName)) text += std::string(kZoneNameKey) + "=" + observer.zoneName + "\n";
    return text;
}

void ApplyObserverTexts(ObserverPosition& observer) {
    observer.longitudeDegrees = ApplyComponent(observer.longitudeDegreesText, 3);
    observer.longitudeMinutes = ApplyComponent(observer.longitudeMinutesText, 2);
    // The seconds texts stay "00": no input sets them and nothing shows them.
    observer.longitudeSeconds = ParseReal(observer.longitudeSecondsText);
    observer.latitudeDegrees = ApplyComponent(observer.latitudeDegreesText, 2);
    observer.latitudeMinutes = ApplyComponent(observer.latitudeMinutesText, 2);
    observer.latitudeSeconds = ParseReal(observer.latitudeSecondsText);

    const long double longitude = static_cast<long double>(observer.longitudeDegrees) +
                                  static_cast<long double>(observer.longitudeMinutes) / 60 +
                                  static_cast<long double>(observer.longitudeSeconds) / 3600;
    observer.longitudeHemisphere = AsciiUpperCase(observer.longitudeHemisphere);
    // Any letter but W, an invalid one included, leaves the longitude east.
    const bool west = !observer.longitudeHemisphere.empty() && observer.longitudeHemisphere.front() == 'W';
    observer.longitude = static_cast<float>(west ? -longitude : longitude);

    const long double latitude = static_cast<long double>(observer.latitudeDegrees) +
                                 static_cast<long double>(observer.latitudeMinutes) / 60 +
                                 static_cast<long double>(observer.latitudeSeconds) / 3600;
    observer.latitudeHemisphere = AsciiUpperCase(observer.latitudeHemisphere);
    const bool south = !observer.latitudeHemisphere.empty() && observer.latitudeHemisphere.front() == 'S';
    observer.latitude = static_cast<float>(south ? -latitude : latitude);

    observer.timeZone = ParseReal(observer.timeZoneText);
    // A value of the file has at most 4 characters, so its own text always fits the dialog.
    if (std::string text = FormatTimeZone(observer.timeZone); text.size() <= kTimeZoneLimit)
        observer.timeZoneText = std::move(text);
}

void SetBuiltInObserverDefaults(ObserverPosition& observer) {
    // The record's initial values are the built-in ones: texts as written, component numbers 0.
    observer = ObserverPosition{};
}

void SetTimeOfDayAndPrintDefaults(AppSettings& settings) {
    settings.timeOfDay = TimeOfDaySettings{};
    settings.printLayout = PrintLayout{};
}

void InitSettings(AppSettings& settings, const std::filesystem::path& localeFile, UserPrompt& prompt) {
    settings.calendar = Calendar{};
    settings.runState = RunState{};
    if (ReadLocaleFile(localeFile, settings.observer, prompt) && LocaleValuesAccepted(settings.observer, prompt))
        ApplyObserverTexts(settings.observer);
    else
        SetBuiltInObserverDefaults(settings.observer);
    SetTimeOfDayAndPrintDefaults(settings);
    settings.graphicsServerStatus = kGraphicsServerNotOpened;
}

}  // namespace quorva
