// The options screen: the volumes of the background sound and of the spoken
// feedback on two track bars, a sound test at the voice volume, and three
// banners that open the shops' web pages in the browser.
#include <cstdint>
#include <string>

#include "platform/platform.h"
#include "shell/frame.h"
#include "shell/screens.h"
#include "shell/shop.h"
#include "shell/startup.h"
#include "shell/state.h"
#include "shell/volumes.h"

namespace {

constexpr int BackgroundBar = 9;
constexpr int VoiceBar = 19;
constexpr int SoundTestButton = 88;
constexpr int NewsButton = 40;
constexpr int OutletButton = 41;
constexpr int ShopButton = 42;

enum class Kind { kCentredText, kTrackBar, kButton, kBanner };

struct OptionsGadget {
  Kind kind;
  int id, x, y, w, h;
  const char* text = nullptr;      // text and button: what it says
  std::uint8_t* volume = nullptr;  // track bar: the volume it shows, 0 to 100
  int picture = -1;                // banner: its picture, stretched to w x h
};

// In the order of creation. The banners' pictures are stretched in place and
// keep their new size: picture 21 comes from the splash at 800 x 200, and a
// second visit stretches nothing.
const OptionsGadget kGadgets[] = {
    {Kind::kCentredText, 3, 40, 40, 250, 20, "Hintergrundlautstärke nur Windows Version"},
    {Kind::kTrackBar, BackgroundBar, 40, 60, 250, 20, nullptr, &BackgroundVolume},
    {Kind::kCentredText, 13, 40, 100, 250, 20, "Lautstärke der Sprachausgabe"},
    {Kind::kTrackBar, VoiceBar, 40, 120, 250, 20, nullptr, &VoiceVolume},
    {Kind::kButton, LeaveButton, 560, 530, 200, 40, "Zurück zum Hauptmenu"},
    {Kind::kButton, SoundTestButton, 300, 80, 60, 40, "Soundtest"},
    {Kind::kBanner, NewsButton, 380, 10, 380, 130, nullptr, nullptr, NewsBanner},
    {Kind::kBanner, ShopButton, 40, 150, 720, 180, nullptr, nullptr, ShopBanner},
    {Kind::kBanner, OutletButton, 40, 340, 720, 180, nullptr, nullptr, OutletBanner},
};

// The page each banner opens. These are the only addresses the program ever
// hands to the browser.
struct BannerPage {
  int button;
  const char* host;
  const char* path;
};
const BannerPage kBannerPages[] = {
    {NewsButton, kShopHost, "/new/index.php?id=65"},
    {ShopButton, kShopHost, ""},
    {OutletButton, kOutletHost, "/"},
};

void CreateGadgets() {
  for (const OptionsGadget& g : kGadgets) {
    switch (g.kind) {
      case Kind::kCentredText:
        CreateStyledLabel(g.id, g.x, g.y, g.w, g.h, g.text, kCentred);
        break;
      case Kind::kTrackBar:
        CreateSlider(g.id, g.x, g.y, g.w, g.h, 0, 100);
        SetGadgetValue(g.id, *g.volume);
        break;
      case Kind::kButton:
        CreateButton(g.id, g.x, g.y, g.w, g.h, g.text);
        break;
      case Kind::kBanner:
        RescaleImage(g.picture, g.w, g.h);
        CreatePictureButton(g.id, g.x, g.y, g.w, g.h, GetImageHandle(g.picture));
        break;
    }
  }
}

// The browser opens by itself; the screen does not wait for it and says
// nothing when there is none.
void OpenBannerPage(int button) {
  for (const BannerPage& page : kBannerPages) {
    if (page.button == button) {
      OpenWithShell(std::string("http://") + page.host + page.path);
    }
  }
}

}  // namespace

void OptionsScreen() {
  NextScreen = 0;
  if (OpenScreenWindow(std::string(kShopHost) +
                       " und Optionen - Auf den entsprechenden Button Drücken um zur Homepage "
                       "zu gelangen")) {
    CreateGadgets();
    do {
      // Read back after every event, whatever it was: a drag reports each
      // step of the thumb, so the level follows the thumb while it moves.
      BackgroundVolume = static_cast<std::uint8_t>(GetGadgetValue(BackgroundBar));
      VoiceVolume = static_cast<std::uint8_t>(GetGadgetValue(VoiceBar));
      ApplyVolumes();
      WaitStep();
      if (LastEvent == GadgetEvent) {
        if (NextScreen == SoundTestButton) {
          PlayAnswerSound(1);
        } else {
          OpenBannerPage(NextScreen);
        }
      }
    } while (LastEvent != CloseRequest && NextScreen != LeaveButton);
  }
  CloseNumberedWindow(ScreenWindow);
  NextScreen = kMainMenu;
}
