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

// With a baseline, the limit is a ratio, and a limit of 0 prints the ratio without judging it.
// Without one, the limit is milliseconds.
struct Goal
{
    const char *name;
    const char *baseline; // nullptr: judged by absolute time
    double limit;         // ratio to the baseline, or milliseconds
    bool cpu = false;     // judged by the CPU time the process spent, not by the real time
};

// The summary prints its rows in this order. A case that did not run, or whose baseline did not
// run, is left out. "startupEmptyPlusReadBinary" is not a run: printSummary derives it.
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
    {"undoSort", nullptr, 30},
    {"redoSort", nullptr, 30},
    {"undoRemoveDuplicates", nullptr, 30},
    {"redoRemoveDuplicates", nullptr, 30},
    {"undoMerge", nullptr, 30},
    {"redoMerge", nullptr, 30},
    {"checkAgainstReference", nullptr, 50},
    {"referenceOnSelect", nullptr, 1},
    {"selectWithOtherLanguages", nullptr, 2},
    {"buildReferenceTextsOfMaxTable", nullptr, 100},
    {"buildSuggestionIndex", nullptr, 100},
    {"suggestSame", nullptr, 5},
    {"suggestNear", nullptr, 5},
    {"suggestNone", nullptr, 5},
    {"suggestLongestCompared", nullptr, 5},
    {"suggestLongestText", nullptr, 5},
    {"buildReferenceTextsOfSentences", nullptr, 100},
    {"suggestAmongSentences", nullptr, 5},
    {"suggestLongAmongSentences", nullptr, 5},
    {"spellMaxTable", nullptr, 2000, true},
    {"spellLongestValueWarm", nullptr, 2},
    {"writeExchangeFile/xliff", "writeJson", 3},
    {"writeExchangeFile/po", "writeJson", 3},
    {"writeExchangeFile/csv", "writeJson", 3},
    {"writeExchangeFile/xlsx", "writeJson", 3},
    {"readExchangeFile/xliff", "readJson", 3},
    {"readExchangeFile/po", "readJson", 3},
    {"readExchangeFile/csv", "readJson", 3},
    {"readExchangeFile/xlsx", "readJson", 3},
    {"exportDocument", "writeJson", 0},
    {"importPlan", "readJson", 0},
};

// Figures a case reports as a counter, each held to a ceiling in the counter's own unit.
struct CounterGoal
{
    const char *name;
    const char *counter;
    const char *unit;
    double limit;
};

const std::vector<CounterGoal> counterGoals = {
    {"historyOfModifySteps", "heldBeyondReplacedMB", "MB", 2},
};

// Keeps the real time per iteration of every run, in milliseconds, while printing as usual.
class RecordingReporter : public benchmark::ConsoleReporter
{
public:
    // Each run's times are converted to milliseconds and keyed by function name, so a later run
    // with the same name replaces an earlier one. For example, a run in microseconds gets the
    // factor 1e3 / 1e6 = 1e-3, so 2500 µs becomes 2.5 ms.
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            const std::string &name = run.run_name.function_name;
            const double toMilliseconds =
                benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond) /
                benchmark::GetTimeUnitMultiplier(run.time_unit);
            milliseconds[name] = run.GetAdjustedRealTime() * toMilliseconds;
            cpuMilliseconds[name] = run.GetAdjustedCPUTime() * toMilliseconds;
            for (const auto &[counter, value] : run.counters)
                counters[name + '/' + counter] = value;
        }
        // The runs are recorded first, then printed by the base console reporter.
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> milliseconds;
    std::map<std::string, double> cpuMilliseconds;
    std::map<std::string, double> counters; // "case/counter"
};

// Prints a row for each counter goal whose counter some case reported. The row reads "yes" when
// the value is at or under the ceiling.
void printCounterSummary(const std::map<std::string, double> &counters)
{
    for (const CounterGoal &goal : counterGoals) {
        const auto found = counters.find(std::string(goal.name) + '/' + goal.counter);
        if (found == counters.end())
            continue;
        std::printf("%-24s %10.2f%-2s %-28s %8s %6.1f%-2s  %s\n", goal.name, found->second,
                    goal.unit, goal.counter, "-", goal.limit, goal.unit,
                    found->second <= goal.limit ? "yes" : "NO");
    }
}

// The times are taken by value so that a derived entry can be added without touching the
// reporter's map.
void printSummary(std::map<std::string, double> times,
                  const std::map<std::string, double> &cpuTimes)
{
    // The baseline of startupWithMaxTable is the sum of two runs, and it is made only when both of
    // them ran.
    if (times.count("startupEmpty") && times.count("readBinary"))
        times["startupEmptyPlusReadBinary"] = times["startupEmpty"] + times["readBinary"];
    std::printf("\n%-24s %10s  %-30s %10s %8s %8s  %s\n", "case", "ms", "baseline", "ms", "ratio",
                "goal", "met");
    for (const Goal &goal : goals) {
        // A CPU goal looks up its own time among the CPU times, but its baseline is always looked
        // up among the real times.
        const std::map<std::string, double> &judged = goal.cpu ? cpuTimes : times;
        const auto found = judged.find(goal.name);
        if (found == judged.end())
            continue;
        const double time = found->second;
        // Absolute goals compare milliseconds directly. For example, spellMaxTable at 1500 ms of
        // CPU against its 2000 ms limit prints "yes".
        if (!goal.baseline) {
            std::printf("%-24s %10.2f  %-30s %10s %8s %6.0fms%s  %s\n", goal.name, time, "-", "-",
                        "-", goal.limit, goal.cpu ? " CPU" : "", time <= goal.limit ? "yes" : "NO");
            continue;
        }
        const auto base = times.find(goal.baseline);
        if (base == times.end())
            continue;
        // For example, importText at 12 ms against a baseline of 4 ms gives a ratio of 3.0, which
        // is within its limit of 4, so the row reads "yes".
        const double ratio = time / base->second;
        if (goal.limit > 0)
            std::printf("%-24s %10.2f  %-30s %10.2f %8.2f %7.1fx  %s\n", goal.name, time,
                        goal.baseline, base->second, ratio, goal.limit,
                        ratio <= goal.limit ? "yes" : "NO");
        else
            std::printf("%-24s %10.2f  %-30s %10.2f %8.2f %8s  %s\n", goal.name, time,
                        goal.baseline, base->second, ratio, "-", "-");
    }
}

} // namespace

int main(int argc, char **argv)
{
    // The window's benchmarks run without a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Initialize takes the benchmark library's own flags out of argc and argv before the later
    // calls see the arguments.
    benchmark::Initialize(&argc, argv);
    reportEditorPeakMemory(argc, argv);
    // The application must exist before any benchmark makes a window. The platform variable above
    // is set first because the platform is chosen when the application is built.
    QApplication app(argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The summaries use only what the reporter recorded, so they print after every run has
    // finished and been reported.
    printSummary(reporter.milliseconds, reporter.cpuMilliseconds);
    printCounterSummary(reporter.counters);
    return 0;
}
