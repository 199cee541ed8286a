// The screen dispatcher: which screen each code brings up, the loop from the
// menu through a screen and back to the end, and the answer sounds.
#include <cstdio>
#include <cstdlib>

#include "screen_fixture.h"
#include "shell/startup.h"

namespace {

using namespace screen_test;

const char kMenuCaption[] = "Hauptmenu Fischerprüfung für das Bundesland Nordrhein Westfalen";

class DispatcherTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    LoadRealCatalogue();
  }
};

TEST_F(DispatcherTest, EachCodeRunsItsScreenOnce) {
  struct Case {
    int code;
    const char* caption;
  };
  const Case cases[] = {
      {11, "Allgemeine Fischkunde - Fragen und Antworten anschauen"},
      {12, "Spezielle Fischkunde - Fragen und Antworten anschauen"},
      {13, "Gewässerkunde und Fischhege - Fragen und Antworten anschauen"},
      {14, "Natur und Tierschutz - Fragen und Antworten anschauen"},
      {15, "Gerätekunde - Fragen und Antworten anschauen"},
      {16, "Gesetzteskunde - Fragen und Antworten anschauen"},
      {17, "Artenkenntnis"},
      {18, "Angelgeräte zusammenstellen"},
      {21, "Allgemeine Fischkunde"},
      {22, "Spezielle Fischkunde"},
      {23, "Gewässerkunde und Fischhege"},
      {24, "Natur- und Tierschutz"},
      {25, "Gerätekunde"},
      {26, "Gesetzeskunde"},
      {27, "Artenkenntnis lernen"},
      {28, "Angelgeräte zusammenstellen lernen"},
      // The exam buttons have no screen: the menu comes again.
      {31, kMenuCaption},
      {32, kMenuCaption},
      {33, kMenuCaption},
      {98, kMenuCaption},
      // Codes that name no screen show the menu.
      {0, kMenuCaption},
      {10, kMenuCaption},
      {19, kMenuCaption},
      {20, kMenuCaption},
      {29, kMenuCaption},
      {30, kMenuCaption},
      {34, kMenuCaption},
      {96, kMenuCaption},
      {100, kMenuCaption},
      {127, kMenuCaption},
      {-1, kMenuCaption},
      {-11, kMenuCaption},
      {-128, kMenuCaption},
  };
  // A close request on the backdrop (window 0) counts as one on the screen
  // window: the screen ends, and the backdrop stays.
  for (const int closed : {ScreenWindow, BackdropWindow}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "code " << c.code << ", close request on window " << closed);
      NextScreen = static_cast<std::int8_t>(c.code);
      std::string caption;
      int waits = 0;
      Run(RunScreen, {[&] {
            caption = Caption();
            ++waits;
            RequestWindowClose(closed);
          }});
      EXPECT_EQ(caption, c.caption);
      EXPECT_EQ(waits, 1);
      // The menu ends the program on a close request; every other screen
      // leads back to the menu.
      EXPECT_EQ(NextScreen, caption == kMenuCaption ? kEndProgram : kMainMenu);
      EXPECT_EQ(FindWindowWidget(ScreenWindow), nullptr);
      EXPECT_NE(FindWindowWidget(BackdropWindow), nullptr);
    }
  }
}

// The gear screens, the species quiz and the options screen are screens of
// their own, whether or not they wait for the candidate yet: never the menu.
TEST_F(DispatcherTest, CodesOfTheOtherTrainersAndTheOptionsDoNotShowTheMenu) {
  for (int code : {18, 27, 28, 97}) {
    SCOPED_TRACE(testing::Message() << "code " << code);
    NextScreen = static_cast<std::int8_t>(code);
    std::string caption;
    RunUpTo(RunScreen, {[&] {
              caption = Caption();
              ClickGadget(ScreenWindow, LeaveButton);
            }});
    EXPECT_NE(caption, kMenuCaption);
    EXPECT_EQ(NextScreen, kMainMenu);
    EXPECT_EQ(FindWindowWidget(ScreenWindow), nullptr);
  }
}

// Runs the dispatcher with the candidate's road: menu, browse screen, menu, an
// exam button that brings the menu again, the close box. Any other course
// ends the process with a code other than 0. The background sound must be
// started once, looping, before the first screen and never again.
[[noreturn]] void DispatchTheRoad() {
  struct Step {
    const char* caption;
    std::function<void()> act;
  };
  static const std::vector<Step> script = {
      {kMenuCaption, [] { ClickGadget(ScreenWindow, 11); }},
      {"Allgemeine Fischkunde - Fragen und Antworten anschauen",
       [] { ClickGadget(ScreenWindow, LeaveButton); }},
      {kMenuCaption, [] { ClickGadget(ScreenWindow, 31); }},
      {kMenuCaption, [] { RequestWindowClose(ScreenWindow); }},
  };
  static std::size_t next = 0;
  SetWaitHook([] {
    if (next == script.size()) {
      std::fprintf(stderr, "waited once more than the script says\n");
      std::_Exit(2);
    }
    if (Caption() != script[next].caption || SoundStartCount(BackgroundSound) != 1 ||
        !SoundIsLooping(BackgroundSound)) {
      std::fprintf(stderr, "at wait %zu: caption \"%s\", background started %d times\n",
                   next + 1, Caption().c_str(), SoundStartCount(BackgroundSound));
      std::_Exit(3);
    }
    script[next++].act();
  });
  ScreenDispatcher();
}

// The whole loop runs in a process of its own, since it ends the process.
TEST_F(DispatcherTest, RunsScreenAfterScreenUntilTheMenuLeaves99) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ASSERT_TRUE(OpenSounds());
  NextScreen = kMainMenu;
  EXPECT_EXIT(DispatchTheRoad(), ::testing::ExitedWithCode(0), "");
}

TEST_F(DispatcherTest, AnswerSoundPlaysTheRightOrTheWrongSoundOnly) {
  ASSERT_TRUE(OpenSounds());
  struct Case {
    int kind;
    int correctStarts, wrongStarts;
  };
  const Case cases[] = {{0, 0, 0}, {1, 1, 0}, {2, 0, 1}, {3, 0, 0}, {-1, 0, 0}, {99, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind);
    const int correct = SoundStartCount(CorrectSound);
    const int wrong = SoundStartCount(WrongSound);
    const int background = SoundStartCount(BackgroundSound);
    PlayAnswerSound(static_cast<std::int8_t>(c.kind));
    EXPECT_EQ(SoundStartCount(CorrectSound) - correct, c.correctStarts);
    EXPECT_EQ(SoundStartCount(WrongSound) - wrong, c.wrongStarts);
    EXPECT_EQ(SoundStartCount(BackgroundSound), background);
  }

  // Both answer sounds can sound at once, each once, at the voice level.
  PlayAnswerSound(1);
  PlayAnswerSound(2);
  EXPECT_TRUE(SoundIsPlaying(CorrectSound));
  EXPECT_TRUE(SoundIsPlaying(WrongSound));
  EXPECT_FALSE(SoundIsLooping(CorrectSound));
  EXPECT_FALSE(SoundIsLooping(WrongSound));
  EXPECT_FLOAT_EQ(SoundGain(CorrectSound), 0.30f);
  EXPECT_FLOAT_EQ(SoundGain(WrongSound), 0.30f);
}

}  // namespace
