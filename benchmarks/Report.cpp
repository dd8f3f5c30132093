#include "Report.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace Benchmarks {
namespace {

struct Target {
    double most;
    bool isRatio; ///< Of the figure to its baseline.
};

constexpr Target atMost(double figure) {
    return {figure, false};
}

constexpr Target times(double ratio) {
    return {ratio, true};
}

struct Row {
    const char* what;
    const char* figure;
    const char* unit;
    Target target;
    const char* baselineName = "";
    const char* baseline = "";
};

constexpr double frame = 16.7;

constexpr Row rows[]{
    {"Busy round, 99th-percentile frame", "BusyRounds/p99", "ms", atMost(frame), "bare QPainter", "BusyRounds/bareP99"},
    {"Busy round, median frame", "BusyRounds/median", "ms", times(1.5), "bare QPainter", "BusyRounds/bareMedian"},
    {"The same on a 40 x 40 board", "BusyRounds/largeMedian", "ms", times(1.2), "20 x 20", "BusyRounds/median"},
    {"A tap on a cell is drawn after", "TapOnCell/frames", "frame", atMost(1)},
    {"Process start to first frame", "StartUp/game", "ms", times(3), "empty Qt window", "StartUp/empty"},
    {"Peak memory in a round", "RealRound/peak", "MB", atMost(64), "empty Qt window", "StartUp/emptyPeak"},
    {"Still screen (profile), painted", "StillScreen/painted", "pixels", atMost(0)},
    {"Still screen with music, one core", "StillScreen/load", "%", atMost(1)},
    {"Real window, median frame interval", "RealRound/median", "ms", atMost(17)},
    {"Real window, 99th percentile", "RealRound/p99", "ms", atMost(1.5 * frame)},
    {"First opening of a screen, 405x720", "FirstOpening/405/720/worst", "ms", atMost(frame)},
    {"First opening, 1080x1920", "FirstOpening/1080/1920/worst", "ms", atMost(3 * frame)},
    {"Decoding a round's result", "DecodeResult", "ms", times(1.3), "bare reader", "ReadResultWithGeneratedCodeAlone"},
    {"Loading the dictionary", "DictionaryLoad", "ms", times(0.1), "hash set", "DictionaryLoadAsHashSet"},
    {"The dictionary's size", "DictionaryLoad/size", "MB", atMost(8)},
    {"Looking up a word", "DictionaryLookUp", "ns", atMost(1000)},
};

std::string amount(double value, const char* unit) {
    std::ostringstream text;
    text.precision(value < 1000 ? 3 : 9);
    text << value << ' ' << unit;
    return text.str();
}

void printLine(const std::string& what, const std::string& figure, const std::string& baseline,
               const std::string& ratio, const std::string& target, const std::string& verdict) {
    std::printf("%-36s %-10s %-26s %-10s %-10s %s\n", what.c_str(), figure.c_str(), baseline.c_str(), ratio.c_str(),
                target.c_str(), verdict.c_str());
}

} // namespace

void Report::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred)
            continue;
        const auto& [function, arguments] = std::tie(run.run_name.function_name, run.run_name.args);
        const std::string name = arguments.empty() ? function : function + "/" + arguments;
        figures_[name] = run.GetAdjustedCPUTime();
        for (const auto& [counter, value] : run.counters)
            figures_[name + "/" + counter] = value;
    }
}

void Report::Finalize() {
    std::puts("");
    printLine("what", "measured", "baseline", "ratio", "at most", "");
    for (const Row& row : rows) {
        const bool hasBaseline = figures_.contains(row.baseline);
        if (!figures_.contains(row.figure) || (row.target.isRatio && !hasBaseline))
            continue;
        const double figure = figures_.at(row.figure);
        const double baseline = hasBaseline ? figures_.at(row.baseline) : 1;
        const bool isMet = (row.target.isRatio ? figure / baseline : figure) <= row.target.most;
        printLine(row.what, amount(figure, row.unit),
                  hasBaseline ? amount(baseline, row.unit) + ", " + row.baselineName : "",
                  hasBaseline ? amount(figure / baseline, "x") : "",
                  amount(row.target.most, row.target.isRatio ? "x" : row.unit), isMet ? "met" : "FALLS SHORT");
    }
    if (double load = 0; getloadavg(&load, 1) == 1)
        std::printf("\nLoad average: %.1f\n", load);
}

} // namespace Benchmarks
