#include "shell/frame.h"

#include "platform/platform.h"
#include "shell/state.h"

bool OpenScreenWindow(const std::string& caption) {
  if (OpenNumberedWindow(ScreenWindow, 0, 0, 800, 600, kTitleBar | kCentredWindow, caption) == 0) {
    return false;
  }
  SelectGadgetParent(GetWindowHandle(ScreenWindow));
  return true;
}

void WaitStep() {
  // A click on the backdrop would leave it in front of the screen window.
  if (GetEventWindowNumber() == BackdropWindow) ActivateCurrentWindow();
  LastEvent = WaitForEvent();
  if (LastEvent == GadgetEvent) NextScreen = static_cast<std::int8_t>(GetEventGadgetNumber());
}

void CreateBottomRow(int previousId, const std::string& previousText, int nextId,
                     const std::string& nextText) {
  CreateButton(previousId, 40, 520, 200, 40, previousText);
  CreateButton(nextId, 340, 520, 200, 40, nextText);
  CreateButton(LeaveButton, 560, 520, 200, 40, "Zurück zum Hauptmenu");
}

void RunTrainerScreen(const TrainerScreen& screen) {
  NextScreen = 0;
  if (screen.firstWaitEndsOnAnyEvent) FirstPass = 0;
  if (OpenScreenWindow(screen.caption)) {
    if (screen.onOpen) screen.onOpen();
    do {
      NextScreen = 0;
      screen.draw();
      // A click on the backdrop (gadget 0) and events that are not gadget
      // events keep the wait going; the drawing stays as it is.
      do {
        WaitStep();
        if (LastEvent == GadgetEvent && screen.onGadgetEvent) screen.onGadgetEvent();
      } while (LastEvent != CloseRequest && NextScreen < 1 &&
               !(screen.firstWaitEndsOnAnyEvent && FirstPass == 0));
      if (screen.firstWaitEndsOnAnyEvent) FirstPass = 1;
      if (screen.afterWait) screen.afterWait();
    } while (NextScreen != LeaveButton && LastEvent != CloseRequest);
  }
  NextScreen = kMainMenu;
  CloseNumberedWindow(ScreenWindow);
}

void ChooseRandomStartItem() {
  if (ItemLimit < 3) {
    CurrentItem = 1;
    return;
  }
  do {
    CurrentItem = static_cast<std::int8_t>(RandomUpTo(ItemLimit));
  } while (!(CurrentItem > 1 && CurrentItem < ItemLimit));
}

// CurrentItem is a signed byte: the step one past the last item must still
// be seen as past it, which holds for the at most 126 items a screen pages.
void StepStopping(int step) {
  CurrentItem = static_cast<std::int8_t>(CurrentItem + step);
  if (CurrentItem < 1) CurrentItem = 1;
  if (CurrentItem > ItemLimit) CurrentItem = ItemLimit;
}

void StepWrapping(int step) {
  CurrentItem = static_cast<std::int8_t>(CurrentItem + step);
  if (CurrentItem < 1) CurrentItem = ItemLimit;
  if (CurrentItem > ItemLimit) CurrentItem = 1;
}
