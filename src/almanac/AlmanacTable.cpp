// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/AlmanacTable.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "almanac/AlmanacInputs.h"
#include "clock/IanaZone.h"
#include "results/PositionRun.h"
#include "settings/AppSettings.h"
#include "settings/ObserverChecks.h"
#include "settings/HorizonFile.h"
#include "settings/MessageText.h"
#include "settings/PlaceEntry.h"
#include "settings/TextNumber.h"
#include "seams/UserPrompt.h"

namespace quorva {

namespace {

// The observer check's boxes, kept as messages; questions answered No.
class CollectingPrompt : public UserPrompt {
public:
    Answer Ask(Owner, std::string_view text, std::string_view, Buttons buttons, Icon) override {
        messages.emplace_back(text);
        return buttons == Buttons::Ok ? Answer::Ok : Answer::No;
    }
    std::optional<std::string> ChooseSaveFile(Owner, const SaveFileRequest&) override { return std::nullopt; }
    std::vector<std::string> messages;
};

// The value as a float holds it. Through memory: the optimiser was seen to drop the narrowing
// of a double it had just loaded.
double SinglePrecision(double value) {
    volatile float narrowed = static_cast<float>(value);
    return narrowed;
}

bool SamePosition(const ObserverEntry& a, const ObserverEntry& b) {
    return a.latitudeDegrees == b.latitudeDegrees && a.latitudeMinutes == b.latitudeMinutes &&
           a.latitudeHemisphere == b.latitudeHemisphere && a.longitudeDegrees == b.longitudeDegrees &&
           a.longitudeMinutes == b.longitudeMinutes && a.longitudeHemisphere == b.longitudeHemisphere;
}

std::string Blanked(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return text;
}

}  // namespace

AlmanacEntry AlmanacEntryFromSettings(const AppSettings& settings, const CivilDate& today) {
    AlmanacEntry entry;
    entry.observer = ObserverEntryFromSettings(settings);
    // A place's zone by its name, daylight saving included; else the hours as the observer
    // dialog shows them, without the blanks its layout pads them with.
    const ObserverPosition& position = settings.observer;
    entry.zone = position.zoneName.empty() ? std::string(TrimmedBlanks(position.timeZoneText)) : position.zoneName;
    if (!std::isnan(position.placeLatitude) && !std::isnan(position.placeLongitude))
        entry.place = EntryPlace{position.placeLatitude, position.placeLongitude, position.place, entry.observer};
    CivilDate first{today.year, today.month, 1}, last = first;
    while (NextDate(last).month == today.month) last = NextDate(last);
    entry.from = AlmanacDateText(first);
    entry.to = AlmanacDateText(last);
    entry.height = "0";
    entry.sunAltitudes = settings.desktop.sunAltitudes;
    entry.moonAltitudes = settings.desktop.moonAltitudes;
    return entry;
}

AlmanacCheck CheckAlmanacEntry(const AlmanacEntry& entry, const AppSettings& settings) {
    AlmanacCheck check;
    AppSettings local = settings;
    ObserverEntry observer = entry.observer;
    std::optional<std::string> zoneName;
    std::optional<double> wideHours;
    const std::string zoneText(TrimmedBlanks(entry.zone));
    // As --tz and a zone only the precise engine takes: the observer check sees the zone the
    // longitude suggests.
    const auto suggested = [&] {
        const float longitude = ParseReal(observer.longitudeDegrees) + ParseReal(observer.longitudeMinutes) / 60;
        const bool west = observer.longitudeHemisphere == "W" || observer.longitudeHemisphere == "w";
        return FormatFixed(DerivedTimeZone(west ? -longitude : longitude), 0, 0);
    };
    if (const std::optional<ZoneHours> hours = ParseZoneHours(zoneText)) {
        if (IsWideZone(hours->hours)) {
            wideHours = hours->hours;
            observer.timeZone = suggested();
        } else {
            observer.timeZone = hours->text;
        }
    } else {
        if (zoneText.empty() || zoneText.size() > kLongestZoneName || !FindIanaZone(zoneText)) {
            check.messages.push_back("Unknown zone '" + EscapedForMessage(zoneText) +
                                     "': hours such as -5, 5.5 or +05:30, or a name such as Europe/Paris.");
        }
        zoneName = zoneText;
        observer.timeZone = suggested();
    }
    CollectingPrompt prompt;
    if (!CheckObserverEntry(observer, local, prompt).accepted) {
        for (std::string& message : prompt.messages) check.messages.push_back(std::move(message));
        if (prompt.messages.empty()) check.messages.push_back("The observer's position is not accepted.");
    }
    const std::optional<CivilDate> first = ParseAlmanacDate(entry.from);
    const std::optional<CivilDate> last = ParseAlmanacDate(entry.to);
    if (!first) check.messages.push_back("From: a date YYYY-MM-DD from 1800 to 2200.");
    if (!last) check.messages.push_back("To: a date YYYY-MM-DD from 1800 to 2200.");
    if (first && last && DateBefore(*last, *first)) check.messages.push_back("To is before From.");
    if (first && last && !DateBefore(*last, *first) && !AlmanacSpanAllowed(*first, *last))
        check.messages.push_back("At most " + std::to_string(kLongestSpanDays) + " days from From to To.");
    const std::optional<double> height = ParseAlmanacHeight(entry.height);
    if (!height) check.messages.push_back("Height: metres from -500 to 20000, e.g. 1200.");
    ephemeris::LightRequest light;
    const std::optional<std::vector<double>> sunAltitudes = ParseAltitudeList(entry.sunAltitudes);
    const std::optional<std::vector<double>> moonAltitudes = ParseAltitudeList(entry.moonAltitudes);
    for (const auto& [name, list] : {std::pair{"Sun at", &sunAltitudes}, {"Moon at", &moonAltitudes}})
        if (!*list)
            check.messages.push_back(std::string(name) + ": up to " + std::to_string(kMostAltitudes) +
                                     " altitudes in degrees from -90 to 90, parted by commas, e.g. -4, 10.");
    if (sunAltitudes) light.sunAltitudes = *sunAltitudes;
    if (moonAltitudes) light.moonAltitudes = *moonAltitudes;
    if (const std::string& file = settings.desktop.horizonFile; !file.empty()) {
        std::variant<ephemeris::HorizonProfile, std::string> read = ReadHorizonProfileFile(file);
        if (const auto* refusal = std::get_if<std::string>(&read)) {
            check.messages.push_back("Horizon profile " + *refusal + ".");
        } else {
            ephemeris::Horizon horizon;
            horizon.profile = std::get<ephemeris::HorizonProfile>(std::move(read));
            light.horizon = std::make_shared<const ephemeris::Horizon>(std::move(horizon));
        }
    }
    if (!check.messages.empty()) return check;

    if (wideHours) local.observer.timeZone = static_cast<float>(*wideHours);
    ObserverClock zone = ObserverClockOf(local.observer, zoneName);
    AlmanacRequest request;
    request.observer = {local.observer.latitude, local.observer.longitude, *height};
    // A named place's full position, as the command line's --place takes it (in single precision,
    // as the settings hold it), while its fields are as it filled them.
    if (entry.place && SamePosition(entry.observer, entry.place->filled)) {
        request.observer.latitude = SinglePrecision(entry.place->latitude);
        request.observer.longitude = SinglePrecision(entry.place->longitude);
        request.place = entry.place->place;
    }
    request.zone = std::move(zone.rule);
    request.zoneLabel = zone.label;
    request.zoneName = zoneName;
    request.first = *first;
    request.last = *last;
    request.light = std::move(light);
    check.request = std::move(request);
    return check;
}

AlmanacTableRow MakeAlmanacTableRow(ephemeris::AlmanacDay day, const AlmanacRequest& request) {
    AlmanacTableRow row;
    row.cells = AlmanacTableCells(day, *request.zone);
    row.keys = AlmanacSortKeys(day, *request.zone);
    row.strip = BuildDayStrip(day, request.observer);
    row.day = std::move(day);
    return row;
}

std::string TabSeparated(const std::vector<std::string>& headings, const std::vector<std::vector<std::string>>& rows) {
    const auto line = [](const std::vector<std::string>& cells) {
        std::string text;
        for (std::size_t c = 0; c < cells.size(); ++c) text += (c == 0 ? "" : "\t") + Blanked(cells[c]);
        return text + "\n";
    };
    std::string text = line(headings);
    for (const auto& row : rows) text += line(row);
    return text;
}

std::vector<PageSpan> SplitIntoPages(std::size_t rowCount, double pageHeight, double headerHeight, double rowHeight) {
    const auto perPage =
        static_cast<std::size_t>(std::max(1.0, std::floor((pageHeight - headerHeight) / std::max(rowHeight, 1e-9))));
    std::vector<PageSpan> pages;
    for (std::size_t first = 0; first < rowCount || pages.empty(); first += perPage) {
        pages.push_back({first, std::min(perPage, rowCount - std::min(rowCount, first))});
        if (rowCount == 0) break;
    }
    return pages;
}

std::vector<int> AlmanacPrintColumns(const std::vector<std::string>& headings, const std::vector<AlmanacTableRow>& rows) {
    std::vector<int> widths;
    widths.reserve(headings.size());
    // Characters, not bytes: "−" and "°" are one each.
    const auto length = [](const std::string& text) {
        return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    };
    for (const std::string& heading : headings) widths.push_back(length(heading));
    for (const AlmanacTableRow& row : rows)
        for (std::size_t c = 0; c < row.cells.size() && c < widths.size(); ++c)
            widths[c] = std::max(widths[c], length(row.cells[c]));
    return widths;
}

AlmanacPrintLayout LayOutAlmanacPrint(const std::vector<int>& widths, double pageWidth, double advancePerPoint) {
    constexpr double kLargest = 7, kSmallest = 5;
    constexpr int kGap = 2, kIndent = 4;
    AlmanacPrintLayout layout;
    int total = 0;
    for (int w : widths) total += w + kGap;
    const double fitting = total > 0 ? pageWidth / (total * advancePerPoint) : kLargest;
    layout.pointSize = std::clamp(fitting, kSmallest, kLargest);
    const int room = std::max(1, static_cast<int>(std::floor(pageWidth / (layout.pointSize * advancePerPoint))));
    std::size_t first = 0;
    int used = 0, lead = 0;
    for (std::size_t c = 0; c < widths.size(); ++c) {
        // A column wider than the whole line still gets a line of its own.
        if (used > lead && used + widths[c] > room) {
            layout.bands.emplace_back(first, c);
            first = c;
            // A row's later lines are indented, so that each row's first line stands out.
            used = lead = kIndent;
        }
        layout.offsets.push_back(used);
        used += widths[c] + kGap;
    }
    if (!widths.empty()) layout.bands.emplace_back(first, widths.size());
    return layout;
}

}  // namespace quorva
