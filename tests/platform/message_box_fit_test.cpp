// The real message boxes on a small display (Qt's offscreen screen is 800
// pixels wide): every line of the program's longest texts shows whole, broken
// at blanks where it is wider than the box may grow, and the box stays on the
// display.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>

#include "platform/platform.h"
#include "shell/legal_texts.h"
#include "shell/state.h"

namespace {

struct Seen {
  QRect box, screen;
  int labelWidth = 0, labelHeight = 0, needed = 0, neededWidth = 0;
  std::string shown;  // the label's text, its line breaks as blanks
};

Seen ShowAndLook(const std::string& title, const std::string& text, unsigned flags) {
  Seen seen;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    QApplication::processEvents();
    auto* label = box->findChild<QLabel*>("qt_msgbox_label");
    seen.box = box->geometry();
    seen.screen = box->screen()->availableGeometry();
    seen.labelWidth = label->width();
    seen.labelHeight = label->height();
    seen.needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
    for (const QString& line : label->text().split('\n')) {
      seen.neededWidth = std::max(seen.neededWidth, label->fontMetrics().horizontalAdvance(line));
    }
    seen.shown = label->text().replace('\n', ' ').toStdString();
    box->defaultButton()->click();
  });
  ShowMessageBox(title, text, flags);
  return seen;
}

TEST(MessageBoxFit, LongTextsShowWholeOnASmallDisplay) {
  BuildLegalTexts();
  struct Case {
    const char* name;
    std::string title, text;
    unsigned flags;
  };
  const Case cases[] = {
      {"licence", "Copyright und rechtliche Hinweise - Bitte gründlich durchlesen", LicenceText,
       kButtonsYesNo | kIconQuestion},
      {"links", "Links zu anderen Internetseiten", LinkDisclaimerText, kButtonsOk | kIconExclamation},
      {"order", "Prüfungsrelevanz (2 Punkte)",
       "Die Reihenfolge der Ablage des Zubehörs immer beachten:\r\r1. Landungshilfe", kButtonsOk},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Seen seen = ShowAndLook(c.title, c.text, c.flags);
    EXPECT_TRUE(seen.screen.contains(seen.box)) << "box " << seen.box.width() << " x "
                                                << seen.box.height();
    EXPECT_LE(seen.neededWidth, seen.labelWidth);
    // Nothing is lost: only blanks became line breaks.
    std::string expected = c.text;
    std::replace(expected.begin(), expected.end(), '\r', ' ');
    EXPECT_EQ(seen.shown, expected);
    EXPECT_LE(seen.needed, seen.labelHeight);
  }
}

}  // namespace
