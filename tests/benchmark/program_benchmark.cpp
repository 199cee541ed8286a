// What the program costs the candidate's machine, each figure against a
// yardstick measured in the same run, interleaved (A, B, A, B, ...), so that
// a busy machine weighs on both alike. Only the ratios compare across
// machines.
//
//   drawings   one action on each trainer screen: from the press of a real
//              click (through the X server, or offscreen at the window) on
//              the button the pointer rests on, to the moment the screen is
//              drawn (on X: the server's answer to a round trip after the
//              last picture Qt sent it); against a bare libjpeg decode (the
//              gallery: of the picture it shows; the others: of one species
//              picture)
//   start-up   from exec to the main menu drawn, less the splash pauses and
//              the time each notice, drawn, waits for its answer; against
//              bare_window, a bare Qt program with one 800 x 600 window and
//              24 buttons
//   memory     peak resident memory at the main menu, against bare_window;
//              resident memory over 60 visits of each screen, every step a
//              click
//
// tools/benchmark.sh runs it offscreen and on an X display of its own; see
// the README. Arguments: [repetitions [drawing case]]: starts per case
// (default 20; ten times as many drawings), and the name of one drawing case,
// or start-up, to measure alone. --start-up-child is how it runs itself as
// the measured program.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <QtGlobal>

#include <jpeglib.h>

#include "benchmark/measure.h"
#include "benchmark/window_input.h"
#include "content/embedded.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "shell/catalogue.h"
#include "shell/interface_media.h"
#include "shell/screens.h"
#include "shell/startup.h"
#include "shell/state.h"
#include "species_gear/gear_tables.h"

namespace {

// ---- Figures -----------------------------------------------------------------

struct Samples {
  std::vector<double> values;
  void Add(double v) { values.push_back(v); }
  double Min() const { return values.empty() ? 0 : *std::min_element(values.begin(), values.end()); }
  double Median() const {
    if (values.empty()) return 0;
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
  }
};

double Milliseconds(long long nanoseconds) { return nanoseconds / 1e6; }

const char* Verdict(bool met) { return met ? "met" : "NOT met"; }

// ---- The yardstick: a bare decode --------------------------------------------

struct BareError {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

void BareErrorExit(j_common_ptr info) {
  std::longjmp(reinterpret_cast<BareError*>(info->err)->jump, 1);
}

// Decodes one JPEG to RGB rows and nothing more.
void BareDecode(const EmbeddedFile& file, std::vector<unsigned char>& pixels) {
  jpeg_decompress_struct info;
  BareError error;
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = BareErrorExit;
  if (setjmp(error.jump)) {
    jpeg_destroy_decompress(&info);
    return;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, file.data, file.size);
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  const std::size_t stride = std::size_t(info.output_width) * 3;
  pixels.resize(stride * info.output_height);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = pixels.data() + stride * info.output_scanline;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
}

double TimedBareDecode(const EmbeddedFile& file) {
  static std::vector<unsigned char> pixels;
  const long long start = SteadyNanoseconds();
  BareDecode(file, pixels);
  return Milliseconds(SteadyNanoseconds() - start);
}

EmbeddedFile SpeciesFile(int species) { return FindEmbeddedFile(SpeciesTable[species][1]); }

// ---- Playing clicks on a screen ----------------------------------------------

// What the benchmark watches and clicks with, for the whole run.
struct Hand {
  DrawingWatch drawing;
  ClickWatch clicks;
  WindowInput input;
};

// Finds where one click goes, at the moment it is made: a click may depend
// on what the one before it showed (an entry of the list it opened).
using Aim = std::function<Target()>;

// One action of the candidate is one click or a few (a list opened, then an
// entry picked); only its last click is measured.
using Action = std::function<std::vector<Aim>(int)>;

constexpr int kWarmUp = 5;

// Plays actions on the screen that is running, from its wait hook: for each
// click the pointer is moved onto the target and comes to rest, the program
// takes what the motion brought, and then the button goes down and up. Each
// click is complete when the program has drawn all it caused and waits
// again. Then the next click, and after the last action window 1 is asked to
// close.
class Player {
 public:
  Player(Hand& hand, Action action, int count) : hand_(hand), action_(std::move(action)), count_(count) {
    wake_.setSingleShot(true);
  }

  // Measures the last click of each action after the first kWarmUp, each
  // just after one yardstick.
  void Measure(std::function<double()> yardstick, Samples* drawings, Samples* yardsticks) {
    yardstick_ = std::move(yardstick);
    drawings_ = drawings;
    yardsticks_ = yardsticks;
  }

  // Runs `screen` with the clicks played in its waits.
  void Run(void (*screen)()) {
    clicks_ = action_(0);
    SetWaitHook([this] { Step(); });
    screen();
    SetWaitHook(nullptr);
  }

  const std::string& failure() const { return failure_; }

 private:
  enum class Phase { kAim, kFire, kClicked, kDone };

  bool Timed() const { return drawings_ != nullptr && click_ + 1 == clicks_.size(); }
  bool Counted() const { return done_ >= kWarmUp; }

  void Fail(const std::string& why) {
    failure_ = why;
    phase_ = Phase::kDone;
    RequestWindowClose(ScreenWindow);
  }

  void Step() {
    switch (phase_) {
      case Phase::kDone:
        return;
      case Phase::kClicked:
        if (!hand_.clicks.released()) {
          // The program blocks in its wait until the server's events come;
          // so does the benchmark.
          if (!wake_.isActive()) return Fail("a click brought no release");
          QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
          return;
        }
        {
          const long long drawn = DrawnMoment(hand_.drawing);
          wake_.stop();
          if (hand_.clicks.pressed() != target_.widget) {
            const auto name = [](QWidget* w) { return w ? w->metaObject()->className() : "nothing"; };
            return Fail(std::string("a press went to ") + name(hand_.clicks.pressed()) +
                        " instead of the " + name(target_.widget) + " aimed at");
          }
          if (Timed() && Counted()) drawings_->Add(Milliseconds(drawn - pressed_));
        }
        if (++click_ == clicks_.size()) {
          if (++done_ == count_) {
            phase_ = Phase::kDone;
            RequestWindowClose(ScreenWindow);
            return;
          }
          clicks_ = action_(done_);
          click_ = 0;
        }
        [[fallthrough]];
      case Phase::kAim:
        target_ = clicks_[click_]();
        if (!hand_.input.PointAt(target_)) return Fail("the pointer did not come to rest on a target");
        // What the motion brought (a crossing, a mouse move event of the
        // window) is the program's to take before the click.
        phase_ = Phase::kFire;
        return;
      case Phase::kFire:
        if (!target_.Pointed()) {
          phase_ = Phase::kAim;
          return;
        }
        if (Timed()) {
          const double yardstick = yardstick_();
          if (Counted()) yardsticks_->Add(yardstick);
        }
        hand_.clicks.Reset();
        wake_.start(5000);
        phase_ = Phase::kClicked;
        pressed_ = SteadyNanoseconds();
        hand_.input.Click(target_);
        return;
    }
  }

  Hand& hand_;
  Action action_;
  int count_;
  std::function<double()> yardstick_;
  Samples* drawings_ = nullptr;
  Samples* yardsticks_ = nullptr;
  // Ends a wait for a release that never comes.
  QTimer wake_;

  Phase phase_ = Phase::kAim;
  int done_ = 0;
  std::vector<Aim> clicks_;
  std::size_t click_ = 0;
  Target target_;
  long long pressed_ = 0;
  std::string failure_;
};

// ---- Drawings ----------------------------------------------------------------

// Ids the screens share: the bottom row of the gallery and the question
// screens, that of the quiz and the gear screens, the quiz's name list.
constexpr int kQuestionPrevious = 15, kQuestionNext = 16;
constexpr int kPrevious = 30, kNext = 31;
constexpr int kNameList = 42;

Aim Button(int id) {
  return [id] { return GadgetTarget(ScreenWindow, id); };
}

Action Clicks(int id) {
  return [id](int) { return std::vector<Aim>{Button(id)}; };
}

// Paging that stops at both ends goes forward to the last item and back.
Action ToAndFro(int previous, int next) {
  auto id = std::make_shared<int>(next);
  return [previous, next, id](int) {
    return std::vector<Aim>{[previous, next, id] {
      if (CurrentItem >= ItemLimit) *id = previous;
      if (CurrentItem <= 1) *id = next;
      return GadgetTarget(ScreenWindow, *id);
    }};
  };
}

// A pick: a click on drop-down list `list` opens it, a click on an entry
// picks it. The entry is the n-th (wrapping) of those the open list shows
// without scrolling, past the empty one at its top.
std::vector<Aim> Pick(int list, int n) {
  const Aim entry = [list, n]() -> Target {
    auto* box = dynamic_cast<QComboBox*>(FindGadget(ScreenWindow, list));
    if (box == nullptr || !box->view()->isVisible()) return {};
    QPointer<QAbstractItemView> view = box->view();
    std::vector<int> rows;
    for (int row = 1; row < box->count(); ++row) {
      const QRect place = view->visualRect(box->model()->index(row, box->modelColumn()));
      if (view->viewport()->rect().contains(place)) rows.push_back(row);
    }
    if (rows.empty()) return {};
    const int row = rows[n % rows.size()];
    const QRect place = view->visualRect(box->model()->index(row, box->modelColumn()));
    // The open list follows the pointer: the entry under it is the current.
    return {view->viewport(), place.center(),
            [view, row] { return view && view->isVisible() && view->currentIndex().row() == row; }};
  };
  return {Button(list), entry};
}

enum class Goal { kNone, kGallery, kOneMillisecond };

struct DrawingCase {
  const char* name;
  void (*screen)();
  Goal goal;
  Action action;
  // The yardstick taken before each measured click, in ms.
  std::function<double()> yardstick;
};

std::vector<DrawingCase> DrawingCases() {
  const EmbeddedFile onePicture = SpeciesFile(1);
  const auto oneDecode = [onePicture] { return TimedBareDecode(onePicture); };
  return {
      {"gallery page turn", SpeciesGallery, Goal::kGallery, Clicks(kQuestionNext),
       // The picture the next drawing shows.
       [] { return TimedBareDecode(SpeciesFile(CurrentItem % SpeciesCount + 1)); }},
      {"browse page turn", BrowseTopic1, Goal::kOneMillisecond,
       ToAndFro(kQuestionPrevious, kQuestionNext), oneDecode},
      {"learn page turn", LearnTopic1, Goal::kOneMillisecond, Clicks(kQuestionNext), oneDecode},
      {"quiz page turn", SpeciesQuiz, Goal::kNone, Clicks(kNext), oneDecode},
      {"quiz pick", SpeciesQuiz, Goal::kOneMillisecond, [](int n) { return Pick(kNameList, n); },
       oneDecode},
      {"gear display page turn", BrowseGear, Goal::kOneMillisecond, ToAndFro(kPrevious, kNext),
       oneDecode},
      {"gear test pick", LearnGear, Goal::kOneMillisecond,
       [](int n) { return Pick(kGearTestRows[n % kGearItemCount].listId, n / kGearItemCount); },
       oneDecode},
      {"gear test task change", LearnGear, Goal::kOneMillisecond, Clicks(kNext), oneDecode},
  };
}

std::string GoalText(Goal goal, bool onX, double median, double ratioMedian) {
  char text[64] = "-";
  if (goal == Goal::kGallery) {
    const double limit = onX ? 1.25 : 1.15;
    std::snprintf(text, sizeof text, "median <= %.2fx: %s", limit, Verdict(ratioMedian <= limit));
  } else if (goal == Goal::kOneMillisecond) {
    std::snprintf(text, sizeof text, "median <= 1 ms: %s", Verdict(median <= 1.0));
  }
  return text;
}

void ReportDrawings(Hand& hand, int count, bool onX, const std::string& only) {
  std::printf("\n== drawings: %d clicks per case, each after one yardstick decode ==\n", count);
  std::printf("%-24s %9s %9s %9s %9s %8s %8s  %s\n", "case", "min ms", "median", "yard min",
              "median", "x min", "x median", "goal");
  for (const DrawingCase& c : DrawingCases()) {
    if (!only.empty() && only != c.name) continue;
    Samples drawings, yardsticks;
    Player player(hand, c.action, count + kWarmUp);
    player.Measure(c.yardstick, &drawings, &yardsticks);
    player.Run(c.screen);
    if (!player.failure().empty()) {
      std::printf("%-24s failed after %zu clicks: %s\n", c.name, drawings.values.size(),
                  player.failure().c_str());
      continue;
    }
    const double ratioMin = drawings.Min() / yardsticks.Min();
    const double ratioMedian = drawings.Median() / yardsticks.Median();
    std::printf("%-24s %9.3f %9.3f %9.3f %9.3f %8.2f %8.2f  %s\n", c.name, drawings.Min(),
                drawings.Median(), yardsticks.Min(), yardsticks.Median(), ratioMin, ratioMedian,
                GoalText(c.goal, onX, drawings.Median(), ratioMedian).c_str());
    std::fflush(stdout);
  }
}

// ---- Memory over many visits -------------------------------------------------

// Resident memory may grow while a screen is visited the first times (caches
// of fonts and glyphs fill), and the allocator takes memory in steps of up to
// a few hundred kB now and then. A growth that goes on shows in every stretch
// of 20 visits, a step in one: the goal is that of the two stretches from
// the 20th visit to the 40th and from the 40th to the 60th, one grows by at
// most this, about 3 kB a visit, less than one gadget or picture kept.
constexpr long kGrowthToleranceKilobytes = 64;

struct VisitCase {
  const char* name;
  std::int8_t code;
  int turns;  // page turns (a click on id 31 or 16) before leaving
  int nextId;
};

// One visit: the screen is opened through the dispatcher's table, paged
// `turns` times and left, every step a click.
bool Visit(Hand& hand, const VisitCase& v) {
  Player player(hand,
                [v](int n) { return std::vector<Aim>{Button(n < v.turns ? v.nextId : LeaveButton)}; },
                v.turns + 1);
  NextScreen = v.code;
  player.Run([] { RunScreen(); });
  if (!player.failure().empty()) {
    std::printf("%-18s failed: %s\n", v.name, player.failure().c_str());
    return false;
  }
  return true;
}

void ReportVisits(Hand& hand) {
  const VisitCase cases[] = {
      {"main menu", kMainMenu, 0, 0},
      {"options", kOptions, 0, 0},
      {"browse topic 1", 11, 10, kQuestionNext},
      {"learn topic 1", 21, 10, kQuestionNext},
      {"species gallery", kSpeciesGallery, 10, kQuestionNext},
      {"species quiz", kSpeciesQuiz, 10, kNext},
      {"gear display", kBrowseGear, 10, kNext},
      {"gear self-test", kLearnGear, 10, kNext},
  };
  std::printf("\n== memory: resident kB after 1, 20, 40 and 60 visits of each screen ==\n");
  std::printf("%-18s %9s %9s %9s %9s %9s %9s  %s\n", "screen", "after 1", "after 20", "after 40",
              "after 60", "20 to 40", "40 to 60", "goal");
  for (const VisitCase& v : cases) {
    long resident[4] = {};
    bool ok = true;
    for (int visit = 1, mark = 0; visit <= 60 && ok; ++visit) {
      ok = Visit(hand, v);
      if (visit == 1 || visit % 20 == 0) resident[mark++] = ResidentKilobytes();
    }
    if (!ok) continue;
    const long growth1 = resident[2] - resident[1], growth2 = resident[3] - resident[2];
    std::printf("%-18s %9ld %9ld %9ld %9ld %9ld %9ld  one <= %ld kB: %s\n", v.name, resident[0],
                resident[1], resident[2], resident[3], growth1, growth2, kGrowthToleranceKilobytes,
                Verdict(std::min(growth1, growth2) <= kGrowthToleranceKilobytes));
    std::fflush(stdout);
  }
}

// ---- Start-up ----------------------------------------------------------------

// What one start reports: the moment its window was drawn, the time it
// waited that is not its own work, its peak resident memory.
struct StartReport {
  double ownMs = 0;
  long peakKilobytes = 0;
  bool ok = false;
};

// Starts `program` with `argument` (or none) and reads its one line.
StartReport Start(const std::string& program, const char* argument) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {};
  const long long started = SteadyNanoseconds();
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    const int quiet = open("/dev/null", O_WRONLY);
    if (quiet >= 0) dup2(quiet, STDERR_FILENO);
    execl(program.c_str(), program.c_str(), argument, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeEnds[1]);
  std::string line;
  char buffer[256];
  ssize_t got;
  while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0) line.append(buffer, got);
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  long long drawn = 0, waited = 0;
  long peak = 0;
  StartReport report;
  if (std::sscanf(line.c_str(), "%lld %lld %ld", &drawn, &waited, &peak) == 3) {
    report.ownMs = Milliseconds(drawn - started - waited);
    report.peakKilobytes = peak;
    report.ok = true;
  }
  return report;
}

void ReportStartUp(const std::string& self, const std::string& bare, int count) {
  Samples program, yardstick, programPeak, yardstickPeak;
  for (int i = 0; i < count; ++i) {
    const StartReport a = Start(self, "--start-up-child");
    const StartReport b = Start(bare, nullptr);
    if (!a.ok || !b.ok) {
      std::printf("a start did not reach its window (program %s, bare window %s)\n",
                  a.ok ? "ok" : "failed", b.ok ? "ok" : "failed");
      return;
    }
    program.Add(a.ownMs);
    yardstick.Add(b.ownMs);
    programPeak.Add(a.peakKilobytes / 1024.0);
    yardstickPeak.Add(b.peakKilobytes / 1024.0);
  }
  std::printf("\n== start-up: %d starts each, interleaved with the bare window ==\n", count);
  std::printf("%-30s %9s %9s %9s %9s %8s %8s  %s\n", "figure", "min", "median", "bare min",
              "median", "x min", "x median", "goal");
  const auto row = [](const char* name, const Samples& a, const Samples& b, double goal) {
    const double ratio = a.Median() / b.Median();
    std::printf("%-30s %9.1f %9.1f %9.1f %9.1f %8.2f %8.2f  median <= %.1fx: %s\n", name, a.Min(),
                a.Median(), b.Min(), b.Median(), a.Min() / b.Min(), ratio, goal,
                Verdict(ratio <= goal));
  };
  row("own work to main menu (ms)", program, yardstick, 2.0);
  row("peak resident at menu (MB)", programPeak, yardstickPeak, 1.6);
  std::fflush(stdout);
}

// The measured program's start, as the candidate meets it, except that the
// splash's pauses do not sleep and each notice is answered (Yes to the
// licence, OK to the link notice) by a click as soon as the notice is drawn.
// Prints the moment the main menu was drawn, the time the drawn notices
// waited for their click, and the peak resident memory, then ends at once.
long long gNoticesWaited = 0;

Hand& ChildHand() {
  static Hand* hand = new Hand;
  return *hand;
}

// Clicks the notice's answer once the notice is on the screen. The time from
// then to the press is the candidate's, not the program's.
void AnswerWhenDrawn(QDialog* box) {
  Hand& hand = ChildHand();
  const long long drawn = ShownMoment(box, hand.drawing);
  QPushButton* answer = nullptr;
  for (QPushButton* button : box->findChildren<QPushButton*>()) {
    if (button->text() == "&Ja" || (answer == nullptr && button->text() == "OK")) answer = button;
  }
  if (answer == nullptr) return;
  // Offscreen the crossing into a modal box does not reach its buttons, so
  // the pointer counts as resting on the answer when the answer lies under
  // it.
  const Target target{answer, answer->rect().center(),
                      [answer] { return QApplication::widgetAt(QCursor::pos()) == answer; }};
  for (int attempt = 0; attempt < 5; ++attempt) {
    if (!hand.input.PointAt(target)) continue;
    hand.clicks.Reset();
    const long long pressed = SteadyNanoseconds();
    hand.input.Click(target);
    const long long deadline = pressed + 5'000'000'000LL;
    while (!hand.clicks.released() && SteadyNanoseconds() < deadline) HandleEventsFor(1);
    if (hand.clicks.pressed() == answer) {
      gNoticesWaited += pressed - drawn;
      return;
    }
  }
}

class NoticeAnswerer : public QObject {
 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      if (auto* box = qobject_cast<QDialog*>(receiver)) {
        QPointer<QDialog> shown = box;
        QTimer::singleShot(0, box, [shown] {
          if (shown) AnswerWhenDrawn(shown);
        });
      }
    }
    return false;
  }
};

// Runs when the program makes its QApplication.
void WatchForNotices() { QCoreApplication::instance()->installEventFilter(new NoticeAnswerer); }

[[noreturn]] void StartUpChild() {
  // A start that never reaches its menu ends here, and the benchmark says so.
  alarm(120);
  qAddPreRoutine(WatchForNotices);
  SetPauseHandler([](int) {});
  SetWaitHook([] {
    QWidget* menu = FindWindowWidget(ScreenWindow);
    const long long drawn = menu ? ShownMoment(menu, ChildHand().drawing) : SteadyNanoseconds();
    std::printf("%lld %lld %ld\n", drawn, gNoticesWaited, PeakResidentKilobytes());
    std::fflush(stdout);
    _exit(0);
  });
  StartUp();
  _exit(1);
}

// Qt's offscreen platform warns at every raise; nothing to see here.
void QuietMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

std::string BesideMe(const char* argv0, const char* name) {
  std::string self = argv0;
  const std::size_t slash = self.rfind('/');
  return (slash == std::string::npos ? std::string() : self.substr(0, slash + 1)) + name;
}

}  // namespace

int main(int argc, char** argv) {
  // The null output unless the caller chose one: the sound plays no part.
  setenv("ALSOFT_DRIVERS", "null", 0);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (qgetenv("QT_QPA_PLATFORM").startsWith("offscreen")) qInstallMessageHandler(QuietMessages);
  if (argc > 1 && std::strcmp(argv[1], "--start-up-child") == 0) StartUpChild();
  const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 0;
  // One drawing case by its name, or the start-up, alone, for a closer look.
  const std::string only = argc > 2 ? argv[2] : "";
  const bool onX = qgetenv("QT_QPA_PLATFORM") == "xcb";

  char self[4096];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  self[length > 0 ? length : 0] = '\0';
  std::printf("display: %s\n", qgetenv("QT_QPA_PLATFORM").constData());
  if (only.empty() || only == "start-up") {
    ReportStartUp(self, BesideMe(self, "bare_window"), repetitions ? repetitions : 20);
    if (!only.empty()) return 0;
  }

  // As the start-up leaves things before the first screen, by its own steps.
  InitPlatform();
  AllocateTables();
  LoadCatalogues();
  SurveyPrimaryDisplay();
  std::printf("display size: %d x %d\n", DisplayWidth, DisplayHeight);
  LoadInterfacePictures();
  OpenBackdrop();
  if (FindWindowWidget(BackdropWindow) == nullptr) {
    std::fprintf(stderr, "the backdrop window did not open\n");
    return 1;
  }
  MakeFonts();
  // The self-test shows the order of the accessories on entry; it is
  // confirmed at once.
  SetMessageBoxAnswerer(
      [](const std::string&, const std::string&, unsigned) { return static_cast<int>(kAnswerOk); });
  {
    Hand hand;
    if (onX && !hand.input.OnX()) {
      std::fprintf(stderr, "no XTEST connection to the X server\n");
      return 1;
    }
    ReportDrawings(hand, repetitions ? repetitions * 10 : 200, onX, only);
    if (only.empty()) ReportVisits(hand);
  }

  SetMessageBoxAnswerer(nullptr);
  CloseNumberedWindow(BackdropWindow);
  ShutdownPlatform();
  return 0;
}
