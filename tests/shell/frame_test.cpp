// The trainer form of the screen frame, on a small screen of its own: when a
// wait ends, what is drawn anew, the once-per-visit and after-wait steps, the
// first-wait rule, and how a screen is left. Then the two ways a drop-down
// list's focus could upset the screens: a click on a button while the list
// has the focus, and a menu that follows a screen left with the list focused.
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QWindow>

#include "screen_fixture.h"
#include "shell/frame.h"
#include "shell/screens.h"
#include "shell/startup.h"

namespace {

using namespace screen_test;

enum : int { kToyButton = 5, kToyList = 42 };

struct ToyLog {
  int opened = 0;
  bool windowOpenWhenOpened = false;
  bool drawnBeforeOpened = false;
  int drawn = 0;
  int afterWaits = 0;
  std::vector<int> gadgetEvents;
} gLog;

bool gQuietOpening = false;

void ToyOpen() {
  if (gQuietOpening) DiscardPendingEvents();
  ++gLog.opened;
  gLog.windowOpenWhenOpened = FindWindowWidget(ScreenWindow) != nullptr;
  gLog.drawnBeforeOpened = gLog.drawn > 0;
  CreateDropDownList(kToyList, 550, 40, 210, 300);
  for (const char* text : {"", "eins", "zwei"}) InsertGadgetItem(kToyList, -1, text);
}
void ToyDraw() {
  ++gLog.drawn;
  CreateButton(kToyButton, 40, 40, 200, 40, "Taste");
  CreateBottomRow(30, "<== Zurück", 31, "Weiter ==>");
}
void ToyEvent() { gLog.gadgetEvents.push_back(NextScreen); }
void ToyAfterWait() { ++gLog.afterWaits; }

bool gFirstWaitRule = false;
void ToyScreen() {
  RunTrainerScreen({.caption = "Probe",
                    .onOpen = ToyOpen,
                    .draw = ToyDraw,
                    .onGadgetEvent = ToyEvent,
                    .afterWait = ToyAfterWait,
                    .firstWaitEndsOnAnyEvent = gFirstWaitRule});
}

class FrameTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    gLog = ToyLog();
    gFirstWaitRule = false;
    gQuietOpening = false;
    // Whatever the screen before left in it.
    NextScreen = 17;
    FirstPass = 7;
  }
};

TEST_F(FrameTest, OnlyGadgetEventsOfGadgetsFromOneUpDrawAnew) {
  Run(ToyScreen, {
                     [] {
                       EXPECT_EQ(NextScreen, 0);
                       EXPECT_EQ(gLog.drawn, 1);
                       ClickGadget(BackdropWindow, 0);
                     },
                     [] {
                       // The backdrop's gadget 0 keeps the wait going.
                       EXPECT_EQ(gLog.gadgetEvents, std::vector<int>{0});
                       EXPECT_EQ(NextScreen, 0);
                       SendMouseMove(ScreenWindow, 400, 300);
                     },
                     [] {
                       EXPECT_EQ(gLog.drawn, 1);
                       EXPECT_EQ(gLog.afterWaits, 0);
                       ClickGadget(ScreenWindow, kToyButton);
                     },
                     [] {
                       EXPECT_EQ(gLog.drawn, 2);
                       EXPECT_EQ(gLog.afterWaits, 1);
                       EXPECT_EQ(NextScreen, 0) << "a new drawing starts from 0";
                       ClickGadget(ScreenWindow, LeaveButton);
                     },
                 });
  EXPECT_EQ(gLog.opened, 1);
  EXPECT_TRUE(gLog.windowOpenWhenOpened);
  EXPECT_FALSE(gLog.drawnBeforeOpened);
  EXPECT_EQ(gLog.drawn, 2);
  EXPECT_EQ(gLog.afterWaits, 2);
  EXPECT_EQ(gLog.gadgetEvents, (std::vector<int>{0, kToyButton, LeaveButton}));
  EXPECT_EQ(FirstPass, 7) << "a screen without the first-wait rule leaves FirstPass alone";
}

// The window manager may offer a minimise button that the screen window does
// not ask for; a click on the backdrop brings the window back.
TEST_F(FrameTest, AMinimisedScreenWindowComesBackOnABackdropClick) {
  Run(ToyScreen, {[] {
                    FindWindowWidget(ScreenWindow)->showMinimized();
                    ClickGadget(BackdropWindow, 0);
                  },
                  [] {
                    EXPECT_FALSE(FindWindowWidget(ScreenWindow)->isMinimized());
                    EXPECT_TRUE(FindWindowWidget(ScreenWindow)->isVisible());
                    ClickGadget(ScreenWindow, LeaveButton);
                  }});
}

TEST_F(FrameTest, LeaveButtonAndCloseBoxBothLeadToTheMainMenu) {
  for (bool closeBox : {false, true}) {
    SCOPED_TRACE(closeBox ? "close box" : "leave button");
    gLog = ToyLog();
    Run(ToyScreen, {[] { ClickGadget(ScreenWindow, kToyButton); },
                    [closeBox] {
                      if (closeBox) {
                        RequestWindowClose(ScreenWindow);
                      } else {
                        ClickGadget(ScreenWindow, LeaveButton);
                      }
                    }});
    EXPECT_EQ(NextScreen, kMainMenu);
    EXPECT_EQ(FindWindowWidget(ScreenWindow), nullptr);
    EXPECT_EQ(gLog.opened, 1);
    EXPECT_EQ(gLog.drawn, 2);
    EXPECT_EQ(LastEvent, closeBox ? CloseRequest : GadgetEvent);
  }
}

TEST_F(FrameTest, FirstWaitEndsOnAnyEventAndOnlyTheFirst) {
  gFirstWaitRule = true;
  // The window's own events of its opening are dropped, so that the first
  // event the frame meets is the mouse move.
  gQuietOpening = true;
  Run(ToyScreen, {
                     [] {
                       EXPECT_EQ(gLog.drawn, 1);
                       EXPECT_EQ(FirstPass, 0);
                       SendMouseMove(ScreenWindow, 400, 300);
                     },
                     [] {
                       EXPECT_EQ(gLog.drawn, 2);
                       EXPECT_EQ(gLog.afterWaits, 1);
                       EXPECT_EQ(FirstPass, 1);
                       EXPECT_EQ(NextScreen, 0);
                       SendMouseMove(ScreenWindow, 410, 300);
                     },
                     [] {
                       EXPECT_EQ(gLog.drawn, 2) << "a later mouse move drew the screen again";
                       EXPECT_EQ(gLog.afterWaits, 1);
                       RequestWindowClose(ScreenWindow);
                     },
                 });
  EXPECT_EQ(NextScreen, kMainMenu);
  EXPECT_EQ(FirstPass, 1);
}

// The candidate picks in a drop-down list and then clicks a button: pressing
// the button takes the focus from the list, the list reports that, and the
// screen is drawn anew before the button is released. Press and release go
// through the window, as the window system delivers them, so that the widget
// that got the press is gone when the release comes.
void PressAt(int id) {
  QWindow* window = FindWindowWidget(ScreenWindow)->windowHandle();
  QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, Geometry(id).center());
}
void ReleaseAt(QPoint where) {
  QWindow* window = FindWindowWidget(ScreenWindow)->windowHandle();
  QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, where);
}
void FocusTheList() {
  FindWindowWidget(ScreenWindow)->activateWindow();
  FindGadget(ScreenWindow, kToyList)->setFocus(Qt::MouseFocusReason);
}

TEST_F(FrameTest, AClickCompletesWhenTheScreenIsDrawnAnewDuringThePress) {
  Run(ToyScreen, {
                     FocusTheList,
                     [&] {
                       ASSERT_TRUE(FindGadget(ScreenWindow, kToyList)->hasFocus());
                       gLog.gadgetEvents.clear();
                       gLog.drawn = 0;
                       PressAt(31);
                     },
                     [&] {
                       // The focus-out of the list ended the wait.
                       EXPECT_EQ(gLog.gadgetEvents, std::vector<int>{kToyList});
                       ASSERT_EQ(gLog.drawn, 1) << "the screen was not drawn anew";
                       ReleaseAt(Geometry(31).center());
                     },
                     [] {
                       EXPECT_EQ(gLog.gadgetEvents, (std::vector<int>{kToyList, 31}));
                       FocusTheList();
                     },
                     [] {
                       // A release away from the button is no click, and the
                       // next click elsewhere counts as usual.
                       gLog.gadgetEvents.clear();
                       PressAt(31);
                     },
                     [] {
                       EXPECT_EQ(gLog.gadgetEvents, std::vector<int>{kToyList});
                       ReleaseAt(QPoint(400, 300));
                       SendMouseMove(ScreenWindow, 400, 300);
                     },
                     [] {
                       EXPECT_EQ(gLog.gadgetEvents, std::vector<int>{kToyList});
                       PressAt(kToyButton);
                       ReleaseAt(Geometry(kToyButton).center());
                     },
                     [] {
                       EXPECT_EQ(gLog.gadgetEvents, (std::vector<int>{kToyList, kToyButton}));
                       ClickGadget(ScreenWindow, LeaveButton);
                     },
                 });
}

// What the candidate reads on window 1: the text of every gadget.
std::vector<std::string> TextsShown() {
  std::vector<std::string> texts;
  for (int id = 1; id <= 127; ++id) texts.push_back(GadgetText(ScreenWindow, id));
  return texts;
}

// A click on "next" gives that button the focus, and the screen makes its
// buttons again at once. The Space and Return that follow press nothing: the
// focus went to no other button made in the same drawing, such as "previous".
TEST_F(FrameTest, SpaceOrReturnAfterAClickOnNextPressesNothing) {
  LoadRealCatalogue();
  struct Case {
    const char* name;
    std::int8_t code;
    int next;
  };
  for (const Case& c : {Case{"species quiz", kSpeciesQuiz, 31}, Case{"gear self-test", kLearnGear, 31},
                        Case{"question browse", kBrowseTopic1, 16}}) {
    SCOPED_TRACE(c.name);
    NextScreen = c.code;
    int shownItem = 0;
    std::vector<std::string> shownTexts;
    const int next = c.next;
    Run(RunScreen,
        {[next] {
           FindWindowWidget(ScreenWindow)->activateWindow();
           PressAt(next);
           ReleaseAt(Geometry(next).center());
         },
         [&] {
           ASSERT_EQ(GadgetText(ScreenWindow, next).rfind("Nächst", 0), 0u);
           shownItem = CurrentItem;
           shownTexts = TextsShown();
           QWindow* window = FindWindowWidget(ScreenWindow)->windowHandle();
           QTest::keyClick(window, Qt::Key_Space);
           QTest::keyClick(window, Qt::Key_Return);
         },
         [&] {
           EXPECT_EQ(CurrentItem, shownItem);
           EXPECT_EQ(TextsShown(), shownTexts);
           // Tabbing gives a gadget the focus again.
           QTest::keyClick(FindWindowWidget(ScreenWindow)->windowHandle(), Qt::Key_Tab);
         },
         [] {
           EXPECT_NE(QApplication::focusWidget(), FindWindowWidget(ScreenWindow));
           EXPECT_NE(QApplication::focusWidget(), nullptr);
           ClickGadget(ScreenWindow, LeaveButton);
         }});
  }
}

// A click through window 1 as the window system delivers it, at a time of
// the test's choosing, so that two clicks can make a double click.
void ClickAtTime(int id, int milliseconds) {
  QWindow* window = FindWindowWidget(ScreenWindow)->windowHandle();
  const QPointF at = Geometry(id).center();
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    qt_handleMouseEvent(window, at, window->mapToGlobal(at), held, Qt::LeftButton, type,
                        Qt::NoModifier, milliseconds);
    QCoreApplication::processEvents();
  }
}

// The second press of a double click acts only on the gadget that took the
// first. "Programm beenden" lies where "Zurück zum Hauptmenu" was, and the
// candidate who double-clicks that stays at the menu; a double click on
// "next" still turns two pages.
TEST_F(FrameTest, TheSecondPressOfADoubleClickActsOnlyWhereTheFirstDid) {
  LoadRealCatalogue();
  for (int between : {150, 350}) {
    SCOPED_TRACE(testing::Message() << between << " ms between the clicks");
    // Each round starts well after every click before it.
    const int start = QTest::lastMouseTimestamp + 10000;
    QTest::lastMouseTimestamp = start + 20000;
    NextScreen = kBrowseTopic1;
    Run(RunScreen, {[&] { ClickAtTime(16, start); },
                    [&] {
                      EXPECT_EQ(CurrentItem, 2);
                      ClickAtTime(16, start + between);
                    },
                    [&] {
                      EXPECT_EQ(CurrentItem, 3) << "the double click on next turned one page";
                      ClickAtTime(LeaveButton, start + 5000);
                    }});
    ASSERT_EQ(NextScreen, kMainMenu);
    Run(RunScreen, {[&] {
                      ASSERT_EQ(GadgetText(ScreenWindow, LeaveButton), "Programm beenden");
                      ASSERT_EQ(Geometry(LeaveButton), QRect(560, 520, 200, 40));
                      ClickAtTime(LeaveButton, start + 5000 + between);
                    },
                    [start] {
                      EXPECT_NE(FindWindowWidget(ScreenWindow), nullptr);
                      EXPECT_NE(QApplication::focusWidget(), FindGadget(ScreenWindow, LeaveButton))
                          << "the second press gave the button the focus";
                      // A click of its own, later, ends the program as ever.
                      ClickAtTime(LeaveButton, start + 6000);
                    }});
    EXPECT_EQ(NextScreen, kEndProgram);
  }
}

// Leaving a screen whose drop-down list has the focus: the menu that follows
// opens once and waits for the candidate.
TEST_F(FrameTest, TheMenuAfterAScreenLeftWithAFocusedListOpensOnceAndWaits) {
  LoadRealCatalogue();
  struct Case {
    const char* name;
    std::int8_t code;
    int list;
  };
  for (const Case& c : {Case{"species quiz", kSpeciesQuiz, 42}, Case{"gear self-test", kLearnGear, 46},
                        Case{"toy screen", 0, kToyList}}) {
    SCOPED_TRACE(c.name);
    NextScreen = c.code;
    const int list = c.list;
    Run(c.code == 0 ? ToyScreen : RunScreen,
        {[list] {
           FindWindowWidget(ScreenWindow)->activateWindow();
           FindGadget(ScreenWindow, list)->setFocus(Qt::MouseFocusReason);
         },
         [list] {
           ASSERT_TRUE(FindGadget(ScreenWindow, list)->hasFocus());
           ClickGadget(ScreenWindow, LeaveButton);
         }});
    ASSERT_EQ(NextScreen, kMainMenu);
    int menuWaits = 0;
    std::string caption;
    Run(RunScreen, {[&] {
          ++menuWaits;
          caption = Caption();
          ClickGadget(ScreenWindow, LeaveButton);
        }});
    EXPECT_EQ(menuWaits, 1);
    EXPECT_EQ(caption, "Hauptmenu Fischerprüfung für das Bundesland Nordrhein Westfalen");
    EXPECT_EQ(NextScreen, kEndProgram);
  }
}

}  // namespace
