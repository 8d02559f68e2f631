// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the almanac window shows and checks: its entries as texts, the request they make, and
// the rows of its table.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "almanac/AlmanacOutput.h"
#include "almanac/DayStrip.h"
#include "places/Places.h"
#include "settings/ObserverChecks.h"
#include "ephemeris/Almanac.h"

namespace quorva {

struct AppSettings;

// A place chosen by name: its full position, and the observer's fields as it filled them. The
// full position holds while those fields stay as they are.
struct EntryPlace {
    double latitude = 0, longitude = 0;  // signed degrees
    std::optional<Place> place;          // named when chosen in the window's own Place dialog
    ObserverEntry filled;
};

// The window's fields as typed. zone is hours ("-5", "5.5") or a tz database name.
struct AlmanacEntry {
    ObserverEntry observer;  // its timeZone is ignored: zone says it
    std::string zone, from, to, height;
    std::optional<EntryPlace> place;
    std::string sunAltitudes = {}, moonAltitudes = {};  // chosen altitudes, "-4, 10" (ParseAltitudeList)
};

// The entry's texts when the window opens: the settings' observer and zone, the month of today,
// the chosen altitudes the desktop remembers.
AlmanacEntry AlmanacEntryFromSettings(const AppSettings& settings, const CivilDate& today);

// A checked entry: everything the computation and the outputs need.
struct AlmanacRequest {
    ephemeris::Observer observer;
    std::shared_ptr<const ZoneRule> zone;
    std::string zoneLabel;
    std::optional<std::string> zoneName;  // the tz database's, when the zone is named
    std::optional<Place> place;           // when the position is a named place's
    CivilDate first, last;
    ephemeris::LightRequest light;        // the chosen altitudes, and the horizon profile of the settings
    std::string Heading() const { return AlmanacHeading(observer, zoneLabel); }
};

// The command line's checks on the entry: the observer's through the observer check (its
// questions answered No, as the command line does without --yes), the zone, the dates, the span,
// the height, the chosen altitudes and the settings' horizon profile (read from its file). The
// request, or the messages in order.
struct AlmanacCheck {
    std::optional<AlmanacRequest> request;
    std::vector<std::string> messages;
};
AlmanacCheck CheckAlmanacEntry(const AlmanacEntry& entry, const AppSettings& settings);

// One row of the window's table, made off the GUI thread.
struct AlmanacTableRow {
    ephemeris::AlmanacDay day;
    std::vector<std::string> cells;  // AlmanacTableHeadings(request.light) order
    std::vector<double> keys;        // AlmanacSortKeys
    DayStrip strip;
};
AlmanacTableRow MakeAlmanacTableRow(ephemeris::AlmanacDay day, const AlmanacRequest& request);

// Tab-separated lines, headings first, LF after each; tabs and line breaks in cells become blanks.
std::string TabSeparated(const std::vector<std::string>& headings, const std::vector<std::vector<std::string>>& rows);

// Rows per printed page, and which rows each page takes.
struct PageSpan {
    std::size_t first = 0, count = 0;
};
std::vector<PageSpan> SplitIntoPages(std::size_t rowCount, double pageHeight, double headerHeight, double rowHeight);

// Column widths of the printed table in characters: the widest cell or heading of each.
std::vector<int> AlmanacPrintColumns(const std::vector<std::string>& headings, const std::vector<AlmanacTableRow>& rows);

// How the printed table's columns reach paper: the largest type from 7 points down to 5 that
// puts a row on one line of the page, else 5 points with each row over as many lines as its
// columns need, every column whole, the later lines indented by 4 characters. Columns are two
// characters apart.
struct AlmanacPrintLayout {
    double pointSize = 7;
    // The columns of each line of a row, [first, end).
    std::vector<std::pair<std::size_t, std::size_t>> bands;
    // Characters from the line's start to each column, within its band.
    std::vector<int> offsets;
};
// widths in characters; the page's width and the type's character advance per point, in points.
AlmanacPrintLayout LayOutAlmanacPrint(const std::vector<int>& widths, double pageWidth, double advancePerPoint);

}  // namespace quorva
