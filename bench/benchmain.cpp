// Runs the benchmarks, then prints each case's time beside its baseline's, so the ratios hold on
// a noisy machine: a case and its baseline run in the same process, one after the other.

#include "peakmemory.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace Quillet;

namespace {

struct Goal
{
    const char *name;
    const char *baseline; // nullptr: judged by absolute time
    double limit;         // ratio to the baseline, or milliseconds
};

const std::vector<Goal> goals = {
    {"readBinary", "baselineReadBytes", 2},
    {"writeBinary", "baselineWriteBytesAtomic", 2},
    {"importText", "baselineReadTextBytes", 4},
    {"exportText", "baselineWriteTextBytesAtomic", 4},
    {"searchAbsent", "baselineReadEveryUnit", 1.5},
    {"searchOnePercent", "baselineReadEveryUnit", 0},
    {"baselineIndexOfWalk", "baselineReadEveryUnit", 0},
    {"sortAscending", "baselineStableSortPairs", 1},
    {"sortDescending", "baselineStableSortPairs", 1},
    {"dedupeDistinct", nullptr, 10},
    {"dedupeHalfRepeated", nullptr, 10},
    {"listAllIntoView", nullptr, 20},
    {"startupWithMaxTable", "startupEmptyPlusReadBinary", 2},
};

// Keeps the real time per iteration of every run, in milliseconds, while printing as usual.
class RecordingReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            milliseconds[run.run_name.function_name] =
                run.GetAdjustedRealTime() *
                benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond) /
                benchmark::GetTimeUnitMultiplier(run.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> milliseconds;
};

void printSummary(std::map<std::string, double> times)
{
    if (times.count("startupEmpty") && times.count("readBinary"))
        times["startupEmptyPlusReadBinary"] = times["startupEmpty"] + times["readBinary"];
    std::printf("\n%-22s %10s  %-30s %10s %8s %8s  %s\n", "case", "ms", "baseline", "ms", "ratio",
                "goal", "met");
    for (const Goal &goal : goals) {
        const auto found = times.find(goal.name);
        if (found == times.end())
            continue;
        const double time = found->second;
        if (!goal.baseline) {
            std::printf("%-22s %10.2f  %-30s %10s %8s %6.0fms  %s\n", goal.name, time, "-", "-",
                        "-", goal.limit, time <= goal.limit ? "yes" : "NO");
            continue;
        }
        const auto base = times.find(goal.baseline);
        if (base == times.end())
            continue;
        const double ratio = time / base->second;
        if (goal.limit > 0)
            std::printf("%-22s %10.2f  %-30s %10.2f %8.2f %7.1fx  %s\n", goal.name, time,
                        goal.baseline, base->second, ratio, goal.limit,
                        ratio <= goal.limit ? "yes" : "NO");
        else
            std::printf("%-22s %10.2f  %-30s %10.2f %8.2f %8s  %s\n", goal.name, time,
                        goal.baseline, base->second, ratio, "-", "-");
    }
}

} // namespace

int main(int argc, char **argv)
{
    // The window's benchmarks run without a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    reportEditorPeakMemory(argc, argv);
    QApplication app(argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    printSummary(reporter.milliseconds);
    return 0;
}
