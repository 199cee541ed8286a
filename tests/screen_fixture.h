// Shared by the tests that drive whole screens through the real Qt layer.
//
// ScreenTest makes what the start-up makes before the first screen (the
// backdrop window with its picture view 0, the three fonts), through the
// start-up's own steps, and runs a screen
// with a script: one action at each wait in which nothing is pending. A
// screen that waits more often than its script says fails the test and is
// asked to close, so a fault never hangs the test program.
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/embedded.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "shell/catalogue.h"
#include "shell/interface_media.h"
#include "shell/shop.h"
#include "shell/startup.h"
#include "shell/state.h"
#include "shell/volumes.h"

namespace screen_test {

// One action of a script, run at one wait of the screen.
using Step = std::function<void()>;

// The compiled-in catalogue, loaded as at the start.
inline void LoadRealCatalogue() {
  AllocateTables();
  LoadCatalogues();
}

// The sound output and the three sounds at the start-up's levels. The output
// is opened once per test program.
inline bool OpenSounds() {
  static const bool opened = PrepareSounds();
  BackgroundVolume = 10;
  VoiceVolume = 30;
  ApplyVolumes();
  return opened;
}

// Replaces the question table of `topic` by `rows` (question, answers a, b,
// c, right-answer text), filled from row 1 as the loader fills it.
using QuestionRecord = std::array<std::string, 5>;
inline void SetQuestions(int topic, const std::vector<QuestionRecord>& rows) {
  QuestionCount[topic] = static_cast<std::int16_t>(rows.size());
  QuestionTable[topic].assign(rows.size() + 1, TextRow(6));
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (int c = 0; c < 5; ++c) QuestionTable[topic][r + 1][c + 1] = rows[r][c];
  }
}

// ---- What the candidate sees ---------------------------------------------

inline std::string Caption(int window = ScreenWindow) {
  QWidget* widget = FindWindowWidget(window);
  return widget ? widget->windowTitle().toStdString() : std::string();
}

inline QRect Geometry(int id) {
  QWidget* gadget = FindGadget(ScreenWindow, id);
  return gadget ? gadget->geometry() : QRect();
}

struct FontSeen {
  std::string family;
  int points;
  bool bold;
  bool operator==(const FontSeen&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const FontSeen& f) {
  return out << f.family << ' ' << f.points << (f.bold ? " bold" : "");
}
inline FontSeen FontOf(int id, int window = ScreenWindow) {
  QWidget* gadget = FindGadget(window, id);
  if (gadget == nullptr) return {"(no gadget)", 0, false};
  const QFontInfo info(gadget->font());
  return {info.family().toStdString(), info.pointSize(), info.bold()};
}
inline const FontSeen kDefaultFontSeen{"Liberation Sans", 8, false};
inline const FontSeen kLargeFontSeen{"Liberation Sans", 12, false};
inline const FontSeen kEmphasisFontSeen{"Liberation Sans", 12, true};

// The picture a picture view shows, or a null image.
inline QImage ShownPicture(int id, int window = ScreenWindow) {
  if (FindGadget(window, id) == nullptr) return QImage();
  const QImage shown = GadgetPicture(window, id);
  return shown.isNull() ? QImage() : shown.convertToFormat(QImage::Format_RGB32);
}
// Image `number` as the views show it, or a null image.
inline QImage NumberedImage(int number) {
  const QImage* image = ImageForTesting(number);
  return image ? image->convertToFormat(QImage::Format_RGB32) : QImage();
}

// A number no part of the program uses, for decoding reference pictures.
constexpr int kReferenceImage = 60;

// The picture file `name` as the platform decodes it, or a null image.
inline QImage Decoded(const std::string& name) {
  const EmbeddedFile file = FindEmbeddedFile(name);
  if (file.data == nullptr) return QImage();
  DecodeImageFromMemory(kReferenceImage, file.data, file.size);
  return NumberedImage(kReferenceImage);
}

// The trainer screens' bottom row: the two paging buttons with their texts
// and "Zurück zum Hauptmenu", 200 x 40 each on the line y 520, in the
// default font.
inline void ExpectBottomRow(int previousId, const std::string& previousText, int nextId,
                            const std::string& nextText) {
  struct Button {
    int id, x;
    std::string text;
  };
  for (const Button& b : {Button{previousId, 40, previousText}, Button{nextId, 340, nextText},
                          Button{LeaveButton, 560, "Zurück zum Hauptmenu"}}) {
    SCOPED_TRACE(testing::Message() << "button " << b.id);
    EXPECT_EQ(Geometry(b.id), QRect(b.x, 520, 200, 40));
    EXPECT_EQ(GadgetText(ScreenWindow, b.id), b.text);
    EXPECT_EQ(FontOf(b.id), kDefaultFontSeen);
  }
}

// The entries of a drop-down list of window 1, in their order.
inline std::vector<std::string> ListEntries(int id) {
  std::vector<std::string> entries;
  if (auto* list = dynamic_cast<QComboBox*>(FindGadget(ScreenWindow, id))) {
    for (int i = 0; i < list->count(); ++i) entries.push_back(list->itemText(i).toStdString());
  }
  return entries;
}
// Picks the entry at `position` of a drop-down list of window 1, as a click
// on that entry in the open list does: the selection changes and the list
// reports the pick.
inline void PickEntry(int id, int position) {
  if (auto* list = dynamic_cast<QComboBox*>(FindGadget(ScreenWindow, id))) {
    list->setCurrentIndex(position);
    emit list->activated(position);
  }
}
inline int SelectedEntry(int id) {
  auto* list = dynamic_cast<QComboBox*>(FindGadget(ScreenWindow, id));
  return list ? list->currentIndex() : -2;
}

// Marks the current drawing where the candidate would see it: the leave
// button, which every screen has, shows its text in a font no screen uses.
// DrawnAnew tells whether the screen has made its gadgets again since: a
// gadget made again has the default font.
inline void TagDrawing() {
  if (QWidget* gadget = FindGadget(ScreenWindow, LeaveButton)) {
    gadget->setFont(QFont("Liberation Serif", 20));
  }
}
inline bool DrawnAnew() { return FontOf(LeaveButton) == kDefaultFontSeen; }

// ---- The fixture ----------------------------------------------------------

struct MessageBoxShown {
  std::string title, text;
  unsigned flags;
};

class ScreenTest : public ::testing::Test {
 protected:
  // The message boxes the screens showed during the test, in order.
  std::vector<MessageBoxShown> messageBoxes;

  // What the start-up makes before the first screen, made by its own steps.
  void SetUp() override {
    MakeFonts();
    SurveyPrimaryDisplay();
    OpenBackdrop();
    ASSERT_NE(FindWindowWidget(BackdropWindow), nullptr);
    // A message box that a screen shows is answered with OK and noted, so
    // that no screen blocks a test in a modal loop.
    messageBoxes.clear();
    SetMessageBoxAnswerer([this](const std::string& title, const std::string& text, unsigned flags) {
      messageBoxes.push_back({title, text, flags});
      return static_cast<int>(kAnswerOk);
    });
  }
  void TearDown() override {
    SetMessageBoxAnswerer(nullptr);
    SetWaitHook(nullptr);
    SetRandomSource(nullptr);
    CloseNumberedWindow(ScreenWindow);
    CloseNumberedWindow(BackdropWindow);
  }

  // Runs `screen` and plays one step of `steps` at each idle wait; returns
  // how many steps were played. When the script has run out and the screen
  // waits again, the test fails and window 1 is asked to close; a screen
  // that waits on after that is broken off with an exception.
  static std::size_t RunUpTo(void (*screen)(), const std::vector<Step>& steps) {
    std::size_t next = 0;
    int overrun = 0;
    SetWaitHook([&] {
      if (next < steps.size()) {
        steps[next++]();
        return;
      }
      if (overrun++ == 0) {
        ADD_FAILURE() << "the screen waited once more after the " << steps.size()
                      << " steps of its script";
        RequestWindowClose(ScreenWindow);
      } else if (overrun > 20) {
        throw std::runtime_error("the screen does not leave on a close request");
      }
    });
    screen();
    SetWaitHook(nullptr);
    return next;
  }

  // As RunUpTo; the screen must also play every step before it leaves.
  static void Run(void (*screen)(), const std::vector<Step>& steps) {
    const std::size_t played = RunUpTo(screen, steps);
    EXPECT_EQ(played, steps.size()) << "the screen left before the end of its script";
  }
};

}  // namespace screen_test
