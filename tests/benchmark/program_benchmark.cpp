// What the program costs the candidate's machine, each figure against a
// yardstick measured in the same run, interleaved (A, B, A, B, ...), so that
// a busy machine weighs on both alike. Only the ratios compare across
// machines.
//
//   drawings   one action on each trainer screen, from the event to the next
//              wait with the window painted, the pointer resting on the
//              clicked button; against a bare libjpeg decode (the gallery:
//              of the picture it shows; the others: of one species picture)
//   start-up   from exec to the main menu painted, less the splash pauses
//              and the time the two notices wait for their answer; against
//              bare_window, a bare Qt program with one 800 x 600 window and
//              24 buttons
//   memory     peak resident memory at the main menu, against bare_window;
//              resident memory after 20 visits of each screen against after
//              its first
//
// tools/benchmark.sh runs it offscreen and on an X display of its own; see
// the README. Arguments: [repetitions [drawing case]]: starts per case
// (default 20; ten times as many drawings), and the name of one drawing case,
// or start-up, to measure alone. --start-up-child is how it runs itself as the measured
// program.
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

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <QtGlobal>

#include <jpeglib.h>

#include "benchmark/measure.h"
#include "content/embedded.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "shell/catalogue.h"
#include "shell/interface_media.h"
#include "shell/screens.h"
#include "shell/startup.h"
#include "shell/state.h"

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

// ---- Drawings ----------------------------------------------------------------

// Puts the pointer on the middle of a gadget of window 1, as the candidate's
// hand rests on the button it clicks, and lets the window system's crossing
// events arrive.
void PointAt(int id) {
  QWidget* gadget = FindGadget(ScreenWindow, id);
  if (gadget == nullptr) return;
  QCursor::setPos(gadget->mapToGlobal(gadget->rect().center()));
  const long long until = SteadyNanoseconds() + 50'000'000;
  while (SteadyNanoseconds() < until) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    usleep(1000);
  }
}

struct DrawingCase {
  const char* name;
  void (*screen)();
  int pointedButton;
  bool hasPicture;
  // Queues the next action; gets the number of the action from 0.
  std::function<void(int)> act;
  // The yardstick taken before each action, in ms.
  std::function<double()> yardstick;
};

constexpr int kWarmUp = 5;

// Runs the case's screen once and plays `count` actions, each preceded by one
// yardstick, from one idle wait to the next.
void Measure(const DrawingCase& c, int count, Samples& drawings, Samples& yardsticks) {
  int step = 0;
  long long posted = 0;
  SetWaitHook([&] {
    const long long now = SteadyNanoseconds();
    if (posted != 0 && step > kWarmUp) drawings.Add(Milliseconds(now - posted));
    posted = 0;
    if (step == 0) PointAt(c.pointedButton);
    if (step >= count + kWarmUp) {
      RequestWindowClose(ScreenWindow);
      return;
    }
    const double yardstick = c.yardstick();
    if (step >= kWarmUp) yardsticks.Add(yardstick);
    ++step;
    c.act(step - 1);
    posted = SteadyNanoseconds();
  });
  c.screen();
  SetWaitHook(nullptr);
}

int EntryCount(int list) {
  auto* box = dynamic_cast<QComboBox*>(FindGadget(ScreenWindow, list));
  return box ? box->count() : 0;
}

// Ids the screens share: the bottom row of the gallery and the question
// screens, that of the quiz and the gear screens, their first list.
constexpr int kQuestionPrevious = 15, kQuestionNext = 16;
constexpr int kPrevious = 30, kNext = 31;
constexpr int kFirstList = 42;

// Paging that stops at both ends goes forward to the last item and back.
std::function<void(int)> ToAndFro(int previous, int next) {
  auto step = std::make_shared<int>(next);
  return [previous, next, step](int) {
    if (CurrentItem >= ItemLimit) *step = previous;
    if (CurrentItem <= 1) *step = next;
    PostGadgetEvent(ScreenWindow, *step);
  };
}

std::vector<DrawingCase> DrawingCases() {
  const EmbeddedFile onePicture = SpeciesFile(1);
  const auto oneDecode = [onePicture] { return TimedBareDecode(onePicture); };
  const auto post = [](int id) { return [id](int) { PostGadgetEvent(ScreenWindow, id); }; };
  return {
      {"gallery page turn", SpeciesGallery, kQuestionNext, true, post(kQuestionNext),
       // The picture the next drawing shows.
       [] { return TimedBareDecode(SpeciesFile(CurrentItem % SpeciesCount + 1)); }},
      {"browse page turn", BrowseTopic1, kQuestionNext, true,
       ToAndFro(kQuestionPrevious, kQuestionNext), oneDecode},
      {"learn page turn", LearnTopic1, kQuestionNext, false, post(kQuestionNext), oneDecode},
      {"quiz page turn", SpeciesQuiz, kNext, true, post(kNext), oneDecode},
      {"quiz pick", SpeciesQuiz, kFirstList, true,
       [](int n) {
         const int names = EntryCount(kFirstList) - 1;
         SetGadgetValue(kFirstList, names > 0 ? 1 + n % names : 0);
         PostGadgetEvent(ScreenWindow, kFirstList);
       },
       oneDecode},
      {"gear display page turn", BrowseGear, kNext, false, ToAndFro(kPrevious, kNext), oneDecode},
      {"gear test pick", LearnGear, kFirstList, true,
       [](int n) {
         const int list = kFirstList + n % 15;
         const int entries = EntryCount(list) - 1;
         SetGadgetValue(list, entries > 0 ? 1 + (n / 15) % entries : 0);
         PostGadgetEvent(ScreenWindow, list);
       },
       oneDecode},
      {"gear test task change", LearnGear, kNext, true, post(kNext), oneDecode},
  };
}

void ReportDrawings(int count, bool onX, const std::string& only) {
  std::printf("\n== drawings: %d actions per case, each after one yardstick decode ==\n", count);
  std::printf("%-24s %9s %9s %9s %9s %8s %8s  %s\n", "case", "min ms", "median", "yard min",
              "median", "x min", "x median", "goal");
  for (const DrawingCase& c : DrawingCases()) {
    if (!only.empty() && only != c.name) continue;
    Samples drawings, yardsticks;
    Measure(c, count, drawings, yardsticks);
    const double ratioMin = drawings.Min() / yardsticks.Min();
    const double ratioMedian = drawings.Median() / yardsticks.Median();
    std::string goal = "-";
    if (c.screen == SpeciesGallery) {
      const double limit = onX ? 1.25 : 1.15;
      char text[64];
      std::snprintf(text, sizeof text, "median <= %.2fx: %s", limit, Verdict(ratioMedian <= limit));
      goal = text;
    } else if (!c.hasPicture) {
      goal = std::string("median <= 1 ms: ") + Verdict(drawings.Median() <= 1.0);
    }
    std::printf("%-24s %9.3f %9.3f %9.3f %9.3f %8.2f %8.2f  %s\n", c.name, drawings.Min(),
                drawings.Median(), yardsticks.Min(), yardsticks.Median(), ratioMin, ratioMedian,
                goal.c_str());
    std::fflush(stdout);
  }
}

// ---- Memory over many visits -------------------------------------------------

struct VisitCase {
  const char* name;
  std::int8_t code;
  int actions;  // page turns (id 31 or 16) before leaving
  int nextId;
};

// One visit: the screen is opened through the dispatcher's table, paged
// `actions` times and left.
void Visit(const VisitCase& v) {
  int step = 0;
  SetWaitHook([&] {
    if (step++ < v.actions) {
      PostGadgetEvent(ScreenWindow, v.nextId);
    } else {
      PostGadgetEvent(ScreenWindow, LeaveButton);
    }
  });
  NextScreen = v.code;
  RunScreen();
  SetWaitHook(nullptr);
}

void ReportVisits() {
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
  std::printf("\n== memory: resident kB after 20 visits of each screen against after the first ==\n");
  std::printf("(after 40: whether a growth goes on or stops)\n");
  std::printf("%-18s %10s %10s %10s %10s  %s\n", "screen", "after 1", "after 20", "growth",
              "after 40", "goal");
  for (const VisitCase& v : cases) {
    Visit(v);
    const long first = ResidentKilobytes();
    for (int i = 1; i < 20; ++i) Visit(v);
    const long twentieth = ResidentKilobytes();
    for (int i = 20; i < 40; ++i) Visit(v);
    const long fortieth = ResidentKilobytes();
    std::printf("%-18s %10ld %10ld %10ld %10ld  no growth: %s\n", v.name, first, twentieth,
                twentieth - first, fortieth, Verdict(twentieth - first <= 0));
    std::fflush(stdout);
  }
}

// ---- Start-up ----------------------------------------------------------------

// What one start reports: the moment its window was painted, the time it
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
  long long painted = 0, waited = 0;
  long peak = 0;
  StartReport report;
  if (std::sscanf(line.c_str(), "%lld %lld %ld", &painted, &waited, &peak) == 3) {
    report.ownMs = Milliseconds(painted - started - waited);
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
// splash's pauses do not sleep and the two notices are answered as soon as
// they are shown (Yes to the licence, OK to the link notice). Prints the
// moment the main menu was painted, the time the notices waited, and the
// peak resident memory, then ends at once.
long long gNoticesWaited = 0;
long long gNoticeShown = 0;

class NoticeAnswerer : public QObject {
 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    auto* box = qobject_cast<QDialog*>(receiver);
    if (box && event->type() == QEvent::Show) {
      gNoticeShown = SteadyNanoseconds();
      QTimer::singleShot(0, box, [box] {
        QPushButton* answer = nullptr;
        for (QPushButton* button : box->findChildren<QPushButton*>()) {
          if (button->text() == "&Ja" || (answer == nullptr && button->text() == "OK")) {
            answer = button;
          }
        }
        gNoticesWaited += SteadyNanoseconds() - gNoticeShown;
        if (answer) answer->click();
      });
    }
    return false;
  }
};

[[noreturn]] void StartUpChild() {
  // A start that never reaches its menu ends here, and the benchmark says so.
  alarm(120);
  SetPauseHandler([](int) {
    static NoticeAnswerer* answerer = nullptr;
    if (answerer == nullptr && qApp != nullptr) {
      answerer = new NoticeAnswerer;
      qApp->installEventFilter(answerer);
    }
  });
  SetWaitHook([] {
    if (QWidget* menu = FindWindowWidget(ScreenWindow)) PaintWhenExposed(menu);
    std::printf("%lld %lld %ld\n", SteadyNanoseconds(), gNoticesWaited, PeakResidentKilobytes());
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

  ReportDrawings(repetitions ? repetitions * 10 : 200, onX, only);
  if (only.empty()) ReportVisits();

  SetMessageBoxAnswerer(nullptr);
  CloseNumberedWindow(BackdropWindow);
  ShutdownPlatform();
  return 0;
}
