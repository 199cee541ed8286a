#include "benchmark/window_input.h"

#include <algorithm>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QCursor>
#include <QTest>
#include <QWindow>

#include "benchmark/measure.h"
#include "platform/testing.h"

// Last: Xlib's macros (None, Bool, ...) would clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

bool Target::Pointed() const {
  if (widget.isNull()) return false;
  return pointed ? pointed() : widget->underMouse();
}

Target GadgetTarget(int window, int id) {
  QWidget* gadget = FindGadget(window, id);
  if (gadget == nullptr) return {};
  return {gadget, gadget->rect().center(), {}};
}

namespace {

// The target's top-level window, and the point `at` of the target in it, for
// input that enters at the window.
QWindow* WindowOf(const Target& target, QPoint* local, QPoint at) {
  QWindow* window = target.widget->window()->windowHandle();
  if (window) *local = window->mapFromGlobal(target.widget->mapToGlobal(at));
  return window;
}

}  // namespace

WindowInput::WindowInput() {
  if (QGuiApplication::platformName() != "xcb") return;
  display_ = XOpenDisplay(nullptr);
  int event, error, major, minor;
  if (display_ && !XTestQueryExtension(display_, &event, &error, &major, &minor)) {
    std::fprintf(stderr, "the X server has no XTEST extension\n");
    XCloseDisplay(display_);
    display_ = nullptr;
  }
}

WindowInput::~WindowInput() {
  if (display_) XCloseDisplay(display_);
}

bool WindowInput::PointAt(const Target& target) {
  if (target.widget.isNull()) return false;
  // Two clicks in a row at one place, faster than a hand makes them, would
  // be a double click; a hand that moved further than the double-click
  // distance between them makes two single clicks. So the pointer rests
  // alternately on the target's point and 10 pixels right of it.
  side_ = !side_;
  const QPoint rest = target.at + QPoint(side_ ? std::min(10, target.widget->width() / 4) : 0, 0);
  const long long deadline = SteadyNanoseconds() + 3'000'000'000LL;
  long long nextMove = 0;
  int moves = 0;
  do {
    const long long now = SteadyNanoseconds();
    if (now > deadline || target.widget.isNull()) return false;
    if (now >= nextMove) {
      // A motion to where the pointer already is reports nothing: a
      // motion repeated goes a pixel aside every second time.
      const int aside = moves++ % 2 == 1;
      const QPoint global = target.widget->mapToGlobal(rest) + QPoint(aside, aside);
      if (display_) {
        XTestFakeMotionEvent(display_, DefaultScreen(display_), global.x(), global.y(), CurrentTime);
        XSync(display_, False);
      } else {
        // The offscreen platform reports the crossing into a window when the
        // cursor is set; the motion enters at the window.
        QCursor::setPos(global);
        QPoint local;
        if (QWindow* window = WindowOf(target, &local, rest)) QTest::mouseMove(window, local);
      }
      nextMove = now + 200'000'000;
    }
    HandleEventsFor(1);
  } while (!target.Pointed());
  rest_ = rest;
  return true;
}

void WindowInput::Click(const Target& target) {
  if (display_) {
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XFlush(display_);
    return;
  }
  QPoint local;
  if (target.widget.isNull()) return;
  if (QWindow* window = WindowOf(target, &local, rest_)) {
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, local);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, local);
  }
}

ClickWatch::ClickWatch() { QCoreApplication::instance()->installEventFilter(this); }

ClickWatch::~ClickWatch() {
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

void ClickWatch::Reset() {
  pressed_ = nullptr;
  released_ = false;
}

bool ClickWatch::eventFilter(QObject* receiver, QEvent* event) {
  // Qt hands a mouse event to the window first, then to the widget under
  // the pointer, then up through its parents: the first widget is the one
  // the window system's click went to.
  const QEvent::Type type = event->type();
  if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) &&
      pressed_.isNull() && receiver->isWidgetType()) {
    pressed_ = static_cast<QWidget*>(receiver);
  } else if (type == QEvent::MouseButtonRelease) {
    released_ = true;
  }
  return false;
}
