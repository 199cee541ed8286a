// The yardstick of the start-up and memory figures: a bare Qt Widgets
// program that opens one 800 x 600 window with 24 push buttons, about what
// the main menu shows, and nothing else. Run by program_benchmark, which
// reads one line from it: the moment the window was on the screen (steady
// clock, nanoseconds; on X after the server has drawn it, as for the
// measured program) and the peak resident memory so far in kB. Then it ends
// without tearing anything down, as the measured program's child does.
#include <QApplication>
#include <QPushButton>
#include <QWidget>
#include <QWindow>

#include <unistd.h>

#include <chrono>
#include <cstdio>

#include "benchmark/measure.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setFixedSize(800, 600);
  window.setWindowTitle("Hauptmenu");
  for (int i = 0; i < 24; ++i) {
    auto* button = new QPushButton(QString("Knopf %1").arg(i + 1), &window);
    button->setGeometry(40 + 260 * (i / 8), 50 + 50 * (i % 8), 200, 40);
  }
  const DrawingWatch watch;
  window.show();
  const long long shown = ShownMoment(&window, watch);
  std::printf("%lld 0 %ld\n", shown, PeakResidentKilobytes());
  std::fflush(stdout);
  _exit(0);
}
