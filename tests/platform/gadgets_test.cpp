// The window and gadget layer: events of every gadget kind, replacement by
// id, fonts, centring.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QComboBox>
#include <QFontInfo>
#include <QFrame>
#include <QSlider>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <typeinfo>
#include <vector>

#include "content/embedded.h"
#include "platform/platform.h"
#include "platform/testing.h"

namespace {

struct Event {
  std::int32_t code;
  int gadget;
  int window;
};

// Each test starts with window 1 open at 800 x 600 with a title bar and centred, and selected as
// the gadget parent, so every Create call without a prior SelectGadgetParent puts its gadget into
// window 1.
class GadgetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(OpenNumberedWindow(1, 0, 0, 800, 600, kTitleBar | kCentredWindow, "Test"), 0u);
    SelectGadgetParent(GetWindowHandle(1));
  }
  void TearDown() override {
    // The hook is cleared before anything else so that no later wait runs a lambda that refers to
    // the locals of a test that has finished.
    SetWaitHook(nullptr);
    CloseNumberedWindow(1);
    // Window 0 is closed as well, for tests that open it; closing a number that is not open does
    // nothing, as the Windows test checks.
    CloseNumberedWindow(0);
  }

  // Runs `act` once when the program waits, then collects every event that
  // it caused, up to a marker close request.
  std::vector<Event> EventsOf(const std::function<void()>& act) {
    // The first call of the hook runs `act`. Any later call posts a close request for window 1,
    // and the loop stops at the first CloseRequest, so the vector holds every event returned
    // before that marker. A CloseRequest caused by `act` itself would end the collection just the
    // same.
    bool acted = false;
    SetWaitHook([&] {
      if (!acted) {
        acted = true;
        act();
      } else {
        RequestWindowClose(1);
      }
    });
    std::vector<Event> events;
    for (;;) {
      const std::int32_t code = WaitForEvent();
      if (code == CloseRequest) break;
      // The gadget number is read only for gadget events. Other events get -1, so they are never
      // counted by GadgetEvents for any real id, not even 0.
      events.push_back({code, code == GadgetEvent ? GetEventGadgetNumber() : -1,
                        GetEventWindowNumber()});
    }
    // Cleared on the way out because the hook holds a reference to `acted`, which dies with this
    // call.
    SetWaitHook(nullptr);
    return events;
  }

  // Counts the gadget events that name `id`; the bool of the comparison adds 0 or 1.
  static int GadgetEvents(const std::vector<Event>& events, int id) {
    int count = 0;
    for (const Event& e : events) count += e.code == GadgetEvent && e.gadget == id;
    return count;
  }
};

TEST_F(GadgetsTest, ButtonsAndPictureViewsReportClicks) {
  CreateButton(5, 10, 10, 100, 30, "Knopf");
  CreateStyledButton(6, 10, 50, 100, 60, "ein langer Text auf mehreren Zeilen", kMultiLine);
  CreatePictureView(7, 10, 120, 40, 40, 0);
  CreateLabel(8, 10, 170, 100, 20, "Text");

  // One action on one gadget, with the number of gadget events it must cause.
  struct Case {
    int id;
    std::function<void(QWidget*)> act;
    int expected;
  };
  const Case cases[] = {
      {5, [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }, 1},
      {6, [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }, 1},
      {7, [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }, 1},
      {7, [](QWidget* w) { QTest::mouseClick(w, Qt::RightButton); }, 1},
      // A double click arrives as a press and then a double click.
      {7,
       [](QWidget* w) {
         QTest::mouseClick(w, Qt::LeftButton);
         QTest::mouseDClick(w, Qt::LeftButton);
       },
       2},
      {8, [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }, 0},  // texts report nothing
  };
  // Each case gets its own EventsOf run, so events left from one case are never counted for the
  // next.
  for (const Case& c : cases) {
    QWidget* gadget = FindGadget(1, c.id);
    ASSERT_NE(gadget, nullptr);
    const auto events = EventsOf([&] { c.act(gadget); });
    EXPECT_EQ(GadgetEvents(events, c.id), c.expected) << "gadget " << c.id;
    for (const Event& e : events) {
      if (e.code == GadgetEvent) {
        // A gadget event names the window the gadget sits in, which is window 1 here.
        EXPECT_EQ(e.window, 1);
      }
    }
  }
}

TEST_F(GadgetsTest, DropDownListReportsEveryNotificationButNotProgramSelection) {
  CreateDropDownList(42, 10, 10, 200, 300);
  CreateButton(5, 300, 10, 100, 30, "Anderer");
  // Index -1 appends, so the entries stand at 0, 1 and 2, with the empty one first.
  for (const char* text : {"", "Metermaß", "entfällt"}) InsertGadgetItem(42, -1, text);
  auto* list = static_cast<QComboBox*>(FindGadget(1, 42));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->count(), 3);
  EXPECT_FALSE(list->isEditable());

  // A value set by the program causes no gadget event, yet it reads back at once.
  EXPECT_EQ(GadgetEvents(EventsOf([] { SetGadgetValue(42, 1); }), 42), 0);
  EXPECT_EQ(GetGadgetValue(42), 1);

  // A pick by keyboard, opening and closing, focus in and out.
  list->setFocus();
  // From index 1 the Down key moves to 2, the last entry, which is the text read back below.
  EXPECT_GE(GadgetEvents(EventsOf([&] { QTest::keyClick(list, Qt::Key_Down); }), 42), 1);
  EXPECT_EQ(GetGadgetValue(42), 2);
  EXPECT_GE(GadgetEvents(EventsOf([&] { list->showPopup(); }), 42), 1);
  EXPECT_GE(GadgetEvents(EventsOf([&] { list->hidePopup(); }), 42), 1);
  // Moving the focus to button 5 makes the list report that it lost the focus.
  EXPECT_GE(GadgetEvents(EventsOf([&] { FindGadget(1, 5)->setFocus(); }), 42), 1);
  EXPECT_EQ(GadgetText(1, 42), "entfällt");
}

// An open list hangs below its line, no lower than the height the list was
// made with, and as wide as its longest entry.
TEST_F(GadgetsTest, DropDownListOpensDownwardToItsHeightAndShowsLongEntriesWhole) {
  // The height given here, 300, is the limit for the open list, not the height of the closed line.
  CreateDropDownList(42, 10, 40, 200, 300);
  const std::string longEntry =
      "auf der Hauptschnur nach der Pose ein Laufblei und dann wieder Schrotblei";
  InsertGadgetItem(42, -1, "");
  InsertGadgetItem(42, -1, longEntry);
  // With 42 entries the list cannot show them all within 300 pixels. Even so, it must use at least
  // 250 of them.
  for (int i = 0; i < 40; ++i) InsertGadgetItem(42, -1, "Eintrag " + std::to_string(i));
  SetGadgetValue(42, 0);
  auto* list = static_cast<QComboBox*>(FindGadget(1, 42));
  ASSERT_NE(list, nullptr);
  list->showPopup();
  QWidget* popup = list->view()->window();
  ASSERT_TRUE(popup->isVisible());
  // The closed line in global coordinates, to compare with the popup's geometry, which is a
  // top-level window's.
  const QRect line(list->mapToGlobal(QPoint(0, 0)), list->size());
  const QRect open = popup->geometry();
  EXPECT_EQ(open.left(), line.left());
  EXPECT_GE(open.top(), line.bottom());
  EXPECT_LE(open.bottom(), line.top() + 300);
  EXPECT_GE(open.bottom(), line.top() + 250) << "the list uses little of its height";
  // The visible width must take the longest entry's full advance in the view's own font, so that
  // entry is not cut off.
  EXPECT_GE(list->view()->viewport()->width(),
            list->view()->fontMetrics().horizontalAdvance(QString::fromStdString(longEntry)));
  list->hidePopup();
}

TEST_F(GadgetsTest, TrackBarReportsEveryMovementAndTheRelease) {
  CreateSlider(9, 40, 60, 250, 20, 0, 100);
  auto* slider = static_cast<QSlider*>(FindGadget(1, 9));
  ASSERT_NE(slider, nullptr);
  EXPECT_EQ(GetGadgetValue(9), 0);
  // Setting the value gives no event. EventsOf with an empty action still waits, so any pending
  // event would be counted.
  SetGadgetValue(9, 10);
  EXPECT_EQ(GadgetEvents(EventsOf([] {}), 9), 0);
  EXPECT_EQ(GetGadgetValue(9), 10);

  slider->setFocus();
  // Each Right key moves one step and reports once: 10, then 11, then 12.
  const auto keys = EventsOf([&] {
    QTest::keyClick(slider, Qt::Key_Right);
    QTest::keyClick(slider, Qt::Key_Right);
  });
  EXPECT_EQ(GadgetEvents(keys, 9), 2);
  EXPECT_EQ(GetGadgetValue(9), 12);

  // Pressing the handle, moving it and letting it go must report at least the movement and the
  // release.
  const auto drag = EventsOf([&] {
    slider->setSliderDown(true);
    slider->triggerAction(QAbstractSlider::SliderMove);
    slider->setSliderDown(false);
  });
  EXPECT_GE(GadgetEvents(drag, 9), 2);  // the movement and the release
}

TEST_F(GadgetsTest, CreatingUnderAnIdInUseReplacesTheGadgetAndDropsItsFont) {
  const Handle bold = CreateNumberedFont(13, "arial", 12, kBoldWeight);
  ASSERT_NE(bold, 0u);
  CreateLabel(11, 40, 30, 500, 80, "erste");
  ApplyGadgetFont(11, bold);
  QWidget* first = FindGadget(1, 11);
  EXPECT_TRUE(first->font().bold());

  // A second label under id 11 replaces the first: its text, an unbold font, and window 1 keeping
  // a single direct child widget show that the old one and its font are gone.
  CreateLabel(11, 40, 30, 500, 80, "zweite");
  QWidget* second = FindGadget(1, 11);
  EXPECT_EQ(GadgetText(1, 11), "zweite");
  EXPECT_FALSE(second->font().bold());
  EXPECT_EQ(FindWindowWidget(1)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 1);

  // After FreeGadget the id finds nothing in window 1.
  FreeGadget(11);
  EXPECT_EQ(FindGadget(1, 11), nullptr);
}

// Creating a gadget again under its id, with other properties, shows the
// candidate exactly what a gadget made fresh with those properties shows,
// and reports the same events: nothing of the old one carries over, neither
// a font applied to it, nor its entries and selection, position, frame,
// picture, or the focus.
TEST_F(GadgetsTest, AGadgetMadeAgainIsLikeAFreshOneWhateverTheOldOneWas) {
  const Handle bold = CreateNumberedFont(13, "arial", 12, kBoldWeight);
  CreateNumberedFont(8, "arial", 8, kNormalWeight);
  // Id -1 applies the font as the default for gadgets made after it, as the Arial test below
  // shows.
  ApplyGadgetFont(-1, GetFontHandle(8));
  // Decodes an embedded picture into the given image number and returns that image's handle.
  const auto picture = [](int number, const char* name) {
    const EmbeddedFile file = FindEmbeddedFile(name);
    DecodeImageFromMemory(number, file.data, file.size);
    return GetImageHandle(number);
  };
  const Handle narrow = picture(30, "fisch01.jpg");  // 500 x 140
  const Handle wide = picture(31, "fisch02.jpg");    // 500 x 200
  // A `selected` of -1 leaves the new list's selection as it is made.
  const auto list = [](int id, std::vector<const char*> entries, int selected) {
    CreateDropDownList(id, 30, 60, 200, 200);
    for (const char* entry : entries) InsertGadgetItem(id, -1, entry);
    if (selected >= 0) SetGadgetValue(id, selected);
  };
  const auto click = [](QWidget* gadget) { QTest::mouseClick(gadget, Qt::LeftButton); };
  const auto keyDown = [](QWidget* gadget) { QTest::keyClick(gadget, Qt::Key_Down); };
  const auto keyRight = [](QWidget* gadget) { QTest::keyClick(gadget, Qt::Key_Right); };

  // Each case makes an old gadget, then a new one under the same id, and names the action both
  // copies then receive.
  struct Case {
    const char* name;
    std::function<void(int)> makeOld, makeNew;
    std::function<void(QWidget*)> act;  // what the candidate then does
  };
  const Case cases[] = {
      {"button", [](int id) { CreateButton(id, 10, 10, 100, 30, "Erster"); },
       [](int id) { CreateButton(id, 40, 50, 160, 40, "Hecht & Zander"); }, click},
      {"wrapping button",
       [](int id) { CreateStyledButton(id, 10, 10, 300, 80, "kurz", kMultiLine); },
       [](int id) {
         CreateStyledButton(id, 30, 30, 200, 80, "ein langer Text auf mehreren Zeilen", kMultiLine);
       },
       click},
      {"sunken centred text to plain text",
       [](int id) { CreateStyledLabel(id, 10, 10, 300, 80, "Frage", kCentred | kSunken); },
       [](int id) { CreateLabel(id, 40, 30, 200, 60, "Womit nimmt der Fisch Sauerstoff auf?"); },
       click},
      {"plain text to sunken edit-field text",
       [](int id) { CreateLabel(id, 40, 30, 200, 60, "eine Zeile"); },
       [](int id) {
         CreateStyledLabel(id, 40, 40, 300, 30, "erste Zeile zweite Zeile dritte Zeile vierte",
                           kCentred | kSunken | kEditLayout);
       },
       click},
      {"picture view to another picture",
       [narrow](int id) { CreatePictureView(id, 10, 10, 600, 300, narrow); },
       [wide](int id) { CreatePictureView(id, 30, 30, 600, 300, wide); }, click},
      {"picture view to an empty one",
       [wide](int id) { CreatePictureView(id, 10, 10, 600, 300, wide); },
       [](int id) { CreatePictureView(id, 30, 30, 80, 80, 0); }, click},
      {"picture button to an empty one",
       [narrow](int id) { CreatePictureButton(id, 10, 10, 520, 160, narrow); },
       [](int id) { CreatePictureButton(id, 10, 10, 300, 100, 0); }, click},
      {"drop-down list with a pick to another list",
       [list](int id) { list(id, {"", "Hecht", "Zander", "Barsch"}, 2); },
       [list](int id) { list(id, {"Ihre Auswahl bitte !", "Aal"}, -1); }, keyDown},
      {"track bar moved to another range",
       [](int id) {
         CreateSlider(id, 40, 60, 250, 20, 0, 100);
         SetGadgetValue(id, 40);
       },
       [](int id) { CreateSlider(id, 40, 90, 300, 20, 0, 10); }, keyRight},
      {"group box", [](int id) { CreateGroupBox(id, 10, 10, 230, 450, "Fragen"); },
       [](int id) { CreateGroupBox(id, 20, 20, 200, 300, "Fischerprüfung simulieren"); }, click},
      {"sunken box to a plain one", [](int id) { CreateStyledFrame(id, 10, 10, 260, 300, kSunken); },
       [](int id) { CreateStyledFrame(id, 20, 20, 200, 200, 0); }, click},
      {"button to text", [](int id) { CreateButton(id, 10, 10, 100, 30, "Knopf"); },
       [](int id) { CreateLabel(id, 10, 10, 100, 30, "Text"); }, click},
      {"text to button", [](int id) { CreateLabel(id, 10, 10, 100, 30, "Text"); },
       [](int id) { CreateButton(id, 10, 10, 100, 30, "Knopf"); }, click},
  };
  // The same id is used in both windows; FindGadget takes the window number, so the two never
  // clash.
  constexpr int kId = 11;
  // Window 2 holds the gadgets made fresh, for comparison.
  ASSERT_NE(OpenNumberedWindow(2, 0, 0, 800, 600, kTitleBar, "frisch"), 0u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The old gadget, with a font, the focus and a value of its own.
    SelectGadgetParent(GetWindowHandle(1));
    // The old gadget gets the bold font and the focus before it is replaced, so that anything
    // carried over would show.
    c.makeOld(kId);
    ApplyGadgetFont(kId, bold);
    FindGadget(1, kId)->setFocus();
    c.makeNew(kId);
    // The same made fresh in a window of its own.
    SelectGadgetParent(GetWindowHandle(2));
    c.makeNew(kId);

    QWidget* again = FindGadget(1, kId);
    QWidget* fresh = FindGadget(2, kId);
    ASSERT_NE(again, nullptr);
    ASSERT_NE(fresh, nullptr);
    // typeid on the dereferenced pointers compares the widgets' dynamic classes, so a text turned
    // into a button must really become a button widget.
    EXPECT_EQ(typeid(*again), typeid(*fresh));
    EXPECT_EQ(again->geometry(), fresh->geometry());
    EXPECT_EQ(GadgetText(1, kId), GadgetText(2, kId));
    EXPECT_EQ(QFontInfo(again->font()).pointSize(), QFontInfo(fresh->font()).pointSize());
    EXPECT_EQ(again->font().bold(), fresh->font().bold());
    EXPECT_EQ(GadgetPicture(1, kId).size(), GadgetPicture(2, kId).size());
    SelectGadgetParent(GetWindowHandle(1));
    // GetGadgetValue reads from the selected parent, so the parent is switched to read each
    // window's copy.
    const int valueAgain = GetGadgetValue(kId);
    SelectGadgetParent(GetWindowHandle(2));
    EXPECT_EQ(valueAgain, GetGadgetValue(kId));
    EXPECT_NE(FindWindowWidget(1)->focusWidget(), again) << "the focus stayed on the gadget";
    EXPECT_TRUE(again->isVisible());
    // The images are compared pixel by pixel, so any leftover frame, picture, font or focus mark
    // would fail this.
    EXPECT_EQ(again->grab().toImage(), fresh->grab().toImage()) << "it looks different";

    const auto eventsAgain = EventsOf([&] { c.act(again); });
    const auto eventsFresh = EventsOf([&] { c.act(fresh); });
    EXPECT_EQ(GadgetEvents(eventsAgain, kId), GadgetEvents(eventsFresh, kId));
    SelectGadgetParent(GetWindowHandle(1));
    EXPECT_EQ(GetGadgetValue(kId), (SelectGadgetParent(GetWindowHandle(2)), GetGadgetValue(kId)));

    // The id is freed in both windows so the next case starts with nothing under id 11.
    for (int window : {1, 2}) {
      SelectGadgetParent(GetWindowHandle(window));
      FreeGadget(kId);
    }
    // A focused list reports losing the focus as it goes.
    DiscardPendingEvents();
  }
  // Window 1 is selected again before window 2 closes, so the parent is never left at a closed
  // window.
  SelectGadgetParent(GetWindowHandle(1));
  CloseNumberedWindow(2);
}

// Where gadgets overlap, the one made last stands in front, also when the
// other one was made earlier under its id.
TEST_F(GadgetsTest, TheGadgetMadeLastStandsInFrontWhereGadgetsOverlap) {
  // Button id n is placed at x = 10 + 40 * (n - 11), so 11 spans 10 to 110 and 12 spans 50 to 150;
  // they overlap between 50 and 110.
  const auto drawing = [](std::initializer_list<int> order) {
    for (int id : order) CreateButton(id, 10 + 40 * (id - 11), 10, 100, 30, std::to_string(id));
  };
  drawing({11, 12});
  // In window 1, 12 and then 11 are made again over the first pair. In window 2 the same order is
  // made fresh, so the two drawings must match only if the gadget made last stands in front.
  drawing({12, 11});
  ASSERT_NE(OpenNumberedWindow(2, 0, 0, 800, 600, kTitleBar, "frisch"), 0u);
  SelectGadgetParent(GetWindowHandle(2));
  drawing({12, 11});
  // This area covers both buttons: they end at x 150 and y 40.
  const QRect both(0, 0, 160, 50);
  EXPECT_EQ(FindWindowWidget(1)->grab(both).toImage(), FindWindowWidget(2)->grab(both).toImage());
  CloseNumberedWindow(2);
}

// A sunken text's edge is the style's sunken panel, two pixels wide, at
// every size.
TEST_F(GadgetsTest, ASunkenTextHasTheStylesSunkenEdge) {
  // The last two sizes are smaller than the two 2-pixel edges together, so the edge must also hold
  // when it fills the whole label.
  for (const QSize size : {QSize(500, 80), QSize(720, 60), QSize(150, 22), QSize(4, 4), QSize(3, 3)}) {
    SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
    CreateStyledLabel(11, 10, 10, size.width(), size.height(), "", kSunken);
    // The reference panel goes into window 1 at y 300, away from the label, and is destroyed at
    // the end of each round.
    QFrame panel(FindWindowWidget(1));
    panel.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel.setLineWidth(2);
    panel.setGeometry(QRect(QPoint(10, 300), size));
    EXPECT_EQ(FindGadget(1, 11)->grab().toImage(), panel.grab().toImage());
  }
}

TEST_F(GadgetsTest, ArialResolvesToLiberationSansAndBecomesTheDefault) {
  const Handle normal = CreateNumberedFont(8, "arial", 8, kNormalWeight);
  ApplyGadgetFont(-1, normal);
  CreateButton(5, 10, 10, 100, 30, "Knopf");
  const QFontInfo info(FindGadget(1, 5)->font());
  EXPECT_EQ(info.family(), "Liberation Sans");
  EXPECT_EQ(info.pointSize(), 8);
  EXPECT_FALSE(info.bold());
  // Font number 77 was never created, so its handle is 0.
  EXPECT_EQ(GetFontHandle(77), 0u);
}

TEST_F(GadgetsTest, TextsWrapAtWordsAndTellWhetherTheyFit) {
  CreateNumberedFont(12, "arial", 12, kNormalWeight);
  CreateStyledLabel(11, 40, 30, 500, 80, "Womit nimmt der Fisch Sauerstoff auf?",
                    kCentred | kSunken);
  ApplyGadgetFont(11, GetFontHandle(12));
  // The short question fits the 500 x 80 centred label; the long sentence in 120 x 20 does not.
  EXPECT_TRUE(GadgetTextFits(1, 11));
  CreateStyledLabel(12, 40, 150, 120, 20, "Dieser Text ist viel zu lang für eine Zeile", kCentred);
  EXPECT_FALSE(GadgetTextFits(1, 12));
  // A catalogue text is shown as it is, also with an ampersand.
  CreateButton(13, 40, 200, 200, 40, "Hecht & Zander");
  EXPECT_EQ(GadgetText(1, 13), "Hecht & Zander");
}

TEST_F(GadgetsTest, OtherWindowEventsAreNotGadgetEvents) {
  // A mouse move in window 1 must come back as a mouse-move event naming window 1, never as a
  // gadget event.
  const auto events = EventsOf([] { SendMouseMove(1, 700, 300); });
  const auto move = std::find_if(events.begin(), events.end(),
                                 [](const Event& e) { return e.code == kEventMouseMove; });
  ASSERT_NE(move, events.end());
  EXPECT_EQ(move->window, 1);
  EXPECT_EQ(GadgetEvents(events, 0), 0);
}

TEST_F(GadgetsTest, ScreenWindowHasItsClientSizeAndCaption) {
  QWidget* window = FindWindowWidget(1);
  EXPECT_EQ(window->size(), QSize(800, 600));
  EXPECT_EQ(window->windowTitle(), "Test");
  EXPECT_EQ(GetInnerWidth(), 800);
  EXPECT_EQ(GetInnerHeight(), 600);
  // The screen window offers neither a minimise nor a maximise button.
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
}

// The origin is half the difference of display and frame, rounded down, and at least 0. For
// example, (1280 - 806) / 2 = 237 and (1025 - 807) / 2 = 109; a frame of 806 on an 800 display
// gives 0.
TEST(Centring, HalfTheDisplayMinusHalfTheFrameAndNeverBelowZero) {
  struct Case {
    int display, frame, origin;
  };
  const Case cases[] = {{1280, 806, 237}, {1024, 806, 109}, {1025, 807, 109},
                        {800, 806, 0},    {600, 631, 0},    {806, 806, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(CentredOrigin(c.display, c.frame), c.origin) << c.display << " " << c.frame;
  }
}

TEST(Windows, ReplacingAWindowNumberAndClosingATransientParent) {
  ASSERT_NE(OpenNumberedWindow(0, 0, 0, 300, 200, kBorderless, "Hintergrund"), 0u);
  ASSERT_NE(OpenNumberedWindow(1, 0, 0, 100, 100, kTitleBar | kCentredWindow, "eins"), 0u);
  // A titled window opened while window 0 is open is made a child of window 0.
  EXPECT_EQ(FindWindowWidget(1)->parentWidget(), FindWindowWidget(0));
  // Opening number 1 again replaces the window; the inner width then reads the new 120.
  ASSERT_NE(OpenNumberedWindow(1, 0, 0, 120, 90, kTitleBar | kCentredWindow, "zwei"), 0u);
  EXPECT_EQ(FindWindowWidget(1)->windowTitle(), "zwei");
  EXPECT_EQ(GetInnerWidth(), 120);
  EXPECT_TRUE(FindWindowWidget(0)->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(FindWindowWidget(0)->pos(), QPoint(0, 0));
  CloseNumberedWindow(1);
  EXPECT_EQ(GetWindowHandle(1), 0u);
  CloseNumberedWindow(1);  // nothing when it is not open
  CloseNumberedWindow(0);
  // A width of 0 makes the open fail and return 0.
  EXPECT_EQ(OpenNumberedWindow(1, 0, 0, 0, 100, kTitleBar, "leer"), 0u);
}

// Only the two addresses with an http or https scheme and a host reach the shell. The file,
// javascript and ftp schemes, the empty string, the bare scheme and the plain path are all
// dropped.
TEST(Misc, ShellOpensOnlyWebAddresses) {
  std::vector<std::string> opened;
  SetShellCapture([&](const std::string& address) { opened.push_back(address); });
  for (const char* address :
       {"http://www.quandel-angelsport.example/new/index.php?id=65", "https://example.org/",
        "file:///etc/passwd", "javascript:alert(1)", "ftp://example.org/", "", "http://",
        "/usr/bin/xterm"}) {
    OpenWithShell(address);
  }
  SetShellCapture(nullptr);
  EXPECT_EQ(opened, (std::vector<std::string>{
                        "http://www.quandel-angelsport.example/new/index.php?id=65",
                        "https://example.org/"}));
}

TEST(Misc, RandomStaysInRangeAndSortingIsAscending) {
  std::vector<int> seen(11, 0);
  // 2000 draws over 11 values make it all but certain that a uniform draw hits each one.
  // RandomUpTo(n) is checked to lie within 0 to n inclusive.
  for (int i = 0; i < 2000; ++i) {
    const int v = RandomUpTo(10);
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 10);
    ++seen[v];
  }
  for (int count : seen) EXPECT_GT(count, 0);
  EXPECT_EQ(RandomUpTo(0), 0);
  std::vector<std::int32_t> table{0, 7, 3, 9, 1};
  // With `true` the sort is ascending: {0, 7, 3, 9, 1} becomes {0, 1, 3, 7, 9}.
  SortWholeArray(table, true);
  EXPECT_EQ(table, (std::vector<std::int32_t>{0, 1, 3, 7, 9}));
}

TEST(Misc, MessageBoxAnswererSeesTitleTextAndFlags) {
  std::string seenTitle;
  unsigned seenFlags = 0;
  // The answerer takes the place of the real box: its answer is returned as is, and it receives
  // the flags unchanged.
  SetMessageBoxAnswerer([&](const std::string& title, const std::string&, unsigned flags) {
    seenTitle = title;
    seenFlags = flags;
    return kAnswerNo;
  });
  EXPECT_EQ(ShowMessageBox("Frage", "Zeile 1\rZeile 2", kButtonsYesNo | kIconQuestion), kAnswerNo);
  SetMessageBoxAnswerer(nullptr);
  EXPECT_EQ(seenTitle, "Frage");
  EXPECT_EQ(seenFlags, kButtonsYesNo | kIconQuestion);
}

}  // namespace

namespace {

// The real box: German buttons, No as the default, the carriage return as a
// line break, modal; Escape answers with the default button.
TEST(Misc, YesNoBoxHasGermanButtonsAndNoAsDefault) {
  struct Case {
    const char* what;
    bool escape;
  };
  // The same box is answered once by clicking the default button and once by Escape; both must
  // give No.
  for (const Case c : {Case{"clicked", false}, Case{"escaped", true}}) {
    SCOPED_TRACE(c.what);
    QString text, defaultButton;
    QStringList buttons;
    bool modal = false;
    // ShowMessageBox blocks until the box is answered, so this zero-delay timer fires inside the
    // box's own event loop, where the box is the active modal widget.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      // The message label is found by its object name.
      text = box->findChild<QLabel*>("message_text")->text();
      modal = box->windowModality() == Qt::ApplicationModal;
      QPushButton* byDefault = nullptr;
      for (auto* b : box->findChildren<QPushButton*>()) {
        buttons << b->text();
        if (b->isDefault()) byDefault = b;
      }
      ASSERT_NE(byDefault, nullptr);
      defaultButton = byDefault->text();
      if (c.escape) {
        QTest::keyClick(box, Qt::Key_Escape);
      } else {
        byDefault->click();
      }
    });
    EXPECT_EQ(ShowMessageBox("Titel", "eins\rzwei", kButtonsYesNo | kIconQuestion), kAnswerNo);
    // The carriage return in the text must reach the label as a line break.
    EXPECT_EQ(text, "eins\nzwei");
    // The ampersand marks each button's keyboard mnemonic.
    EXPECT_EQ(buttons, QStringList({"&Ja", "&Nein"}));
    EXPECT_EQ(defaultButton, "&Nein");
    EXPECT_TRUE(modal);
  }
}

// A click on "Ja" answers yes.
TEST(Misc, YesButtonAnswersYes) {
  // Clicks the button whose text is "&Ja" once the box is up; the call below must then answer Yes.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    for (auto* b : box->findChildren<QPushButton*>()) {
      if (b->text() == "&Ja") b->click();
    }
  });
  EXPECT_EQ(ShowMessageBox("Titel", "Frage?", kButtonsYesNo | kIconQuestion), kAnswerYes);
}

}  // namespace
