// Shared between the parts of the platform layer. Outside platform/ only the
// platform's own tests include it; the program never does.
#pragma once

#include <QImage>

#include <functional>
#include <vector>

#include "platform/platform.h"

// The image behind a handle that GetImageHandle gave, or nullptr when the
// handle is 0 or its image has been replaced or released since.
const QImage* ImageFromHandle(Handle picture);

void ReleaseImages();
// Releases every sound and closes the sound output.
void ReleaseSounds();
// The OpenAL source of sound `number` and how often StartSound played it;
// false when there is no such sound.
bool SoundSourceOf(int number, unsigned* source, int* starts);

class QWidget;

// The widget of an open numbered window, or nullptr.
QWidget* WindowWidget(int number);
// The open numbered windows, in the order they were opened.
std::vector<QWidget*> OpenWindowWidgets();
// Closes every window with its gadgets and releases every font.
void ReleaseWindowsAndFonts();
// Handles the window system's events, except the candidate's input, until
// `done` holds or `limitMs` have passed; sleeps while none come.
void HandleWindowEventsUntil(const std::function<bool()>& done, int limitMs);

class QPoint;
class QRect;
class QSize;

// Where a frame of `frame`'s size stands centred on `display`; never left of
// or above the display's corner.
QPoint CentredOn(const QRect& display, const QSize& frame);
// The primary display's place on the desktop and its size; `fallback` at the
// origin when there is no display.
QRect PrimaryDisplay(const QSize& fallback);
