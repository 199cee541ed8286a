// Start, end and the screen dispatcher.
#pragma once

#include <cstdint>

// The program's entry: from nothing to the first screen. Never returns.
[[noreturn]] void StartUp();

// The steps of StartUp, in its order; the tests build what a screen finds
// from them.
// Counts the displays and keeps the primary one's size in DisplayWidth and
// DisplayHeight.
void SurveyPrimaryDisplay();
// Window 0 over the primary display, the backdrop picture stretched to it in
// picture view 0.
void OpenBackdrop();
// The two banners in an 800 x 200 window, for five and four seconds.
void ShowSplash();
// The licence box and, once it is accepted, the link notice; false when the
// candidate declines the licence.
bool AcceptLegalNotices();
// Opens the sound output and loads the three sounds; without an output it
// says so in a box and returns false.
bool PrepareSounds();
// Fonts 8, 12 and 13 in FontFace "arial"; font 8 becomes the font of every
// gadget created afterwards.
void MakeFonts();

// Releases everything and ends the process with exit code 0.
[[noreturn]] void ExitProgram();
// Runs one screen after the other until a screen leaves 99. Never returns.
[[noreturn]] void ScreenDispatcher();
// Runs the screen that NextScreen names, once.
void RunScreen();
// Plays the spoken feedback: 1 right, 2 wrong; any other kind nothing.
void PlayAnswerSound(std::int8_t answerKind);
