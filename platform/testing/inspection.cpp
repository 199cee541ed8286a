// What the tests use to act on the screens and read what they show: clicks
// through Qt's input simulation, the text and picture of a gadget, the state
// of a sound. Only the test programs link this library; the program does not.
#include <AL/al.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include "platform/internal.h"
#include "platform/testing.h"
#include "platform/widgets.h"

// ---- Gadgets and windows ----------------------------------------------------

QWidget* FindWindowWidget(int number) { return WindowWidget(number); }

QWidget* FindGadget(int window, int id) { return GadgetInWindow(window, id); }

std::string GadgetText(int window, int id) {
  QWidget* gadget = FindGadget(window, id);
  QString text;
  if (auto* label = dynamic_cast<TextGadget*>(gadget)) text = label->text();
  else if (auto* button = dynamic_cast<QAbstractButton*>(gadget)) text = ShownButtonText(button);
  else if (auto* box = dynamic_cast<QGroupBox*>(gadget)) text = box->title();
  else if (auto* list = dynamic_cast<QComboBox*>(gadget)) text = list->currentText();
  return text.toStdString();
}

QImage GadgetPicture(int window, int id) {
  QWidget* gadget = FindGadget(window, id);
  if (auto* view = dynamic_cast<PictureView*>(gadget)) return view->picture();
  if (auto* button = dynamic_cast<QPushButton*>(gadget)) {
    if (!button->icon().isNull()) return button->icon().pixmap(button->iconSize()).toImage();
  }
  return QImage();
}

bool GadgetTextFits(int window, int id) {
  QWidget* gadget = FindGadget(window, id);
  if (auto* label = dynamic_cast<TextGadget*>(gadget)) return label->Fits();
  if (auto* button = dynamic_cast<QAbstractButton*>(gadget)) {
    const QRect area = button->rect().adjusted(6, 3, -6, -3);
    const QRect needed = button->fontMetrics().boundingRect(
        area, Qt::AlignCenter | Qt::TextWordWrap, ShownButtonText(button));
    return area.contains(needed);
  }
  return true;
}

void ClickGadget(int window, int id) {
  if (QWidget* gadget = FindGadget(window, id)) {
    QTest::mouseClick(gadget, Qt::LeftButton, Qt::NoModifier, gadget->rect().center());
  }
}

void DiscardPendingEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  DropQueuedEvents();
}

void RequestWindowClose(int number) {
  if (QWidget* window = WindowWidget(number)) window->close();
}

void SendMouseMove(int window, int x, int y) {
  if (QWidget* widget = WindowWidget(window)) {
    QMouseEvent move(QEvent::MouseMove, QPointF(x, y), widget->mapToGlobal(QPointF(x, y)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
  }
}

// ---- Pictures and sounds ----------------------------------------------------

const QImage* ImageForTesting(int number) { return ImageFromHandle(GetImageHandle(number)); }

namespace {

// The OpenAL source of a sound, or 0 when there is no such sound.
ALuint SourceOf(int number) {
  unsigned source = 0;
  int starts = 0;
  return SoundSourceOf(number, &source, &starts) ? source : 0;
}

}  // namespace

bool SoundExists(int number) { return SourceOf(number) != 0; }

float SoundGain(int number) {
  const ALuint source = SourceOf(number);
  if (source == 0) return 0.0f;
  ALfloat gain = 0.0f;
  alGetSourcef(source, AL_GAIN, &gain);
  return gain;
}

bool SoundIsPlaying(int number) {
  const ALuint source = SourceOf(number);
  if (source == 0) return false;
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

bool SoundIsLooping(int number) {
  const ALuint source = SourceOf(number);
  if (source == 0) return false;
  ALint looping = AL_FALSE;
  alGetSourcei(source, AL_LOOPING, &looping);
  return looping == AL_TRUE;
}

int SoundStartCount(int number) {
  unsigned source = 0;
  int starts = 0;
  return SoundSourceOf(number, &source, &starts) ? starts : 0;
}
