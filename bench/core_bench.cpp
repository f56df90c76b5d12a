// One whole tick (reseed from the clock, catalogue, four draws, decision) and one details
// report, on the real clock-seeded stream.
#include <benchmark/benchmark.h>

#include <cstring>

#include "core/details_report.h"
#include "core/error_tick.h"
#include "host/common/clock_random.h"

namespace {

unsigned FakeWindowsDir(char* buffer, unsigned size) {
    std::strncpy(buffer, "C:\\WINDOWS", size);
    return 10;
}

void BM_Tick(benchmark::State& state) {
    host::ClockRandom random;
    core::Module1 module;
    module.intRANGE = static_cast<std::int16_t>(state.range(0));
    const core::WindowsDirQuery query = FakeWindowsDir;
    for (auto _ : state) {
        core::TickDecision d = core::RunTick(module, random, query);
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_Tick)->Arg(10)->Arg(1000);

void BM_DetailsReport(benchmark::State& state) {
    host::ClockRandom random;
    random.reseed();
    for (auto _ : state) {
        std::string report = core::BuildDetailsReport("MSPUB", random);
        benchmark::DoNotOptimize(report);
    }
}
BENCHMARK(BM_DetailsReport);

}  // namespace

BENCHMARK_MAIN();
