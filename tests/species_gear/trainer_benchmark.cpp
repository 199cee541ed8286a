// What one candidate action costs on the species quiz, the gear display and
// the gear self-test, against a page turn of the species gallery. Each case
// opens its real screen once per run, as the program does, and drives it
// through the wait hook: every benchmark iteration is one action, from one
// wait of the screen to the next (the event taken, the screen's own work, the
// drawing made anew and painted). Opening and closing the window lie outside
// the timed iterations.
//
// Only ratios mean anything; the cases are measured interleaved, so that a
// busy machine weighs on all of them alike:
//   build/trainer_benchmark --benchmark_enable_random_interleaving=true
//       --benchmark_repetitions=5 --benchmark_display_aggregates_only=true
// (one command line).
// After the runs a table gives each case's median time per action and its
// ratio to the gallery page turn. The counters late/early and kB/1k (see
// DriveScreen) say whether a screen slows down or grows while it stays open;
// they need long runs (--benchmark_min_time=10) to mean anything.
//
// The program runs offscreen unless QT_QPA_PLATFORM says otherwise;
// tools/benchmark_on_x.sh runs it on an X display with a window manager and
// the pointer over the screen window. That is no detail: on X, every gadget
// shown while the pointer is inside the window costs Qt a query of the
// pointer's position at the X server, so the figures there follow the number
// of gadgets a screen makes anew per action.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QComboBox>
#include <QString>
#include <QtGlobal>

#include "platform/platform.h"
#include "platform/testing.h"
#include "shell/catalogue.h"
#include "shell/interface_media.h"
#include "shell/screens.h"
#include "shell/shop.h"
#include "shell/state.h"

namespace {

// The quiz's name list; the self-test's fifteen lists follow from the same id.
constexpr int kFirstList = 42;
constexpr int kGearLists = kGearItemCount;
// Backward and forward on the quiz and both gear screens, forward on the
// gallery.
constexpr int kPrevious = 30;
constexpr int kNext = 31;
constexpr int kGalleryNext = 16;

// The resident memory of this process in kB.
double ResidentKilobytes() {
  long pages = 0, resident = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return resident * (sysconf(_SC_PAGESIZE) / 1024.0);
}

// Runs `screen` and plays one action per benchmark iteration: each time the
// screen waits with nothing pending, the next iteration begins and `act`
// queues its action. When the iterations are done, the window is asked to
// close, which is not timed.
//
// Two counters tell whether a screen gets slower or bigger the longer a
// candidate stays on it: late/early, the mean time of the last tenth of the
// actions over that of the first tenth (1 when nothing builds up), and
// kB/1k, how much the resident memory grew per 1000 actions.
void DriveScreen(benchmark::State& state, void (*screen)(), const std::function<void()>& act) {
  using Clock = std::chrono::steady_clock;
  const std::int64_t tenth = state.max_iterations / 10;
  std::int64_t played = 0;
  Clock::time_point last;
  double early = 0, late = 0, firstKilobytes = 0;
  bool done = false;
  SetWaitHook([&] {
    const Clock::time_point now = Clock::now();
    if (played > 0) {
      const double seconds = std::chrono::duration<double>(now - last).count();
      if (played <= tenth) early += seconds;
      if (played > state.max_iterations - tenth) late += seconds;
    }
    last = now;
    if (!done && state.KeepRunning()) {
      if (played++ == 0) firstKilobytes = ResidentKilobytes();
      act();
      return;
    }
    if (!done && played > 0) {
      state.counters["kB/1k"] = (ResidentKilobytes() - firstKilobytes) * 1000.0 / played;
      if (tenth >= 10 && early > 0) state.counters["late/early"] = late / early;
    }
    done = true;
    RequestWindowClose(ScreenWindow);
  });
  screen();
  SetWaitHook(nullptr);
  if (!done) {
    state.SkipWithError("the screen left before its actions were played");
    while (state.KeepRunning()) {
    }
  }
  state.SetItemsProcessed(state.iterations());
}

int EntryCount(int list) {
  auto* box = dynamic_cast<QComboBox*>(FindGadget(ScreenWindow, list));
  return box ? box->count() : 0;
}

// ---- Baseline ---------------------------------------------------------------

// The gallery paged forward: a picture decoded, the gadgets made anew.
void BM_GalleryPageTurn(benchmark::State& state) {
  DriveScreen(state, SpeciesGallery, [] { PostGadgetEvent(ScreenWindow, kGalleryNext); });
}
BENCHMARK(BM_GalleryPageTurn)->UseRealTime()->Unit(benchmark::kMicrosecond);

// ---- Species quiz -----------------------------------------------------------

void BM_QuizPageTurn(benchmark::State& state) {
  DriveScreen(state, SpeciesQuiz, [] { PostGadgetEvent(ScreenWindow, kNext); });
}
BENCHMARK(BM_QuizPageTurn)->UseRealTime()->Unit(benchmark::kMicrosecond);

// A name picked from the list, as its pick reports: the species stays, the
// verdict line changes. The picks walk through all names, so that about one
// in 44 is right.
void BM_QuizPick(benchmark::State& state) {
  int pick = 0;
  DriveScreen(state, SpeciesQuiz, [&] {
    const int names = EntryCount(kFirstList) - 1;
    SetGadgetValue(kFirstList, names > 0 ? 1 + pick++ % names : 0);
    PostGadgetEvent(ScreenWindow, kFirstList);
  });
}
BENCHMARK(BM_QuizPick)->UseRealTime()->Unit(benchmark::kMicrosecond);

// ---- Gear display -----------------------------------------------------------

// Paging stops at both ends, so the run goes forward to the last task and
// back to the first, again and again: every action shows another task.
void BM_GearDisplayPageTurn(benchmark::State& state) {
  int step = kNext;
  DriveScreen(state, BrowseGear, [&] {
    if (CurrentItem >= kTaskCount) step = kPrevious;
    if (CurrentItem <= 1) step = kNext;
    PostGadgetEvent(ScreenWindow, step);
  });
}
BENCHMARK(BM_GearDisplayPageTurn)->UseRealTime()->Unit(benchmark::kMicrosecond);

// ---- Gear self-test ---------------------------------------------------------

// One pick in one of the fifteen lists; the screen then marks all fifteen
// anew. The picks go round the lists, each time to another entry, so that
// the marks turn green and red as a candidate's would.
void BM_GearTestPick(benchmark::State& state) {
  int pick = 0;
  DriveScreen(state, LearnGear, [&] {
    const int list = kFirstList + pick % kGearLists;
    const int entries = EntryCount(list) - 1;  // without the empty entry 0
    SetGadgetValue(list, entries > 0 ? 1 + (pick / kGearLists) % entries : 0);
    ++pick;
    PostGadgetEvent(ScreenWindow, list);
  });
}
BENCHMARK(BM_GearTestPick)->UseRealTime()->Unit(benchmark::kMicrosecond);

// "Nächste Angel": another task, all fifteen lists emptied and marked.
void BM_GearTestTaskChange(benchmark::State& state) {
  DriveScreen(state, LearnGear, [] { PostGadgetEvent(ScreenWindow, kNext); });
}
BENCHMARK(BM_GearTestTaskChange)->UseRealTime()->Unit(benchmark::kMicrosecond);

// ---- Report -----------------------------------------------------------------

// The console report, followed by a table of each case's median time per
// action and its ratio to the gallery's page turn. Without repetitions the
// single run stands in for the median.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  using ConsoleReporter::ConsoleReporter;

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const std::string name = run.run_name.function_name;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      if (!median && !single) continue;
      order_[run.family_index] = name;
      medians_[name] = run.GetAdjustedRealTime() * Seconds(run.time_unit) * 1e6;
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    auto base = medians_.find("BM_GalleryPageTurn");
    std::FILE* out = stdout;
    std::fprintf(out, "\n%-26s %14s %10s\n", "median per action", "microseconds",
                 "to gallery");
    for (const auto& [family, name] : order_) {
      const double us = medians_[name];
      if (base != medians_.end() && base->second > 0) {
        std::fprintf(out, "%-26s %14.1f %10.2f\n", name.c_str(), us, us / base->second);
      } else {
        std::fprintf(out, "%-26s %14.1f %10s\n", name.c_str(), us, "-");
      }
    }
    std::fprintf(out, "display: %s\n", qgetenv("QT_QPA_PLATFORM").constData());
    std::fflush(out);
  }

 private:
  static double Seconds(benchmark::TimeUnit unit) {
    switch (unit) {
      case benchmark::kNanosecond: return 1e-9;
      case benchmark::kMicrosecond: return 1e-6;
      case benchmark::kMillisecond: return 1e-3;
      default: return 1.0;
    }
  }
  std::map<std::string, double> medians_;
  std::map<std::int64_t, std::string> order_;  // by order of registration
};

// Qt's offscreen platform warns at every raise; nothing to see here.
void QuietMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

// What the start-up makes before the first screen: the interface pictures,
// the backdrop window over the display with its picture, the three fonts.
bool PrepareAsAtStart() {
  LoadInterfacePictures();
  SurveyDisplays();
  DisplayWidth = GetDisplayWidth(0);
  DisplayHeight = GetDisplayHeight(0);
  if (OpenNumberedWindow(BackdropWindow, 0, 0, DisplayWidth, DisplayHeight, kBorderless,
                         kShopHost) == 0) {
    return false;
  }
  SelectGadgetParent(GetWindowHandle(BackdropWindow));
  RescaleImage(BackdropPicture, DisplayWidth, DisplayHeight);
  CreatePictureView(0, 0, 0, GetInnerWidth(), GetInnerHeight(), GetImageHandle(BackdropPicture));

  FontFace = "arial";
  if (CreateNumberedFont(DefaultFont, FontFace, 8, kNormalWeight) != 0) {
    ApplyGadgetFont(-1, GetFontHandle(DefaultFont));
  }
  CreateNumberedFont(LargeFont, FontFace, 12, kNormalWeight);
  CreateNumberedFont(EmphasisFont, FontFace, 12, kBoldWeight);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Offscreen unless the caller chose a display (tools/benchmark_on_x.sh).
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (qgetenv("QT_QPA_PLATFORM") == "offscreen") qInstallMessageHandler(QuietMessages);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  InitPlatform();
  AllocateTables();
  LoadCatalogues();
  if (!PrepareAsAtStart()) {
    std::fprintf(stderr, "the backdrop window did not open\n");
    return 1;
  }
  // The self-test shows the order of the accessories on entry; it is
  // confirmed at once, as a candidate who knows it would.
  SetMessageBoxAnswerer(
      [](const std::string&, const std::string&, unsigned) { return static_cast<int>(kAnswerOk); });

  RatioReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_ColorTabular
                                               : benchmark::ConsoleReporter::OO_Tabular);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  SetMessageBoxAnswerer(nullptr);
  CloseNumberedWindow(BackdropWindow);
  ShutdownPlatform();
  return 0;
}
