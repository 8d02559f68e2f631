// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/AlmanacCalendar.h"

#include "almanac/LightOutput.h"
#include "output/CalendarLines.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorva {

namespace {

// The content lines of a calendar, folded lines joined (RFC 5545, 3.1).
std::vector<std::string> UnfoldedLines(const std::string& calendar) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < calendar.size()) {
        std::size_t end = calendar.find('\n', start);
        if (end == std::string::npos) end = calendar.size();
        std::string line = calendar.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!lines.empty() && !line.empty() && (line[0] == ' ' || line[0] == '\t'))
            lines.back() += line.substr(1);
        else
            lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

std::string ValueOf(const std::string& line, std::string_view name) {
    if (line.size() <= name.size() || line.compare(0, name.size(), name) != 0) return {};
    const char next = line[name.size()];
    if (next != ':' && next != ';') return {};
    return line.substr(line.find(':') + 1);
}

struct EventTimes {
    std::string start, end;
    int sequence = 0;
};

// Each event's UID with its DTSTART, DTEND and SEQUENCE.
std::vector<std::pair<std::string, EventTimes>> EventsOf(const std::string& calendar) {
    std::vector<std::pair<std::string, EventTimes>> events;
    std::string uid;
    EventTimes times;
    for (const std::string& line : UnfoldedLines(calendar)) {
        if (line == "BEGIN:VEVENT") {
            uid.clear();
            times = {};
        } else if (line == "END:VEVENT") {
            if (!uid.empty()) events.emplace_back(uid, times);
        } else if (std::string value = ValueOf(line, "UID"); !value.empty()) {
            uid = value;
        } else if (value = ValueOf(line, "DTSTART"); !value.empty()) {
            times.start = value;
        } else if (value = ValueOf(line, "DTEND"); !value.empty()) {
            times.end = value;
        } else if (value = ValueOf(line, "SEQUENCE"); !value.empty()) {
            times.sequence = std::atoi(value.c_str());
        }
    }
    return events;
}

}  // namespace

std::string CalendarWithAlarms(const std::string& calendar, int minutes) {
    const std::string trigger = std::string("TRIGGER:") + (minutes < 0 ? "-" : "") + "PT" +
                                std::to_string(minutes < 0 ? -minutes : minutes) + "M";
    std::string text, summary;
    for (const std::string& line : UnfoldedLines(calendar)) {
        if (line.empty()) continue;
        if (const std::string value = ValueOf(line, "SUMMARY"); !value.empty()) summary = value;
        if (line == "END:VEVENT")
            text += CalendarLine("BEGIN:VALARM") + CalendarLine("ACTION:DISPLAY") +
                    CalendarLine("DESCRIPTION:" + summary) + CalendarLine(trigger) + CalendarLine("END:VALARM");
        text += CalendarLine(line);
    }
    return text;
}

std::string CalendarWithSequences(const std::string& calendar, const std::string& previous) {
    const std::vector<std::pair<std::string, EventTimes>> before = EventsOf(previous);
    const std::vector<std::pair<std::string, EventTimes>> now = EventsOf(calendar);
    std::string text;
    std::size_t event = 0;
    for (const std::string& line : UnfoldedLines(calendar)) {
        if (line.empty()) continue;
        text += CalendarLine(line);
        if (ValueOf(line, "UID").empty() || event >= now.size()) continue;
        const auto& [uid, times] = now[event++];
        for (const auto& [oldUid, oldTimes] : before) {
            if (oldUid != uid) continue;
            const bool moved = oldTimes.start != times.start || oldTimes.end != times.end;
            const int sequence = oldTimes.sequence + (moved ? 1 : 0);
            if (sequence > 0) text += CalendarLine("SEQUENCE:" + std::to_string(sequence));
            break;
        }
    }
    return text;
}

namespace {

using ephemeris::EventKind;

struct CalendarEvent {
    EventKind kind;
    const char* title;  // SUMMARY
    const char* key;    // in the UID
};

constexpr CalendarEvent kEvents[] = {
    {EventKind::Sunrise, "Sunrise", "sunrise"},
    {EventKind::Sunset, "Sunset", "sunset"},
    {EventKind::Moonrise, "Moonrise", "moonrise"},
    {EventKind::Moonset, "Moonset", "moonset"},
};

std::string DateKey(const CivilDate& date) {
    char text[48];
    std::snprintf(text, sizeof text, "%04d%02d%02d", date.year, date.month, date.day);
    return text;
}

// "20240308-sunrise-1-40.7128N-74.0060W@quorva": what the event is, its day, its place.
std::string EventUid(const std::string& dateKey, std::string_view key, std::size_t number,
                     const std::string& observerKey) {
    std::string uid = dateKey;
    uid.append("-").append(key).append("-").append(std::to_string(number));
    uid.append("-").append(observerKey).append("@quorva");
    return uid;
}

std::string Event(const std::string& uid, const JulianDate& stamp, const JulianDate& utc, const std::string& summary,
                  const std::string& description, const std::optional<JulianDate>& end = std::nullopt) {
    // An instant ends where it starts, so that every calendar shows it at its time.
    return CalendarEventLines({uid, stamp, utc, end.value_or(utc), summary, description});
}

std::string Degrees(double value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

// The Sun rising into the window, or setting into it; and out of it.
bool EntersRising(ephemeris::WindowPart part) {
    return part == ephemeris::WindowPart::Morning || part == ephemeris::WindowPart::Midday;
}
bool LeavesRising(ephemeris::WindowPart part) {
    return part == ephemeris::WindowPart::Morning || part == ephemeris::WindowPart::Midnight;
}

// A window of the calendar: the days' pieces of one window joined across midnight.
struct CalendarWindow {
    CivilDate date;  // of its start
    JulianDate start, end;
    ephemeris::WindowPart first, last;  // the parts of its first and last piece
    ephemeris::WindowPart Part() const {
        using ephemeris::WindowPart;
        if (first == WindowPart::AllDay || last == WindowPart::AllDay) return first == WindowPart::AllDay ? last : first;
        const bool in = EntersRising(first), out = LeavesRising(last);
        if (in == out) return in ? WindowPart::Morning : WindowPart::Evening;
        return in ? WindowPart::Midday : WindowPart::Midnight;
    }
};

// The windows of a calendar's kind: golden or blue hour, official or over the observer's own
// horizon (none on a day without it).
struct WindowKind {
    bool golden, visible;
    const std::vector<ephemeris::LightWindow>& Of(const ephemeris::AlmanacDay& day) const {
        static const std::vector<ephemeris::LightWindow> none;
        if (visible) return day.light.visible ? (golden ? day.light.visible->golden : day.light.visible->blue) : none;
        return golden ? day.light.golden : day.light.blue;
    }
};

// Each band's windows over the days, a window open at a day's end joined to its rest on the
// next; one open at the range's ends is cut there.
std::vector<CalendarWindow> JoinedWindows(const std::vector<ephemeris::AlmanacDay>& days, const WindowKind& kind) {
    std::vector<CalendarWindow> joined;
    std::optional<CalendarWindow> open;
    for (const ephemeris::AlmanacDay& day : days)
        for (const ephemeris::LightWindow& w : kind.Of(day)) {
            if (!w.start && open) {
                open->last = w.part;
            } else {
                if (open) joined.push_back(*open);
                open = CalendarWindow{day.date, w.start.value_or(day.start), day.end, w.part, w.part};
            }
            open->end = w.end.value_or(day.end);
            if (w.end) {
                joined.push_back(*open);
                open.reset();
            }
        }
    if (open) joined.push_back(*open);
    return joined;
}

std::string Lowered(std::string text) {
    if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

std::string Capitalized(std::string text) {
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

}  // namespace

std::string AlmanacCalendar(const std::vector<ephemeris::AlmanacDay>& days, const ephemeris::Observer& observer,
                            const std::string& placeName, const JulianDate& stamp,
                            const ephemeris::LightRequest& light) {
    const std::string where = placeName.empty() ? std::string() : " in " + placeName;
    const std::string observerKey = CalendarObserverKey(observer);
    std::string text = CalendarBegin();
    for (const ephemeris::AlmanacDay& day : days) {
        const std::string dateKey = DateKey(day.date);
        for (const CalendarEvent& kind : kEvents) {
            const std::vector<ephemeris::SkyEvent>& events = day.events.Of(kind.kind);
            for (std::size_t i = 0; i < events.size(); ++i) {
                const std::string uid = EventUid(dateKey, kind.key, i + 1, observerKey);
                text += Event(uid, stamp, events[i].utc, std::string(kind.title) + where,
                              std::string(kind.title) + " at azimuth " + Degrees(events[i].azimuth) + "\xC2\xB0");
            }
        }
        for (std::size_t i = 0; i < day.quarters.size(); ++i) {
            const std::string name = ephemeris::QuarterName(day.quarters[i].quarter);
            std::string key;
            for (char c : name) key += c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            const std::string uid = EventUid(dateKey, key, i + 1, observerKey);
            text += Event(uid, stamp, day.quarters[i].utc, name + where, name);
        }
        for (std::size_t i = 0; i < day.seasons.size(); ++i) {
            const std::string name = Capitalized(ephemeris::SeasonName(day.seasons[i].season));
            text += Event(EventUid(dateKey, "season", i + 1, observerKey), stamp, day.seasons[i].utc, name + where,
                          name);
        }
        if (day.light.visible) {
            const ephemeris::VisibleRiseSet& visible = *day.light.visible;
            const std::pair<const std::vector<ephemeris::SkyEvent>*, const CalendarEvent*> lists[] = {
                {&visible.sun.rising, &kEvents[0]},
                {&visible.sun.setting, &kEvents[1]},
                {&visible.moon.rising, &kEvents[2]},
                {&visible.moon.setting, &kEvents[3]}};
            for (const auto& [events, kind] : lists)
                for (std::size_t i = 0; i < events->size(); ++i) {
                    const std::string name = std::string(kind->title);
                    const std::string uid = EventUid(dateKey, std::string("visible-") + kind->key, i + 1, observerKey);
                    text += Event(uid, stamp, (*events)[i].utc, "Visible " + Lowered(name) + where,
                                  name + " over the observer's horizon at azimuth " + Degrees((*events)[i].azimuth) +
                                      "\xC2\xB0");
                }
        }
    }
    for (const WindowKind kind : {WindowKind{true, false}, WindowKind{false, false}, WindowKind{true, true},
                                  WindowKind{false, true}}) {
        const std::string name = kind.golden ? "golden hour" : "blue hour";
        const std::string title = kind.visible ? "Visible " + name : Capitalized(name);
        const ephemeris::AltitudeBand band = kind.golden ? light.golden : light.blue;
        const std::string key = (kind.visible ? "visible-" : "") + std::string(kind.golden ? "golden-hour" : "blue-hour");
        // Seen from the place: the Sun's direct light above the horizon, or the Sun below it.
        const std::string seen = !kind.visible ? ""
                                 : kind.golden ? ", its upper limb above the observer's horizon"
                                               : ", wholly below the observer's horizon";
        // A window seen whole, as the blue hour nearly always is, is the official one's event.
        const std::vector<CalendarWindow> official = JoinedWindows(days, WindowKind{kind.golden, false});
        const auto seenWhole = [&](const CalendarWindow& w) {
            return kind.visible && std::any_of(official.begin(), official.end(), [&](const CalendarWindow& o) {
                       return o.start.Sum() == w.start.Sum() && o.end.Sum() == w.end.Sum();
                   });
        };
        CivilDate date{};
        std::size_t number = 0;
        for (const CalendarWindow& w : JoinedWindows(days, kind)) {
            if (seenWhole(w)) continue;
            number = w.date.year == date.year && w.date.month == date.month && w.date.day == date.day ? number + 1 : 1;
            date = w.date;
            const std::string uid = EventUid(DateKey(w.date), key, number, observerKey);
            const std::string part = ephemeris::WindowPartName(w.Part());
            text += Event(uid, stamp, w.start, title + where,
                          Capitalized(part) + " " + name + ": the Sun's centre between " + AltitudeText(band.low) +
                              "\xC2\xB0 and " + AltitudeText(band.high) + "\xC2\xB0" + seen,
                          w.end);
        }
    }
    return text + CalendarLine("END:VCALENDAR");
}

}  // namespace quorva
