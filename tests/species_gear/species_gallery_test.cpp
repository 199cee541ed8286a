// The species pictures and the species gallery: which picture each species
// gets, and what the gallery shows as the candidate pages through it.
#include <QTest>

#include <set>

#include "content/embedded.h"
#include "screen_fixture.h"
#include "shell/screens.h"
#include "species_gear/species_pictures.h"

namespace {

using namespace screen_test;

// Loads the real catalogue before each test, so that the species table and the pictures are the
// ones the program ships; this fixture opens no window.
class SpeciesPicturesTest : public ::testing::Test {
 protected:
  void SetUp() override { LoadRealCatalogue(); }
};

TEST_F(SpeciesPicturesTest, EachRequestGetsThePictureItsRecordNames) {
  struct Case {
    int request;
    const char* picture;
    int width, height;
  };
  // Request 30 comes after 44 so that a lower picture (500 by 131) follows a taller one, and the
  // slot must shrink rather than keep the earlier height; the last case returns to request 1 and
  // must give the same picture as the first.
  const Case cases[] = {
      {1, "fisch09.jpg", 475, 300},
      {5, "fisch01.jpg", 500, 0},
      {44, "fisch39.jpg", 500, 0},
      {30, "fisch33.jpg", 500, 131},  // smaller after larger: image 3 shrinks
      {1, "fisch09.jpg", 475, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "request " << c.request);
    // PictureRequest holds an 8-bit signed value, so each request is narrowed before it is set.
    PictureRequest = static_cast<std::int8_t>(c.request);
    LoadSpeciesPicture();
    const QImage shown = NumberedImage(SpeciesPictureSlot);
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown, Decoded(c.picture));
    EXPECT_EQ(shown.width(), c.width);
    // A height of 0 in the table means only the width is checked for that case.
    if (c.height != 0) {
      EXPECT_EQ(shown.height(), c.height);
    }
    // Whatever the height, no picture in the slot may be taller than 300.
    EXPECT_LE(shown.height(), 300);
  }
}

TEST_F(SpeciesPicturesTest, RequestsOutsideTheCatalogueLeaveThePicture) {
  // A valid request is loaded first, so that the slot holds a known non-null picture to compare
  // against.
  PictureRequest = 21;
  LoadSpeciesPicture();
  const QImage before = NumberedImage(SpeciesPictureSlot);
  ASSERT_FALSE(before.isNull());
  // These are the values just outside 1 to 44 and the two ends of the 8-bit range; each must leave
  // the slot as it was.
  for (int request : {0, 45, -1, 127, -128}) {
    SCOPED_TRACE(testing::Message() << "request " << request);
    PictureRequest = static_cast<std::int8_t>(request);
    LoadSpeciesPicture();
    EXPECT_EQ(NumberedImage(SpeciesPictureSlot), before);
  }
}

TEST_F(SpeciesPicturesTest, EveryRecordGetsAPictureOfItsOwn) {
  std::set<std::string> names;
  std::set<std::size_t> pictures;
  for (int species = 1; species <= 44; ++species) {
    SCOPED_TRACE(testing::Message() << "species " << species);
    // Column 1 of a species row is the file name of its picture.
    const std::string name = SpeciesTable[species][1];
    names.insert(name);
    PictureRequest = static_cast<std::int8_t>(species);
    LoadSpeciesPicture();
    const QImage shown = NumberedImage(SpeciesPictureSlot);
    ASSERT_FALSE(shown.isNull()) << name;
    EXPECT_EQ(shown, Decoded(name));
    EXPECT_LE(shown.width(), 500);
    EXPECT_LE(shown.height(), 300);
    // Equal pixel data gives equal hashes, so 44 distinct hashes show that no two species share a
    // picture.
    pictures.insert(qHashBits(shown.constBits(), shown.sizeInBytes()));
  }
  EXPECT_EQ(names.size(), 44u);
  EXPECT_EQ(pictures.size(), 44u);
}

// The left edge of the ink of a text gadget of window 1, in its own pixels.
int InkLeft(int id) {
  // Scans column by column from the left; the first pixel darker than mid-grey (below 128) marks
  // the ink, and -1 means the gadget drew nothing dark.
  const QImage drawn = FindGadget(ScreenWindow, id)->grab().toImage();
  for (int x = 0; x < drawn.width(); ++x) {
    for (int y = 0; y < drawn.height(); ++y) {
      if (qGray(drawn.pixel(x, y)) < 128) return x;
    }
  }
  return -1;
}

class SpeciesGalleryTest : public ScreenTest {
 protected:
  void SetUp() override {
    // The screen fixture is set up before the catalogue is loaded.
    ScreenTest::SetUp();
    LoadRealCatalogue();
  }

  struct Shown {
    std::string name, length, protection;
  };
  static Shown ShownTexts() {
    return {GadgetText(ScreenWindow, 12), GadgetText(ScreenWindow, 13),
            GadgetText(ScreenWindow, 14)};
  }
  // The texts the gallery shows for a row of the species table.
  static void ExpectSpecies(int species) {
    SCOPED_TRACE(testing::Message() << "species " << species);
    EXPECT_EQ(CurrentItem, species);
    const TextRow& row = SpeciesTable[species];
    // Columns 2, 3 and 4 hold the name, the length and the protection rules; the last two are
    // shown after their German labels.
    EXPECT_EQ(GadgetText(ScreenWindow, 12), row[2]);
    EXPECT_EQ(GadgetText(ScreenWindow, 13), "Länge: " + row[3]);
    EXPECT_EQ(GadgetText(ScreenWindow, 14), "Schutzbestimmungen: " + row[4]);
    const QImage picture = Decoded(row[1]);
    EXPECT_EQ(ShownPicture(11), picture);
    // The picture view takes the picture's own size, with its corner at (30, 30).
    EXPECT_EQ(Geometry(11), QRect(QPoint(30, 30), picture.size()));
  }
};

TEST_F(SpeciesGalleryTest, OpensOnTheEelWithItsPictureAndTexts) {
  Run(SpeciesGallery, {[] {
        EXPECT_EQ(Caption(), "Artenkenntnis");
        EXPECT_EQ(CurrentItem, 1);
        EXPECT_EQ(ItemLimit, 44);
        EXPECT_EQ(PictureRequest, 1);
        EXPECT_EQ(ShownPicture(11), Decoded("fisch09.jpg"));
        // The picture keeps its own size with its corner at (30, 30).
        EXPECT_EQ(Geometry(11), QRect(30, 30, 475, 300));
        struct Text {
          int id;
          int y;
          std::string text;
        };
        // The three texts stand 30 pixels apart below the picture, whose lower edge is at 330, and
        // each is 500 by 20.
        for (const Text& t : {Text{12, 335, "Aal  "}, Text{13, 365, "Länge: bis ca. 150 cm"},
                              Text{14, 395,
                                   "Schutzbestimmungen: Keine Schonzeit   Mindestmaß: 35 cm"}}) {
          SCOPED_TRACE(testing::Message() << "text " << t.id);
          EXPECT_EQ(GadgetText(ScreenWindow, t.id), t.text);
          EXPECT_EQ(Geometry(t.id), QRect(30, t.y, 500, 20));
          EXPECT_EQ(FontOf(t.id), kDefaultFontSeen);
          EXPECT_TRUE(GadgetTextFits(ScreenWindow, t.id));
        }
        ExpectBottomRow(15, "<== Vorheriges Bild", 16, "Nächstes Bild ==>");
        ClickGadget(ScreenWindow, LeaveButton);
      }});
  // Leaving returns to the main menu, and the screen window must be gone.
  EXPECT_EQ(NextScreen, kMainMenu);
  EXPECT_EQ(FindWindowWidget(ScreenWindow), nullptr);
}

// The name is centred with its trailing blanks: "Aal  " stands half the
// width of two blanks left of where "Aal" would stand.
TEST_F(SpeciesGalleryTest, NameIsCentredWithItsTrailingBlanks) {
  Run(SpeciesGallery, {[] {
        ASSERT_EQ(GadgetText(ScreenWindow, 12), "Aal  ");
        // Gadget 90 is a centred reference label that holds "Aal" without the blanks.
        CreateStyledLabel(90, 30, 450, 500, 20, "Aal", kCentred);
        const double blanks =
            QFontMetricsF(FindGadget(ScreenWindow, 12)->font()).horizontalAdvance("  ");
        // The blanks must be wider than the 1-pixel tolerance, or the comparison below would prove
        // nothing.
        ASSERT_GT(blanks, 2.0);
        // Centring "Aal  " in the same width moves its start left by half the width of the blanks;
        // for example, if two blanks measure 6 pixels, the name's ink starts 3 pixels left of the
        // reference label's ink.
        EXPECT_NEAR(InkLeft(90) - InkLeft(12), blanks / 2, 1.0);
        RequestWindowClose(ScreenWindow);
      }});
}

TEST_F(SpeciesGalleryTest, PagingWrapsAtBothEnds) {
  struct Move {
    int button;
    int species;
  };
  // Starting at 1: back gives 44, forward 1, forward 2, back 1, back 44, back 43, forward 44,
  // forward 1, so both ends wrap in both directions.
  const Move moves[] = {{15, 44}, {16, 1}, {16, 2}, {15, 1}, {15, 44}, {15, 43}, {16, 44}, {16, 1}};
  std::vector<Step> script;
  for (const Move& m : moves) {
    // The click and its check are separate steps, so the screen handles the click before the next
    // step checks that the screen was drawn again and shows the expected species.
    script.push_back([m] {
      TagDrawing();
      ClickGadget(ScreenWindow, m.button);
    });
    script.push_back([m] {
      EXPECT_TRUE(DrawnAnew());
      ExpectSpecies(m.species);
    });
  }
  // Closing the window leads back to the main menu, just as the leave button does.
  script.push_back([] { RequestWindowClose(ScreenWindow); });
  Run(SpeciesGallery, script);
  EXPECT_EQ(NextScreen, kMainMenu);
  EXPECT_EQ(FindWindowWidget(ScreenWindow), nullptr);
}

TEST_F(SpeciesGalleryTest, EveryVisitStartsAtTheFirstSpecies) {
  // Six forward clicks from species 1 reach species 7; the second visit must still start at 1.
  std::vector<Step> script(6, [] { ClickGadget(ScreenWindow, 16); });
  script.push_back([] {
    EXPECT_EQ(CurrentItem, 7);
    ClickGadget(ScreenWindow, LeaveButton);
  });
  Run(SpeciesGallery, script);
  Run(SpeciesGallery, {[] {
        ExpectSpecies(1);
        RequestWindowClose(ScreenWindow);
      }});
}

// With a table of its own: a large picture, then a small one, then one that
// cannot be found; a click on the picture draws again, a click on a text
// does nothing.
TEST_F(SpeciesGalleryTest, PictureViewTakesTheSizeOfEachPicture) {
  SpeciesCount = 3;
  // Row 0 is an empty five-column row, because species are numbered from 1.
  SpeciesTable = {TextRow(5),
                  {"", "fisch09.jpg", "Erster  ", "bis ca. 1 cm", "Nicht geschützt"},
                  {"", "fisch33.jpg", "Zweiter", "bis ca. 2 cm", "Nicht geschützt"},
                  {"", "fisch99.jpg", "Dritter ", "bis ca. 3 cm", "Nicht geschützt"}};
  const QImage large = Decoded("fisch09.jpg");
  const QImage small = Decoded("fisch33.jpg");
  // These sizes are preconditions: the second picture is wider but lower than the first, so the
  // view has to change in both width and height.
  ASSERT_EQ(large.size(), QSize(475, 300));
  ASSERT_EQ(small.size(), QSize(500, 131));
  Run(SpeciesGallery,
      {[&] {
         EXPECT_EQ(Geometry(11), QRect(30, 30, 475, 300));
         EXPECT_EQ(GadgetText(ScreenWindow, 12), "Erster  ");
         ClickGadget(ScreenWindow, 16);
       },
       [&] {
         EXPECT_EQ(ShownPicture(11), small);
         EXPECT_EQ(Geometry(11), QRect(30, 30, 500, 131));
         EXPECT_EQ(NumberedImage(SpeciesPictureSlot).size(), QSize(500, 131));
         TagDrawing();
         // Clicks on the name and the length must not redraw the screen, as the next step checks;
         // a click on the picture must redraw it without changing the species.
         QTest::mouseClick(FindGadget(ScreenWindow, 12), Qt::LeftButton);
         QTest::mouseClick(FindGadget(ScreenWindow, 13), Qt::LeftButton);
       },
       [&] {
         EXPECT_FALSE(DrawnAnew());
         ClickGadget(ScreenWindow, 11);
       },
       [&] {
         EXPECT_TRUE(DrawnAnew());
         EXPECT_EQ(CurrentItem, 2);
         EXPECT_EQ(ShownPicture(11), small);
         ClickGadget(ScreenWindow, 16);
       },
       [&] {
         // The third picture cannot be found: the view is drawn from what
         // image 3 holds, without harm to the screen.
         EXPECT_EQ(CurrentItem, 3);
         // The third row names a picture that is not in the catalogue, so only the species number
         // and the name are checked.
         EXPECT_EQ(GadgetText(ScreenWindow, 12), "Dritter ");
         ClickGadget(ScreenWindow, 16);
       },
       [&] {
         // With SpeciesCount at 3, going forward from 3 wraps to 1, so the wrap follows the
         // table's count, not 44.
         EXPECT_EQ(CurrentItem, 1);
         EXPECT_EQ(ShownPicture(11), large);
         RequestWindowClose(ScreenWindow);
       }});
  EXPECT_EQ(NextScreen, kMainMenu);
}

}  // namespace
