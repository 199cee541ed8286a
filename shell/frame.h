// The frame every screen stands on: the 800 x 600 screen window and one wait
// step.
#pragma once

#include <string>

// Opens window 1 (800 x 600, title bar with close box, centred) and makes it
// the parent of new gadgets. False when it does not open.
bool OpenScreenWindow(const std::string& caption);
// One wait step: brings window 1 back in front after an event of the
// backdrop, waits for the next event into LastEvent and, on a gadget event,
// puts the gadget's id into NextScreen.
void WaitStep();
// The trainer screens' bottom row: backward, forward and "Zurück zum
// Hauptmenu", 200 x 40 each at y 520.
void CreateBottomRow(int previousId, const std::string& previousText, int nextId,
                     const std::string& nextText);

// What a trainer screen gives its frame. Only the caption, the drawing and
// the event cases are needed; the other steps are for the screens that keep
// gadgets across drawings.
struct TrainerScreen {
  std::string caption;
  // Once per visit, right after window 1 opened and before the first
  // drawing: the start item, and gadgets that live for the whole visit.
  void (*onOpen)() = nullptr;
  // Every drawing: the gadgets made anew for CurrentItem.
  void (*draw)() = nullptr;
  // After every gadget event, with the gadget's id in NextScreen.
  void (*onGadgetEvent)() = nullptr;
  // After every wait, before the frame decides whether to draw again.
  void (*afterWait)() = nullptr;
  // The first wait of a visit ends on an event of any kind (a mouse move,
  // the window's activation), so that the screen can show the state its
  // after-wait step makes as soon as the candidate meets it. FirstPass is 0
  // until that first wait has ended and 1 from then on.
  bool firstWaitEndsOnAnyEvent = false;
};

// The trainer form of a screen: NextScreen := 0; opens window 1; if it
// opened, runs onOpen, then draws the screen for CurrentItem and waits, again
// and again. Every gadget event puts the gadget's id into NextScreen and runs
// onGadgetEvent; an id of 1 or more ends the wait and leads to a new drawing,
// "Zurück zum Hauptmenu" (99) and the close box end the screen. Returns with
// window 1 closed and NextScreen 98.
void RunTrainerScreen(const TrainerScreen& screen);

// A random start item strictly between the first and the last, uniform over
// 2 to ItemLimit - 1, so that the candidate does not always begin at the same
// place. With fewer than three items there is none such, and the screen
// starts at its first.
void ChooseRandomStartItem();

// The two navigation rules of the trainer screens, for a step of -1 or +1:
// stop at the first and last item, or wrap around to the other end.
void StepStopping(int step);
void StepWrapping(int step);
