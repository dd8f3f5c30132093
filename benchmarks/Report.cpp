/*
 * Collects what the benchmarks measure and ends the run with a table that judges it. ReportRuns
 * stores times and counters in figures_ under string keys; Finalize then walks the fixed table of
 * rows, looks up each row's figure and baseline by those keys, and has printRow work out the ratio
 * and the verdict. The keys are the only link between a benchmark and its row, so renaming a
 * benchmark, its arguments or a counter means changing the table too, or the row silently
 * disappears.
 */
#include "Report.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>

namespace Benchmarks {
namespace {

// An upper limit, either in the figure's own unit or as a multiple of the row's baseline. Use
// atMost or times to make one, so that the flag matches the number.
struct Target {
    // Inclusive: a figure equal to it still meets the target.
    double most;
    bool isRatio; ///< Of the figure to its baseline.
};

constexpr Target atMost(double figure) {
    return {figure, false};
}

constexpr Target times(double ratio) {
    return {ratio, true};
}

// One line of the closing table, written before anything is measured: it holds the keys to look
// up, not the values.
struct Row {
    const char* what;
    // Key into figures_, made of the benchmark's function name, its arguments if it has any, and
    // then the counter. Without a counter the key stands for the processor time.
    const char* figure;
    // Only a label. Nothing is converted, so the benchmark has to deliver figure and baseline in
    // this unit already.
    const char* unit;
    // Without one the row is shown for information and gets no verdict.
    std::optional<Target> target;
    const char* baselineName = "";
    const char* baseline = "";
};

// Printed in this order. Labels that begin with "The same" lean on the rows above them, so moving
// or inserting a row can change what they refer to. One key may serve several rows, and the figure
// of one row may be the baseline of another, as BusyRounds/median is.
constexpr auto rows = std::to_array<Row>({
    {"Busy round, 99th-percentile frame", "BusyRounds/p99", "ms", atMost(16.7), "bare QPainter", "BusyRounds/bareP99"},
    {"Busy round, median frame", "BusyRounds/median", "ms", times(1.5), "bare QPainter", "BusyRounds/bareMedian"},
    {"The same on a 40 x 40 board", "BusyRounds/largeMedian", "ms", times(1.2), "20 x 20", "BusyRounds/median"},
    {"A tap on a cell is drawn after", "TapOnCell/frames", "frame", atMost(1)},
    {"Dragging the board, 1080x1920 window", "RealDrag/1080/1920/game", "ms", times(1.5), "bare Qt widget",
     "RealDrag/1080/1920/bare"},
    {"The same, without a window", "DragRound/1080/1920/median", "ms", {}, "bare Qt widget", "RealDrag/1080/1920/bare"},
    {"Dragging the board, 405x720 window", "RealDrag/405/720/game", "ms", times(1.5), "bare Qt widget",
     "RealDrag/405/720/bare"},
    {"The same, without a window", "DragRound/405/720/median", "ms", {}, "bare Qt widget", "RealDrag/405/720/bare"},
    {"The same, thread-pool starts a frame", "RealDrag/405/720/poolStarts", "", atMost(0)},
    {"Process start to first frame", "StartUp/game", "ms", times(3), "empty Qt window", "StartUp/empty"},
    {"Start to first frame, instructions", "StartUpInstructions/game", "M", times(0.5), "Tanglet",
     "StartUpInstructions/tanglet"},
    {"The same, beside an empty Qt window", "StartUpInstructions/game", "M", std::nullopt, "empty Qt window",
     "StartUpInstructions/empty"},
    {"Peak memory in a round, 14 x 10", "RealRound/10/14/peak", "MB", atMost(60), "empty Qt window",
     "StartUp/emptyPeak"},
    {"The same, 40 x 40 board", "RealRound/40/40/peak", "MB", atMost(60), "14 x 10", "RealRound/10/14/peak"},
    {"The same, 80 x 80 board", "RealRound/80/80/peak", "MB", atMost(60), "14 x 10", "RealRound/10/14/peak"},
    {"The same, 100 x 100 board", "RealRound/100/100/peak", "MB", atMost(60), "14 x 10", "RealRound/10/14/peak"},
    {"The same, beside the 14 x 10 board", "RealRound/100/100/peak", "MB", times(1.1), "14 x 10",
     "RealRound/10/14/peak"},
    {"Friends list of 10,000, opening", "FriendsList/10000/open", "ms", times(1.5), "10 rows", "FriendsList/10/open"},
    {"The same, reading its message", "FriendsList/10000/reading", "ms", std::nullopt, "the opening",
     "FriendsList/10000/open"},
    {"The same, a frame while scrolling", "FriendsList/10000/scroll", "ms", times(1.5), "10 rows",
     "FriendsList/10/scroll"},
    {"The same, display objects alive", "FriendsList/10000/objects", "objects", times(1.5), "10 rows",
     "FriendsList/10/objects"},
    {"Suggestions list of 10,000, opening", "SuggestionsList/10000/open", "ms", times(1.5), "10 rows",
     "SuggestionsList/10/open"},
    {"The same, reading its message", "SuggestionsList/10000/reading", "ms", std::nullopt, "the opening",
     "SuggestionsList/10000/open"},
    {"The same, a frame while scrolling", "SuggestionsList/10000/scroll", "ms", times(1.5), "10 rows",
     "SuggestionsList/10/scroll"},
    {"The same, display objects alive", "SuggestionsList/10000/objects", "objects", times(1.5), "10 rows",
     "SuggestionsList/10/objects"},
    {"Rankings of 10,000, opening", "RankingList/10000/open", "ms", times(1.5), "10 rows", "RankingList/10/open"},
    {"The same, reading its message", "RankingList/10000/reading", "ms", std::nullopt, "the opening",
     "RankingList/10000/open"},
    {"The same, a frame while scrolling", "RankingList/10000/scroll", "ms", times(1.5), "10 rows",
     "RankingList/10/scroll"},
    {"The same, display objects alive", "RankingList/10000/objects", "objects", times(1.5), "10 rows",
     "RankingList/10/objects"},
    {"Result's words, 10,000, opening", "ResultWordsList/10000/open", "ms", times(1.5), "10 rows",
     "ResultWordsList/10/open"},
    {"The same, reading its message", "ResultWordsList/10000/reading", "ms", std::nullopt, "the opening",
     "ResultWordsList/10000/open"},
    {"The same, a frame while scrolling", "ResultWordsList/10000/scroll", "ms", times(1.5), "10 rows",
     "ResultWordsList/10/scroll"},
    {"The same, display objects alive", "ResultWordsList/10000/objects", "objects", times(1.5), "10 rows",
     "ResultWordsList/10/objects"},
    {"Still screen (profile), painted", "StillScreen/painted", "pixels", atMost(0)},
    {"Still screen with music, one core", "StillScreen/load", "%", atMost(1)},
    {"Untouched round, opponents playing", "UntouchedRound/gold:500/game", "%", atMost(2), "Tanglet, timed",
     "UntouchedRound/gold:500/tanglet"},
    {"The same, thread-pool starts a frame", "UntouchedRound/gold:500/poolStarts", "", atMost(0)},
    {"The same, no gold: hint button still", "UntouchedRound/gold:0/game", "%", std::nullopt, "Tanglet, timed",
     "UntouchedRound/gold:0/tanglet"},
    {"Scrolling window, frames a second", "RealRound/10/14/rate", ""},
    {"The same, 99th-percentile interval", "RealRound/10/14/p99", "ms"},
    {"Opening a screen, 405x720", "FirstOpening/405/720/worst", "ms"},
    {"Loading scene to main menu, 405x720", "LoadingToMenu/longest", "ms", atMost(33), "loading scene",
     "LoadingToMenu/waves"},
    {"The same, the menu's first frame", "LoadingToMenu/arrival", "ms", atMost(33), "loading scene",
     "LoadingToMenu/waves"},
    {"Opening a screen, 1080x1920", "FirstOpening/1080/1920/worst", "ms", atMost(33)},
    {"Decoding a round's result", "DecodeResult", "ms", times(1.3), "bare reader", "ReadResultWithGeneratedCodeAlone"},
    {"Loading the dictionary", "DictionaryLoad", "ms", times(0.1), "hash set", "DictionaryLoadAsHashSet"},
    {"The same, beside a succinct trie", "DictionaryLoad", "ms", times(1), "succinct trie",
     "DictionaryLoadAsSuccinctTrie"},
    {"The dictionary's size", "DictionaryLoad/size", "MB", atMost(8)},
    {"The same, beside a succinct trie", "DictionaryLoad/size", "MB", std::nullopt, "succinct trie",
     "DictionaryLoadAsSuccinctTrie/size"},
    {"Looking up a word", "DictionaryLookUp", "ns", times(1), "succinct trie", "DictionaryLookUpInSuccinctTrie"},
    {"The same, beside a hash set", "DictionaryLookUp", "ns", std::nullopt, "hash set", "DictionaryLookUpInHashSet"},
    {"Stand-in logins with 2,000 accounts", "StandInLogins/rate", "a second"},
});

std::string amount(double value, const char* unit) {
    std::ostringstream text;
    // These are significant digits, not decimals: 16.72 becomes 16.7. From 1000 on, three digits
    // would switch the stream to exponents, 1234 coming out as 1.23e+03, hence the nine.
    text.precision(value < 1000 ? 3 : 9);
    text << value << ' ' << unit;
    return text.str();
}

// The finished text of one table row. Columns left unset stay empty and are printed as blanks,
// which keeps the later ones in place.
struct Line {
    std::string what, figure, baseline, ratio, target, verdict;

    void print() const {
        // The widths are minimums: a label longer than 36 characters is not cut but pushes the
        // rest of its row to the right.
        std::printf("%-36s %-10s %-26s %-10s %-10s %s\n", what.c_str(), figure.c_str(), baseline.c_str(), ratio.c_str(),
                    target.c_str(), verdict.c_str());
    }
};

/// A baseline of 0 is none.
void printRow(const Row& row, double figure, double baseline) {
    Line line{.what = row.what, .figure = amount(figure, row.unit)};
    if (baseline > 0) {
        line.baseline = amount(baseline, row.unit) + ", " + row.baselineName;
        line.ratio = amount(figure / baseline, "x");
    }
    // A plain limit can be judged without a baseline, a ratio cannot. With no baseline measured, a
    // ratio row shows just its figure, with neither target nor verdict.
    if (row.target && (baseline > 0 || !row.target->isRatio)) {
        const auto [most, isRatio] = *row.target;
        line.target = amount(most, isRatio ? "x" : row.unit);
        // Compares the unrounded values: 16.74 ms is printed as 16.7 yet falls short of a limit of
        // 16.7. For a ratio the limit is scaled first: with 1.5 and a baseline of 10, a figure of
        // 15 is met and 15.1 is not.
        line.verdict = figure <= (isRatio ? most * baseline : most) ? "met" : "FALLS SHORT";
    }
    line.print();
}

} // namespace

void Report::ReportRuns(const std::vector<Run>& runs) {
    // Keeps the usual console listing, which this override would otherwise replace.
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // With repetitions, the median stands for them all.
        const bool isAggregate = run.run_type == Run::RT_Aggregate;
        // A failed run stores nothing. Single repetitions are stored too, each overwriting the
        // last, until the median takes their place.
        if (run.error_occurred || (isAggregate && run.aggregate_name != "median"))
            continue;
        // Built from the parts, because the full run name also carries settings such as the
        // iteration count, which the table's keys leave out.
        const auto& [function, arguments] = std::tie(run.run_name.function_name, run.run_name.args);
        std::string name = function;
        if (!arguments.empty())
            name += "/" + arguments;
        figures_[name] = run.GetAdjustedCPUTime();
        name += '/';
        // DragRound with arguments 405/720 and counter median gives DragRound/405/720/median.
        for (const auto& [counter, value] : run.counters)
            figures_[name + counter] = value;
    }
}

void Report::Finalize() {
    std::puts("");
    // The headings go through the same format as the rows, so the columns line up.
    Line{"what", "measured", "baseline", "ratio", "at most"}.print();
    for (const Row& row : rows) {
        if (figures_.contains(row.figure))
            printRow(row, figures_.at(row.figure), figures_.contains(row.baseline) ? figures_.at(row.baseline) : 0);
    }
    // Left out where the system cannot supply the one-minute average.
    if (double load = 0; getloadavg(&load, 1) == 1)
        std::printf("\nLoad average: %.1f\n", load);
}

} // namespace Benchmarks
