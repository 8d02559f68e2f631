// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/SeasonsOutput.h"

#include <cctype>

#include "almanac/AlmanacCalendar.h"
#include "almanac/AlmanacOutput.h"
#include "clock/IanaZone.h"
#include "output/TimeTexts.h"

namespace quorva {

namespace {

std::string Key(ephemeris::Season season) {
    std::string key;
    for (char c : std::string(ephemeris::SeasonName(season)))
        key += c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

int YearOf(const ephemeris::SeasonEvent& s) { return ToCalendar(s.utc).year; }

}  // namespace

std::vector<ephemeris::SeasonEvent> SeasonsOfYears(int first, int count) {
    std::vector<ephemeris::SeasonEvent> seasons;
    for (int year = first; year < first + count; ++year)
        for (const ephemeris::SeasonEvent& s : ephemeris::FindSeasons(year)) seasons.push_back(s);
    return seasons;
}

std::string SeasonsRows(const std::vector<ephemeris::SeasonEvent>& seasons, const ZoneRule& zone, FileFormat format,
                        const std::string& heading, const OutputContext& context) {
    if (format == FileFormat::Json) {
        Json document = OutputHeader(context);
        document["conventions"]["seasons"] =
            "the Sun's apparent geocentric ecliptic longitude of date at 0, 90, 180 and 270 degrees";
        Json list = Json::array();
        for (const ephemeris::SeasonEvent& s : seasons)
            list.push_back({{"year", YearOf(s)},
                            {"season", ephemeris::SeasonName(s.season)},
                            {"time", IsoLocalTime(s.utc, zone)},
                            {"utc", IsoUtcTime(s.utc)},
                            {"clock", LocalClockText(s.utc, zone, false)}});
        document["seasons"] = list;
        return JsonText(document);
    }
    if (format == FileFormat::Csv) {
        std::string text = CsvRow({"year", "season", "time", "utc"});
        for (const ephemeris::SeasonEvent& s : seasons)
            text += CsvRow({std::to_string(YearOf(s)), ephemeris::SeasonName(s.season), IsoLocalTime(s.utc, zone),
                            IsoUtcTime(s.utc)});
        return text;
    }
    if (format == FileFormat::Ics) {
        const JulianDate stamp = seasons.empty() ? JulianDate{2451544.5, 0} : MidnightUtc(YearOf(seasons.front()), 1, 1);
        const std::string where = context.place ? " in " + context.place->name : std::string();
        std::string text = CalendarBegin();
        for (const ephemeris::SeasonEvent& s : seasons) {
            std::string name = ephemeris::SeasonName(s.season);
            name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
            // Geocentric instants: the same for every observer, so the UID names the year alone.
            text += CalendarEventLines({std::to_string(YearOf(s)) + "-" + Key(s.season) + "@quorva", stamp, s.utc,
                                        std::nullopt, name + where, std::nullopt});
        }
        return text + CalendarLine("END:VCALENDAR");
    }
    std::vector<std::vector<std::string>> rows{{"Year", "Season", "Date", "Time", "UTC"}};
    for (const ephemeris::SeasonEvent& s : seasons) {
        const LocalTime local = ToLocal(s.utc, zone);
        rows.push_back({std::to_string(YearOf(s)), ephemeris::SeasonName(s.season), AlmanacDateText(local.date),
                        LocalClockText(s.utc, zone, false), UtcOffsetText(local.offsetSeconds)});
    }
    return heading + "\n\n" + AlignedColumns(rows);
}

}  // namespace quorva
