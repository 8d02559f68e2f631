// Timings of the engine: one position, one rise and set search, and runs of 101 steps.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <string>

#include "engine/AngleTime.h"
#include "engine/Positions.h"
#include "results/RiseSetSearch.h"
#include "results/PositionRun.h"
#include "results/ResultsTable.h"
#include "settings/AppSettings.h"
#include "settings/UserPrompt.h"

namespace {

using namespace quorva;

// Answers every box with OK and cancels every file choice.
class OkPrompt : public UserPrompt {
public:
    Answer Ask(Owner, std::string_view, std::string_view, Buttons, Icon) override { return Answer::Ok; }
    std::optional<std::string> ChooseSaveFile(Owner, const SaveFileRequest&) override { return std::nullopt; }
};

AppSettings DefaultSettings() { return AppSettings{}; }

void BM_ComputePositions(benchmark::State& state) {
    const Instant instant = ClockToInstant(1300, CalendarDate{1994, 6, 21});
    float longitude = -106.78f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(longitude);
        BodyPositions positions = ComputePositions(instant.daysSinceJ2000, instant.utHours, longitude, 32.32f);
        benchmark::DoNotOptimize(positions);
    }
}
BENCHMARK(BM_ComputePositions);

void BM_Moonrise(benchmark::State& state) {
    AppSettings settings = DefaultSettings();
    OkPrompt prompt;
    RiseSetResult result;
    for (auto _ : state) {
        MOONRISE(settings, result, prompt);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_Moonrise)->Unit(benchmark::kMicrosecond);

// The arithmetic of a run of 101 steps (0:00 to 25:00 every 15 minutes), without the table.
void BM_Positions101Steps(benchmark::State& state) {
    const AppSettings settings = DefaultSettings();
    const CalendarDate date{settings.timeOfDay.year, settings.timeOfDay.month, settings.timeOfDay.day};
    for (auto _ : state) {
        for (int i = 0; i < 101; ++i) {
            const float utMinutes = static_cast<float>(15 * i) - 60 * settings.observer.timeZone;
            const float hours = static_cast<float>(static_cast<int>(utMinutes / 60));
            const Instant instant = ClockToInstant(100 * hours + (utMinutes - 60 * hours), date);
            BodyPositions positions = ComputePositions(instant.daysSinceJ2000, instant.utHours,
                                                       settings.observer.longitude, settings.observer.latitude);
            benchmark::DoNotOptimize(positions);
        }
    }
}
BENCHMARK(BM_Positions101Steps)->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------------------------------------
// The whole Run command: start 0, stop 25, step 15 minutes is 101 steps, cells and table included.
void BM_PositionRun101(benchmark::State& state) {
    AppSettings settings = DefaultSettings();
    settings.timeOfDay.startHour = 0;
    settings.timeOfDay.stopHour = 25;
    settings.timeOfDay.incrementMinutes = 15;
    OkPrompt prompt;
    ResultsTable table;
    for (auto _ : state) {
        const bool completed = RunPositionTable(settings, table, prompt);
        benchmark::DoNotOptimize(completed);
    }
    state.counters["lines"] = table.lineCount;
}
BENCHMARK(BM_PositionRun101)->Unit(benchmark::kMicrosecond);

}  // namespace
