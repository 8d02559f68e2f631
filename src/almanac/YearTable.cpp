// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/YearTable.h"

#include <cmath>
#include <cstdio>
#include <functional>

#include "clock/IanaZone.h"
#include "output/TimeTexts.h"

namespace quorva {

namespace {

using ephemeris::EventKind;

// Writes a year's times for one chosen Sun event as JSON, CSV or a printed table. The event is
// first turned into a pair of morning and evening kinds with the Sun altitude that separates them,
// and every format reads the days through that pair. JSON and CSV share one set of rows and keep
// all the events of a day, while the printed table shows the first of each. The table calls the
// same grid routine twice, for the times and for the length of daylight, passing a function that
// supplies the cells.
constexpr const char* kMonths[] = {"Jan.", "Feb.", "Mar.", "Apr.", "May", "June",
                                   "July", "Aug.", "Sep.", "Oct.", "Nov.", "Dec."};

struct EventPair {
    EventKind morning, evening;
    double level;  // the Sun's geometric altitude, degrees
};

// The Sun case leaves the switch and shares the final return with any value not listed, so sunrise
// and sunset are the fallback.
EventPair PairOf(YearEvent event) {
    switch (event) {
        case YearEvent::Civil: return {EventKind::CivilDawn, EventKind::CivilDusk, ephemeris::kCivilElevation};
        case YearEvent::Nautical: return {EventKind::NauticalDawn, EventKind::NauticalDusk, ephemeris::kNauticalElevation};
        case YearEvent::Astronomical:
            return {EventKind::AstronomicalDawn, EventKind::AstronomicalDusk, ephemeris::kAstronomicalElevation};
        case YearEvent::Sun: break;
    }
    return {EventKind::Sunrise, EventKind::Sunset, ephemeris::kSunriseElevation};
}

// Above or below the level all day: neither event that day, and the Sun's side of it at noon.
const char* AllDay(const ephemeris::AlmanacDay& day, const EventPair& pair) {
    if (!day.events.Of(pair.morning).empty() || !day.events.Of(pair.evening).empty()) return nullptr;
    const std::vector<ephemeris::SkyEvent>& transit = day.events.Of(EventKind::SunTransit);
    // The transit's apparent altitude against the level; refraction changes it by under a degree.
    const bool up = !transit.empty() && transit.front().elevation >= pair.level;
    return up ? "****" : "----";
}

// "0712": the first event of the kind on the local clock, to the minute; blank without one.
std::string Hhmm(const std::vector<ephemeris::SkyEvent>& events, const ZoneRule& zone) {
    // Four spaces stand in for the four digits, so the columns after it stay aligned.
    if (events.empty()) return "    ";
    std::string clock = LocalClockText(events.front().utc, zone, false);
    // Drops the separator at position 2, turning "07:12" into "0712".
    return clock.substr(0, 2) + clock.substr(3, 2);
}

std::string Duration(double seconds) {
    // Rounds to whole minutes before splitting them. 3599 seconds become 60 minutes and print as
    // "01:00"; splitting first could give "00:60".
    const long minutes = std::lround(seconds / 60);
    char text[48];
    std::snprintf(text, sizeof text, "%02ld:%02ld", minutes / 60, minutes % 60);
    return text;
}

// The grid: a row per day of the month, a column (or two) per month.
std::string Grid(const std::vector<ephemeris::AlmanacDay>& days, const std::string& title,
                 const std::vector<std::string>& subheadings,
                 const std::function<std::vector<std::string>(const ephemeris::AlmanacDay&)>& cells) {
    // The width is the subheadings plus one space between each two, so there must be at least one
    // subheading. "Rise" and "Set " give 9, and "h:mm " gives 5. Each cell must be as long as its
    // subheading, because nothing pads it later.
    std::size_t width = subheadings.size() - 1;
    for (const std::string& s : subheadings) width += s.size();
    std::string text = title + "\n\n    ";
    for (const char* month : kMonths) {
        std::string name(month);
        // Centres the name with any odd space on the right: "Jan." in a width of 9 gets 2 before
        // and 3 after. The sizes are unsigned, so the column must be no narrower than the name.
        const std::size_t pad = width > name.size() ? (width - name.size()) / 2 : 0;
        text += "  " + std::string(pad, ' ') + name + std::string(width - name.size() - pad, ' ');
    }
    text += "\nDay ";
    for (int m = 0; m < 12; ++m) {
        text += " ";
        for (const std::string& s : subheadings) text += " " + s;
    }
    text += "\n";
    for (int d = 1; d <= 31; ++d) {
        std::string line = (d < 10 ? "0" : "") + std::to_string(d) + "  ";
        for (int m = 1; m <= 12; ++m) {
            const ephemeris::AlmanacDay* found = nullptr;
            // Matches by month and day alone, so the list must come from a single year. If a date
            // occurs twice, the later entry wins.
            for (const ephemeris::AlmanacDay& day : days)
                if (day.date.month == m && day.date.day == d) found = &day;
            line += " ";
            if (found == nullptr) {
                // Dates that do not exist, such as 31 April, still take up a full column, or the
                // months to their right would shift left.
                line += std::string(width + 1, ' ');
                continue;
            }
            for (const std::string& cell : cells(*found)) line += " " + cell;
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        text += line + "\n";
    }
    return text;
}

}  // namespace

// Numbers outside 1 to 12 give an empty text instead of reading past the table.
const char* YearMonthName(int month) { return month >= 1 && month <= 12 ? kMonths[month - 1] : ""; }

const char* YearEventName(YearEvent event) {
    switch (event) {
        case YearEvent::Sun: return "sun";
        case YearEvent::Civil: return "civil";
        case YearEvent::Nautical: return "nautical";
        case YearEvent::Astronomical: return "astronomical";
    }
    return "";
}

// The heading appears only in the printed table and the context only in JSON. Any format other
// than JSON and CSV gets the printed table.
std::string YearTableRows(const std::vector<ephemeris::AlmanacDay>& days, const ZoneRule& zone, YearEvent event,
                          FileFormat format, const std::string& heading, const OutputContext& context) {
    const EventPair pair = PairOf(event);
    // Keeps the whole list, so a day without the event gives an empty array and a day with two
    // gives both.
    const auto times = [&](const std::vector<ephemeris::SkyEvent>& events) {
        Json list = Json::array();
        for (const ephemeris::SkyEvent& e : events) list.push_back(IsoLocalTime(e.utc, zone));
        return list;
    };
    if (format == FileFormat::Json || format == FileFormat::Csv) {
        Json rows = Json::array();
        for (const ephemeris::AlmanacDay& day : days) {
            // Null here means the event occurred; otherwise the mark is translated to "up" or
            // "down" for the "always" column.
            const char* all = AllDay(day, pair);
            rows.push_back({{"date", IsoDate(day.date)},
                            {"utcOffset", UtcOffsetText(day.utcOffsetSeconds)},
                            {"morning", times(day.events.Of(pair.morning))},
                            {"evening", times(day.events.Of(pair.evening))},
                            {"always", all == nullptr ? Json(nullptr) : Json(all[0] == '*' ? "up" : "down")},
                            {"daylightSeconds", day.light.daylightSeconds}});
        }
        if (format == FileFormat::Json) {
            Json document = OutputHeader(context);
            document["event"] = YearEventName(event);
            document["days"] = rows;
            return JsonText(document);
        }
        std::string text = CsvRow({"date", "utc_offset", "morning_time", "evening_time", "always", "daylight_s"});
        for (const Json& row : rows) {
            // CSV has one cell for a list, so its times are separated by spaces; an empty list
            // gives an empty cell.
            const auto joined = [](const Json& list) {
                std::string t;
                for (const Json& v : list) t += (t.empty() ? "" : " ") + v.get<std::string>();
                return t;
            };
            text += CsvRow({CsvValue(row["date"]), CsvValue(row["utcOffset"]), CsvCell(joined(row["morning"])),
                            CsvCell(joined(row["evening"])), CsvValue(row["always"]), CsvValue(row["daylightSeconds"])});
        }
        return text;
    }
    const bool sun = event == YearEvent::Sun;
    const std::string title = sun ? "Rise and set of the Sun (upper limb on the level horizon)"
                                  : std::string("Beginning and end of ") + YearEventName(event) + " twilight";
    std::string text = heading + "\n\n";
    text += Grid(days, title, {sun ? "Rise" : "Beg.", sun ? "Set " : "End "}, [&](const ephemeris::AlmanacDay& day) {
        const char* all = AllDay(day, pair);
        // The mark is repeated because the grid expects one cell for each of its two subheadings.
        if (all != nullptr) return std::vector<std::string>{all, all};
        return std::vector<std::string>{Hhmm(day.events.Of(pair.morning), zone), Hhmm(day.events.Of(pair.evening), zone)};
    });
    // The literal is split after the degree sign because a hex escape would otherwise take the
    // digits of 50 as its own. This second grid shows the same daylight whichever event was
    // chosen.
    text += "\n" + Grid(days, "Duration of daylight (the Sun above -0\xC2\xB0" "50\xE2\x80\xB2), hours and minutes",
                        {"h:mm "}, [&](const ephemeris::AlmanacDay& day) {
                            return std::vector<std::string>{Duration(day.light.daylightSeconds)};
                        });
    return text;
}

}  // namespace quorva
