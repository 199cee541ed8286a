// Clicks as the candidate's hand makes them: the pointer moves onto the
// gadget and rests there, then the left button goes down and up. On X the
// server itself makes the motion and the button through its XTEST extension
// and sends them to the program as it sends a mouse's; offscreen they enter
// Qt at the window, where the platform plugin's own input enters.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>

typedef struct _XDisplay Display;

// Where a click goes: a point in a widget.
struct Target {
  QPointer<QWidget> widget;
  QPoint at;
  // Whether the program sees the pointer resting there; unset: the widget is
  // under the mouse.
  std::function<bool()> pointed;

  bool Pointed() const;
};

// The widget under the middle of a gadget of window `window`.
Target GadgetTarget(int window, int id);

class WindowInput {
 public:
  // After the QApplication is made.
  WindowInput();
  ~WindowInput();
  WindowInput(const WindowInput&) = delete;
  WindowInput& operator=(const WindowInput&) = delete;

  bool OnX() const { return display_ != nullptr; }
  // Moves the pointer onto the target and handles events until the program
  // sees it there: up to 3 s, moving it again now and then, since a window
  // manager may still be placing the window. False when the program never
  // saw it there.
  bool PointAt(const Target& target);
  // Presses the left button and lets it go at once, where the pointer rests
  // on the target since PointAt. On X it returns as soon as the server has
  // the request: the program learns of the click from the server, as of a
  // mouse's.
  void Click(const Target& target);

 private:
  Display* display_ = nullptr;
  bool side_ = false;
  QPoint rest_;
};

// Which widget took the first press after Reset, and whether a release has
// come since.
class ClickWatch : public QObject {
 public:
  ClickWatch();
  ~ClickWatch() override;
  void Reset();
  QWidget* pressed() const { return pressed_; }
  bool released() const { return released_; }

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override;

 private:
  QPointer<QWidget> pressed_;
  bool released_ = false;
};
