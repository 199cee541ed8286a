// The program's own start-up, run whole in a child process of the test
// (StartUp ends the process): what it shows, in which order, with which
// fonts, pictures and sound levels, and how it ends when the licence is
// declined or there is no sound output. A child that sees a fault prints it
// and ends with exit code 3.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/testing.h"
#include "shell/interface_media.h"
#include "shell/legal_texts.h"
#include "shell/shop.h"
#include "shell/startup.h"
#include "shell/state.h"

namespace {

constexpr char kLicenceTitle[] = "Copyright und rechtliche Hinweise - Bitte gründlich durchlesen";
constexpr char kLinksTitle[] = "Links zu anderen Internetseiten";

// Faults seen in the child; any of them makes it end with exit code 3.
int gFaults = 0;
void Check(bool holds, const std::string& what) {
  if (holds) return;
  ++gFaults;
  fprintf(stderr, "start-up fault: %s\n", what.c_str());
}

struct Box {
  std::string title, text;
  unsigned flags;
};
std::vector<Box> gBoxes;
std::vector<int> gPauses;

// Ends the child: 0 when everything held, 3 when a check failed.
void EndChild() {
  fflush(stderr);
  std::_Exit(gFaults == 0 ? 0 : 3);
}

// During each pause of the splash: the borderless 800 x 200 window shows the
// banner of its turn, stretched to the window.
void LookAtSplash(int milliseconds) {
  const int turn = static_cast<int>(gPauses.size());
  gPauses.push_back(milliseconds);
  QWidget* splash = FindWindowWidget(ScreenWindow);
  Check(splash != nullptr, "no splash window during a pause");
  if (splash == nullptr) return;
  Check(splash->size() == QSize(800, 200), "the splash is not 800 x 200");
  Check(splash->windowTitle().toStdString() == kShopHost, "the splash's caption");
  const int banner = turn == 0 ? IntroBanner : OutletBanner;
  const QImage* expected = ImageForTesting(banner);
  Check(expected != nullptr && expected->size() == QSize(800, 200),
        "banner " + std::to_string(banner) + " is not stretched to 800 x 200");
  Check(expected != nullptr && GadgetPicture(ScreenWindow, 55) == *expected,
        "pause " + std::to_string(turn + 1) + " does not show banner " + std::to_string(banner));
}

std::string FontSeen(int id) {
  QWidget* gadget = FindGadget(ScreenWindow, id);
  if (gadget == nullptr) return "(no gadget)";
  const QFontInfo info(gadget->font());
  return info.family().toStdString() + " " + std::to_string(info.pointSize()) +
         (info.bold() ? " bold" : "");
}

// At the main menu's first wait: everything the start-up leaves behind.
void LookAtTheMainMenu() {
  Check(gPauses == std::vector<int>({5000, 4000}), "the splash did not pause 5000 and 4000 ms");
  BuildLegalTexts();
  Check(gBoxes.size() == 2, "not exactly the licence box and the link notice");
  if (gBoxes.size() == 2) {
    Check(gBoxes[0].title == kLicenceTitle && gBoxes[0].text == LicenceText &&
              gBoxes[0].flags == (kButtonsYesNo | kIconQuestion),
          "the licence box");
    Check(gBoxes[1].title == kLinksTitle && gBoxes[1].text == LinkDisclaimerText &&
              gBoxes[1].flags == (kButtonsOk | kIconExclamation),
          "the link notice");
  }

  const QRect display = QGuiApplication::primaryScreen()->geometry();
  QWidget* backdrop = FindWindowWidget(BackdropWindow);
  Check(backdrop != nullptr && backdrop->geometry() == display,
        "the backdrop does not cover the display");
  const QImage* stretched = ImageForTesting(BackdropPicture);
  Check(stretched != nullptr && stretched->size() == display.size(),
        "the backdrop picture is not stretched to the display");
  Check(stretched != nullptr && GadgetPicture(BackdropWindow, 0) == *stretched,
        "picture view 0 does not show the backdrop picture");

  // Font 8 is every gadget's font; the menu shows font 13 on its options
  // button; all three are made in "arial".
  Check(FontSeen(11) == "Liberation Sans 8", "button 11 shows " + FontSeen(11));
  Check(FontSeen(97) == "Liberation Sans 12 bold", "button 97 shows " + FontSeen(97));
  Check(GetFontHandle(DefaultFont) != 0 && GetFontHandle(LargeFont) != 0 &&
            GetFontHandle(EmphasisFont) != 0,
        "fonts 8, 12 and 13 are not all made");
  Check(FontFace == "arial", "FontFace is " + FontFace);

  Check(SoundGain(BackgroundSound) == 0.10f && SoundGain(CorrectSound) == 0.30f &&
            SoundGain(WrongSound) == 0.30f,
        "the sound levels are not 10, 30 and 30");
  Check(SoundIsLooping(BackgroundSound) && SoundIsPlaying(BackgroundSound) &&
            SoundStartCount(BackgroundSound) == 1,
        "the background sound does not loop from its one start");
}

// Runs StartUp in this (child) process with the licence answered `licence`.
// `atMenu` runs at the main menu's first wait.
[[noreturn]] void RunStartUp(int licence, void (*atMenu)()) {
  SetPauseHandler(LookAtSplash);
  SetMessageBoxAnswerer([licence](const std::string& title, const std::string& text, unsigned flags) {
    gBoxes.push_back({title, text, flags});
    if (title == kLicenceTitle) {
      Check(GetFontHandle(DefaultFont) == 0 && !SoundExists(BackgroundSound),
            "fonts or sounds made before the licence was accepted");
      return licence;
    }
    return static_cast<int>(kAnswerOk);
  });
  SetWaitHook([atMenu, first = true]() mutable {
    if (!first) return;
    first = false;
    atMenu();
    ClickGadget(ScreenWindow, 99);  // "Programm beenden"
  });
  // ExitProgram ends the process through the exit handlers; the child's
  // verdict replaces its exit code.
  std::atexit(EndChild);
  StartUp();
}

class StartUpDeathTest : public ::testing::Test {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(StartUpDeathTest, AcceptedLicenceLeadsToTheMainMenuWithEverythingInPlace) {
  EXPECT_EXIT(RunStartUp(kAnswerYes, LookAtTheMainMenu), ::testing::ExitedWithCode(0), "");
}

TEST_F(StartUpDeathTest, DeclinedLicenceEndsAtOnce) {
  EXPECT_EXIT(
      {
        std::atexit([] {
          Check(gBoxes.size() == 1, "a box after the declined licence");
          Check(gPauses.size() == 2, "the splash did not come first");
        });
        RunStartUp(kAnswerNo, [] { Check(false, "the main menu after a declined licence"); });
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(StartUpDeathTest, NoSoundOutputSaysSoWithoutIconAndEnds) {
  EXPECT_EXIT(
      {
        setenv("ALSOFT_DRIVERS", "no-such-output", 1);
        std::atexit([] {
          Check(gBoxes.size() == 3, "not the licence, the link notice and the error box");
          if (gBoxes.size() == 3) {
            Check(gBoxes[2].title == "Fehler" &&
                      gBoxes[2].text == "DirectX 7 oder keine Soundkarte im System verfügbar" &&
                      gBoxes[2].flags == kButtonsOk,
                  "the error box");
          }
        });
        RunStartUp(kAnswerYes, [] { Check(false, "the main menu without a sound output"); });
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
