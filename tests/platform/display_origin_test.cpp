// Windows are placed on the primary display, wherever it stands on the
// desktop: ctest also runs this program with two displays, the primary one to
// the right of and below the desktop's origin.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/platform.h"
#include "platform/testing.h"

namespace {

class DisplayOrigin : public ::testing::Test {
 protected:
  void SetUp() override { InitPlatform(); }
  void TearDown() override {
    CloseNumberedWindow(1);
    CloseNumberedWindow(0);
  }
};

TEST_F(DisplayOrigin, BackdropCoversThePrimaryDisplayAndWindowOneIsCentredOnIt) {
  const QRect primary = QGuiApplication::primaryScreen()->geometry();
  ASSERT_EQ(GetDisplayWidth(0), primary.width());
  ASSERT_EQ(GetDisplayHeight(0), primary.height());

  ASSERT_NE(OpenNumberedWindow(0, 0, 0, GetDisplayWidth(0), GetDisplayHeight(0), kBorderless, ""),
            0u);
  EXPECT_EQ(FindWindowWidget(0)->geometry(), primary);

  ASSERT_NE(OpenNumberedWindow(1, 0, 0, 600, 400, kTitleBar | kCentredWindow, "Fenster"), 0u);
  const QRect frame = FindWindowWidget(1)->frameGeometry();
  EXPECT_EQ(frame.center(), primary.center());
  EXPECT_TRUE(primary.contains(frame));

  // A window placed at a position counts it from the primary display's corner.
  ASSERT_NE(OpenNumberedWindow(1, 10, 20, 100, 50, kBorderless, ""), 0u);
  EXPECT_EQ(FindWindowWidget(1)->pos(), primary.topLeft() + QPoint(10, 20));
}

}  // namespace
