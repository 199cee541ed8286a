#include "shell/startup.h"

#include <cstdlib>

#include "platform/platform.h"
#include "shell/catalogue.h"
#include "shell/interface_media.h"
#include "shell/legal_texts.h"
#include "shell/shop.h"
#include "shell/state.h"
#include "shell/volumes.h"

namespace {

// The splash: the title banner, then the outlet banner, each stretched to the
// 800 x 200 window, while the program sleeps.
void ShowSplash() {
  if (OpenNumberedWindow(ScreenWindow, 0, 0, 800, 200, kBorderless | kCentredWindow, kShopHost) == 0) {
    return;
  }
  SelectGadgetParent(GetWindowHandle(ScreenWindow));
  RescaleImage(IntroBanner, 800, 200);
  CreatePictureView(55, 0, 0, 800, 200, GetImageHandle(IntroBanner));
  PauseMilliseconds(5000);
  RescaleImage(OutletBanner, 800, 200);
  CreatePictureView(55, 0, 0, 800, 200, GetImageHandle(OutletBanner));
  PauseMilliseconds(4000);
  CloseNumberedWindow(ScreenWindow);
}

}  // namespace

void StartUp() {
  ResetSharedState();
  InitPlatform();
  AllocateTables();
  LoadCatalogues();

  SurveyDisplays();
  DisplayWidth = GetDisplayWidth(0);
  DisplayHeight = GetDisplayHeight(0);

  NextScreen = kMainMenu;
  BackgroundVolume = 10;
  VoiceVolume = 30;

  LoadInterfacePictures();

  // The backdrop covers the primary display for the whole run; its picture is
  // stretched to the display, not cut and not kept in proportion.
  if (OpenNumberedWindow(BackdropWindow, 0, 0, DisplayWidth, DisplayHeight, kBorderless,
                         kShopHost) != 0) {
    SelectGadgetParent(GetWindowHandle(BackdropWindow));
    RescaleImage(BackdropPicture, DisplayWidth, DisplayHeight);
    CreatePictureView(0, 0, 0, GetInnerWidth(), GetInnerHeight(),
                      GetImageHandle(BackdropPicture));
  }

  ShowSplash();

  BuildLegalTexts();
  if (ShowMessageBox("Copyright und rechtliche Hinweise - Bitte gründlich durchlesen",
                     LicenceText, kButtonsYesNo | kIconQuestion) == kAnswerNo) {
    ExitProgram();
  }
  ShowMessageBox("Links zu anderen Internetseiten", LinkDisclaimerText,
                 kButtonsOk | kIconExclamation);

  if (!OpenSoundOutput()) {
    ShowMessageBox("Fehler", "DirectX 7 oder keine Soundkarte im System verfügbar", kButtonsOk);
    ExitProgram();
  }
  LoadInterfaceSounds();

  FontFace = "arial";
  if (CreateNumberedFont(DefaultFont, FontFace, 8, kNormalWeight) != 0) {
    ApplyGadgetFont(-1, GetFontHandle(DefaultFont));
  }
  CreateNumberedFont(LargeFont, FontFace, 12, kNormalWeight);
  CreateNumberedFont(EmphasisFont, FontFace, 12, kBoldWeight);

  ApplyVolumes();

  ScreenDispatcher();
}

void ExitProgram() {
  ShutdownPlatform();
  std::exit(0);
}
