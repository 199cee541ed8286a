#include "platform/platform.h"
#include "shell/screens.h"
#include "shell/startup.h"
#include "shell/state.h"

namespace {

struct ScreenEntry {
  int code;
  void (*screen)();
};

// The screens by code, in the order the codes are compared. The main menu's
// three exam buttons have no screen of their own yet: they lead back to it.
const ScreenEntry kScreens[] = {
    {kBrowseTopic1, BrowseTopic1},     {kBrowseTopic1 + 1, BrowseTopic2},
    {kBrowseTopic1 + 2, BrowseTopic3}, {kBrowseTopic1 + 3, BrowseTopic4},
    {kBrowseTopic1 + 4, BrowseTopic5}, {kBrowseTopic1 + 5, BrowseTopic6},
    {kSpeciesGallery, SpeciesGallery}, {kBrowseGear, BrowseGear},
    {kLearnTopic1, LearnTopic1},       {kLearnTopic1 + 1, LearnTopic2},
    {kLearnTopic1 + 2, LearnTopic3},   {kLearnTopic1 + 3, LearnTopic4},
    {kLearnTopic1 + 4, LearnTopic5},   {kLearnTopic1 + 5, LearnTopic6},
    {kSpeciesQuiz, SpeciesQuiz},       {kLearnGear, LearnGear},
    {kExamTheory, MainMenu},           {kExamSpecies, MainMenu},
    {kExamGear, MainMenu},             {kOptions, OptionsScreen},
    {kMainMenu, MainMenu},
};
}  // namespace

void RunScreen() {
  const std::int8_t code = NextScreen;
  for (const ScreenEntry& entry : kScreens) {
    if (entry.code == code) {
      entry.screen();
      return;
    }
  }
  MainMenu();
}

void ScreenDispatcher() {
  // The background sound starts once and plays on across every change of
  // screen until the program ends.
  StartSound(BackgroundSound, kPlayLooping);
  do {
    RunScreen();
  } while (NextScreen != kEndProgram);
  ExitProgram();
}

void PlayAnswerSound(std::int8_t answerKind) {
  if (answerKind == 1) StartSound(CorrectSound, kPlayOnce);
  if (answerKind == 2) StartSound(WrongSound, kPlayOnce);
}
