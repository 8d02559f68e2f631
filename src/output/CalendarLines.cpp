// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/CalendarLines.h"

#include <cmath>
#include <cstdio>

namespace quorva {

// "20240308T115412Z", to the nearest second.
std::string CalendarUtcStamp(const JulianDate& utc) {
    const JulianDate rounded = utc.Plus(0.5 / 86400);
    const UtcCalendar day = ToCalendar(rounded);
    const int second = static_cast<int>(std::floor(day.seconds));
    char text[48];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", day.year, day.month, day.day, second / 3600,
                  second / 60 % 60, second % 60);
    return text;
}

// "40.7128N74.0060W": the observer to a ten-thousandth of a degree.
std::string CalendarBegin() {
    return CalendarLine("BEGIN:VCALENDAR") + CalendarLine("VERSION:2.0") +
           CalendarLine("PRODID:-//Quorva//Quorva " QUORVA_VERSION "//EN") + CalendarLine("CALSCALE:GREGORIAN") +
           CalendarLine("METHOD:PUBLISH");
}

std::string CalendarEventLines(const CalendarEntry& entry) {
    std::string text = CalendarLine("BEGIN:VEVENT") + CalendarLine("UID:" + entry.uid) +
                       CalendarLine("DTSTAMP:" + CalendarUtcStamp(entry.stamp)) +
                       CalendarLine("DTSTART:" + CalendarUtcStamp(entry.start));
    if (entry.end) text += CalendarLine("DTEND:" + CalendarUtcStamp(*entry.end));
    text += CalendarLine("SUMMARY:" + CalendarText(entry.summary));
    if (entry.description) text += CalendarLine("DESCRIPTION:" + CalendarText(*entry.description));
    if (entry.transparent) text += CalendarLine("TRANSP:TRANSPARENT");
    return text + CalendarLine("END:VEVENT");
}

std::string CalendarObserverKey(const ephemeris::Observer& observer) {
    char text[64];
    std::snprintf(text, sizeof text, "%.4f%c%.4f%c", std::fabs(observer.latitude), observer.latitude < 0 ? 'S' : 'N',
                  std::fabs(observer.longitude), observer.longitude < 0 ? 'W' : 'E');
    return text;
}

// TEXT values: backslash, semicolon, comma and line breaks escaped.
std::string CalendarText(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        if (c == '\\' || c == ';' || c == ',') escaped += '\\';
        if (c == '\n') {
            escaped += "\\n";
            continue;
        }
        if (c == '\r') continue;
        escaped += c;
    }
    return escaped;
}

// One content line, folded into lines of at most 75 octets, never inside a UTF-8 character.
std::string CalendarLine(const std::string& text) {
    std::string folded;
    std::size_t start = 0, limit = 75;
    while (text.size() - start > limit) {
        std::size_t end = start + limit;
        while (end > start && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        folded += text.substr(start, end - start) + "\r\n ";
        start = end;
        limit = 74;  // the blank that starts a continuation counts
    }
    return folded + text.substr(start) + "\r\n";
}

}  // namespace quorva
