// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/PositionRun.h"

#include <cmath>
#include <utility>

#include "builtin/AngleTime.h"
#include "builtin/Positions.h"
#include "builtin/Real.h"
#include "results/ResultsTable.h"
#include "seams/SkyModel.h"
#include "settings/AppSettings.h"
#include "settings/TextNumber.h"
#include "seams/UserPrompt.h"

namespace quorva {

const char* const kSolarEclipseAdvisory =
    QUORVA_TEXT("Messages",
                "Parameters indicate than a solar eclipse\nmay be possible at some time on this date.\n"
                "Consult an astronomical almanac to obtain\nmore precise information. ")
        .english;
const char* const kLunarEclipseAdvisory =
    QUORVA_TEXT("Messages",
                "Parameters indicate than a lunar eclipse\nmay be possible at some time on this date.\n"
                "Consult an astronomical almanac to obtain\nmore precise information. ")
        .english;
const char* const kEclipseAdvisoryCaption = QUORVA_TEXT("Messages", "POSSIBLE ECLIPSE ADVISORY").english;
const char* const kNoStepText =
    QUORVA_TEXT("Messages",
                "Run is not possible: the time increment is not a positive\nnumber of minutes. Enter one under "
                "Control Data,\nTime of Day Data, and Run again.")
        .english;
const char* const kNoRunCaption = QUORVA_TEXT("Messages", "QUORVA ERROR: NO RUN POSSIBLE! ").english;

namespace {

using Cells = RowCells;

constexpr int kHeadingBlockLines = 20;  // headings plus 17 data rows
constexpr int kFirstDataLine = 4;       // linesSinceHeading of the first data row of a block

const std::string kBlankCell(kCellWidth, ' ');

Cells BlankCells() {
    Cells cells;
    cells.fill(kBlankCell);
    return cells;
}

// The two heading lines from the columns, then a blank line.
std::array<Cells, 3> HeadingLines() {
    std::array<Cells, 3> lines{Cells{}, Cells{}, BlankCells()};
    for (const ColumnInfo& info : kColumns)
        for (std::size_t k = 0; k < 2; ++k) lines[k][ColumnIndex(info.column)] = std::string(info.heading[k]);
    return lines;
}

const std::array<Cells, 3> kHeadingLines = HeadingLines();

void AppendNextRow(ResultsTable& table, const Cells& cells) {
    ++table.lineCount;
    table.AppendRow(table.lineCount, cells);
}

void AppendHeadings(ResultsTable& table) {
    for (const Cells& line : kHeadingLines) AppendNextRow(table, line);
}

std::string Cell(float value) { return FormatFixed(value, static_cast<int>(kCellWidth), 0); }

// The texts of the observer column on the first four data rows of a block.
struct ObserverColumn {
    std::string year, date, latitude, longitude;

    const std::string& ForLine(int linesSinceHeading) const {
        switch (linesSinceHeading) {
            case kFirstDataLine: return year;
            case kFirstDataLine + 1: return date;
            case kFirstDataLine + 2: return latitude;
            case kFirstDataLine + 3: return longitude;
            default: return kBlankCell;
        }
    }
};

ObserverColumn MakeObserverColumn(const AppSettings& settings) {
    const ObserverPosition& observer = settings.observer;
    const TimeOfDaySettings& time = settings.timeOfDay;
    const bool monthKnown = time.month >= 1 && time.month <= 12;
    const std::string monthName =
        monthKnown ? settings.calendar.monthNames[static_cast<std::size_t>(time.month)] : "";
    ObserverColumn column;
    column.year = "   " + time.yearText;
    column.date = FormatInt(time.day, 3) + " " + monthName;
    column.latitude = FormatFixed(std::fabs(observer.latitude), 5, 1) + " " + observer.latitudeHemisphere;
    column.longitude = FormatFixed(std::fabs(observer.longitude), 5, 1) + " " + observer.longitudeHemisphere;
    return column;
}

}  // namespace

void SkyModel::TellEclipses(AppSettings& settings, UserPrompt& prompt) const {
    ShowEclipseAdvisories(settings, prompt);
}

void ShowEclipseAdvisories(AppSettings& settings, UserPrompt& prompt) {
    RunState& state = settings.runState;
    if (state.solarEclipsePossible) {
        prompt.Ask(Owner::MainWindow, kSolarEclipseAdvisory, kEclipseAdvisoryCaption, Buttons::Ok,
                   Icon::Exclamation);
        state.solarEclipsePossible = false;
    }
    if (state.lunarEclipsePossible) {
        prompt.Ask(Owner::MainWindow, kLunarEclipseAdvisory, kEclipseAdvisoryCaption, Buttons::Ok,
                   Icon::Exclamation);
        state.lunarEclipsePossible = false;
    }
}

std::int16_t RunStepCount(std::int16_t startHour, std::int16_t stopHour, std::int16_t incrementMinutes) {
    const Wide steps = static_cast<Wide>(stopHour - startHour) * 60 / incrementMinutes + 1;
    const std::int16_t rounded = RoundToInt16(steps);
    return rounded < 3 ? std::int16_t{3} : rounded;
}

bool RunPositionTable(AppSettings& settings, ResultsTable& table, UserPrompt& prompt,
                      RunObserver* observer, const SkyModel* model) {
    ClearResults(table, settings.runState);
    TimeOfDaySettings& time = settings.timeOfDay;
    ObserverPosition& position = settings.observer;
    // The time of day checks complain about a step of 0 or less but keep it; never divide by it.
    if (time.incrementMinutes <= 0) {
        prompt.Ask(Owner::MainWindow, kNoStepText, kNoRunCaption, Buttons::Ok, Icon::Exclamation);
        return false;
    }

    const CalendarDate date{time.year, time.month, time.day};
    if (model != nullptr) {
        if (const std::optional<std::string> refusal = model->Refusal(date)) {
            prompt.Ask(Owner::MainWindow, *refusal, kNoRunCaption, Buttons::Ok, Icon::Exclamation);
            return false;
        }
    }

    settings.runState.tableComputed = false;
    table.dataChanged = true;
    table.linesSinceHeading = 0;

    position.timeZone = ComputationTimeZone(position.timeZone, position.longitude);

    const std::int16_t steps = RunStepCount(time.startHour, time.stopHour, time.incrementMinutes);
    const ObserverColumn observerColumn = MakeObserverColumn(settings);

    AppendHeadings(table);
    table.linesSinceHeading = 3;

    for (int i = 1; i <= steps; ++i) {
        ++table.linesSinceHeading;
        if (table.linesSinceHeading > kHeadingBlockLines) {
            AppendNextRow(table, BlankCells());
            AppendHeadings(table);
            table.linesSinceHeading = kFirstDataLine;
        }

        // 16-bit arithmetic as the settings hold it: the sum wraps rather than overflows.
        const auto minutes = static_cast<std::int16_t>(time.startHour * 60 + (i - 1) * time.incrementMinutes);
        const int hours = minutes / 60;
        const float localClock = static_cast<float>(100 * hours + (minutes - 60 * hours));

        const float utMinutes = static_cast<float>(minutes - 60 * static_cast<Wide>(position.timeZone));
        const float utClock = MinutesToClock(utMinutes);
        const Instant instant = ClockToInstant(utClock, date);
        const BodyPositions positions =
            model != nullptr ? model->Positions(date, utClock, static_cast<float>(PreciseLongitude(position)),
                                                static_cast<float>(PreciseLatitude(position)))
                             : ComputePositions(instant.daysSinceJ2000, instant.utHours, position.longitude,
                                                position.latitude);

        const std::int16_t eclipseCode = TruncToInt16(positions.eclipseCode);
        if (eclipseCode == kLunarEclipseCode) settings.runState.lunarEclipsePossible = true;
        if (eclipseCode == kSolarEclipseCode) settings.runState.solarEclipsePossible = true;

        Cells cells;
        const auto set = [&cells](Column column, std::string text) { cells[ColumnIndex(column)] = std::move(text); };
        set(Column::LocalTime, Cell(localClock));
        set(Column::UniversalTime, Cell(RealMod(utClock, 2400)));
        set(Column::MoonAzimuth, Cell(positions.moonAzimuth));
        set(Column::MoonElevation, Cell(positions.moonElevation));
        set(Column::MoonPhase, Cell(positions.phaseAngle));
        set(Column::SunAzimuth, Cell(positions.sunAzimuth));
        set(Column::SunElevation, Cell(positions.sunElevation));
        set(Column::Observer, observerColumn.ForLine(table.linesSinceHeading));

        ++table.lineCount;
        if (table.lineCount > kTableCapacity) {
            prompt.Ask(Owner::MainWindow, QUORVA_TEXT("Messages", "Scroll Window Full!"),
                       QUORVA_TEXT("Messages", "* Oops !*"), Buttons::Ok, Icon::None);
            return false;
        }
        table.AppendRow(table.lineCount, cells);
        if (observer != nullptr) observer->OnDataRow(RunStep{localClock, utClock}, positions);
    }

    if (model != nullptr) {
        model->TellEclipses(settings, prompt);
    } else {
        ShowEclipseAdvisories(settings, prompt);
    }
    AppendNextRow(table, BlankCells());
    settings.runState.tableComputed = true;
    return true;
}

}  // namespace quorva
