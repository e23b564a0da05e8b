/*
 * Collects benchmark figures as they are reported and, at the end of the run, checks them against
 * a table of goals. ReportRuns keeps one set of figures per run name in FMedians and leaves the
 * usual console output to the base class. Finalize builds the goal list, looks up the names each
 * goal mentions and prints a line per goal. It relies on the reports having come first: a goal
 * whose figures were not stored is printed as "not run".
 */
#include "bench/GoalReporter.h"

#include <cstdio>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace bench {

namespace {

// Which side of Limit meets the goal. A value equal to the limit meets it on either side.
enum class TBound { AtMost, AtLeast };

// A goal on the ratio Numerator / Denominator of two medians, the median of Baseline (work that
// is not the bar's) taken from the numerator first. Without a denominator the goal is on a
// counter of the numerator, or on its time in nanoseconds divided by Divisor.
struct TGoal {
  std::string What;
  // Must equal the reported run name exactly, arguments and suffixes such as "/200" or
  // "/manual_time" included, or the goal shows as "not run". The same holds for Denominator and
  // Baseline.
  std::string Numerator;
  std::string Denominator;
  std::string Counter;
  // Has an effect only when the goal has neither a denominator nor a counter: 1e6 turns
  // nanoseconds into milliseconds.
  double Divisor;
  TBound Bound;
  double Limit;
  // Comes last with a default so that goals without a baseline can leave it out.
  std::string Baseline = "";
};

// The panels of the demo's bar that its timer refreshes: Insert, Caps Lock and the time.
constexpr double LivePanels = 3;

// The limits on growth differ by intent: twice the panels may cost up to 2.2 times as much, which
// allows linear growth with a tenth to spare, while a million rows may cost only twice what 18 do,
// which rules out a cost proportional to the rows.
const TGoal FixedGoals[] = {
    {"Full repaint: QStatusBar / bar", "BM_Qt_FullRepaint", "BM_Zorv_FullRepaint", "", 1,
     TBound::AtLeast, 4.0},
    {"Full repaint: bar / QPainter floor with QStaticText", "BM_Zorv_FullRepaint",
     "BM_Floor_StaticText", "", 1, TBound::AtMost, 1.5},
    {"Full repaint: bar / complete QPainter floor", "BM_Zorv_FullRepaint", "BM_Floor_Complete", "",
     1, TBound::AtMost, 1.0},
    {"Time tick with repaint: QStatusBar / bar", "BM_Qt_TimeTick", "BM_Zorv_TimeTick", "", 1,
     TBound::AtLeast, 25.0},
    {"Time tick with repaint / full repaint", "BM_Zorv_TimeTick", "BM_Zorv_FullRepaint", "", 1,
     TBound::AtMost, 0.15},
    {"Expose, nothing changed / copying the pixels", "BM_Zorv_Expose", "BM_Floor_CopyPixels", "", 1,
     TBound::AtMost, 3.0},
    {"One-panel data change with repaint, the bar's part / full repaint", "BM_Zorv_DataChange",
     "BM_Zorv_FullRepaint", "", 1, TBound::AtMost, 0.2, "BM_Table_EditOrCancel"},
    {"Idle tick: QStatusBar / bar", "BM_Qt_IdleTick", "BM_Zorv_IdleTick", "", 1, TBound::AtLeast,
     3.0},
    {"Idle tick: ns per live panel", "BM_Zorv_IdleTick_Bar", "", "", LivePanels, TBound::AtMost,
     1000.0},
    {"Idle tick: heap allocations per tick", "BM_Zorv_IdleTick_Bar", "", "allocs_per_tick", 1,
     TBound::AtMost, 0.0},
    {"Paint: 200 panels / 100 panels", "BM_Zorv_PaintPanels/200", "BM_Zorv_PaintPanels/100", "", 1,
     TBound::AtMost, 2.2},
    {"PanelAtPos: 200 panels / 100 panels", "BM_Zorv_PanelAtPos/200", "BM_Zorv_PanelAtPos/100", "",
     1, TBound::AtMost, 2.2},
    {"Record count, scrolling: 1,000,000 rows / 18 rows", "BM_RecCount_Scroll/1000000",
     "BM_RecCount_Scroll/18", "", 1, TBound::AtMost, 2.0},
    {"Record count, activation: 1,000,000 rows / 18 rows", "BM_RecCount_Activate/1000000",
     "BM_RecCount_Activate/18", "", 1, TBound::AtMost, 2.0},
    {"Item model, scrolling: 1,000,000 rows / 18 rows", "BM_ItemModel_Scroll/1000000",
     "BM_ItemModel_Scroll/18", "", 1, TBound::AtMost, 2.0},
    {"Live follow, another process's commit to panel, SQLite: ms",
     "BM_LiveFollow_CommitToPanel/engine:0/manual_time", "", "", 1e6, TBound::AtMost, 1000.0},
    {"Live follow, another process's commit to panel, PostgreSQL: ms",
     "BM_LiveFollow_CommitToPanel/engine:1/manual_time", "", "", 1e6, TBound::AtMost, 100.0},
};

// Each move and the position of a table, on either engine: a million rows against 18.
std::vector<TGoal> Goals() {
  std::vector<TGoal> All(std::begin(FixedGoals), std::end(FixedGoals));
  const std::pair<const char*, const char*> Engines[] = {{"SQLite", "Sqlite"},
                                                         {"PostgreSQL", "Pg"}};
  const std::pair<const char*, const char*> Operations[] = {
      {"First and Last", "FirstLast"},
      {"Next and Prior", "NextPrior"},
      {"MoveBy(+-1000)", "MoveBy1000"},
      {"RecNo and RecordCount", "RecNoCount"}};
  for (const auto& [Engine, Prefix] : Engines)
    for (const auto& [Operation, Name] : Operations) {
      // Gives names such as "BM_SqliteTable_FirstLast"; two engines and four operations add eight
      // goals after the fixed ones.
      const std::string Benchmark = std::string("BM_") + Prefix + "Table_" + Name;
      All.push_back({std::string(Engine) + " table, " + Operation + ": 1,000,000 rows / 18 rows",
                     Benchmark + "/1000000", Benchmark + "/18", "", 1, TBound::AtMost, 2.0});
    }
  return All;
}

}  // namespace

void TGoalReporter::ReportRuns(const std::vector<Run>& Reports) {
  ConsoleReporter::ReportRuns(Reports);
  for (const Run& Report : Reports) {
    // A repeated benchmark reports its repetitions and several aggregates under one run name. Only
    // the median is taken, or the iteration run itself when there was no repetition, so the others
    // cannot overwrite it.
    const bool Median = Report.run_type == Run::RT_Aggregate && Report.aggregate_name == "median";
    const bool Single = Report.run_type == Run::RT_Iteration && Report.repetitions <= 1;
    if (Report.error_occurred || !(Median || Single))
      continue;
    TFigures& Figures = FMedians[Report.run_name.str()];
    // The adjusted time is per iteration in the benchmark's own unit, and the multiplier is that
    // unit's count per second. 2.5 ms becomes 2.5 / 1e3 * 1e9 = 2,500,000 ns, so benchmarks with
    // different units can be compared.
    Figures.Nanoseconds =
        Report.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(Report.time_unit) * 1e9;
    for (const auto& [Name, Counter] : Report.counters)
      Figures.Counters[Name] = Counter.value;
  }
}

void TGoalReporter::Finalize() {
  ConsoleReporter::Finalize();
  std::printf("\n%-55s %12s %10s  %s\n", "Goal (medians of this run)", "measured", "goal", "");
  for (const TGoal& Goal : Goals()) {
    const auto Numerator = FMedians.find(Goal.Numerator);
    const auto Denominator = FMedians.find(Goal.Denominator);
    const auto Baseline = FMedians.find(Goal.Baseline);
    // A failed lookup alone cannot tell a benchmark that did not run from one the goal does not
    // use; these flags separate the two.
    const bool IsRatio = !Goal.Denominator.empty();
    const bool HasBaseline = !Goal.Baseline.empty();
    if (Numerator == FMedians.end() || (IsRatio && Denominator == FMedians.end()) ||
        (HasBaseline && Baseline == FMedians.end())) {
      std::printf("%-55s %12s\n", Goal.What.c_str(), "not run");
      continue;
    }
    // The baseline comes off the numerator only. With medians of 12 us, a baseline of 4 us and a
    // denominator of 50 us, the ratio is (12 - 4) / 50 = 0.16.
    const double Own =
        Numerator->second.Nanoseconds - (HasBaseline ? Baseline->second.Nanoseconds : 0.0);
    double Value = Own / Goal.Divisor;
    // A denominator takes precedence over a counter, and both replace the divided time.
    if (IsRatio)
      Value = Own / Denominator->second.Nanoseconds;
    else if (!Goal.Counter.empty())
      Value = Numerator->second.Counters[Goal.Counter];
    // Compares the unrounded value, so 1.004 against a limit of 1.0 prints as 1.00 and is still
    // missed.
    const bool Met = Goal.Bound == TBound::AtMost ? Value <= Goal.Limit : Value >= Goal.Limit;
    std::printf("%-55s %12.2f %s%8.2f  %s\n", Goal.What.c_str(), Value,
                Goal.Bound == TBound::AtMost ? "<=" : ">=", Goal.Limit, Met ? "met" : "MISSED");
  }
  std::fflush(stdout);
}

}  // namespace bench
