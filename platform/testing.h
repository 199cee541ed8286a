// Seams for the tests. The program never calls anything declared here.
// The hooks (wait, message boxes, pause, random source, web addresses) are
// part of the platform library, because the program's own code consults them;
// everything from FindWindowWidget on lives in the platform_testing library,
// which only the test programs link.
#pragma once

#include <functional>
#include <string>

#include <QImage>

class QWidget;

// Called at the start of every WaitForEvent, before it blocks. A test acts on
// the screen here (clicks a gadget through real Qt input, asks for a close)
// and inspects what is shown. Pass nullptr to remove it.
void SetWaitHook(std::function<void()> hook);

// Answers message boxes instead of showing them: gets title, text and flags
// and returns the answer (kAnswerYes, kAnswerNo or kAnswerOk).
void SetMessageBoxAnswerer(
    std::function<int(const std::string&, const std::string&, unsigned)> answerer);

// Replaces the wait of PauseMilliseconds; the painting before it still
// happens.
void SetPauseHandler(std::function<void(int)> pause);

// Replaces the random source of RandomUpTo; it gets the maximum and returns a
// number from 0 to maximum. nullptr restores the real source.
void SetRandomSource(std::function<int(int)> source);

// Receives the addresses that OpenWithShell would open (after its check)
// instead of opening them.
void SetShellCapture(std::function<void(const std::string&)> capture);

// The widget of window `number`, or nullptr.
QWidget* FindWindowWidget(int number);
// The widget of gadget `id` in window `window`, or nullptr.
QWidget* FindGadget(int window, int id);
// The text a gadget shows (button, text, group box: its text; drop-down list:
// the selected entry), UTF-8.
std::string GadgetText(int window, int id);
// The picture a picture view or picture button shows; a null image for none.
QImage GadgetPicture(int window, int id);
// Whether every line of a text gadget's wrapped text fits its box completely.
bool GadgetTextFits(int window, int id);
// A left click on the gadget through Qt's input simulation.
void ClickGadget(int window, int id);
// Drops every event that is queued and not yet taken by a wait, so that a
// test meets the next wait with nothing pending.
void DiscardPendingEvents();
// Asks window `number` to close, as its close box does.
void RequestWindowClose(int number);
// Queues an event of another kind (a mouse move over the window) for window 1.
void SendMouseMove(int window, int x, int y);

// The image under a number, for pixel checks; nullptr when missing.
const QImage* ImageForTesting(int number);

// Sound inspection.
bool SoundExists(int number);
float SoundGain(int number);  // OpenAL's gain of the sound's source
bool SoundIsPlaying(int number);
bool SoundIsLooping(int number);
int SoundStartCount(int number);  // how often StartSound played it
