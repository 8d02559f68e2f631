// SPDX-License-Identifier: GPL-3.0-or-later
// The almanac window's work: ten years of rows as the worker makes them (cells, sort keys and
// strips included), a chunk of it, a year's table, and a day's sky for the day view and a month
// of Moons.
#include <benchmark/benchmark.h>

#include "almanac/AlmanacTable.h"
#include "almanac/DayPicture.h"
#include "almanac/MoonCalendar.h"
#include "almanac/YearPicture.h"
#include "almanac/YearTable.h"
#include "settings/AppSettings.h"

namespace {

quorva::AlmanacRequest NewYork(const char* from, const char* to) {
    quorva::AlmanacEntry entry;
    entry.observer = {"40", "43", "N", "74", "0", "W", ""};
    entry.zone = "America/New_York";
    entry.from = from;
    entry.to = to;
    entry.height = "10";
    return *quorva::CheckAlmanacEntry(entry, quorva::AppSettings{}).request;
}

// Rows per second of the window's worker; one chunk is what the GUI waits for at most.
void BM_AlmanacWindowRows(benchmark::State& state, const char* to) {
    const quorva::AlmanacRequest request = NewYork("2020-01-01", to);
    for (auto _ : state) {
        std::size_t rows = 0;
        quorva::ephemeris::ComputeAlmanacChunks(
            request.observer, *request.zone, request.first, request.last,
            [&](std::vector<quorva::ephemeris::AlmanacDay>&& days) {
                for (auto& day : days) benchmark::DoNotOptimize(quorva::MakeAlmanacTableRow(std::move(day), request));
                rows += days.size();
            });
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK_CAPTURE(BM_AlmanacWindowRows, one_chunk, "2020-01-16")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AlmanacWindowRows, ten_years, "2029-12-31")->Unit(benchmark::kMillisecond);

// quorva year's work: a year of days and its table (the goal is 0.2 s for a place).
void BM_YearTable(benchmark::State& state) {
    const quorva::AlmanacRequest request = NewYork("2027-01-01", "2027-12-31");
    for (auto _ : state) {
        const auto days = quorva::ephemeris::ComputeAlmanac(request.observer, *request.zone, request.first, request.last);
        benchmark::DoNotOptimize(quorva::YearTableRows(days, *request.zone, quorva::YearEvent::Sun,
                                                       quorva::FileFormat::Text, "", quorva::OutputContext{}));
    }
}
BENCHMARK(BM_YearTable)->Unit(benchmark::kMillisecond);

// The year picture's days, bands and drawing; the file's encoding is the graphics layer's.
void BM_YearPicture(benchmark::State& state) {
    const quorva::AlmanacRequest request = NewYork("2027-01-01", "2027-12-31");
    const quorva::ephemeris::LightRequest light;
    for (auto _ : state) {
        const auto days = quorva::ephemeris::ComputeAlmanac(request.observer, *request.zone, request.first, request.last,
                                                            quorva::YearLightRequest(light));
        const quorva::YearSky sky = quorva::ComputeYearSky(days, *request.zone, light, request.observer, "");
        benchmark::DoNotOptimize(quorva::DrawYearPicture(sky, quorva::kYearPictureWidth, quorva::kYearPictureHeight));
    }
}
BENCHMARK(BM_YearPicture)->Unit(benchmark::kMillisecond);

void BM_DayViewPicture(benchmark::State& state) {
    const quorva::AlmanacRequest request = NewYork("2024-06-21", "2024-06-21");
    const auto days = quorva::ephemeris::ComputeAlmanac(request.observer, *request.zone, request.first, request.last);
    for (auto _ : state) {
        const quorva::DaySky sky = quorva::ComputeDaySky(days.front(), request);
        benchmark::DoNotOptimize(quorva::DrawDayPicture(sky, 1000, 640, std::nullopt));
    }
}
BENCHMARK(BM_DayViewPicture)->Unit(benchmark::kMillisecond);

void BM_MoonCalendarPicture(benchmark::State& state) {
    const quorva::AlmanacRequest request = NewYork("2024-03-01", "2024-03-01");
    for (auto _ : state) {
        const quorva::MoonCalendar calendar = quorva::ComputeMoonCalendar(request, 2024, 3, 1);
        benchmark::DoNotOptimize(quorva::DrawMoonCalendar(calendar, 980, 760));
    }
}
BENCHMARK(BM_MoonCalendarPicture)->Unit(benchmark::kMillisecond);

}  // namespace
