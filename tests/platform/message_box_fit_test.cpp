// The real message boxes on the display the test runs on (ctest runs this
// program on displays of 800 x 600, 1024 x 768 and 1920 x 1080): every line of
// the program's longest texts shows whole, broken at blanks where it is wider
// than the box may grow; the box stays on the display; a text taller than the
// display scrolls, and scrolling reaches its last line. The link notice's own
// lines fit every one of these displays and are not broken.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

#include "platform/platform.h"
#include "shell/legal_texts.h"
#include "shell/state.h"

namespace {

struct Seen {
  QRect box, display;
  QRect text;      // the text label, in the coordinates of the scroller's view
  QRect view;      // the scroller's view, in its own coordinates
  int neededWidth = 0;
  int scrollRange = 0;
  bool viewInBox = false;     // the scroller's view lies inside the box
  bool buttonsClear = false;  // and no button covers it
  QFont::StyleStrategy strategy = QFont::PreferDefault;
  std::string shown;  // the label's text, its line breaks as blanks
  int lines = 0;      // the label's lines
};

Seen ShowAndLook(const std::string& title, const std::string& text, unsigned flags) {
  Seen seen;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    QApplication::processEvents();
    auto* label = box->findChild<QLabel*>("message_text");
    auto* scroller = box->findChild<QScrollArea*>("message_scroller");
    ASSERT_NE(label, nullptr);
    ASSERT_NE(scroller, nullptr);
    seen.box = box->frameGeometry();
    seen.display = box->screen()->availableGeometry();
    seen.view = scroller->viewport()->rect();
    const QRect viewInBox(scroller->viewport()->mapTo(box, QPoint(0, 0)),
                          scroller->viewport()->size());
    seen.viewInBox = box->rect().contains(viewInBox);
    seen.buttonsClear = true;
    for (auto* button : box->findChildren<QPushButton*>()) {
      if (button->geometry().intersects(viewInBox)) seen.buttonsClear = false;
    }
    seen.text = QRect(label->mapTo(scroller->viewport(), QPoint(0, 0)), label->size());
    seen.scrollRange = scroller->verticalScrollBar()->isVisible()
                           ? scroller->verticalScrollBar()->maximum()
                           : 0;
    for (const QString& line : label->text().split('\n')) {
      seen.neededWidth = std::max(seen.neededWidth, label->fontMetrics().horizontalAdvance(line));
    }
    seen.strategy = label->font().styleStrategy();
    seen.lines = static_cast<int>(label->text().count('\n')) + 1;
    seen.shown = label->text().replace('\n', ' ').toStdString();
    for (auto* button : box->findChildren<QPushButton*>()) {
      if (button->isDefault()) button->click();
    }
  });
  ShowMessageBox(title, text, flags);
  return seen;
}

TEST(MessageBoxFit, LongTextsShowWholeOnThisDisplay) {
  BuildLegalTexts();
  std::string tall;
  for (int i = 1; i <= 150; ++i) tall += "Zeile " + std::to_string(i) + "\r";
  tall += "Das Ende";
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
      {"taller than any display", "Lang", tall, kButtonsOk},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Seen seen = ShowAndLook(c.title, c.text, c.flags);
    EXPECT_TRUE(seen.display.contains(seen.box))
        << "box " << seen.box.width() << " x " << seen.box.height() << " on "
        << seen.display.width() << " x " << seen.display.height();
    EXPECT_TRUE(seen.viewInBox);
    EXPECT_TRUE(seen.buttonsClear);
    // No line is cut at the right: the label is as wide as its longest line
    // and lies inside the view.
    EXPECT_LE(seen.neededWidth, seen.text.width());
    EXPECT_GE(seen.text.left(), seen.view.left());
    EXPECT_LE(seen.text.right(), seen.view.right());
    // Every line can be seen: it is in the view, or scrolling brings it there.
    EXPECT_LE(seen.text.height(), seen.view.height() + seen.scrollRange);
    // Nothing is lost: only blanks became line breaks.
    std::string expected = c.text;
    std::replace(expected.begin(), expected.end(), '\r', ' ');
    EXPECT_EQ(seen.shown, expected);
    EXPECT_EQ(seen.strategy & QFont::PreferNoShaping, QFont::PreferNoShaping);
  }
}

// A text's own lines stay whole where the display has room for them: broken
// once more at the box's edge, the link notice left short pieces such as
// "mitverantwortlich" on lines of their own on an 800 x 600 display.
TEST(MessageBoxFit, TheLinkNoticeKeepsItsOwnLines) {
  BuildLegalTexts();
  const Seen seen = ShowAndLook("Links zu anderen Internetseiten", LinkDisclaimerText,
                                kButtonsOk | kIconExclamation);
  const int ownLines = static_cast<int>(std::count(LinkDisclaimerText.begin(), LinkDisclaimerText.end(), '\r')) + 1;
  EXPECT_EQ(seen.lines, ownLines) << "on " << seen.display.width() << " x " << seen.display.height();
  EXPECT_TRUE(seen.display.contains(seen.box));
}

}  // namespace
