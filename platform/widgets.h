// Gadget widgets that the platform's test library looks into: it reads what a
// text or picture gadget shows. The program's screens never include this.
#pragma once

#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QMouseEvent>
#include <QTextLayout>
#include <QWidget>

#include <cstdint>
#include <memory>

#include "platform/platform.h"

class QAbstractButton;

// Puts an event into the queue that WaitForEvent takes from.
void Queue(std::int32_t code, int window, int gadget = 0);
// Drops every queued event.
void DropQueuedEvents();
// The gadget under `id` in window `window`, or nullptr.
QWidget* GadgetInWindow(int window, int id);
// A button's text as the candidate reads it ("&" shown once).
QString ShownButtonText(const QAbstractButton* button);

// A static text laid out by hand, so that wrapping, centring and the
// edit-field rule for a partly visible last line behave the same everywhere.
class TextGadget : public QFrame {
 public:
  TextGadget(const QString& text, unsigned style, QWidget* parent)
      : QFrame(parent), text_(text), style_(style) {
    if (style & kSunken) {
      setFrameStyle(QFrame::Panel | QFrame::Sunken);
      setLineWidth(2);
    }
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  const QString& text() const { return text_; }
  // Shows another text in another style, as a text made with them would.
  void Reset(const QString& text, unsigned style) {
    if (text == text_ && style == style_) return;
    if ((style ^ style_) & kSunken) {
      setFrameStyle((style & kSunken) ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
      setLineWidth((style & kSunken) ? 2 : 1);
    }
    text_ = text;
    style_ = style;
    layout_.reset();
    update();
  }

  bool Fits() const {
    const QTextLayout& layout = Layout();
    const QRect area = contentsRect();
    for (int i = 0; i < layout.lineCount(); ++i) {
      const QRectF line = layout.lineAt(i).naturalTextRect();
      if (line.bottom() > area.bottom() + 1 || line.width() > area.width()) return false;
    }
    return true;
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    const QRect edge = frameRect();
    if ((style_ & kSunken) && edge.width() >= 4 && edge.height() >= 4) {
      // The same pixels as the style's sunken panel, in eight fills rather
      // than as lines: a screen shows up to sixteen such texts at a time,
      // and drawn as lines their edges cost as much as their texts.
      const QColor dark = palette().dark().color();
      const QColor light = palette().light().color();
      const int x = edge.x(), y = edge.y(), w = edge.width(), h = edge.height();
      painter.fillRect(x, y, w - 1, 1, dark);
      painter.fillRect(x, y + 1, w - 2, 1, dark);
      painter.fillRect(x, y + 2, 1, h - 3, dark);
      painter.fillRect(x + 1, y + 1, 1, h - 2, dark);
      painter.fillRect(x, y + h - 1, w, 1, light);
      painter.fillRect(x + 1, y + h - 2, w - 1, 1, light);
      painter.fillRect(x + w - 1, y, 1, h - 2, light);
      painter.fillRect(x + w - 2, y + 1, 1, h - 3, light);
    } else if (style_ & kSunken) {
      painter.end();
      QFrame::paintEvent(event);
      painter.begin(this);
    }
    painter.setClipRect(contentsRect());
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect area = contentsRect();
    const QTextLayout& layout = Layout();
    for (int i = 0; i < layout.lineCount(); ++i) {
      const QTextLine line = layout.lineAt(i);
      if ((style_ & kEditLayout) && line.naturalTextRect().bottom() > area.bottom() + 1) break;
      line.draw(&painter, QPointF(0, 0));
    }
  }
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::FontChange) layout_.reset();
    QFrame::changeEvent(event);
  }
  void resizeEvent(QResizeEvent* event) override {
    layout_.reset();
    QFrame::resizeEvent(event);
  }

 private:
  // The text broken into lines at word boundaries, each line placed in the
  // widget. Laid out once and kept until the font or the size changes.
  const QTextLayout& Layout() const {
    if (layout_) return *layout_;
    layout_ = std::make_unique<QTextLayout>(text_, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout_->setTextOption(option);
    const QRect area = contentsRect().adjusted(1, 0, -1, 0);
    layout_->beginLayout();
    qreal y = area.top();
    for (;;) {
      QTextLine line = layout_->createLine();
      if (!line.isValid()) break;
      line.setLineWidth(area.width());
      const qreal width = line.naturalTextWidth();
      const qreal x = (style_ & kCentred) ? area.left() + (area.width() - width) / 2
                                          : area.left();
      line.setPosition(QPointF(x, y));
      y += line.height();
    }
    layout_->endLayout();
    return *layout_;
  }

  QString text_;
  unsigned style_;
  mutable std::unique_ptr<QTextLayout> layout_;
};

// An unscaled picture; clicks with either button and double clicks report.
// The picture is painted as it is held, without a copy into a pixmap: the
// species gallery shows a new picture at every page.
class PictureView : public QWidget {
 public:
  PictureView(int window, int id, QWidget* parent)
      : QWidget(parent), window_(window), id_(id) {}
  void SetPicture(const QImage& picture) {
    if (picture.cacheKey() == picture_.cacheKey()) return;
    picture_ = picture;
    update();
    // A picture covers the whole view: nothing beneath it needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent, !picture_.isNull() && !picture_.hasAlphaChannel());
  }
  const QImage& picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
      Queue(GadgetEvent, window_, id_);
    }
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
      Queue(GadgetEvent, window_, id_);
    }
  }

 private:
  int window_, id_;
  QImage picture_;
};

