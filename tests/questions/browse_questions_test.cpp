// The question browse screen: what each question shows (texts, fonts, marks),
// paging that stops at both ends, and every question of the catalogue in its
// boxes.
#include <QTest>

#include "screen_fixture.h"
#include "shell/screens.h"

namespace {

using namespace screen_test;

const QRect kTextBox[4] = {{40, 30, 500, 80}, {40, 150, 500, 80}, {40, 250, 500, 80},
                           {40, 350, 500, 80}};

class BrowseQuestionsTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    LoadInterfacePictures();
    ASSERT_FALSE(NumberedImage(CorrectMark).isNull());
    ASSERT_FALSE(NumberedImage(WrongMark).isNull());
    ASSERT_NE(NumberedImage(CorrectMark), NumberedImage(WrongMark));
  }

  // The answer set in bold and marked right, 0 when none; checks on the way
  // that the marks agree with the fonts.
  static int ShownRightAnswer() {
    int right = 0;
    for (int answer = 1; answer <= 3; ++answer) {
      if (FontOf(11 + answer) == kEmphasisFontSeen) right = answer;
    }
    for (int answer = 1; answer <= 3; ++answer) {
      SCOPED_TRACE(testing::Message() << "answer " << answer);
      EXPECT_EQ(FontOf(11 + answer), answer == right ? kEmphasisFontSeen : kDefaultFontSeen);
      QWidget* mark = FindGadget(ScreenWindow, 21 + answer);
      if (right == 0) {
        EXPECT_TRUE(mark == nullptr || !mark->isVisible()) << "a mark without a right answer";
        continue;
      }
      if (mark == nullptr) {
        ADD_FAILURE() << "no mark";
        continue;
      }
      EXPECT_TRUE(mark->isVisible());
      EXPECT_EQ(Geometry(21 + answer), QRect(560, 50 + 100 * answer, 80, 80));
      EXPECT_EQ(ShownPicture(21 + answer), NumberedImage(answer == right ? CorrectMark : WrongMark));
    }
    return right;
  }

  // The texts of the question shown.
  static std::array<std::string, 4> ShownTexts() {
    return {GadgetText(ScreenWindow, 11), GadgetText(ScreenWindow, 12),
            GadgetText(ScreenWindow, 13), GadgetText(ScreenWindow, 14)};
  }
};

// Questions whose right-answer texts name a, b, c or nothing, in an order
// that pages from a to b, and from a marked question to one without marks.
const std::vector<QuestionRecord> kQuestions = {
    {"Frage eins", "a) eins a", "b) eins b", "c) eins c", "1"},
    {"Frage zwei", "a) zwei a", "b) zwei b", "c) zwei c", "2"},
    {"Frage drei", "a) drei a", "b) drei b", "c) drei c", "3"},
    {"Frage vier", "a) vier a", "b) vier b", "c) vier c", "0"},
    {"Frage fünf", "a) fünf a", "b) fünf b", "c) fünf c", " 2"},
    {"Frage sechs", "a) sechs a", "b) sechs b", "c) sechs c", "4"},
    {"Frage sieben", "a) sieben a", "b) sieben b", "c) sieben c", "+3"},
    {"Frage acht", "a) acht a", "b) acht b", "c) acht c", "-1"},
    {"Frage neun", "a) neun a", "b) neun b", "c) neun c", "1x"},
    {"Frage zehn", "a) zehn a", "b) zehn b", "c) zehn c", ""},
    {"Frage elf", "a) elf a", "b) elf b", "c) elf c", "x"},
};
const int kExpectedRight[] = {1, 2, 3, 0, 2, 0, 3, 0, 1, 0, 0};

TEST_F(BrowseQuestionsTest, EachQuestionShowsItsRightAnswerInBoldWithTheMarks) {
  SetQuestions(1, kQuestions);
  std::vector<Step> script;
  for (std::size_t q = 0; q < kQuestions.size(); ++q) {
    script.push_back([q] {
      SCOPED_TRACE(testing::Message() << "question " << q + 1);
      EXPECT_EQ(CurrentItem, static_cast<int>(q + 1));
      const std::array<std::string, 4> expected = {kQuestions[q][0], kQuestions[q][1],
                                                   kQuestions[q][2], kQuestions[q][3]};
      EXPECT_EQ(ShownTexts(), expected);
      EXPECT_EQ(FontOf(11), kEmphasisFontSeen);
      for (int id = 11; id <= 14; ++id) EXPECT_EQ(Geometry(id), kTextBox[id - 11]);
      EXPECT_EQ(ShownRightAnswer(), kExpectedRight[q]);
      ClickGadget(ScreenWindow, 16);
    });
  }
  script.push_back([] { ClickGadget(ScreenWindow, LeaveButton); });
  NextScreen = kBrowseTopic1;
  Run(BrowseTopic1, script);
  EXPECT_EQ(NextScreen, kMainMenu);
  EXPECT_EQ(FindWindowWidget(ScreenWindow), nullptr);
}

TEST_F(BrowseQuestionsTest, ShowsTheFrameOfTheScreen) {
  SetQuestions(2, {kQuestions[0], kQuestions[1], kQuestions[2]});
  Run(BrowseTopic2, {[] {
        EXPECT_EQ(Caption(), "Spezielle Fischkunde - Fragen und Antworten anschauen");
        EXPECT_EQ(FindWindowWidget(ScreenWindow)->size(), QSize(800, 600));
        ExpectBottomRow(15, "<== Vorherige Frage", 16, "Nächste Frage ==>");
        RequestWindowClose(ScreenWindow);
      }});
  EXPECT_EQ(NextScreen, kMainMenu);
  EXPECT_EQ(FindWindowWidget(ScreenWindow), nullptr);
}

TEST_F(BrowseQuestionsTest, PagingStopsAtBothEndsAndEveryVisitStartsAtTheFirst) {
  SetQuestions(3, {kQuestions[0], kQuestions[1], kQuestions[2]});
  struct Move {
    int button;
    int expected;
  };
  // Backward on the first and forward on the last keep the question, and
  // draw it again all the same.
  const Move moves[] = {{15, 1}, {16, 2}, {16, 3}, {16, 3}, {15, 2}, {15, 1}, {15, 1}, {16, 2}};
  std::vector<Step> script;
  for (const Move& m : moves) {
    script.push_back([m] {
      TagDrawing();
      ClickGadget(ScreenWindow, m.button);
    });
    script.push_back([m] {
      EXPECT_TRUE(DrawnAnew());
      EXPECT_EQ(CurrentItem, m.expected);
      EXPECT_EQ(GadgetText(ScreenWindow, 11), kQuestions[m.expected - 1][0]);
    });
  }
  script.push_back([] { ClickGadget(ScreenWindow, LeaveButton); });
  Run(BrowseTopic3, script);

  Run(BrowseTopic3, {[] {
        EXPECT_EQ(CurrentItem, 1);
        EXPECT_EQ(GadgetText(ScreenWindow, 11), kQuestions[0][0]);
        RequestWindowClose(ScreenWindow);
      }});
}

TEST_F(BrowseQuestionsTest, ClickOnAMarkDrawsAgainAndClickOnATextDoesNothing) {
  SetQuestions(4, {kQuestions[2], kQuestions[1]});
  Run(BrowseTopic4, {[] { ClickGadget(ScreenWindow, 16); },
                     [] {
                       TagDrawing();
                       ClickGadget(ScreenWindow, 13);
                       QTest::mouseClick(FindGadget(ScreenWindow, 11), Qt::LeftButton);
                     },
                     [] {
                       EXPECT_FALSE(DrawnAnew());
                       ClickGadget(ScreenWindow, 24);
                     },
                     [] {
                       EXPECT_TRUE(DrawnAnew());
                       EXPECT_EQ(CurrentItem, 2);
                       EXPECT_EQ(ShownRightAnswer(), 2);
                       RequestWindowClose(ScreenWindow);
                     }});
  EXPECT_EQ(NextScreen, kMainMenu);
}

// Every question of every topic of the catalogue: the caption of its topic,
// the texts in full within their boxes, and paging that stops at the topic's
// own last question.
TEST_F(BrowseQuestionsTest, EveryQuestionOfTheCatalogueFitsItsBoxes) {
  LoadRealCatalogue();
  struct Topic {
    void (*screen)();
    const char* caption;
  };
  const Topic topics[] = {
      {BrowseTopic1, "Allgemeine Fischkunde - Fragen und Antworten anschauen"},
      {BrowseTopic2, "Spezielle Fischkunde - Fragen und Antworten anschauen"},
      {BrowseTopic3, "Gewässerkunde und Fischhege - Fragen und Antworten anschauen"},
      {BrowseTopic4, "Natur und Tierschutz - Fragen und Antworten anschauen"},
      {BrowseTopic5, "Gerätekunde - Fragen und Antworten anschauen"},
      {BrowseTopic6, "Gesetzteskunde - Fragen und Antworten anschauen"},
  };
  for (int topic = 1; topic <= kTopicCount; ++topic) {
    SCOPED_TRACE(testing::Message() << "topic " << topic);
    const int count = QuestionCount[topic];
    std::vector<Step> script;
    for (int q = 1; q <= count + 1; ++q) {
      script.push_back([=] {
        const int shown = q <= count ? q : count;  // forward on the last stays there
        EXPECT_EQ(Caption(), topics[topic - 1].caption);
        EXPECT_EQ(CurrentItem, shown);
        const TextRow& row = QuestionTable[topic][shown];
        for (int id = 11; id <= 14; ++id) {
          EXPECT_EQ(GadgetText(ScreenWindow, id), row[id - 10]);
          EXPECT_TRUE(GadgetTextFits(ScreenWindow, id))
              << "topic " << topic << " question " << shown << " does not fit box " << id
              << ": " << row[id - 10];
        }
        EXPECT_NE(ShownRightAnswer(), 0);
        ClickGadget(ScreenWindow, q <= count ? 16 : LeaveButton);
      });
    }
    Run(topics[topic - 1].screen, script);
  }
}

}  // namespace
