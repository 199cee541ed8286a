#include "shell/startup.h"

#include <cstdlib>

#include "platform/platform.h"
#include "shell/catalogue.h"
#include "shell/interface_media.h"
#include "shell/legal_texts.h"
#include "shell/shop.h"
#include "shell/state.h"
#include "shell/volumes.h"

void SurveyPrimaryDisplay() {
  SurveyDisplays();
  DisplayWidth = GetDisplayWidth(0);
  DisplayHeight = GetDisplayHeight(0);
}

void OpenBackdrop() {
  // The picture is stretched to the display, not cut and not kept in
  // proportion.
  if (OpenNumberedWindow(BackdropWindow, 0, 0, DisplayWidth, DisplayHeight, kBorderless,
                         kShopHost) == 0) {
    return;
  }
  SelectGadgetParent(GetWindowHandle(BackdropWindow));
  RescaleImage(BackdropPicture, DisplayWidth, DisplayHeight);
  CreatePictureView(0, 0, 0, GetInnerWidth(), GetInnerHeight(), GetImageHandle(BackdropPicture));
}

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

bool AcceptLegalNotices() {
  BuildLegalTexts();
  if (ShowMessageBox("Copyright und rechtliche Hinweise - Bitte gründlich durchlesen",
                     LicenceText, kButtonsYesNo | kIconQuestion) == kAnswerNo) {
    return false;
  }
  ShowMessageBox("Links zu anderen Internetseiten", LinkDisclaimerText,
                 kButtonsOk | kIconExclamation);
  return true;
}

bool PrepareSounds() {
  if (!OpenSoundOutput()) {
    ShowMessageBox("Fehler", "DirectX 7 oder keine Soundkarte im System verfügbar", kButtonsOk);
    return false;
  }
  LoadInterfaceSounds();
  return true;
}

void MakeFonts() {
  FontFace = "arial";
  if (CreateNumberedFont(DefaultFont, FontFace, 8, kNormalWeight) != 0) {
    ApplyGadgetFont(-1, GetFontHandle(DefaultFont));
  }
  CreateNumberedFont(LargeFont, FontFace, 12, kNormalWeight);
  CreateNumberedFont(EmphasisFont, FontFace, 12, kBoldWeight);
}

void StartUp() {
  ResetSharedState();
  InitPlatform();
  AllocateTables();
  LoadCatalogues();
  SurveyPrimaryDisplay();

  NextScreen = kMainMenu;
  BackgroundVolume = 10;
  VoiceVolume = 30;

  LoadInterfacePictures();
  // The backdrop covers the primary display for the whole run.
  OpenBackdrop();
  ShowSplash();
  if (!AcceptLegalNotices()) ExitProgram();
  if (!PrepareSounds()) ExitProgram();
  MakeFonts();
  ApplyVolumes();

  ScreenDispatcher();
}

void ExitProgram() {
  ShutdownPlatform();
  std::exit(0);
}
