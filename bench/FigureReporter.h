#pragma once
// A console reporter that also keeps each benchmark's CPU time per iteration and its counters by run
// name ("AStarCorner/1"): the median of its repetitions when they come as aggregates (a loaded
// machine's slow runs aside), else the average of the runs it saw. The benches print their figures beside
// their goals from it after the run, whatever the output options.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench_figures {

class FigureReporter : public benchmark::ConsoleReporter {
public:
    struct Times {
        double mean = -1, sum = 0;          // seconds
        double wallMean = -1, wallSum = 0;  // seconds of real time, the same way
        bool median = false;                // mean and wallMean hold the median
        int count = 0;
        std::map<std::string, double> counters;  // of the last run or the median
        // Seconds of CPU time per iteration, -1 when the benchmark did not run.
        double Value() const { return mean >= 0 ? mean : count ? sum / count : -1; }
        // Seconds of real time per iteration, -1 when the benchmark did not run.
        double Wall() const { return wallMean >= 0 ? wallMean : count ? wallSum / count : -1; }
    };

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs) {
            Times& t = times[r.run_name.function_name + (r.run_name.args.empty() ? "" : "/" + r.run_name.args)];
            const double seconds = r.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
            const double wall = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
            if (r.run_type == Run::RT_Aggregate) {
                if (r.aggregate_name == "median" || (r.aggregate_name == "mean" && !t.median)) {
                    t.median = r.aggregate_name == "median";
                    t.mean = seconds;
                    t.wallMean = wall;
                    for (const auto& [name, c] : r.counters) t.counters[name] = c.value;
                }
            } else if (!r.error_occurred) {
                t.sum += seconds;
                t.wallSum += wall;
                ++t.count;
                if (t.mean < 0)
                    for (const auto& [name, c] : r.counters) t.counters[name] = c.value;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Seconds per iteration of the named benchmark, -1 when it did not run.
    double Seconds(const std::string& name) const {
        auto it = times.find(name);
        return it == times.end() ? -1 : it->second.Value();
    }
    // Seconds of real time per iteration of the named benchmark, -1 when it did not run.
    double WallSeconds(const std::string& name) const {
        auto it = times.find(name);
        return it == times.end() ? -1 : it->second.Wall();
    }
    // A counter of the named benchmark, -1 when it did not run.
    double Counter(const std::string& name, const std::string& counter) const {
        auto it = times.find(name);
        if (it == times.end()) return -1;
        auto c = it->second.counters.find(counter);
        return c == it->second.counters.end() ? -1 : c->second;
    }

    std::map<std::string, Times> times;
};

// "figure: 3.20 µs (goal ≤ 5 µs) ok": value and goal in the same unit; nothing for a figure not measured.
inline void PrintFigure(const char* figure, double value, double goal, const char* unit) {
    if (value < 0) return;
    std::printf("%s: %.2f %s (goal <= %g %s) %s\n", figure, value, unit, goal, unit,
                value <= goal ? "ok" : "OVER");
}

}  // namespace bench_figures
