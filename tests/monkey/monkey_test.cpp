// A seeded random walk over every screen, as a restless candidate would make
// it: clicks anywhere on any gadget (lists, track bars, picture buttons and
// views included), picks in the open lists, drags, wheel turns, keys, close
// requests on both windows, backdrop clicks, and screens left and entered
// again through the menu; now and then "Programm beenden", after which the
// walk starts again at the menu. The screens run one after the other as the
// dispatcher runs them, and every input goes through Qt's own event delivery
// (popups, focus, mouse grabs), offscreen.
//
// After every event, at the screen's next wait, the walk checks what must
// always hold: a trainer screen's item lies within its items and is the one
// it shows, the code in NextScreen is one the dispatcher knows, only the
// backdrop and the screen window are open and the screen window stands in
// front, the squares, marks and verdicts agree with the picks, the sound
// levels are the volumes and the sounds start only where they belong, the
// one message box comes only where it belongs, no gadget stands twice or
// reaches out of the window, and the wait comes back at all (a watchdog
// ends the test program when it does not).
//
// A failure names the seed and the events that led to it. The walk is
// determined by its seed (but for what Qt times by the clock, such as a track
// bar that repeats while held down for half a second, and for the window
// manager's timing on X), so MONKEY_SEED=<seed> MONKEY_EVENTS=<count> walks
// it again. MONKEY_SEED takes several seeds separated by blanks or commas;
// MONKEY_WATCHDOG sets the seconds a wait may take (60); MONKEY_LOG=1 lists
// every event of a walk that passed too. tools/monkey.sh runs long walks.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QSlider>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "screen_fixture.h"
#include "shell/parse_decimal.h"
#include "shell/screens.h"
#include "shell/startup.h"
#include "species_gear/gear_tables.h"

namespace {

using namespace screen_test;

// ---- Settings from the environment (the test's own, never the program's) --

std::vector<unsigned> SeedsToWalk() {
  std::vector<unsigned> seeds;
  if (const char* text = std::getenv("MONKEY_SEED")) {
    std::string list(text);
    std::replace(list.begin(), list.end(), ',', ' ');
    std::istringstream in(list);
    for (unsigned seed; in >> seed;) seeds.push_back(seed);
  }
  if (seeds.empty()) seeds = {1, 2, 3, 4};
  return seeds;
}

int NumberFromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && std::atoi(text) > 0 ? std::atoi(text) : fallback;
}

// ---- The screens as the walk knows them ------------------------------------

enum class Kind { kMenu, kOptions, kBrowse, kLearn, kGallery, kGearDisplay, kQuiz, kGearTest };

// What screen the dispatcher runs for a code; every code without a screen of
// its own shows the menu.
Kind KindOf(int code) {
  if (code >= 11 && code <= 16) return Kind::kBrowse;
  if (code >= 21 && code <= 26) return Kind::kLearn;
  switch (code) {
    case kSpeciesGallery:
      return Kind::kGallery;
    case kBrowseGear:
      return Kind::kGearDisplay;
    case kSpeciesQuiz:
      return Kind::kQuiz;
    case kLearnGear:
      return Kind::kGearTest;
    case kOptions:
      return Kind::kOptions;
    default:
      return Kind::kMenu;
  }
}

// The codes the menu can leave: its buttons and the end.
bool MenuCode(int code) {
  return (code >= 11 && code <= 18) || (code >= 21 && code <= 28) || (code >= 31 && code <= 33) ||
         code == kOptions || code == kEndProgram;
}

// The gadgets of the options screen that report; NextScreen keeps the id of
// the last of them between its waits.
bool OptionsReporter(int id) {
  return id == 0 || id == 9 || id == 19 || id == 40 || id == 41 || id == 42 || id == 88;
}

// Where the thumb of a track bar of window 1 stands, -1 without one.
int ThumbAt(int id) {
  auto* bar = dynamic_cast<QSlider*>(FindGadget(ScreenWindow, id));
  return bar ? bar->sliderPosition() : -1;
}

constexpr int kQuizList = 42;
constexpr const char* kOrderTitle = "Prüfungsrelevanz (2 Punkte)";
constexpr int kQuizVerdict = 13;
constexpr int kHighestId = 127;  // ids pass through NextScreen, a signed byte

// ---- The watchdog -------------------------------------------------------------

// Ends the test program when the walk's heart stops beating for longer than
// the limit: a wait that never comes back, or events that never stop coming.
class Watchdog {
 public:
  Watchdog(int seconds, std::function<std::string()> report)
      : limit_(seconds), report_(std::move(report)), thread_([this] { Watch(); }) {}
  ~Watchdog() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  void Beat() { beats_.fetch_add(1, std::memory_order_relaxed); }

 private:
  void Watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    long seen = -1;
    while (!stop_) {
      const long now = beats_.load(std::memory_order_relaxed);
      if (now == seen) {
        std::fprintf(stderr, "\nThe wait did not come back within %d s.\n%s\n",
                     static_cast<int>(limit_.count()), report_().c_str());
        std::fflush(stderr);
        std::_Exit(1);
      }
      seen = now;
      wake_.wait_for(lock, limit_, [this] { return stop_; });
    }
  }

  std::chrono::seconds limit_;
  std::function<std::string()> report_;
  std::atomic<long> beats_{0};
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  std::thread thread_;
};

// ---- The walk -------------------------------------------------------------------

class Walk {
 public:
  Walk(unsigned seed, int events) : seed_(seed), budget_(events), random_(seed) {}

  // Runs screens as the dispatcher does until the walk has made its events
  // and the menu has ended the program; returns the first fault with the
  // events that led to it, or nothing.
  std::string Run();
  std::string Summary() const;
  std::string Events(std::size_t most) const;

 private:
  // At each wait of a screen: the checks, then one input.
  void OnWait();
  std::string CheckWait() const;
  std::string CheckTrainer() const;
  void Act();
  void ActOnPopup(QWidget* popup);
  int RightEntry(QComboBox* list) const;
  void ActWhileHeld();
  void Wind();  // brings the walk to an end: leave every screen

  int Roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }
  bool Chance(int perMille) { return Roll(1000) < perMille; }
  std::vector<int> GadgetIds(int window) const;
  int PickGadget();
  QPoint PointIn(QWidget* gadget);
  // Two rolls in a fixed order, whatever order the compiler evaluates
  // arguments in, so that a seed walks the same way in every build.
  QPoint RollPoint(int width, int height) {
    const int x = Roll(width);
    return QPoint(x, Roll(height));
  }
  QPoint AnyPoint() { return RollPoint(800, 600); }
  void Mouse(QWidget* window, QEvent::Type type, Qt::MouseButton button, QPoint at);
  void Mouse(int window, QEvent::Type type, Qt::MouseButton button, QPoint at);
  void Click(int window, QPoint at, Qt::MouseButton button = Qt::LeftButton);
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers, const char* name);
  void Note(std::string event);
  std::string Report(const std::string& fault) const;

  unsigned seed_;
  int budget_;
  std::mt19937 random_;
  int spent_ = 0;
  int screen_ = kMainMenu;  // the code the running screen was entered with
  bool winding_ = false;
  int windingWaits_ = 0;
  std::string fault_;
  std::string boxFault_;  // a message box where none belongs
  int waitsInVisit_ = 0;
  int boxesInVisit_ = 0;
  int backgroundStarts_ = 0;      // starts of the background sound, the walk's own included
  int answerStarts_[2] = {0, 0};  // starts of the right and wrong sound up to the last input
  bool bursting_ = false;         // several inputs before the screen's next wait
  bool held_ = false;             // the left button is down
  QPoint heldAt_;
  Qt::MouseButtons buttons_;
  int timestamp_ = 1000;
  std::vector<std::string> events_;
  mutable std::mutex eventsMutex_;
  std::map<int, int> visits_;
  std::map<int, std::set<int>> itemsSeen_;  // by screen code
  int programEnds_ = 0;
  int pagesOpened_ = 0;
  Watchdog* watchdog_ = nullptr;
};

void Walk::Note(std::string event) {
  std::lock_guard<std::mutex> lock(eventsMutex_);
  events_.push_back(std::move(event));
}

std::string Walk::Report(const std::string& fault) const {
  std::ostringstream out;
  out << "seed " << seed_ << ", after event " << spent_ << " on screen " << screen_ << ": " << fault
      << "\nwalk it again with MONKEY_SEED=" << seed_ << " MONKEY_EVENTS=" << spent_ << "\n"
      << Events(3000);
  return out.str();
}

// The events of the walk, the last `most` of them; the seed gives all of
// them again.
std::string Walk::Events(std::size_t most) const {
  std::lock_guard<std::mutex> lock(eventsMutex_);
  std::ostringstream out;
  out << "events";
  const std::size_t from = events_.size() > most ? events_.size() - most : 0;
  if (from > 0) out << " (the last " << most << ")";
  out << ":";
  for (std::size_t i = from; i < events_.size(); ++i) {
    out << (i % 8 == 0 ? "\n  " : "; ") << events_[i];
  }
  return out.str();
}

std::string Walk::Run() {
  Watchdog watchdog(NumberFromEnvironment("MONKEY_WATCHDOG", 60),
                    [this] { return Report("hung"); });
  watchdog_ = &watchdog;
  SetRandomSource([this](int maximum) { return Roll(maximum + 1); });
  SetShellCapture([this](const std::string&) { ++pagesOpened_; });
  // The one message box of the screens: the gear self-test's reminder of the
  // order, shown once per visit before its first wait.
  SetMessageBoxAnswerer([this](const std::string& title, const std::string&, unsigned) {
    if (boxFault_.empty() && (KindOf(screen_) != Kind::kGearTest || waitsInVisit_ > 0 ||
                              boxesInVisit_++ > 0 || title != kOrderTitle)) {
      boxFault_ = "the message box \"" + title + "\" after " + std::to_string(waitsInVisit_) +
                  " waits of the visit";
    }
    return static_cast<int>(kAnswerOk);
  });
  SetWaitHook([this] { OnWait(); });

  StartSound(BackgroundSound, kPlayLooping);
  backgroundStarts_ = SoundStartCount(BackgroundSound);
  NextScreen = kMainMenu;
  for (;;) {
    screen_ = NextScreen;
    waitsInVisit_ = 0;
    boxesInVisit_ = 0;
    answerStarts_[0] = SoundStartCount(CorrectSound);
    answerStarts_[1] = SoundStartCount(WrongSound);
    ++visits_[screen_];
    std::ostringstream entered;
    entered << '[' << screen_ << ']';
    Note(entered.str());
    try {
      RunScreen();
    } catch (const std::runtime_error&) {
      CloseNumberedWindow(ScreenWindow);
      break;
    }
    watchdog.Beat();
    if (fault_.empty()) {
      const int left = NextScreen;
      if (KindOf(screen_) == Kind::kGearTest && boxesInVisit_ != 1 && boxFault_.empty()) {
        boxFault_ = "the gear self-test did not remind of the order";
      }
      if (!boxFault_.empty()) {
        fault_ = Report(boxFault_);
      } else if (FindWindowWidget(ScreenWindow) != nullptr) {
        fault_ = Report("window 1 is still open after the screen");
      } else if (KindOf(screen_) == Kind::kMenu ? !MenuCode(left) : left != kMainMenu) {
        fault_ = Report("the screen left the code " + std::to_string(left));
      }
    }
    // After a fault the walk ends with the screen in which it showed.
    if (!fault_.empty()) {
      CloseNumberedWindow(ScreenWindow);
      break;
    }
    if (NextScreen == kEndProgram) {
      if (winding_) break;
      ++programEnds_;
      NextScreen = kMainMenu;  // the program would end here; the walk starts again
    }
  }

  SetWaitHook(nullptr);
  SetMessageBoxAnswerer(nullptr);
  SetShellCapture(nullptr);
  SetRandomSource(nullptr);
  watchdog_ = nullptr;
  return fault_;
}

std::string Walk::Summary() const {
  std::ostringstream out;
  out << "seed " << seed_ << ": " << spent_ << " events, " << programEnds_ << " program ends, "
      << pagesOpened_ << " web pages; visits by screen code:";
  for (const auto& [code, count] : visits_) out << ' ' << code << 'x' << count;
  out << "; items seen by screen code:";
  for (const auto& [code, items] : itemsSeen_) out << ' ' << code << ':' << items.size();
  return out.str();
}

void Walk::OnWait() {
  watchdog_->Beat();
  ++waitsInVisit_;
  if (winding_) {
    // Every screen leaves on a close request; one that waits on after many
    // is broken off.
    if (++windingWaits_ > 100) {
      if (fault_.empty()) fault_ = Report("the screen does not leave on a close request");
      throw std::runtime_error("broken off");
    }
    Wind();
    return;
  }
  // On a real display the window manager brings a window to the front after
  // a round trip through the X server; give it its time, within bounds, as
  // a candidate's eye would.
  if (QGuiApplication::platformName() != "offscreen") {
    static_cast<void>(QTest::qWaitFor(
        [] { return QApplication::activeWindow() == FindWindowWidget(ScreenWindow); }, 5000));
  }
  const std::string fault = CheckWait();
  if (!fault.empty()) {
    fault_ = Report(fault);
    winding_ = true;
    Wind();
    return;
  }
  if (spent_ >= budget_) {
    winding_ = true;
    Wind();
    return;
  }
  if (KindOf(screen_) != Kind::kMenu && KindOf(screen_) != Kind::kOptions) {
    itemsSeen_[screen_].insert(CurrentItem);
  }
  ++spent_;
  answerStarts_[0] = SoundStartCount(CorrectSound);
  answerStarts_[1] = SoundStartCount(WrongSound);
  Act();
}

// Lets go of what is held and asks every screen to close, the menu last,
// which ends the walk.
void Walk::Wind() {
  if (held_) Mouse(ScreenWindow, QEvent::MouseButtonRelease, Qt::LeftButton, heldAt_);
  held_ = false;
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  RequestWindowClose(FindWindowWidget(ScreenWindow) ? ScreenWindow : BackdropWindow);
}

// ---- What must hold at every wait --------------------------------------------------

std::vector<int> Walk::GadgetIds(int window) const {
  std::vector<int> ids;
  for (int id = 0; id <= kHighestId; ++id) {
    if (FindGadget(window, id) != nullptr) ids.push_back(id);
  }
  return ids;
}

std::string Walk::CheckWait() const {
  if (!boxFault_.empty()) return boxFault_;
  QWidget* backdrop = FindWindowWidget(BackdropWindow);
  QWidget* window = FindWindowWidget(ScreenWindow);
  if (backdrop == nullptr || window == nullptr) return "the wait runs without window 0 or 1";
  for (int number = 2; number <= 9; ++number) {
    if (FindWindowWidget(number) != nullptr) return "window " + std::to_string(number) + " is open";
  }
  int shown = 0;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    const Qt::WindowType type = top->windowType();
    if (top->isVisible() && type != Qt::Popup && type != Qt::ToolTip) ++shown;
  }
  if (shown > 2) return std::to_string(shown) + " windows are shown";
  // Window 1 stands in front of the backdrop, also right after a click on
  // the backdrop brought that forward.
  if (QApplication::activeWindow() != window) return "window 1 is not in front";

  // Every gadget once: the window holds exactly the gadgets known by id.
  const std::vector<int> ids = GadgetIds(ScreenWindow);
  const auto children = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  if (static_cast<std::size_t>(children.size()) != ids.size()) {
    return "window 1 holds " + std::to_string(children.size()) + " gadgets under " +
           std::to_string(ids.size()) + " ids";
  }

  for (int id : ids) {
    if (!window->rect().contains(FindGadget(ScreenWindow, id)->geometry())) {
      return "gadget " + std::to_string(id) + " reaches out of window 1";
    }
  }

  const Kind kind = KindOf(screen_);
  if (kind == Kind::kOptions ? !OptionsReporter(NextScreen) : NextScreen != 0) {
    return "NextScreen is " + std::to_string(NextScreen) + " while the screen waits";
  }

  // The levels are the volumes, on every screen; the options screen's track
  // bars show them.
  const struct {
    int sound, volume;
  } levels[] = {
      {BackgroundSound, BackgroundVolume}, {CorrectSound, VoiceVolume}, {WrongSound, VoiceVolume}};
  for (const auto& level : levels) {
    if (SoundGain(level.sound) != static_cast<float>(level.volume) / 100.0f) {
      return "sound " + std::to_string(level.sound) + " plays at " +
             std::to_string(SoundGain(level.sound)) + " for the volume " +
             std::to_string(level.volume);
    }
  }
  if (BackgroundVolume > 100 || VoiceVolume > 100) return "a volume above 100";
  // The background sound plays on from the start, never started again; the
  // answer sounds play on the learn screens and, the right one, in the
  // options screen's sound test.
  if (!SoundIsPlaying(BackgroundSound) || !SoundIsLooping(BackgroundSound) ||
      SoundStartCount(BackgroundSound) != backgroundStarts_) {
    return "the background sound was stopped or started again";
  }
  const bool answers = kind == Kind::kLearn || kind == Kind::kOptions;
  if ((!answers && SoundStartCount(CorrectSound) != answerStarts_[0]) ||
      (kind != Kind::kLearn && SoundStartCount(WrongSound) != answerStarts_[1])) {
    return "an answer sound played on this screen";
  }
  if (kind == Kind::kOptions && (ThumbAt(9) != BackgroundVolume || ThumbAt(19) != VoiceVolume)) {
    return "the track bars stand at " + std::to_string(ThumbAt(9)) + " and " +
           std::to_string(ThumbAt(19)) + " for the volumes " + std::to_string(BackgroundVolume) +
           " and " + std::to_string(VoiceVolume);
  }
  return kind == Kind::kMenu || kind == Kind::kOptions ? std::string() : CheckTrainer();
}

std::string Walk::CheckTrainer() const {
  const Kind kind = KindOf(screen_);
  const int topic = screen_ % 10;
  int limit = kTaskCount;
  if (kind == Kind::kBrowse || kind == Kind::kLearn) limit = QuestionCount[topic];
  if (kind == Kind::kGallery || kind == Kind::kQuiz) limit = SpeciesCount;
  if (ItemLimit != limit) return "ItemLimit is " + std::to_string(ItemLimit);
  if (CurrentItem < 1 || CurrentItem > ItemLimit) {
    return "CurrentItem is " + std::to_string(CurrentItem);
  }

  // The item shown is CurrentItem.
  const int item = CurrentItem;
  struct Shown {
    int id;
    std::string text;
  };
  Shown expected;
  switch (kind) {
    case Kind::kBrowse:
    case Kind::kLearn:
      expected = {11, QuestionTable[topic][item][1]};
      break;
    case Kind::kGallery:
      expected = {12, SpeciesTable[item][2]};
      break;
    case Kind::kQuiz:
      expected = {12, "Länge: " + SpeciesTable[item][3]};
      break;
    default:
      expected = {11, "Aufgabe: " + TaskTable[item]};
      break;
  }
  if (GadgetText(ScreenWindow, expected.id) != expected.text) {
    return "gadget " + std::to_string(expected.id) + " shows \"" +
           GadgetText(ScreenWindow, expected.id) + "\" for item " + std::to_string(item);
  }

  // The species picture shown is the one of CurrentItem.
  if ((kind == Kind::kGallery || kind == Kind::kQuiz) &&
      (PictureRequest != item ||
       GadgetPicture(ScreenWindow, 11) != *ImageForTesting(SpeciesPictureSlot))) {
    return "the picture shown is not the one of species " + std::to_string(item);
  }
  // The browse screen marks the right answer and no other.
  if (kind == Kind::kBrowse) {
    const int right = ParseDecimal(QuestionTable[topic][item][5]);
    for (int answer = 1; answer <= 3 && right >= 1 && right <= 3; ++answer) {
      if (GadgetPicture(ScreenWindow, 21 + answer) !=
          *ImageForTesting(answer == right ? CorrectMark : WrongMark)) {
        return "the mark of answer " + std::to_string(answer) + " is wrong for question " +
               std::to_string(item);
      }
    }
  }
  if (kind == Kind::kQuiz) {
    const bool right = SelectedEntry(kQuizList) == item;
    const std::string verdict = GadgetText(ScreenWindow, kQuizVerdict);
    if (verdict != (right ? "Richtige Lösung" : "Falsche Lösung")) {
      return "the verdict reads \"" + verdict + "\" with entry " +
             std::to_string(SelectedEntry(kQuizList)) + " picked for species " +
             std::to_string(item);
    }
  }
  if (kind == Kind::kGearTest) {
    // The squares come with the first check, after the visit's first wait.
    for (const GearTestRow& row : kGearTestRows) {
      const QImage mark = GadgetPicture(ScreenWindow, row.markId);
      if (FirstPass == 0) {
        if (FindGadget(ScreenWindow, row.markId) != nullptr)
          return "a square before the first check";
        continue;
      }
      const bool right = SelectedEntry(row.listId) == GearSolution[item][row.item] - 1;
      if (mark != *ImageForTesting(right ? CorrectSquare : WrongSquare)) {
        return "list " + std::to_string(row.listId) + " has entry " +
               std::to_string(SelectedEntry(row.listId)) + " picked for task " +
               std::to_string(item) + " and its square is not " + (right ? "green" : "red");
      }
    }
  }
  return std::string();
}

// ---- What the candidate does ----------------------------------------------------

// Mouse input as the window system delivers it to `window`, a numbered window
// or an open list. Qt handles what it queued in reply (activation, the
// opening of a list) before the next input, as it does between the inputs of
// a hand, however quick.
void Walk::Mouse(QWidget* window, QEvent::Type type, Qt::MouseButton button, QPoint at) {
  if (window == nullptr || window->windowHandle() == nullptr) return;
  // A press brings its window to the front, as the window manager does; an
  // open list is in front already.
  if (type == QEvent::MouseButtonPress && window->windowType() != Qt::Popup &&
      QApplication::activeWindow() != window) {
    window->activateWindow();
    QCoreApplication::processEvents();
    // On X the window manager has focused the window before the press
    // reaches it; the round trip takes a moment.
    if (QGuiApplication::platformName() != "offscreen") {
      static_cast<void>(
          QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 5000));
    }
  }
  if (type == QEvent::MouseButtonPress) buttons_ |= button;
  if (type == QEvent::MouseButtonRelease) buttons_ &= ~button;
  timestamp_ += type == QEvent::MouseButtonPress ? 1000 : 20;
  qt_handleMouseEvent(window->windowHandle(), at, window->mapToGlobal(at), buttons_, button, type,
                      Qt::NoModifier, timestamp_);
  QCoreApplication::processEvents();
}

void Walk::Mouse(int window, QEvent::Type type, Qt::MouseButton button, QPoint at) {
  Mouse(FindWindowWidget(window), type, button, at);
}

void Walk::Click(int window, QPoint at, Qt::MouseButton button) {
  Mouse(window, QEvent::MouseButtonPress, button, at);
  Mouse(window, QEvent::MouseButtonRelease, button, at);
}

// A key pressed and let go, or now and then held down until it repeats. It
// goes to the window that has the focus, which after a click on the backdrop
// is the backdrop.
void Walk::Key(Qt::Key key, Qt::KeyboardModifiers modifiers, const char* name) {
  QWindow* target = QGuiApplication::focusWindow();
  if (target == nullptr) target = FindWindowWidget(ScreenWindow)->windowHandle();
  if (target == nullptr) return;
  const int repeats = Chance(100) ? 2 + Roll(8) : 0;
  Note(std::string("key ") + name + (repeats > 0 ? " held x" + std::to_string(repeats) : ""));
  if (repeats == 0) {
    QTest::keyClick(target, key, modifiers);
    return;
  }
  const QString text = key == Qt::Key_Space     ? QString(" ")
                       : std::strlen(name) == 1 ? QString(name).toLower()
                                                : QString();
  QTest::keyPress(target, key, modifiers);
  for (int i = 0; i < repeats; ++i) {
    qt_handleKeyEvent(target, QEvent::KeyPress, key, modifiers, text, true);
    QCoreApplication::processEvents();
  }
  QTest::keyRelease(target, key, modifiers);
}

// A gadget of window 1 by id. On the trainer screens a third of the time one
// of the bottom row, which pages through the items, so that a walk goes far
// on every screen. The buttons that leave are passed over most of the time,
// so that a visit lasts, and "Programm beenden" nearly always.
int Walk::PickGadget() {
  std::vector<int> ids = GadgetIds(ScreenWindow);
  const Kind kind = KindOf(screen_);
  if (kind != Kind::kMenu && kind != Kind::kOptions && Chance(330)) {
    std::vector<int> bottomRow;
    for (int id : ids) {
      if (id != LeaveButton && FindGadget(ScreenWindow, id)->geometry().y() >= 500) {
        bottomRow.push_back(id);
      }
    }
    if (!bottomRow.empty()) ids = bottomRow;
  }
  if (ids.empty()) return -1;
  for (;;) {
    const int id = ids[Roll(static_cast<int>(ids.size()))];
    if (id != LeaveButton) return id;
    if (kind == Kind::kMenu ? Chance(30) : Chance(250)) return id;
  }
}

// A point as the event list notes it.
std::string Where(QPoint at) {
  std::ostringstream out;
  out << '(' << at.x() << ',' << at.y() << ')';
  return out.str();
}

// A point inside a gadget, in the coordinates of window 1.
QPoint Walk::PointIn(QWidget* gadget) {
  const QRect r = gadget->geometry();
  return r.topLeft() + RollPoint(std::max(1, r.width()), std::max(1, r.height()));
}

void Walk::Act() {
  if (QWidget* popup = QApplication::activePopupWidget()) return ActOnPopup(popup);
  if (held_) return ActWhileHeld();
  QWidget* window = FindWindowWidget(ScreenWindow);
  if (!bursting_ && Chance(20)) {
    // Inputs quicker than the screen: they queue up and meet the screen as
    // it was drawn anew after the first of them.
    const int inputs = 2 + Roll(3);
    Note("burst of " + std::to_string(inputs) + ":");
    bursting_ = true;
    for (int i = 0; i < inputs && FindWindowWidget(ScreenWindow) == window; ++i) Act();
    bursting_ = false;
    return;
  }

  const int roll = Roll(1000);
  if (roll < 500) {
    // A click on a gadget, anywhere on it; now and then a double or a right
    // click.
    const int id = PickGadget();
    QWidget* gadget = FindGadget(ScreenWindow, id);
    if (gadget == nullptr) return;
    const QPoint at = PointIn(gadget);
    const int how = Roll(20);
    const Qt::MouseButton button = how == 0 ? Qt::RightButton : Qt::LeftButton;
    std::ostringstream event;
    event << (how == 0 ? "right " : how == 1 ? "double " : "click ") << id << ' ' << Where(at);
    Note(event.str());
    Click(ScreenWindow, at, button);
    if (how == 1) {
      timestamp_ -= 900;  // the second press follows at once: a double click
      Mouse(ScreenWindow, QEvent::MouseButtonPress, Qt::LeftButton, at);
      Mouse(ScreenWindow, QEvent::MouseButtonRelease, Qt::LeftButton, at);
    }
  } else if (roll < 570) {
    const QPoint at = AnyPoint();
    Note("click " + Where(at));
    Click(ScreenWindow, at);
  } else if (roll < 630) {
    // The start of a drag; the next inputs move and let go.
    QWidget* gadget = FindGadget(ScreenWindow, PickGadget());
    if (gadget == nullptr) return;
    heldAt_ = PointIn(gadget);
    held_ = true;
    Note("press " + Where(heldAt_));
    Mouse(ScreenWindow, QEvent::MouseButtonPress, Qt::LeftButton, heldAt_);
  } else if (roll < 800) {
    struct KeyName {
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
      const char* name;
    };
    static const KeyName kKeys[] = {
        {Qt::Key_Tab, Qt::NoModifier, "Tab"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "Backtab"},
        {Qt::Key_Space, Qt::NoModifier, "Space"},
        {Qt::Key_Return, Qt::NoModifier, "Return"},
        {Qt::Key_Escape, Qt::NoModifier, "Escape"},
        {Qt::Key_Up, Qt::NoModifier, "Up"},
        {Qt::Key_Down, Qt::NoModifier, "Down"},
        {Qt::Key_Left, Qt::NoModifier, "Left"},
        {Qt::Key_Right, Qt::NoModifier, "Right"},
        {Qt::Key_Home, Qt::NoModifier, "Home"},
        {Qt::Key_End, Qt::NoModifier, "End"},
        {Qt::Key_PageUp, Qt::NoModifier, "PageUp"},
        {Qt::Key_PageDown, Qt::NoModifier, "PageDown"},
        {Qt::Key_F4, Qt::NoModifier, "F4"},
        {Qt::Key_Down, Qt::AltModifier, "Alt+Down"},
        {Qt::Key_F4, Qt::AltModifier, "Alt+F4"},
        {Qt::Key_B, Qt::NoModifier, "B"},
        {Qt::Key_S, Qt::NoModifier, "S"},
        {Qt::Key_M, Qt::NoModifier, "M"},
        {Qt::Key_Z, Qt::NoModifier, "Z"},
    };
    const KeyName& k = kKeys[Roll(static_cast<int>(std::size(kKeys)))];
    Key(k.key, k.modifiers, k.name);
  } else if (roll < 850) {
    QWidget* gadget = FindGadget(ScreenWindow, PickGadget());
    if (gadget == nullptr) return;
    const QPoint at = PointIn(gadget);
    const int delta = Chance(500) ? 120 : -120;
    Note("wheel " + std::to_string(delta) + ' ' + Where(at));
    const QPoint local = gadget->mapFrom(window, at);
    QWheelEvent wheel(local, gadget->mapToGlobal(local), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(gadget, &wheel);
  } else if (roll < 935) {
    const QPoint at = AnyPoint();
    Note("move " + Where(at));
    Mouse(ScreenWindow, QEvent::MouseMove, Qt::NoButton, at);
  } else if (roll < 965) {
    // The backdrop shows around the screen window.
    const QPoint at = RollPoint(20, 20);
    Note("backdrop " + Where(at));
    Click(BackdropWindow, at);
  } else if (roll < 975) {
    // The candidate drags the window by its title bar.
    const QPoint to = RollPoint(40, 40);
    Note("window to " + Where(to));
    window->move(to);
  } else if (KindOf(screen_) == Kind::kMenu && !Chance(100)) {
    // On the menu a close request ends the program: that stays rare.
    return Act();
  } else if (roll < 992) {
    Note("close 1");
    RequestWindowClose(ScreenWindow);
  } else {
    Note("close 0");
    RequestWindowClose(BackdropWindow);
  }
}

// The entry of a list that is the right answer on the running screen, or -1.
int Walk::RightEntry(QComboBox* list) const {
  const Kind kind = KindOf(screen_);
  if (kind == Kind::kQuiz && list == FindGadget(ScreenWindow, kQuizList)) return CurrentItem;
  if (kind == Kind::kGearTest && CurrentItem >= 1 && CurrentItem <= kTaskCount) {
    for (const GearTestRow& row : kGearTestRows) {
      if (list == FindGadget(ScreenWindow, row.listId)) {
        return GearSolution[CurrentItem][row.item] - 1;
      }
    }
  }
  return -1;
}

// An open list: a pick, a key, or a click beside it.
void Walk::ActOnPopup(QWidget* popup) {
  auto* list = dynamic_cast<QComboBox*>(popup->parentWidget());
  const int roll = Roll(100);
  if (list != nullptr && list->count() > 0 && roll < 60) {
    // A third of the picks are those of a candidate who knows the answer.
    const int right = RightEntry(list);
    const int entry = right >= 0 && Chance(330) ? right : Roll(list->count());
    QAbstractItemView* view = list->view();
    view->scrollTo(view->model()->index(entry, list->modelColumn()));
    const QRect row = view->visualRect(view->model()->index(entry, list->modelColumn()));
    const QPoint global = view->viewport()->mapToGlobal(row.center());
    Note("pick " + std::to_string(entry));
    const QPoint at = popup->mapFromGlobal(global);
    Mouse(popup, QEvent::MouseButtonPress, Qt::LeftButton, at);
    Mouse(popup, QEvent::MouseButtonRelease, Qt::LeftButton, at);
  } else if (roll < 85) {
    static const std::pair<Qt::Key, const char*> kKeys[] = {
        {Qt::Key_Up, "Up"},         {Qt::Key_Down, "Down"}, {Qt::Key_Return, "Return"},
        {Qt::Key_Escape, "Escape"}, {Qt::Key_End, "End"},   {Qt::Key_PageDown, "PageDown"},
    };
    const auto& [key, name] = kKeys[Roll(static_cast<int>(std::size(kKeys)))];
    Key(key, Qt::NoModifier, name);
  } else {
    const QPoint at = AnyPoint();
    Note("click " + Where(at));
    Click(ScreenWindow, at);
  }
}

// The button is down: move on, mostly near where it went down, or let go.
void Walk::ActWhileHeld() {
  if (Chance(650)) {
    const QPoint at = Chance(700) ? heldAt_ + RollPoint(81, 21) - QPoint(40, 10) : AnyPoint();
    Note("drag " + Where(at));
    Mouse(ScreenWindow, QEvent::MouseMove, Qt::NoButton, at);
    heldAt_ = at;
  } else {
    Note("release");
    Mouse(ScreenWindow, QEvent::MouseButtonRelease, Qt::LeftButton, heldAt_);
    held_ = false;
  }
}

// ---- The test --------------------------------------------------------------------

class MonkeyTest : public ScreenTest, public ::testing::WithParamInterface<unsigned> {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    LoadRealCatalogue();
    LoadInterfacePictures();
    ASSERT_TRUE(OpenSounds());
  }
};

TEST_P(MonkeyTest, EveryScreenKeepsItsRulesUnderRandomInput) {
  Walk walk(GetParam(), NumberFromEnvironment("MONKEY_EVENTS", 3000));
  const std::string fault = walk.Run();
  std::printf("%s\n", walk.Summary().c_str());
  if (std::getenv("MONKEY_LOG") != nullptr) std::printf("%s\n", walk.Events(SIZE_MAX).c_str());
  if (!fault.empty()) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::ValuesIn(SeedsToWalk()),
                         [](const ::testing::TestParamInfo<unsigned>& info) {
                           return "seed" + std::to_string(info.param);
                         });

}  // namespace
