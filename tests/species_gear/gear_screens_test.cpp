// The gear display and the gear self-test as the candidate meets them: what
// each task shows, the order reminder, the squares beside the picks, the
// paging rules, and that both screens teach the same gear.
#include <QFrame>

#include "screen_fixture.h"
#include "shell/screens.h"

namespace {

using namespace screen_test;

const char* const kTask6 =
    "Stellen Sie eine Spinnrute zum Fang von Barschen und das weitere notwendige Zubehör "
    "waidgerecht zusammen.";

// ---- Gear display ---------------------------------------------------------

struct DisplayText {
  int id, x, y, w;
  bool sunken;
  const char* label;
};
const DisplayText kDisplayTexts[] = {
    {12, 40, 130, 300, true, "Rute: "},         {13, 40, 170, 300, true, "Rolle: "},
    {14, 40, 210, 300, true, "Schnur: "},       {15, 40, 250, 300, true, "Bissanzeiger: "},
    {16, 40, 290, 300, true, "Bebleiung: "},    {17, 40, 330, 300, true, "Vorfach: "},
    {18, 40, 370, 300, true, "Wirbel: "},       {19, 40, 410, 300, true, "Haken: "},
    {20, 40, 450, 300, true, "Köder: "},        {21, 510, 170, 260, false, "Landungshilfe:  "},
    {22, 510, 210, 260, false, "Messen:  "},    {23, 510, 250, 260, false, "Betäuben: "},
    {24, 510, 290, 260, false, "Töten: "},      {25, 510, 330, 260, false, "Rachensperre: "},
    {26, 510, 370, 260, false, "Hakenentfernung: "},
};

bool Sunken(int id) {
  auto* frame = dynamic_cast<QFrame*>(FindGadget(ScreenWindow, id));
  return frame != nullptr && frame->frameShadow() == QFrame::Sunken && frame->frameWidth() > 0;
}

// The choice a display text shows after its label, or "(label missing)".
std::string ShownChoice(const DisplayText& t) {
  const std::string text = GadgetText(ScreenWindow, t.id);
  const std::string label = t.label;
  return text.rfind(label, 0) == 0 ? text.substr(label.size()) : "(label missing)";
}

class GearScreensTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    LoadRealCatalogue();
    LoadInterfacePictures();
  }
};

TEST_F(GearScreensTest, DisplayShowsTaskOneWithEveryItemInItsPlace) {
  Run(BrowseGear, {[] {
        EXPECT_EQ(Caption(), "Angelgeräte zusammenstellen");
        EXPECT_EQ(CurrentItem, 1);
        EXPECT_EQ(ItemLimit, 10);
        EXPECT_EQ(GadgetText(ScreenWindow, 11), "Aufgabe: " + TaskTable[1]);
        EXPECT_EQ(Geometry(11), QRect(40, 40, 720, 70));
        EXPECT_EQ(FontOf(11), kLargeFontSeen);
        EXPECT_TRUE(Sunken(11));
        EXPECT_TRUE(GadgetTextFits(ScreenWindow, 11));
        for (const DisplayText& t : kDisplayTexts) {
          SCOPED_TRACE(testing::Message() << "text " << t.id);
          EXPECT_EQ(Geometry(t.id), QRect(t.x, t.y, t.w, 30));
          EXPECT_EQ(Sunken(t.id), t.sunken);
          EXPECT_EQ(FontOf(t.id), kDefaultFontSeen);
          EXPECT_NE(ShownChoice(t), "") << "a label without a choice";
        }
        EXPECT_EQ(GadgetText(ScreenWindow, 12),
                  "Rute: Beringte Rute, Wurfgew. bis 20 g, Länge 4-7 m");
        EXPECT_EQ(GadgetText(ScreenWindow, 21), "Landungshilfe:  Unterfangkescher");
        EXPECT_EQ(GadgetText(ScreenWindow, 22), "Messen:  Metermaß");
        EXPECT_EQ(GadgetText(ScreenWindow, 25), "Rachensperre: entfällt");
        // The box around the accessories shows its edge only; the texts
        // over it stay visible.
        EXPECT_EQ(Geometry(33), QRect(500, 130, 260, 300));
        EXPECT_TRUE(Sunken(33));
        EXPECT_TRUE(FindGadget(ScreenWindow, 33)->testAttribute(Qt::WA_NoSystemBackground));
        EXPECT_EQ(GadgetText(ScreenWindow, 34), "Reihenfolge beachten (sehr wichtig)");
        EXPECT_EQ(Geometry(34), QRect(510, 410, 260, 30));
        EXPECT_FALSE(Sunken(34));
        EXPECT_EQ(GadgetText(ScreenWindow, 30), "<== Vorherige Angel");
        EXPECT_EQ(GadgetText(ScreenWindow, 31), "Nächste Angel ==>");
        EXPECT_EQ(GadgetText(ScreenWindow, 99), "Zurück zum Hauptmenu");
        ClickGadget(ScreenWindow, LeaveButton);
      }});
  EXPECT_EQ(NextScreen, kMainMenu);
  EXPECT_EQ(FindWindowWidget(ScreenWindow), nullptr);
}

TEST_F(GearScreensTest, DisplayStopsAtTheFirstAndLastTaskAndStartsAtTheFirst) {
  const std::pair<int, int> moves[] = {{30, 1}, {31, 2}, {31, 3}, {31, 4}, {31, 5}, {31, 6},
                                       {31, 7}, {31, 8}, {31, 9}, {31, 10}, {31, 10}, {30, 9}};
  std::vector<Step> script;
  for (const auto& [button, task] : moves) {
    script.push_back([button = button] {
      TagDrawing();
      ClickGadget(ScreenWindow, button);
    });
    script.push_back([task = task] {
      EXPECT_TRUE(DrawnAnew());
      EXPECT_EQ(CurrentItem, task);
      EXPECT_EQ(GadgetText(ScreenWindow, 11), "Aufgabe: " + TaskTable[task]);
      EXPECT_TRUE(GadgetTextFits(ScreenWindow, 11)) << "task " << task;
      for (const DisplayText& t : kDisplayTexts) {
        EXPECT_TRUE(GadgetTextFits(ScreenWindow, t.id)) << "task " << task << " text " << t.id;
      }
    });
  }
  script.push_back([] { RequestWindowClose(ScreenWindow); });
  Run(BrowseGear, script);
  EXPECT_EQ(NextScreen, kMainMenu);
  // The next visit starts at the first task again.
  Run(BrowseGear, {[] {
        EXPECT_EQ(CurrentItem, 1);
        EXPECT_EQ(GadgetText(ScreenWindow, 11), "Aufgabe: " + TaskTable[1]);
        ClickGadget(ScreenWindow, LeaveButton);
      }});
}

// ---- Gear self-test -------------------------------------------------------

struct TestItem {
  int label, labelX, labelY, labelW;
  const char* labelText;
  int list, listX, listY, listW;
  int mark, markX, markY;
};
const TestItem kItems[] = {
    {12, 40, 135, 70, "Rute:..............", 42, 105, 130, 300, 70, 405, 130},
    {13, 40, 175, 70, "Rolle:.............", 43, 105, 170, 300, 71, 405, 170},
    {14, 40, 215, 70, "Schnur:............", 44, 105, 210, 300, 72, 405, 210},
    {15, 40, 255, 70, "Bissanzeiger:......", 45, 105, 250, 300, 73, 405, 250},
    {16, 40, 295, 70, "Bebleiung:.........", 46, 105, 290, 300, 74, 405, 290},
    {17, 40, 335, 70, "Vorfach:...........", 47, 105, 330, 300, 75, 405, 330},
    {18, 40, 375, 70, "Wirbel:............", 48, 105, 370, 300, 76, 405, 370},
    {19, 40, 415, 70, "Haken:.............", 49, 105, 410, 300, 77, 405, 410},
    {20, 40, 455, 70, "Köder:.............", 50, 105, 450, 300, 78, 405, 450},
    {21, 480, 175, 90, "Landungshilfe:...........", 51, 570, 170, 170, 79, 740, 170},
    {22, 480, 215, 90, "Messen:..................", 52, 570, 210, 170, 80, 740, 210},
    {23, 480, 255, 90, "Betäuben:................", 53, 570, 250, 170, 81, 740, 250},
    {24, 480, 295, 90, "Töten:...................", 54, 570, 290, 170, 82, 740, 290},
    {25, 480, 335, 90, "Rachensperre:............", 55, 570, 330, 170, 83, 740, 330},
    {26, 480, 375, 90, "Hakenentfernung:.........", 56, 570, 370, 170, 84, 740, 370},
};

// The right entries of task 6, one per list in screen order.
const char* const kTask6Row[] = {
    "Spinnrute, Wurfgew. bis 10-30 g, Länge bis 2,10 m",
    "mittlere Stationärrolle",
    "Tragkraft 5-6 kg",
    "entfällt",
    "entfällt",
    "Stahlvorfach",
    "2 Wirbel am Stahlvorfach",
    "entfällt",
    "Blinker, Spinner, Wobbler,Twister",
    "Unterfangkescher",
    "Metermaß",
    "Schlagholz",
    "Messer",
    "entfällt",
    "Hakenlösezange",
};

// The position of `text` in list `id`, or -1.
int PositionOf(int id, const std::string& text) {
  const std::vector<std::string> entries = ListEntries(id);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i] == text) return static_cast<int>(i);
  }
  return -1;
}

// Which squares the candidate sees: 'g' green, 'r' red, '-' none or another
// picture, one letter per list in screen order.
std::string Squares() {
  const QImage green = NumberedImage(CorrectSquare);
  const QImage red = NumberedImage(WrongSquare);
  std::string seen;
  for (const TestItem& item : kItems) {
    const QImage shown = ShownPicture(item.mark);
    const bool placed = Geometry(item.mark) == QRect(item.markX, item.markY, 20, 20);
    seen += !placed || shown.isNull() ? '-' : shown == green ? 'g' : shown == red ? 'r' : '-';
  }
  return seen;
}
const std::string kAllRed(15, 'r');
const std::string kAllGreen(15, 'g');

TEST_F(GearScreensTest, SelfTestShowsTheOrderReminderBeforeTheTaskThenFifteenRedSquares) {
  ASSERT_EQ(NumberedImage(CorrectSquare).size(), QSize(20, 20));
  bool taskShownWithBox = true;
  bool listsShownWithBox = false;
  SetMessageBoxAnswerer([&](const std::string& title, const std::string& text, unsigned flags) {
    messageBoxes.push_back({title, text, flags});
    taskShownWithBox = FindGadget(ScreenWindow, 11) || FindGadget(ScreenWindow, 31) ||
                       FindGadget(ScreenWindow, 70);
    listsShownWithBox = FindGadget(ScreenWindow, 56) && FindGadget(ScreenWindow, 26) &&
                        FindGadget(ScreenWindow, 33) && FindGadget(ScreenWindow, 34);
    return static_cast<int>(kAnswerOk);
  });
  Run(LearnGear, {[&] {
        ASSERT_EQ(messageBoxes.size(), 1u);
        EXPECT_EQ(messageBoxes[0].title, "Prüfungsrelevanz (2 Punkte)");
        EXPECT_EQ(messageBoxes[0].text,
                  "Die Reihenfolge der Ablage des Zubehörs immer beachten:\r\r"
                  "1. Landungshilfe\r2. Metermass\r3. Schlagholz\r4. Messer\r"
                  "5. ggf. Rachensperre\r6. Hakenlöser");
        EXPECT_EQ(messageBoxes[0].flags, kButtonsOk) << "OK only, no icon";
        EXPECT_FALSE(taskShownWithBox);
        EXPECT_TRUE(listsShownWithBox);

        EXPECT_EQ(Caption(), "Angelgeräte zusammenstellen lernen");
        EXPECT_EQ(CurrentItem, 6);
        EXPECT_EQ(GearListWidth, 300);
        EXPECT_EQ(LeaveRequest, "nein");
        EXPECT_EQ(GadgetText(ScreenWindow, 11), std::string("Aufgabe: ") + kTask6);
        EXPECT_EQ(Geometry(11), QRect(40, 40, 720, 60));
        EXPECT_EQ(FontOf(11), kLargeFontSeen);
        EXPECT_TRUE(Sunken(11));
        EXPECT_TRUE(GadgetTextFits(ScreenWindow, 11));
        for (const TestItem& item : kItems) {
          SCOPED_TRACE(testing::Message() << "list " << item.list);
          EXPECT_EQ(GadgetText(ScreenWindow, item.label), item.labelText);
          EXPECT_EQ(Geometry(item.label), QRect(item.labelX, item.labelY, item.labelW, 30));
          EXPECT_FALSE(Sunken(item.label));
          EXPECT_EQ(Geometry(item.list).topLeft(), QPoint(item.listX, item.listY));
          EXPECT_EQ(Geometry(item.list).width(), item.listW);
          EXPECT_EQ(FontOf(item.list), kDefaultFontSeen);
          EXPECT_EQ(SelectedEntry(item.list), 0);
          EXPECT_EQ(ListEntries(item.list).at(0), "");
        }
        EXPECT_EQ(ListEntries(56), (std::vector<std::string>{"", "Hakenlöser oder kleine Zange",
                                                             "Hakenlösezange"}));
        EXPECT_EQ(ListEntries(42).size(), 10u);
        EXPECT_EQ(Geometry(33), QRect(470, 130, 292, 340));
        EXPECT_TRUE(Sunken(33));
        EXPECT_EQ(GadgetText(ScreenWindow, 34), "Reihenfolge beachten (sehr wichtig)");
        EXPECT_EQ(Geometry(34), QRect(560, 410, 170, 30));
        // The window's first event ended the first wait and brought up the
        // squares.
        EXPECT_EQ(FirstPass, 1);
        EXPECT_EQ(Squares(), kAllRed);
        ClickGadget(ScreenWindow, LeaveButton);
      }});
  EXPECT_EQ(LeaveRequest, "ja");
  EXPECT_EQ(NextScreen, kMainMenu);
  EXPECT_EQ(FindWindowWidget(ScreenWindow), nullptr);
}

TEST_F(GearScreensTest, TheWorkedRowOfTaskSixTurnsTheSquaresGreenOneByOne) {
  std::vector<Step> script;
  for (int i = 0; i < 15; ++i) {
    script.push_back([i] {
      const int position = PositionOf(kItems[i].list, kTask6Row[i]);
      ASSERT_GT(position, 0) << kTask6Row[i];
      PickEntry(kItems[i].list, position);
    });
    script.push_back([i] {
      EXPECT_EQ(Squares(), std::string(i + 1, 'g') + std::string(14 - i, 'r'));
    });
  }
  // A right pick set back to the empty entry turns red again; the other
  // marks stay as they were. Opening the list without a pick changes nothing.
  script.push_back([] { PickEntry(44, 0); });
  script.push_back([] {
    EXPECT_EQ(Squares(), "ggrgggggggggggg");
    FindWindowWidget(ScreenWindow)->activateWindow();
    FindGadget(ScreenWindow, 45)->setFocus(Qt::MouseFocusReason);
  });
  script.push_back([] {
    EXPECT_EQ(Squares(), "ggrgggggggggggg");
    ClickGadget(ScreenWindow, 72);
  });
  script.push_back([] {
    EXPECT_EQ(Squares(), "ggrgggggggggggg");
    EXPECT_EQ(CurrentItem, 6);
    RequestWindowClose(ScreenWindow);
  });
  Run(LearnGear, script);
  EXPECT_EQ(NextScreen, kMainMenu);
}

// A change of task empties every list, also on the way back to a task whose
// lists were all right; paging wraps at both ends.
TEST_F(GearScreensTest, TaskChangesEmptyEveryListAndWrap) {
  auto assembleTask6 = [] {
    for (int i = 0; i < 15; ++i) PickEntry(kItems[i].list, PositionOf(kItems[i].list, kTask6Row[i]));
  };
  auto expectTask = [](int task) {
    return [task] {
      EXPECT_EQ(CurrentItem, task);
      EXPECT_EQ(GadgetText(ScreenWindow, 11), "Aufgabe: " + TaskTable[task]);
      for (const TestItem& item : kItems) EXPECT_EQ(SelectedEntry(item.list), 0);
      EXPECT_EQ(Squares(), kAllRed);
    };
  };
  std::vector<Step> script = {
      assembleTask6,
      [] {
        ASSERT_EQ(Squares(), kAllGreen);
        ClickGadget(ScreenWindow, 31);
      },
      expectTask(7),
      [] { ClickGadget(ScreenWindow, 30); },
      expectTask(6),
  };
  // From task 6 back to 1, then round to 10 and forward to 1 again.
  const std::pair<int, int> moves[] = {{30, 5}, {30, 4}, {30, 3}, {30, 2}, {30, 1},
                                       {30, 10}, {31, 1}, {31, 2}};
  for (const auto& [button, task] : moves) {
    script.push_back([button = button] {
      PickEntry(42, 1);
      ClickGadget(ScreenWindow, button);
    });
    script.push_back(expectTask(task));
  }
  script.push_back([] { ClickGadget(ScreenWindow, LeaveButton); });
  Run(LearnGear, script);
  // The next visit starts afresh at task 6, with the reminder again.
  messageBoxes.clear();
  Run(LearnGear, {[&] {
        EXPECT_EQ(messageBoxes.size(), 1u);
        expectTask(6)();
        RequestWindowClose(ScreenWindow);
      }});
  EXPECT_EQ(NextScreen, kMainMenu);
}

// Where the answer key had once differed between the two screens: the
// self-test accepts the choices that the display shows, and nothing else.
TEST_F(GearScreensTest, SelfTestJudgesTheCellsThatOnceDifferedByTheDisplaysChoice) {
  struct Case {
    int task, listIndex;
    const char* entry;
    bool right;
  };
  const Case cases[] = {
      {3, 1, "mittlere Stationärrolle", true},
      {3, 1, "große Stationärrolle", false},
      {3, 4, "auf der Hauptschnur nach der Pose ein Laufblei und dann wieder Schrotblei", true},
      {3, 4, "Schrotbleie auf Hauptschnur", false},
      {6, 2, "Tragkraft 5-6 kg", true},
      {6, 2, "schwimmende Fliegenschnur- Floating", false},
      {5, 13, "Rachensperre", true},
      {5, 13, "entfällt", false},
      {4, 13, "entfällt", true},
      {4, 10, "entfällt", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "task " << c.task << ": " << c.entry);
    std::vector<Step> script;
    for (int task = 6; task != c.task; task = task % 10 + 1) {
      script.push_back([] { ClickGadget(ScreenWindow, 31); });
    }
    const TestItem& item = kItems[c.listIndex];
    script.push_back([&] {
      ASSERT_EQ(CurrentItem, c.task);
      PickEntry(item.list, PositionOf(item.list, c.entry));
    });
    script.push_back([&] {
      std::string expected = kAllRed;
      expected[c.listIndex] = c.right ? 'g' : 'r';
      EXPECT_EQ(Squares(), expected);
      ClickGadget(ScreenWindow, LeaveButton);
    });
    Run(LearnGear, script);
  }
  // And the display shows the accepted choices there.
  Run(BrowseGear, {[] { ClickGadget(ScreenWindow, 31); },
                   [] { ClickGadget(ScreenWindow, 31); },
                   [] {
                     EXPECT_EQ(GadgetText(ScreenWindow, 13), "Rolle: mittlere Stationärrolle");
                     EXPECT_EQ(GadgetText(ScreenWindow, 16),
                               "Bebleiung: auf der Hauptschnur nach der Pose ein Laufblei und "
                               "dann wieder Schrotblei");
                     // Three clicks at once: three waits, one drawing each.
                     for (int i = 0; i < 3; ++i) ClickGadget(ScreenWindow, 31);
                   },
                   [] {
                     EXPECT_EQ(CurrentItem, 6);
                     EXPECT_EQ(GadgetText(ScreenWindow, 14), "Schnur: Tragkraft 5-6 kg");
                     ClickGadget(ScreenWindow, LeaveButton);
                   }});
}

// The two screens teach the same gear: for every task, picking in the
// self-test exactly what the display shows turns all fifteen squares green.
TEST_F(GearScreensTest, TheSelfTestAcceptsEveryChoiceTheDisplayShows) {
  std::vector<std::array<std::string, 15>> shown(11);
  std::vector<Step> display;
  for (int task = 1; task <= 10; ++task) {
    display.push_back([&shown, task] {
      ASSERT_EQ(CurrentItem, task);
      for (int i = 0; i < 15; ++i) shown[task][i] = ShownChoice(kDisplayTexts[i]);
      ClickGadget(ScreenWindow, task < 10 ? 31 : LeaveButton);
    });
  }
  Run(BrowseGear, display);

  std::vector<Step> selfTest;
  int cells = 0;
  for (int task : {6, 7, 8, 9, 10, 1, 2, 3, 4, 5}) {
    selfTest.push_back([&shown, task] {
      ASSERT_EQ(CurrentItem, task);
      for (int i = 0; i < 15; ++i) {
        const int position = PositionOf(kItems[i].list, shown[task][i]);
        EXPECT_GT(position, 0) << "task " << task << ": \"" << shown[task][i] << "\" not offered";
        PickEntry(kItems[i].list, position);
      }
    });
    selfTest.push_back([&cells, task] {
      const std::string squares = Squares();
      EXPECT_EQ(squares, kAllGreen) << "task " << task;
      cells += static_cast<int>(std::count(squares.begin(), squares.end(), 'g'));
      ClickGadget(ScreenWindow, task == 5 ? LeaveButton : 31);
    });
  }
  Run(LearnGear, selfTest);
  EXPECT_EQ(cells, 150);
}

}  // namespace
