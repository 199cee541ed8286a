// Numbered windows, gadgets, fonts and the event wait, on Qt Widgets.
//
// Gadgets report what the candidate does by queueing events; WaitForEvent
// runs Qt's event processing until the queue holds one. Windows are plain
// top-level widgets. Window 1 has window 0 as its Qt parent, but the window
// manager does not know them as parent and child (Qt marks only dialogs and
// tool windows as transient for another window): the screens keep window 1
// in front by activating it again after any event of the backdrop
// (ActivateCurrentWindow), which also brings it back when the window manager
// minimised it.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStyleHints>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextLayout>
#include <QTimer>
#include <QWindow>

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <typeinfo>
#include <utility>

#include "platform/internal.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "platform/widgets.h"

namespace {

struct QueuedEvent {
  std::int32_t code;
  int window;
  int gadget;
};

std::deque<QueuedEvent> gQueue;
int gEventWindow = -1;
int gEventGadget = 0;
std::function<void()> gWaitHook;

struct FontEntry {
  Handle handle;
  QFont font;
};
std::map<int, FontEntry> gFonts;
Handle gNextFontHandle = 1;
bool gHasDefaultFont = false;
QFont gDefaultFont;

class NumberedWindow;
std::map<int, NumberedWindow*> gWindows;
std::vector<int> gOpenOrder;  // window numbers, oldest first
int gParentWindow = -1;       // receives new gadgets
std::map<std::pair<int, int>, QWidget*> gGadgets;

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text); }

// A button would take "&" as the mark of a keyboard shortcut; a text from the
// catalogue must show as it is.
QString ButtonText(const std::string& text) { return FromUtf8(text).replace("&", "&&"); }

// A top-level window under a number. Its close box asks, it does not close:
// the screen decides when window 1 goes.
class NumberedWindow : public QWidget {
 public:
  NumberedWindow(int number, QWidget* owner, Qt::WindowFlags flags)
      : QWidget(owner, flags), number_(number) {
    setMouseTracking(true);
    setAttribute(Qt::WA_DeleteOnClose, false);
  }
  int number() const { return number_; }

 protected:
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    Queue(CloseRequest, number_);
  }
  bool event(QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseMove:
        Queue(kEventMouseMove, number_);
        break;
      case QEvent::MouseButtonPress:
        Queue(kEventMouseButton, number_);
        break;
      case QEvent::Move:
        if (isVisible()) Queue(kEventMove, number_);
        break;
      case QEvent::WindowActivate:
        Queue(kEventActivate, number_);
        break;
      default:
        break;
    }
    return QWidget::event(event);
  }

 private:
  int number_;
};

// Where a press lands: a gadget, known by its window and id, or a place of a
// window that is no gadget (id -1). A window opened again under the same
// number is another window.
struct PressTarget {
  QPointer<QWidget> window;
  int gadget = -1;
  bool operator==(const PressTarget& other) const {
    return window == other.window && gadget == other.gadget;
  }
};
PressTarget TargetOfPress(QWindow* handle, QPointF at);

// Watches the candidate's input on its way to the program's windows.
//
// Keys go to the focused gadget; they count as an event of its window once.
//
// The second press of a double click acts only on the gadget that took the
// first press. A screen can close on the first click and the next one open
// with another button in the same place: the main menu's "Programm beenden"
// lies where every trainer screen's "Zurück zum Hauptmenu" lay, so a
// candidate who double-clicks buttons by habit would end the program. A
// double click on "next" still turns two pages, since the button made again
// has the same id in the same window. Such a press, with its double click and
// its release, is taken away from the window before Qt gives anything the
// focus or the press.
class InputWatcher : public QObject {
 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
        if (receiver->isWidgetType()) NoteKey(static_cast<QWidget*>(receiver));
        return false;
      case QEvent::MouseButtonPress:
        return receiver->isWindowType() &&
               SecondPressElsewhere(static_cast<QWindow*>(receiver), static_cast<QMouseEvent*>(event));
      case QEvent::MouseButtonDblClick:
        return receiver->isWindowType() && (swallowed_ & static_cast<QMouseEvent*>(event)->button());
      case QEvent::MouseButtonRelease:
        if (receiver->isWindowType() && (swallowed_ & static_cast<QMouseEvent*>(event)->button())) {
          swallowed_ &= ~static_cast<QMouseEvent*>(event)->button();
          return true;
        }
        return false;
      default:
        return false;
    }
  }

 private:
  static void NoteKey(QWidget* widget) {
    if (widget == QApplication::focusWidget() || widget->isWindow()) {
      if (auto* window = dynamic_cast<NumberedWindow*>(widget->window())) {
        Queue(kEventKey, window->number());
      }
    }
  }

  // Whether `press` is the second press of a double click, as the window
  // system counts one (the same button, within the double-click time and
  // distance), that landed elsewhere than the first.
  bool SecondPressElsewhere(QWindow* window, const QMouseEvent* press) {
    const PressTarget target = TargetOfPress(window, press->position());
    const QStyleHints* hints = QGuiApplication::styleHints();
    const bool second =
        first_.has_value() && press->button() == firstButton_ &&
        press->timestamp() - firstTime_ < static_cast<quint64>(hints->mouseDoubleClickInterval()) &&
        (press->globalPosition() - firstAt_).manhattanLength() <= hints->mouseDoubleClickDistance();
    if (!second) {
      first_ = target;
      firstButton_ = press->button();
      firstTime_ = press->timestamp();
      firstAt_ = press->globalPosition();
      return false;
    }
    // A third press starts a new double click.
    const bool elsewhere = !(target == *first_);
    first_.reset();
    if (elsewhere) swallowed_ |= press->button();
    return elsewhere;
  }

  std::optional<PressTarget> first_;
  Qt::MouseButton firstButton_ = Qt::NoButton;
  quint64 firstTime_ = 0;
  QPointF firstAt_;
  Qt::MouseButtons swallowed_;
};
InputWatcher* gInputWatcher = nullptr;

// A push button whose text wraps onto several lines, centred both ways.
class WrapButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(rect().adjusted(6, 3, -6, -3),
                     Qt::AlignCenter | Qt::TextWordWrap, ShownButtonText(this));
  }
};

// A frame line with its caption set into the top edge, drawn behind the
// gadgets placed inside it.
class GroupBox : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int top = metrics.height() / 2;
    const QRect frame = rect().adjusted(0, top, -1, -1);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(frame);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.adjusted(1, 1, 1, 1));
    const int textWidth = metrics.horizontalAdvance(title());
    const QRect caption(8, 0, textWidth + 4, metrics.height());
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, title());
  }
};

// The look of the program's style, except that a drop-down list opens
// downward below its line to the height it was made with, as the window
// system's own lists do, instead of as a menu over the whole display.
class DropDownStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == QStyle::SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

QStyle* ListStyle() {
  static QPointer<QStyle> style;
  if (!style) {
    style = new DropDownStyle(QApplication::style()->name());
    style->setParent(qApp);
  }
  return style;
}

// A list that reports every notification: pick, opening, closing, focus.
class DropDownList : public QComboBox {
 public:
  DropDownList(int window, int id, QWidget* parent)
      : QComboBox(parent), window_(window), id_(id) {
    setStyle(ListStyle());
    setEditable(false);
    connect(this, &QComboBox::activated, this,
            [this](int) { Queue(GadgetEvent, window_, id_); });
  }
  // The height of the line and the open list together.
  void SetOpenHeight(int height) { openHeight_ = height; }
  bool PopupOpen() const { return popupOpen_; }
  void showPopup() override {
    Queue(GadgetEvent, window_, id_);
    popupOpen_ = true;
    const int row = count() > 0 ? std::max(1, view()->sizeHintForRow(0)) : 1;
    setMaxVisibleItems(std::max(1, (openHeight_ - height()) / row));
    // An entry longer than the line is shown whole in the open list.
    const int scrollBar = count() > maxVisibleItems()
                              ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this)
                              : 0;
    view()->setMinimumWidth(std::max(width(), view()->sizeHintForColumn(0) + scrollBar + 8));
    QComboBox::showPopup();
  }
  void hidePopup() override {
    QComboBox::hidePopup();
    popupOpen_ = false;
    Queue(GadgetEvent, window_, id_);
  }

 protected:
  void focusInEvent(QFocusEvent* event) override {
    QComboBox::focusInEvent(event);
    Queue(GadgetEvent, window_, id_);
  }
  void focusOutEvent(QFocusEvent* event) override {
    QComboBox::focusOutEvent(event);
    Queue(GadgetEvent, window_, id_);
  }

 private:
  int window_, id_;
  int openHeight_ = 0;
  bool popupOpen_ = false;
};

// A push button whose face shows a picture; a class of its own, so that a
// plain button under the same id is another kind of gadget.
class PictureButton : public QPushButton {
 public:
  using QPushButton::QPushButton;
};

NumberedWindow* CurrentParent() {
  auto it = gWindows.find(gParentWindow);
  return it == gWindows.end() ? nullptr : it->second;
}

PressTarget TargetOfPress(QWindow* handle, QPointF at) {
  QWidget* topLevel = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->windowHandle() == handle) topLevel = widget;
  }
  if (topLevel == nullptr) return {};
  QWidget* under = topLevel->childAt(at.toPoint());
  // A gadget's parts, and the open list of a drop-down list, belong to it.
  for (QWidget* widget = under ? under : topLevel; widget; widget = widget->parentWidget()) {
    for (const auto& [key, gadget] : gGadgets) {
      if (gadget == widget) return {WindowWidget(key.first), key.second};
    }
  }
  return {topLevel, -1};
}

void DestroyGadget(int window, int id) {
  auto it = gGadgets.find({window, id});
  if (it == gGadgets.end()) return;
  QWidget* old = it->second;
  gGadgets.erase(it);
  old->hide();
  delete old;
}

// Holds the mouse for a button that took over a press from the button it
// replaced: the window system sends the release to the widget that got the
// press, which is gone, so without the grab the release would reach only the
// window. Lets go at the release, wherever it happens.
class CarriedPress : public QObject {
 public:
  explicit CarriedPress(QAbstractButton* button) : QObject(button), button_(button) {
    button->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease) {
      button_->removeEventFilter(this);
      // Let go once the button has handled the release.
      QMetaObject::invokeMethod(button_, [button = button_] { button->releaseMouse(); },
                                Qt::QueuedConnection);
      deleteLater();
    }
    return false;
  }

 private:
  QAbstractButton* button_;
};

void CarryPress(QAbstractButton* button) {
  button->setDown(true);
  button->grabMouse();
  new CarriedPress(button);
}

// A new gadget never has the focus. Where the gadget made again had it, no
// gadget has it afterwards: the window itself keeps it, also when it is
// activated again, so that Space or Return does nothing until the candidate
// tabs. Handing the focus on would let the next key press a button made in
// the same drawing, which after a click on "next" is the one that turns the
// page back.
void DropFocus(QWidget* gadget) {
  QWidget* window = gadget->window();
  QWidget* focus = window->focusWidget();
  if (focus != nullptr && (focus == gadget || gadget->isAncestorOf(focus))) {
    window->setFocus(Qt::OtherFocusReason);
  }
}

// Puts a new gadget under (parent window, id), replacing the old one.
Handle Register(int id, QWidget* widget, int x, int y, int w, int h, bool hasText) {
  NumberedWindow* parent = CurrentParent();
  // A screen that is drawn anew between the press and the release of a
  // button (the press took the focus from a drop-down list, whose focus-out
  // ended the wait) must not swallow the click: the new button under the same
  // id takes over the press, and the release on it completes the click.
  auto* oldButton = dynamic_cast<QAbstractButton*>(GadgetInWindow(parent->number(), id));
  const bool pressed = oldButton != nullptr && oldButton->isDown();
  // Hiding a focused widget would hand its focus on to the next one.
  if (QWidget* old = GadgetInWindow(parent->number(), id)) DropFocus(old);
  DestroyGadget(parent->number(), id);
  if (pressed) {
    if (auto* newButton = dynamic_cast<QAbstractButton*>(widget)) CarryPress(newButton);
  }
  gGadgets[{parent->number(), id}] = widget;
  if (hasText && gHasDefaultFont) widget->setFont(gDefaultFont);
  widget->setGeometry(x, y, w, h);
  widget->show();
  return reinterpret_cast<Handle>(widget);
}

QWidget* GadgetInParent(int id) { return GadgetInWindow(gParentWindow, id); }

// Creating a gadget under an id in use replaces the old gadget. Where the old
// one is of the same kind, its widget is kept and set up as a new one would
// be: destroying a widget and showing a new one under the pointer costs a
// question to the X server each, and a trainer screen makes all its gadgets
// again after every click. Only a gadget that is busy with the candidate (a
// list that is open, a track bar being dragged, a widget holding the mouse or
// the keys) is destroyed and made anew. A button held down stays down, so
// that a click begun on it completes.

// The old gadget under `id` when it is exactly of kind T and can be kept.
template <class T>
T* Keepable(int id) {
  QWidget* old = GadgetInParent(id);
  if (old == nullptr || typeid(*old) != typeid(T)) return nullptr;
  if (QWidget::keyboardGrabber() == old) return nullptr;
  if (auto* list = dynamic_cast<DropDownList*>(old); list && list->PopupOpen()) return nullptr;
  if (auto* slider = dynamic_cast<QSlider*>(old); slider && slider->isSliderDown()) return nullptr;
  auto* button = dynamic_cast<QAbstractButton*>(old);
  if (QWidget::mouseGrabber() == old && !(button && button->isDown())) return nullptr;
  return static_cast<T*>(old);
}

// A new gadget comes last in the tab order, as it is made last. Gadgets that
// take no focus have no say in it, so the kept one goes behind the last one
// that does.
void MoveToEndOfTabOrder(QWidget* gadget) {
  if (gadget->focusPolicy() == Qt::NoFocus) return;
  QWidget* window = gadget->window();
  for (QWidget* last = window->previousInFocusChain(); last != window;
       last = last->previousInFocusChain()) {
    if (last == gadget) return;
    if (last->focusPolicy() != Qt::NoFocus) {
      QWidget::setTabOrder(last, gadget);
      return;
    }
  }
}

// A new gadget stands over every gadget made before it. Stacking shows only
// where gadgets overlap, so a kept one is raised only where a sibling over it
// overlaps it; raising it everywhere would repaint every gadget at every
// drawing.
void RaiseOverEarlier(QWidget* gadget) {
  const QObjectList& siblings = gadget->parentWidget()->children();
  for (qsizetype i = siblings.indexOf(gadget) + 1; i < siblings.size(); ++i) {
    if (!siblings[i]->isWidgetType()) continue;
    auto* other = static_cast<QWidget*>(siblings[i]);
    if (!other->isWindow() && other->isVisible() && other->geometry().intersects(gadget->geometry())) {
      gadget->raise();
      return;
    }
  }
}

// Sets up a kept gadget as a new one of its kind starts: no focus, enabled,
// the default font where it shows text and none of its own elsewhere, at
// the place given, last in the tab order, over the gadgets made before it.
Handle Keep(QWidget* gadget, int x, int y, int w, int h, bool hasText) {
  // Losing the focus lets a button up; one held down stays down, and the
  // release completes the click.
  auto* button = dynamic_cast<QAbstractButton*>(gadget);
  const bool held = button != nullptr && button->isDown();
  DropFocus(gadget);
  if (held) button->setDown(true);
  gadget->setEnabled(true);
  if (hasText && gHasDefaultFont) {
    gadget->setFont(gDefaultFont);
  } else if (gadget->testAttribute(Qt::WA_SetFont)) {
    gadget->setFont(QFont());
  }
  gadget->setGeometry(x, y, w, h);
  MoveToEndOfTabOrder(gadget);
  RaiseOverEarlier(gadget);
  return reinterpret_cast<Handle>(gadget);
}

// A kept gadget, or a new one put under the id in place of the old.
Handle Place(int id, QWidget* gadget, bool kept, int x, int y, int w, int h, bool hasText) {
  return kept ? Keep(gadget, x, y, w, h, hasText) : Register(id, gadget, x, y, w, h, hasText);
}


void ConnectClick(QAbstractButton* button, int window, int id) {
  QObject::connect(button, &QAbstractButton::clicked, button,
                   [window, id] { Queue(GadgetEvent, window, id); });
}

}  // namespace

void Queue(std::int32_t code, int window, int gadget) {
  gQueue.push_back({code, window, gadget});
}

void DropQueuedEvents() { gQueue.clear(); }

QWidget* GadgetInWindow(int window, int id) {
  auto it = gGadgets.find({window, id});
  return it == gGadgets.end() ? nullptr : it->second;
}

QString ShownButtonText(const QAbstractButton* button) {
  return button->text().replace("&&", "&");
}

// ---- Windows --------------------------------------------------------------

int CentredOrigin(int displaySize, int frameSize) {
  const int origin = displaySize / 2 - frameSize / 2;
  return origin < 0 ? 0 : origin;
}

QPoint CentredOn(const QRect& display, const QSize& frame) {
  return display.topLeft() + QPoint(CentredOrigin(display.width(), frame.width()),
                                    CentredOrigin(display.height(), frame.height()));
}

QRect PrimaryDisplay(const QSize& fallback) {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry() : QRect(QPoint(0, 0), fallback);
}

Handle OpenNumberedWindow(int number, int x, int y, int width, int height,
                          unsigned style, const std::string& caption) {
  if (width <= 0 || height <= 0 || qApp == nullptr) return 0;
  CloseNumberedWindow(number);

  Qt::WindowFlags flags = Qt::Window;
  if (style & kBorderless) {
    flags |= Qt::FramelessWindowHint;
  } else {
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
             Qt::WindowCloseButtonHint;
  }
  QWidget* owner = number == 0 ? nullptr : WindowWidget(0);
  auto* window = new NumberedWindow(number, owner, flags);
  window->setWindowTitle(FromUtf8(caption));
  window->setFixedSize(width, height);
  window->setAutoFillBackground(true);

  // Window positions count from the primary display's top left corner, which
  // need not be the origin of the whole desktop when there are several.
  const QRect display = PrimaryDisplay(QSize(width, height));
  if (style & kCentredWindow) {
    window->move(CentredOn(display, QSize(width, height)));
  } else {
    window->move(display.topLeft() + QPoint(x, y));
  }
  window->show();

  if (style & kCentredWindow) {
    // The frame is known only once the window manager has decorated the
    // window, which may be a moment after it is mapped; centre the whole
    // frame, as the candidate sees it. The wait is bounded: without a window
    // manager no frame ever comes.
    QWindow* handle = window->windowHandle();
    const bool framed = !(style & kBorderless) && QGuiApplication::platformName() == "xcb";
    HandleWindowEventsUntil(
        [handle, framed] {
          return handle == nullptr ||
                 (handle->isExposed() && !(framed && handle->frameMargins().isNull()));
        },
        500);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const QMargins margins = handle ? handle->frameMargins() : QMargins();
    window->move(CentredOn(display, QSize(width + margins.left() + margins.right(),
                                          height + margins.top() + margins.bottom())));
  }
  window->raise();
  window->activateWindow();

  gWindows[number] = window;
  gOpenOrder.push_back(number);
  return reinterpret_cast<Handle>(window);
}

void CloseNumberedWindow(int number) {
  auto it = gWindows.find(number);
  if (it == gWindows.end()) return;
  NumberedWindow* window = it->second;
  gWindows.erase(it);
  std::erase(gOpenOrder, number);
  for (auto g = gGadgets.begin(); g != gGadgets.end();) {
    g = g->first.first == number ? gGadgets.erase(g) : std::next(g);
  }
  if (gParentWindow == number) gParentWindow = -1;
  // Windows opened later with this one as their parent live on.
  for (auto& [other, widget] : gWindows) {
    if (widget->parentWidget() == window) {
      widget->setParent(nullptr, widget->windowFlags());
      widget->show();
    }
  }
  window->hide();
  delete window;
  // Hiding the window takes the focus from its focused gadget, which reports
  // that as an event of this window; nothing of a closed window may reach
  // the next screen's wait.
  std::erase_if(gQueue, [number](const QueuedEvent& e) { return e.window == number; });
}

Handle GetWindowHandle(int number) {
  return reinterpret_cast<Handle>(WindowWidget(number));
}

void SelectGadgetParent(Handle window) {
  for (const auto& [number, widget] : gWindows) {
    if (reinterpret_cast<Handle>(widget) == window) {
      gParentWindow = number;
      return;
    }
  }
  gParentWindow = -1;
}

int GetInnerWidth() {
  return gOpenOrder.empty() ? 0 : WindowWidget(gOpenOrder.back())->width();
}

int GetInnerHeight() {
  return gOpenOrder.empty() ? 0 : WindowWidget(gOpenOrder.back())->height();
}

void ActivateCurrentWindow() {
  if (gOpenOrder.empty()) return;
  QWidget* window = WindowWidget(gOpenOrder.back());
  // Some window managers offer a minimise button that the window does not
  // ask for, and there may be no task bar to bring it back from: a click on
  // the backdrop does.
  if (window->isMinimized()) window->showNormal();
  window->raise();
  window->activateWindow();
}

void HandleWindowEventsUntil(const std::function<bool()>& done, int limitMs) {
  QElapsedTimer waited;
  waited.start();
  while (!done()) {
    const qint64 left = limitMs - waited.elapsed();
    if (left <= 0) return;
    // Wakes the wait when the window system says nothing more.
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(static_cast<int>(left));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                    QEventLoop::WaitForMoreEvents);
  }
}

QWidget* WindowWidget(int number) {
  auto it = gWindows.find(number);
  return it == gWindows.end() ? nullptr : it->second;
}

std::vector<QWidget*> OpenWindowWidgets() {
  std::vector<QWidget*> windows;
  for (int number : gOpenOrder) windows.push_back(WindowWidget(number));
  return windows;
}

void ReleaseWindowsAndFonts() {
  while (!gOpenOrder.empty()) CloseNumberedWindow(gOpenOrder.back());
  gFonts.clear();
  gHasDefaultFont = false;
  gQueue.clear();
  if (gInputWatcher) {
    qApp->removeEventFilter(gInputWatcher);
    delete gInputWatcher;
    gInputWatcher = nullptr;
  }
}

// ---- Events ---------------------------------------------------------------

std::int32_t WaitForEvent() {
  if (gInputWatcher == nullptr && qApp != nullptr) {
    gInputWatcher = new InputWatcher;
    qApp->installEventFilter(gInputWatcher);
  }
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  while (gQueue.empty()) {
    if (gWaitHook) {
      gWaitHook();
      QCoreApplication::processEvents(QEventLoop::AllEvents);
    } else {
      QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
  }
  const QueuedEvent event = gQueue.front();
  gQueue.pop_front();
  gEventWindow = event.window;
  if (event.code == GadgetEvent) gEventGadget = event.gadget;
  return event.code;
}

int GetEventGadgetNumber() { return gEventGadget; }

int GetEventWindowNumber() { return gEventWindow; }

// ---- Gadgets --------------------------------------------------------------

Handle CreateButton(int id, int x, int y, int w, int h, const std::string& text) {
  return CreateStyledButton(id, x, y, w, h, text, kPlainButton);
}

Handle CreateStyledButton(int id, int x, int y, int w, int h, const std::string& text,
                          unsigned buttonStyle) {
  NumberedWindow* parent = CurrentParent();
  if (!parent) return 0;
  const bool wraps = buttonStyle & kMultiLine;
  QPushButton* button = wraps ? static_cast<QPushButton*>(Keepable<WrapButton>(id))
                              : Keepable<QPushButton>(id);
  const bool kept = button != nullptr;
  if (kept) {
    button->setText(ButtonText(text));
  } else {
    button = wraps ? new WrapButton(ButtonText(text), parent)
                   : new QPushButton(ButtonText(text), parent);
    button->setAutoDefault(false);
    ConnectClick(button, parent->number(), id);
  }
  return Place(id, button, kept, x, y, w, h, true);
}

Handle CreateLabel(int id, int x, int y, int w, int h, const std::string& text) {
  return CreateStyledLabel(id, x, y, w, h, text, kLeftAligned);
}

Handle CreateStyledLabel(int id, int x, int y, int w, int h, const std::string& text,
                         unsigned labelStyle) {
  NumberedWindow* parent = CurrentParent();
  if (!parent) return 0;
  if (TextGadget* label = Keepable<TextGadget>(id)) {
    label->Reset(FromUtf8(text), labelStyle);
    return Keep(label, x, y, w, h, true);
  }
  return Register(id, new TextGadget(FromUtf8(text), labelStyle, parent), x, y, w, h, true);
}

Handle CreatePictureView(int id, int x, int y, int w, int h, Handle picture) {
  NumberedWindow* parent = CurrentParent();
  if (!parent) return 0;
  PictureView* view = Keepable<PictureView>(id);
  const bool kept = view != nullptr;
  if (!kept) view = new PictureView(parent->number(), id, parent);
  const QImage* image = ImageFromHandle(picture);
  view->SetPicture(image ? *image : QImage());
  if (image) {
    w = image->width();
    h = image->height();
  }
  return Place(id, view, kept, x, y, w, h, false);
}

Handle CreatePictureButton(int id, int x, int y, int w, int h, Handle picture) {
  NumberedWindow* parent = CurrentParent();
  if (!parent) return 0;
  PictureButton* button = Keepable<PictureButton>(id);
  const bool kept = button != nullptr;
  if (!kept) {
    button = new PictureButton(parent);
    button->setAutoDefault(false);
    ConnectClick(button, parent->number(), id);
  }
  if (const QImage* image = ImageFromHandle(picture)) {
    button->setIcon(QIcon(QPixmap::fromImage(*image)));
    button->setIconSize(image->size());
  } else if (kept) {
    button->setIcon(QIcon());
    button->setIconSize(QSize());
  }
  return Place(id, button, kept, x, y, w, h, false);
}

Handle CreateDropDownList(int id, int x, int y, int w, int h) {
  NumberedWindow* parent = CurrentParent();
  if (!parent) return 0;
  DropDownList* list = Keepable<DropDownList>(id);
  const bool kept = list != nullptr;
  if (kept) {
    list->clear();
  } else {
    list = new DropDownList(parent->number(), id, parent);
  }
  const Handle handle = Place(id, list, kept, x, y, w, h, true);
  // h is the height with the list open; the closed list is one line high.
  list->SetOpenHeight(h);
  list->setGeometry(x, y, w, list->sizeHint().height());
  return handle;
}

void InsertGadgetItem(int id, int position, const std::string& text) {
  if (auto* list = dynamic_cast<QComboBox*>(GadgetInParent(id))) {
    const int at = (position < 0 || position > list->count()) ? list->count() : position;
    list->insertItem(at, FromUtf8(text));
    if (list->count() == 1) list->setCurrentIndex(-1);
  }
}

Handle CreateSlider(int id, int x, int y, int w, int h, int minimum, int maximum) {
  NumberedWindow* parent = CurrentParent();
  if (!parent) return 0;
  QSlider* slider = Keepable<QSlider>(id);
  const bool kept = slider != nullptr;
  if (!kept) {
    slider = new QSlider(Qt::Horizontal, parent);
    const int window = parent->number();
    QObject::connect(slider, &QSlider::actionTriggered, slider,
                     [window, id](int) { Queue(GadgetEvent, window, id); });
    QObject::connect(slider, &QSlider::sliderReleased, slider,
                     [window, id] { Queue(GadgetEvent, window, id); });
  }
  slider->setRange(minimum, maximum);
  slider->setValue(0);
  slider->setPageStep(std::max(1, (maximum - minimum) / 5));
  return Place(id, slider, kept, x, y, w, h, false);
}

Handle CreateGroupBox(int id, int x, int y, int w, int h, const std::string& text) {
  NumberedWindow* parent = CurrentParent();
  if (!parent) return 0;
  GroupBox* box = Keepable<GroupBox>(id);
  const bool kept = box != nullptr;
  if (kept) {
    box->setTitle(FromUtf8(text));
  } else {
    box = new GroupBox(FromUtf8(text), parent);
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  const Handle handle = Place(id, box, kept, x, y, w, h, true);
  box->lower();
  return handle;
}

Handle CreateStyledFrame(int id, int x, int y, int w, int h, unsigned labelStyle) {
  NumberedWindow* parent = CurrentParent();
  if (!parent) return 0;
  QFrame* frame = Keepable<QFrame>(id);
  const bool kept = frame != nullptr;
  if (!kept) {
    frame = new QFrame(parent);
    frame->setLineWidth(2);
    frame->setAutoFillBackground(false);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->setAttribute(Qt::WA_NoSystemBackground);
  }
  const int style = QFrame::Panel | ((labelStyle & kSunken) ? QFrame::Sunken : QFrame::Plain);
  if (frame->frameStyle() != style) frame->setFrameStyle(style);
  return Place(id, frame, kept, x, y, w, h, false);
}

void FreeGadget(int id) {
  if (gParentWindow >= 0) DestroyGadget(gParentWindow, id);
}

void SetGadgetValue(int id, int value) {
  QWidget* gadget = GadgetInParent(id);
  if (auto* list = dynamic_cast<QComboBox*>(gadget)) {
    list->setCurrentIndex(value >= 0 && value < list->count() ? value : -1);
  } else if (auto* slider = dynamic_cast<QSlider*>(gadget)) {
    const QSignalBlocker quiet(slider);
    slider->setValue(value);
  }
}

int GetGadgetValue(int id) {
  QWidget* gadget = GadgetInParent(id);
  if (auto* list = dynamic_cast<QComboBox*>(gadget)) return list->currentIndex();
  if (auto* slider = dynamic_cast<QSlider*>(gadget)) return slider->sliderPosition();
  return 0;
}

// ---- Fonts ----------------------------------------------------------------

Handle CreateNumberedFont(int number, const std::string& face, int points, int weight) {
  if (qApp == nullptr || points <= 0 || face.empty()) return 0;
  QFont font(FromUtf8(face));
  font.setPointSize(points);
  font.setWeight(weight >= kBoldWeight ? QFont::Bold : QFont::Normal);
  // Latin text needs no shaping, and the screens' texts are set like the
  // window system's own, without kerning; skipping the shaper keeps the
  // rebuilding of a screen after every click cheap.
  font.setStyleStrategy(QFont::PreferNoShaping);
  const Handle handle = gNextFontHandle++;
  gFonts[number] = {handle, font};
  return handle;
}

Handle GetFontHandle(int number) {
  auto it = gFonts.find(number);
  return it == gFonts.end() ? 0 : it->second.handle;
}

void ApplyGadgetFont(int id, Handle font) {
  const QFont* chosen = nullptr;
  for (const auto& [number, entry] : gFonts) {
    if (entry.handle == font) chosen = &entry.font;
  }
  if (chosen == nullptr) {
    // A font that does not exist: the window system's default font.
    if (id == -1) {
      gHasDefaultFont = false;
    } else if (QWidget* gadget = GadgetInParent(id)) {
      gadget->setFont(QApplication::font());
    }
    return;
  }
  if (id == -1) {
    gDefaultFont = *chosen;
    gHasDefaultFont = true;
  } else if (QWidget* gadget = GadgetInParent(id)) {
    gadget->setFont(*chosen);
  }
}

// ---- Test seams -----------------------------------------------------------

void SetWaitHook(std::function<void()> hook) { gWaitHook = std::move(hook); }

