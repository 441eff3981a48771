// Per-frame cost of the engine core: 300 behaviours with a trivial update, 70 timed sequences waiting,
// 20 repeated invocations; beside the floor of the same 300 updates called through a plain array.
// Budget: the engine's frame costs at most 3 x the floor. Run: ./build/bench/core_frame
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/core/SceneManager.h"

using namespace hex;

namespace {

class BenchTicker : public Behaviour {
public:
    int ticks = 0;
    int pings = 0;
    void update() override { benchmark::DoNotOptimize(++ticks); }
    void ping() { ++pings; }
    Routine sleepLong() { co_await wait(1e6f); }
    static void reflect(TypeBuilder<BenchTicker>& t) { t.op("ping", &BenchTicker::ping); }
};
HEX_REGISTER(BenchTicker, Behaviour)

constexpr int kBehaviours = 300;
constexpr int kRoutines = 70;
constexpr int kInvokes = 20;

struct World {
    Engine engine;
    std::vector<BenchTicker*> tickers;
    explicit World(bool schedules = true) {
        engine.log().setEcho(false);
        engine.scenes().setLoader([](Scene&) { return true; });
        engine.scenes().loadNow("Bench");
        Scene& s = engine.scenes().current();
        for (int i = 0; i < kBehaviours; ++i)
            tickers.push_back(s.createObject("T" + std::to_string(i)).addComponent<BenchTicker>());
        engine.frame(1.0f / 60);  // starts run
        if (!schedules) return;
        for (int i = 0; i < kRoutines; ++i) tickers[static_cast<size_t>(i)]->startRoutine(tickers[static_cast<size_t>(i)]->sleepLong());
        // Periods that fire now and then, as the stalkers' teleports do.
        for (int i = 0; i < kInvokes; ++i)
            tickers[static_cast<size_t>(100 + i)]->invokeRepeating("ping", 0.5f + 0.05f * i, 1.0f + 0.1f * i);
    }
};

void BM_EngineFrame(benchmark::State& state) {
    World w;
    for (auto _ : state) w.engine.frame(1.0f / 60);
    state.counters["routines"] = static_cast<double>(w.engine.routines().pending());
    state.counters["invokes"] = static_cast<double>(w.engine.invokes().pending());
}
BENCHMARK(BM_EngineFrame);

// The same frame without routines and invokes: how much of the cost is the frame loop itself.
void BM_EngineFrameUpdatesOnly(benchmark::State& state) {
    World w(false);
    for (auto _ : state) w.engine.frame(1.0f / 60);
}
BENCHMARK(BM_EngineFrameUpdatesOnly);

void BM_PlainUpdateFloor(benchmark::State& state) {
    World w;
    std::vector<Behaviour*> list(w.tickers.begin(), w.tickers.end());
    for (auto _ : state) {
        for (Behaviour* b : list) b->update();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainUpdateFloor);

/// Prints as usual and keeps the time per iteration of each benchmark for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> ns;
    std::set<std::string> medians_;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions the median stands for the benchmark; otherwise its single run.
        for (const Run& r : runs) {
            const std::string name = r.run_name.function_name;
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") medians_.insert(name);
            else if (r.run_type != Run::RT_Iteration || medians_.count(name)) continue;
            ns[name] = r.GetAdjustedRealTime();  // in the run's time unit (ns)
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    auto e = reporter.ns.find("BM_EngineFrame");
    auto f = reporter.ns.find("BM_PlainUpdateFloor");
    if (e == reporter.ns.end() || f == reporter.ns.end() || f->second <= 0) return 0;
    const double ratio = e->second / f->second;
    std::printf("engine frame / plain floor = %.2f (budget 3.00): %s\n", ratio, ratio <= 3.0 ? "within" : "OVER");
    return 0;
}
