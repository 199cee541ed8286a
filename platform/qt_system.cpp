// Start and end of the platform, the display survey, message boxes, pauses,
// web addresses, random numbers and sorting.
#include <QApplication>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <functional>
#include <random>
#include <thread>

#include "platform/internal.h"
#include "platform/platform.h"
#include "platform/testing.h"

namespace {

QApplication* gApplication = nullptr;
std::function<int(const std::string&, const std::string&, unsigned)> gAnswerer;
std::function<void(int)> gPauseHandler;
std::function<int(int)> gRandomSource;
std::function<void(const std::string&)> gShellCapture;

std::mt19937& Generator() {
  static std::mt19937 generator = [] {
    std::random_device device;
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq seed{device(), device(), static_cast<unsigned>(now),
                       static_cast<unsigned>(now >> 32)};
    return std::mt19937(seed);
  }();
  return generator;
}

// Breaks every line of `text` that is wider than `width` at blanks, as a
// word processor does; a single word wider than that is split where it
// reaches the edge.
QString BreakLines(const QString& text, const QFontMetrics& metrics, int width) {
  QStringList out;
  for (const QString& line : text.split('\n')) {
    if (metrics.horizontalAdvance(line) <= width) {
      out << line;
      continue;
    }
    QString current;
    for (const QString& word : line.split(' ')) {
      const QString joined = current.isEmpty() ? word : current + ' ' + word;
      if (metrics.horizontalAdvance(joined) <= width) {
        current = joined;
        continue;
      }
      if (!current.isEmpty()) out << current;
      current = word;
      while (metrics.horizontalAdvance(current) > width && current.size() > 1) {
        int fits = 1;
        while (fits < current.size() && metrics.horizontalAdvance(current.left(fits + 1)) <= width) {
          ++fits;
        }
        out << current.left(fits);
        current = current.mid(fits);
      }
    }
    out << current;
  }
  return out.join('\n');
}

}  // namespace

void InitPlatform() {
  if (gApplication != nullptr) return;
  // Qt wants the command line; the program takes nothing from it, so it is
  // handed only its own name.
  static int argc = 1;
  static char name[] = "fischerpruefung";
  static char* argv[] = {name, nullptr};
  gApplication = new QApplication(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setStyle(QStyleFactory::create("Fusion"));
}

void ShutdownPlatform() {
  ReleaseSounds();
  ReleaseWindowsAndFonts();
  ReleaseImages();
  delete gApplication;
  gApplication = nullptr;
}

int SurveyDisplays() { return static_cast<int>(QGuiApplication::screens().size()); }

int GetDisplayWidth(int display) {
  QScreen* screen = display == 0 ? QGuiApplication::primaryScreen() : nullptr;
  return screen ? screen->geometry().width() : 0;
}

int GetDisplayHeight(int display) {
  QScreen* screen = display == 0 ? QGuiApplication::primaryScreen() : nullptr;
  return screen ? screen->geometry().height() : 0;
}

int ShowMessageBox(const std::string& title, const std::string& text, unsigned flags) {
  if (gAnswerer) return gAnswerer(title, text, flags);

  QMessageBox box;
  const auto windows = OpenWindowWidgets();
  if (!windows.empty()) {
    box.setParent(windows.back(), box.windowFlags());
  }
  box.setWindowModality(Qt::ApplicationModal);
  box.setWindowTitle(QString::fromUtf8(title));
  box.setTextFormat(Qt::PlainText);
  const QString lines = QString::fromUtf8(text).replace("\r\n", "\n").replace('\r', '\n');
  box.setText(lines);
  // Like the window system's own boxes, the box grows to its longest line,
  // up to five eighths of the display's width; a longer line is broken at
  // its blanks, so that every word shows whole on any display.
  if (auto* label = box.findChild<QLabel*>("qt_msgbox_label")) {
    QScreen* screen = QGuiApplication::primaryScreen();
    const int display = screen ? screen->availableGeometry().width() : 1024;
    const int widest = std::max(200, std::min(display * 5 / 8, 850));
    const QFontMetrics metrics = label->fontMetrics();
    const QString broken = BreakLines(lines, metrics, widest);
    int longest = 0;
    for (const QString& line : broken.split('\n')) {
      longest = std::max(longest, metrics.horizontalAdvance(line));
    }
    box.setText(broken);
    label->setMinimumWidth(longest + 8);
  }
  if ((flags & 0xF0) == kIconQuestion) box.setIcon(QMessageBox::Question);
  else if ((flags & 0xF0) == kIconExclamation) box.setIcon(QMessageBox::Warning);

  int answer = kAnswerOk;
  if (flags & kButtonsYesNo) {
    QPushButton* yes = box.addButton("&Ja", QMessageBox::YesRole);
    QPushButton* no = box.addButton("&Nein", QMessageBox::NoRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    answer = box.clickedButton() == yes ? kAnswerYes : kAnswerNo;
  } else {
    QPushButton* ok = box.addButton("OK", QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
  }
  return answer;
}

void PauseMilliseconds(int milliseconds) {
  if (gPauseHandler) {
    gPauseHandler(milliseconds);
    return;
  }
  // What the program showed just before must be on the screen while it
  // sleeps: wait until each window is mapped, then paint it now.
  for (QWidget* window : OpenWindowWidgets()) {
    for (int i = 0; i < 100 && window->windowHandle() && !window->windowHandle()->isExposed(); ++i) {
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    window->repaint();
  }
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void OpenWithShell(const std::string& address) {
  const QUrl url(QString::fromUtf8(address), QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || (scheme != "http" && scheme != "https") || url.host().isEmpty()) {
    return;
  }
  if (gShellCapture) {
    gShellCapture(address);
    return;
  }
  QDesktopServices::openUrl(url);
}

int RandomUpTo(int maximum) {
  if (gRandomSource) return gRandomSource(maximum);
  if (maximum <= 0) return 0;
  return std::uniform_int_distribution<int>(0, maximum)(Generator());
}

void SortWholeArray(std::vector<std::int32_t>& table, bool ascending) {
  if (ascending) {
    std::sort(table.begin(), table.end());
  } else {
    std::sort(table.begin(), table.end(), std::greater<>());
  }
}

void SetMessageBoxAnswerer(
    std::function<int(const std::string&, const std::string&, unsigned)> answerer) {
  gAnswerer = std::move(answerer);
}

void SetPauseHandler(std::function<void(int)> pause) { gPauseHandler = std::move(pause); }

void SetRandomSource(std::function<int(int)> source) { gRandomSource = std::move(source); }

void SetShellCapture(std::function<void(const std::string&)> capture) {
  gShellCapture = std::move(capture);
}
