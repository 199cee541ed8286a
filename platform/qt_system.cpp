// Start and end of the platform, the display survey, message boxes, pauses,
// web addresses, random numbers and sorting.
#include <QApplication>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QLabel>
#include <QBoxLayout>
#include <QDialog>
#include <QScrollArea>
#include <QStyle>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <functional>
#include <random>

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

// A message box as the window system draws one: an icon, the text, a row of
// buttons. It grows with its longest line, up to the display's width less
// room for its frame; only longer lines are broken, at blanks, so every word
// shows whole and a text's own lines stay whole wherever they can. It grows
// in height with the text and never past the display: a text taller than
// that scrolls.
class MessageDialog : public QDialog {
 public:
  explicit MessageDialog(QWidget* parent) : QDialog(parent) {
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The texts are Latin and set without kerning, as on the screens: the
    // shaper is skipped, which makes laying out the long legal texts cheap.
    QFont plain = font();
    plain.setStyleStrategy(QFont::PreferNoShaping);
    setFont(plain);

    icon_ = new QLabel(this);
    icon_->setAlignment(Qt::AlignTop);
    icon_->hide();
    text_ = new QLabel;
    text_->setObjectName("message_text");
    text_->setTextFormat(Qt::PlainText);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scroller_ = new QScrollArea(this);
    scroller_->setObjectName("message_scroller");
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller_->setWidget(text_);
    scroller_->setBackgroundRole(QPalette::Window);

    // The buttons stand centred between two stretches.
    buttons_ = new QHBoxLayout;
    buttons_->addStretch();
    buttons_->addStretch();
    top_ = new QHBoxLayout;
    top_->setSpacing(14);
    top_->addWidget(icon_, 0, Qt::AlignTop);
    top_->addWidget(scroller_, 1);
    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(14, 14, 14, 12);
    all->setSpacing(14);
    all->addLayout(top_, 1);
    all->addLayout(buttons_);
  }

  void SetIcon(QStyle::StandardPixmap which) {
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon_->setPixmap(style()->standardIcon(which, nullptr, this).pixmap(size, size));
    icon_->show();
  }

  QPushButton* AddButton(const QString& caption) {
    auto* button = new QPushButton(caption, this);
    button->setAutoDefault(true);
    connect(button, &QPushButton::clicked, this, [this, button] {
      clicked_ = button;
      accept();
    });
    buttons_->insertWidget(buttons_->count() - 1, button);
    return button;
  }

  // The button that Enter presses and that Escape or the close box stand for.
  void SetDefaultAndEscape(QPushButton* button) {
    button->setDefault(true);
    button->setFocus();
    escape_ = button;
  }

  QAbstractButton* clicked() const { return clicked_; }

  void SetText(const QString& lines) {
    QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    const QRect display = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // The box's frame and title bar come from the window manager; leave room
    // for them, and a margin, inside the display's edges.
    constexpr int kOutside = 48;
    const QMargins margins = layout()->contentsMargins();
    int beside = margins.left() + margins.right();
    if (!icon_->isHidden()) beside += icon_->sizeHint().width() + top_->spacing();
    const int widest = std::max(200, display.width() - kOutside - beside);
    ShowBroken(lines, widest);

    layout()->activate();
    const int chrome = layout()->totalSizeHint().height() - scroller_->height();
    const int tallest = std::max(100, display.height() - kOutside - chrome);
    if (text_->height() > tallest) {
      // The scroll bar takes its width from the text's.
      const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
      ShowBroken(lines, widest - scrollBar);
      scroller_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      scroller_->setFixedSize(text_->width() + scrollBar, tallest);
      layout()->activate();
    }
    setFixedSize(layout()->totalSizeHint());
  }

 protected:
  void reject() override {
    clicked_ = escape_;
    QDialog::reject();
  }

 private:
  // Shows `lines` in the label, each line wider than `width` broken at
  // blanks; the label takes the size of the text.
  void ShowBroken(const QString& lines, int width) {
    const QFontMetrics metrics(font());
    const QString broken = BreakLines(lines, metrics, width);
    int longest = 0;
    for (const QString& line : broken.split('\n')) {
      longest = std::max(longest, metrics.horizontalAdvance(line));
    }
    text_->setText(broken);
    text_->setFixedSize(longest + 2, text_->sizeHint().height());
    scroller_->setFixedSize(text_->size());
  }

  QLabel* icon_;
  QLabel* text_;
  QScrollArea* scroller_;
  QHBoxLayout* top_;
  QHBoxLayout* buttons_;
  QPushButton* escape_ = nullptr;
  QAbstractButton* clicked_ = nullptr;
};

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
  // The desktop entry that an installation puts in the menu
  // (cmake/install.cmake), so that a desktop groups the windows under it.
  QGuiApplication::setDesktopFileName("org.example.fischerpruefung");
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

  const auto windows = OpenWindowWidgets();
  MessageDialog box(windows.empty() ? nullptr : windows.back());
  box.setWindowTitle(QString::fromUtf8(title));
  if ((flags & 0xF0) == kIconQuestion) box.SetIcon(QStyle::SP_MessageBoxQuestion);
  else if ((flags & 0xF0) == kIconExclamation) box.SetIcon(QStyle::SP_MessageBoxWarning);

  QPushButton* yes = nullptr;
  if (flags & kButtonsYesNo) {
    yes = box.AddButton("&Ja");
    box.SetDefaultAndEscape(box.AddButton("&Nein"));
  } else {
    box.SetDefaultAndEscape(box.AddButton("OK"));
  }
  box.SetText(QString::fromUtf8(text).replace("\r\n", "\n").replace('\r', '\n'));
  box.exec();
  if (yes == nullptr) return kAnswerOk;
  return box.clicked() == yes ? kAnswerYes : kAnswerNo;
}

void PauseMilliseconds(int milliseconds) {
  // What the program showed just before must be on the screen when the
  // pause begins: wait until each window is mapped, then paint it now.
  for (QWidget* window : OpenWindowWidgets()) {
    QWindow* handle = window->windowHandle();
    HandleWindowEventsUntil([handle] { return handle == nullptr || handle->isExposed(); }, 1500);
    window->repaint();
  }
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  if (gPauseHandler) {
    gPauseHandler(milliseconds);
    return;
  }
  // The pause answers none of the candidate's input: clicks, keys and close
  // requests stay queued until the program next waits for events, and by
  // then the windows they were meant for are closed or blocked by a message
  // box. The window system's own events are handled for the whole pause,
  // though: a window manager may unmap and reparent a window just after its
  // first mapping, which loses the paint above, and only answering the
  // expose that follows brings the picture back. The wait sleeps between
  // those events.
  HandleWindowEventsUntil([] { return false; }, milliseconds);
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
