// What program_benchmark and the bare window it compares with both measure:
// the clock, the resident memory, and the moment a window is on the screen.
#pragma once

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <cstdio>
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

// Waits until the window system shows the window (a window manager may take
// a moment to map it), then paints it at once.
inline void PaintWhenExposed(QWidget* window) {
  QWindow* handle = window->windowHandle();
  const long long deadline = SteadyNanoseconds() + 5'000'000'000LL;
  while (handle && !handle->isExposed() && SteadyNanoseconds() < deadline) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  window->repaint();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}
