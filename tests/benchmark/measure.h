// What program_benchmark and the bare window it compares with both measure:
// the clock, the resident memory, and the moment a window is on the screen.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

// The steady clock, which is one clock for every process of the machine, so
// that a child's moment can be set against its parent's.
inline long long SteadyNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"), 0 when missing.
inline long StatusKilobytes(const char* field) {
  long value = 0;
  if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
    char line[256];
    const std::size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, status)) {
      if (std::strncmp(line, field, length) == 0 && line[length] == ':') {
        std::sscanf(line + length + 1, "%ld", &value);
        break;
      }
    }
    std::fclose(status);
  }
  return value;
}
inline long ResidentKilobytes() { return StatusKilobytes("VmRSS"); }
inline long PeakResidentKilobytes() { return StatusKilobytes("VmHWM"); }

// Handles whatever the window system and the program's own timers bring for
// `milliseconds`, without blocking longer than that.
inline void HandleEventsFor(int milliseconds) {
  const long long until = SteadyNanoseconds() + milliseconds * 1'000'000LL;
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  } while (SteadyNanoseconds() < until);
}

// Counts what is drawn in the process: paint events of any widget, update
// requests and the window system's expose events of any window.
class DrawingWatch : public QObject {
 public:
  DrawingWatch() { QCoreApplication::instance()->installEventFilter(this); }
  ~DrawingWatch() override {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
  }
  int count() const { return count_; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::Paint || type == QEvent::UpdateRequest || type == QEvent::Expose) ++count_;
    return false;
  }

 private:
  int count_ = 0;
};

// On X: sends what Qt has queued for the X server and waits for the server's
// answer to one more request. The server handles a client's requests in
// order, so when the answer is here, every picture Qt sent before is in the
// server's frame buffer. Nothing to do on the offscreen platform, which has
// no server.
inline void ServerRoundTrip() {
  // The offscreen platform answers for X11 too (it may use GLX), without a
  // connection of its own.
  if (qGuiApp == nullptr || QGuiApplication::platformName() != "xcb") return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (connection == nullptr) return;
  xcb_flush(connection);
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// The moment everything the program had to draw is on the screen. Called at
// a wait of the program, after its event loop has painted: makes a round
// trip to the X server, then listens 2 ms for what that brings (the server's
// expose events after a window closed over another, a paint still queued);
// if anything more was drawn, the same again. Returns the moment of the last
// round trip that nothing followed. Offscreen the backing store is the
// screen: the moment of the first pass that left nothing more to draw.
inline long long DrawnMoment(const DrawingWatch& watch) {
  for (;;) {
    ServerRoundTrip();
    const long long drawn = SteadyNanoseconds();
    const int before = watch.count();
    HandleEventsFor(2);
    if (watch.count() == before) return drawn;
  }
}

// Waits until the window system shows the window (a window manager may take
// a moment to map it) and everything in it is drawn; returns that moment.
inline long long ShownMoment(QWidget* window, const DrawingWatch& watch) {
  QWindow* handle = window->windowHandle();
  const long long deadline = SteadyNanoseconds() + 5'000'000'000LL;
  while (handle && !handle->isExposed() && SteadyNanoseconds() < deadline) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  return DrawnMoment(watch);
}
