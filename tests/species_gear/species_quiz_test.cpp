// The species quiz as the candidate meets it: the start species, the name
// list that lives for the whole visit, the verdict, and the moves that wrap
// and set the list back to its prompt.
#include <QTest>

#include <array>
#include <random>

#include "content/embedded.h"
#include "screen_fixture.h"
#include "shell/screens.h"
#include "species_gear/species_pictures.h"

namespace {

using namespace screen_test;

constexpr int kNameList = 42;
constexpr int kVerdict = 13;
// A random source that answers from a list, then keeps its last answer.
std::function<int(int)> Answers(std::vector<int> answers) {
  auto next = std::make_shared<std::size_t>(0);
  return [answers, next](int) {
    const int answer = answers[std::min(*next, answers.size() - 1)];
    ++*next;
    return answer;
  };
}

std::string Verdict() { return GadgetText(ScreenWindow, kVerdict); }

class SpeciesQuizTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    LoadRealCatalogue();
  }
  // What the quiz shows for species k, the verdict aside.
  static void ExpectSpecies(int species) {
    SCOPED_TRACE(testing::Message() << "species " << species);
    EXPECT_EQ(CurrentItem, species);
    const TextRow& row = SpeciesTable[species];
    const QImage picture = Decoded(row[1]);
    EXPECT_EQ(ShownPicture(11), picture);
    EXPECT_EQ(Geometry(11), QRect(QPoint(40, 40), picture.size()));
    EXPECT_EQ(GadgetText(ScreenWindow, 12), "Länge: " + row[3]);
  }
};

TEST_F(SpeciesQuizTest, OpensWithPictureLengthPromptAndAWrongVerdict) {
  // The draw rejects 0, 1 and 44 before it takes 9.
  SetRandomSource(Answers({0, 1, 44, 9}));
  Run(SpeciesQuiz, {[] {
        EXPECT_EQ(Caption(), "Artenkenntnis lernen");
        EXPECT_EQ(ItemLimit, 44);
        EXPECT_EQ(PictureRequest, 9);
        ExpectSpecies(9);
        EXPECT_EQ(Geometry(12), QRect(40, 350, 500, 20));
        EXPECT_EQ(FontOf(12), kDefaultFontSeen);

        // The list: the prompt, then every name as stored, trailing blanks
        // included, in the order of the species table.
        EXPECT_EQ(Geometry(kNameList).topLeft(), QPoint(550, 40));
        EXPECT_EQ(Geometry(kNameList).width(), 210);
        const std::vector<std::string> entries = ListEntries(kNameList);
        ASSERT_EQ(entries.size(), 45u);
        EXPECT_EQ(entries[0], "Ihre Auswahl bitte !");
        for (int species = 1; species <= 44; ++species) {
          EXPECT_EQ(entries[species], SpeciesTable[species][2]) << "position " << species;
        }
        EXPECT_EQ(entries[1], "Aal  ");
        EXPECT_EQ(SelectedEntry(kNameList), 0);
        EXPECT_EQ(GadgetText(ScreenWindow, kNameList), "Ihre Auswahl bitte !");

        EXPECT_EQ(Verdict(), "Falsche Lösung");
        EXPECT_EQ(Geometry(kVerdict), QRect(44, 400, 500, 20));
        EXPECT_EQ(FontOf(kVerdict), kEmphasisFontSeen);
        EXPECT_TRUE(GadgetTextFits(ScreenWindow, kVerdict));
        ExpectBottomRow(30, "<== Vorheriger Fisch", 31, "Nächster Fisch ==>");
        ClickGadget(ScreenWindow, LeaveButton);
      }});
  EXPECT_EQ(NextScreen, kMainMenu);
  EXPECT_EQ(FindWindowWidget(ScreenWindow), nullptr);
}

TEST_F(SpeciesQuizTest, StartIsNeverTheFirstOrLastAndReachesEveryOther) {
  std::mt19937 generator(20261212);
  SetRandomSource([&](int maximum) {
    return std::uniform_int_distribution<int>(0, maximum)(generator);
  });
  std::array<int, 45> starts{};
  for (int visit = 0; visit < 600; ++visit) {
    Run(SpeciesQuiz, {[&] {
          if (CurrentItem >= 0 && CurrentItem <= 44) ++starts[CurrentItem];
          RequestWindowClose(ScreenWindow);
        }});
  }
  EXPECT_EQ(starts[0], 0);
  EXPECT_EQ(starts[1], 0);
  EXPECT_EQ(starts[44], 0);
  for (int species = 2; species <= 43; ++species) {
    EXPECT_GT(starts[species], 0) << "species " << species << " is never a start";
  }
}

// The verdict follows the list's selection; a right pick does not move on,
// and the list's other notifications draw the screen again unchanged.
TEST_F(SpeciesQuizTest, VerdictFollowsThePick) {
  SetRandomSource(Answers({20}));
  struct Pick {
    int position;
    const char* verdict;
  };
  const Pick picks[] = {{20, "Richtige Lösung"}, {19, "Falsche Lösung"}, {0, "Falsche Lösung"},
                        {21, "Falsche Lösung"},  {20, "Richtige Lösung"}};
  std::vector<Step> script;
  for (const Pick& p : picks) {
    script.push_back([p] {
      TagDrawing();
      PickEntry(kNameList, p.position);
    });
    script.push_back([p] {
      SCOPED_TRACE(testing::Message() << "pick " << p.position);
      EXPECT_TRUE(DrawnAnew());
      ExpectSpecies(20);
      EXPECT_EQ(Verdict(), p.verdict);
      EXPECT_EQ(FontOf(kVerdict), kEmphasisFontSeen);
    });
  }
  // Focus and a click on the picture draw again and change nothing.
  script.push_back([] {
    TagDrawing();
    FindWindowWidget(ScreenWindow)->activateWindow();
    FindGadget(ScreenWindow, kNameList)->setFocus(Qt::MouseFocusReason);
  });
  script.push_back([] {
    EXPECT_TRUE(DrawnAnew());
    TagDrawing();
    ClickGadget(ScreenWindow, 11);
  });
  script.push_back([] {
    EXPECT_TRUE(DrawnAnew());
    ExpectSpecies(20);
    EXPECT_EQ(SelectedEntry(kNameList), 20);
    EXPECT_EQ(Verdict(), "Richtige Lösung");
    RequestWindowClose(ScreenWindow);
  });
  Run(SpeciesQuiz, script);
  EXPECT_EQ(NextScreen, kMainMenu);
}

TEST_F(SpeciesQuizTest, MovesWrapAndSetTheListBackToItsPrompt) {
  SetRandomSource(Answers({43}));
  struct Move {
    int button;
    int species;
  };
  const Move moves[] = {{31, 44}, {31, 1}, {30, 44}, {30, 43}, {30, 42}};
  std::vector<Step> script;
  for (const Move& m : moves) {
    script.push_back([] { PickEntry(kNameList, CurrentItem); });
    script.push_back([m] {
      ASSERT_EQ(Verdict(), "Richtige Lösung");
      ClickGadget(ScreenWindow, m.button);
    });
    script.push_back([m] {
      ExpectSpecies(m.species);
      EXPECT_EQ(SelectedEntry(kNameList), 0);
      EXPECT_EQ(Verdict(), "Falsche Lösung");
    });
  }
  script.push_back([] { ClickGadget(ScreenWindow, LeaveButton); });
  Run(SpeciesQuiz, script);
}

// Right after the window opens, its first event of any kind ends the first
// wait and the screen is drawn once more; later mouse moves draw nothing.
TEST_F(SpeciesQuizTest, OnlyTheFirstWaitEndsOnAnyEvent) {
  SetRandomSource(Answers({5}));
  Run(SpeciesQuiz, {[] {
                      // The window's opening ended the first wait.
                      EXPECT_EQ(FirstPass, 1);
                      ExpectSpecies(5);
                      TagDrawing();
                      SendMouseMove(ScreenWindow, 400, 300);
                    },
                    [] {
                      EXPECT_FALSE(DrawnAnew());
                      RequestWindowClose(ScreenWindow);
                    }});
  EXPECT_EQ(NextScreen, kMainMenu);
  // Every visit builds a new list at the prompt.
  Run(SpeciesQuiz, {[] {
        EXPECT_EQ(FirstPass, 1);
        EXPECT_EQ(SelectedEntry(kNameList), 0);
        EXPECT_EQ(ListEntries(kNameList).size(), 45u);
        ClickGadget(ScreenWindow, LeaveButton);
      }});
}

// A pick keeps the picture shown; a new visit shows its species' own picture
// even where the last visit ended on the same species and another screen has
// put another picture into image 3 since.
TEST_F(SpeciesQuizTest, AVisitShowsItsOwnPictureAfterAnotherScreensPicture) {
  SetRandomSource(Answers({20}));
  Run(SpeciesQuiz, {[] {
                      ExpectSpecies(20);
                      PickEntry(kNameList, 19);
                    },
                    [] {
                      ExpectSpecies(20);
                      ClickGadget(ScreenWindow, LeaveButton);
                    }});
  // As the gallery does when it shows species 5.
  PictureRequest = 5;
  LoadSpeciesPicture();
  Run(SpeciesQuiz, {[] {
        ExpectSpecies(20);
        ClickGadget(ScreenWindow, LeaveButton);
      }});
}

}  // namespace
