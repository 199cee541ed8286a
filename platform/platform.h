// The platform layer: everything the screens use of the window system, the
// picture decoder and the sound output.
//
// Numbered-object model. Every window, gadget, font, image and sound is known
// by a small number that the program chooses. Creating an object under a
// number that is in use replaces the old object; nothing of the old one
// carries over (a font applied to an old gadget does not pass to its
// successor). A gadget of the same kind is set up anew in place rather than
// destroyed, which the candidate cannot tell apart. A handle or result of 0 means
// failure. Gadget ids are per window; the window that receives new gadgets is
// chosen with SelectGadgetParent.
//
// The program runs on one thread. WaitForEvent blocks in a nested event loop
// until the next event and returns its code; the screens are plain blocking
// procedures built on it.
//
// All texts are UTF-8.
//
// What this layer implements:
// [x] window 0: no title bar, no border, at (0, 0) of the primary display with
//     the size asked for (positions count from the primary display's corner)
// [x] window 1: title bar with close box only, fixed client size, centred on
//     the primary display, not transient for window 0: ActivateCurrentWindow
//     brings it back in front, and out of the minimised state that some
//     window managers offer although it asks for no minimise box
// [x] push button, push button whose text wraps onto several lines
// [x] text: left or centred, sunken edge, edit-field line layout
// [x] picture view (left/right click and double click are events)
// [x] picture button
// [x] drop-down list (every notification is an event: pick, open, close,
//     focus in, focus out; selecting by program reports nothing)
// [x] track bar (every thumb movement and the release are events)
// [x] group box, sunken box whose inside is not painted
// [x] numbered fonts, a default font for gadgets created afterwards
// [x] JPEG decoding from memory (baseline, progressive, grayscale), smooth
//     rescaling in place
// [x] sounds from RIFF WAVE files in memory, level in percent, once or looping
// [x] message boxes with German buttons, pause, web addresses, random numbers,
//     sorting, the display survey
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using Handle = std::uintptr_t;

// ---- Start and end --------------------------------------------------------

// Makes windows, gadgets, fonts, images and the display survey usable. The
// sound output is opened separately (OpenSoundOutput).
void InitPlatform();
// Releases every sound, the sound output, every image, window, gadget and
// font. Safe to call more than once.
void ShutdownPlatform();

// ---- Display survey -------------------------------------------------------

// Returns the number of displays; display 0 is the primary one.
int SurveyDisplays();
int GetDisplayWidth(int display);
int GetDisplayHeight(int display);

// ---- Windows --------------------------------------------------------------

// Window styles.
constexpr unsigned kBorderless = 0x1;  // no title bar, no border
constexpr unsigned kTitleBar = 0x2;    // title bar with system menu and close box, fixed size
constexpr unsigned kCentredWindow = 0x4;  // centred on the primary display; x, y ignored

// Opens window `number` with a client area of width x height and returns its
// handle, 0 on failure. An open window under the same number is closed first.
// The window opens visible, in front of the windows opened before it.
Handle OpenNumberedWindow(int number, int x, int y, int width, int height,
                          unsigned style, const std::string& caption);
// Closes window `number` with its gadgets; nothing when it is not open.
void CloseNumberedWindow(int number);
Handle GetWindowHandle(int number);
// Gadgets created from now on go into the window with this handle.
void SelectGadgetParent(Handle window);
// Client size of the window opened last.
int GetInnerWidth();
int GetInnerHeight();
// Activates the window opened last and raises it in front of the others.
void ActivateCurrentWindow();

// The frame position that centres a frame of frameSize on a display of
// displaySize: half the display minus half the frame (each half truncated),
// and 0 where the frame is larger than the display.
int CentredOrigin(int displaySize, int frameSize);

// ---- Events ---------------------------------------------------------------

constexpr std::int32_t GadgetEvent = 13100;
constexpr std::int32_t CloseRequest = 16;
// Codes of the other window events. The screens ignore them, but the first
// wait of some screens ends on any event at all.
constexpr std::int32_t kEventMove = 3;
constexpr std::int32_t kEventActivate = 6;
constexpr std::int32_t kEventKey = 256;
constexpr std::int32_t kEventMouseMove = 512;
constexpr std::int32_t kEventMouseButton = 513;

// Blocks until the next event and returns its code.
std::int32_t WaitForEvent();
// The gadget id of the last GadgetEvent.
int GetEventGadgetNumber();
// The window of the last event (for a gadget event the window holding the
// gadget); -1 before the first event.
int GetEventWindowNumber();

// ---- Gadgets --------------------------------------------------------------

// Text styles, to be combined.
constexpr unsigned kLeftAligned = 0;
constexpr unsigned kCentred = 0x1;
constexpr unsigned kSunken = 0x2;
// Lines laid out like a multi-line edit field: a last line that would show
// only in part is not drawn.
constexpr unsigned kEditLayout = 0x4;

// Button styles.
constexpr unsigned kPlainButton = 0;
constexpr unsigned kMultiLine = 0x1;  // the text wraps onto several lines, centred

Handle CreateButton(int id, int x, int y, int w, int h, const std::string& text);
Handle CreateStyledButton(int id, int x, int y, int w, int h,
                          const std::string& text, unsigned buttonStyle);
// A static text: lines wrap at word boundaries and start at the top.
Handle CreateLabel(int id, int x, int y, int w, int h, const std::string& text);
Handle CreateStyledLabel(int id, int x, int y, int w, int h,
                         const std::string& text, unsigned labelStyle);
// Shows `picture` unscaled from its top-left corner and takes its size; with
// no picture (0) it is empty and w x h. Left or right click and double click
// are gadget events.
Handle CreatePictureView(int id, int x, int y, int w, int h, Handle picture);
// A push button whose face shows `picture` centred.
Handle CreatePictureButton(int id, int x, int y, int w, int h, Handle picture);
// A list that cannot be edited; h is its height when open.
Handle CreateDropDownList(int id, int x, int y, int w, int h);
// Inserts a text at `position`, or appends it when position is -1.
void InsertGadgetItem(int id, int position, const std::string& text);
// A horizontal track bar over minimum..maximum, at position 0.
Handle CreateSlider(int id, int x, int y, int w, int h, int minimum, int maximum);
// A frame with a caption, drawn behind the gadgets placed inside it.
Handle CreateGroupBox(int id, int x, int y, int w, int h, const std::string& text);
// A rectangle with a sunken edge; its inside is not painted.
Handle CreateStyledFrame(int id, int x, int y, int w, int h, unsigned labelStyle);
// Destroys gadget `id` of the current gadget parent; nothing when none.
void FreeGadget(int id);
// Drop-down list: the selected position from 0, -1 for none. Track bar: the
// position. Setting by program reports no event.
void SetGadgetValue(int id, int value);
int GetGadgetValue(int id);

// ---- Fonts ----------------------------------------------------------------

constexpr int kNormalWeight = 400;
constexpr int kBoldWeight = 700;

// Makes font `number` from a face, a size in points and a weight; returns its
// handle, 0 on failure.
Handle CreateNumberedFont(int number, const std::string& face, int points,
                          int weight);
Handle GetFontHandle(int number);
// Applies a font to gadget `id` of the current gadget parent. With id -1 the
// font becomes the font of every gadget created afterwards.
void ApplyGadgetFont(int id, Handle font);

// ---- Images ---------------------------------------------------------------

// Decodes a complete JPEG file in memory into image `number`, replacing it.
// A file that cannot be decoded leaves the number without an image; the
// result is then 0.
Handle DecodeImageFromMemory(int number, const void* data, std::size_t size);
// Stretches image `number` smoothly to exactly w x h, in place. Nothing for a
// missing image or one that already has that size.
void RescaleImage(int number, int w, int h);
// 0 when the number holds no image.
Handle GetImageHandle(int number);
int GetImageWidth(int number);
int GetImageHeight(int number);

// ---- Sounds ---------------------------------------------------------------

// Opens the default sound device. False when there is none.
bool OpenSoundOutput();
// Makes sound `number` from a complete RIFF WAVE file (PCM) in memory,
// stopped and at full level. 0 when the file has another layout.
Handle MakeSoundFromWave(int number, const void* data, std::size_t size);
// Level in percent, 0 to 100; takes effect at once, also while playing.
void SetSoundLevel(int number, int percent);
enum SoundMode { kPlayOnce = 0, kPlayLooping = 1 };
// Stops the sound, rewinds it and plays it. Nothing for a missing sound.
void StartSound(int number, SoundMode mode);

// ---- Message boxes and the rest -------------------------------------------

// Message box buttons and icons, to be combined.
constexpr unsigned kButtonsOk = 0x0;
constexpr unsigned kButtonsYesNo = 0x4;
constexpr unsigned kIconQuestion = 0x20;
constexpr unsigned kIconExclamation = 0x30;
enum MessageAnswer : int { kAnswerOk = 1, kAnswerYes = 6, kAnswerNo = 7 };

// A modal box; a carriage return in `text` breaks the line. Yes/No boxes have
// No as their default button.
int ShowMessageBox(const std::string& title, const std::string& text,
                   unsigned flags);
// Pauses without answering any of the candidate's input; what was created
// before is on screen and stays drawn for the whole pause.
void PauseMilliseconds(int milliseconds);
// Opens an http or https address in the default browser without waiting.
// Any other address is refused.
void OpenWithShell(const std::string& address);
// A uniformly distributed integer from 0 to maximum inclusive.
int RandomUpTo(int maximum);
// Sorts every element of the table in place.
void SortWholeArray(std::vector<std::int32_t>& table, bool ascending);
