// The tables after the start-up's allocation and loading, the loader fed a
// small catalogue of its own, and the build's checker refusing broken sources.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/catalogue_blocks.h"
#include "content/embedded.h"
#include "shell/catalogue.h"
#include "shell/state.h"

namespace {


class LoadedCatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    AllocateTables();
    LoadCatalogues();
  }
};

TEST_F(LoadedCatalogueTest, CountsAndTableSizesFollowTheCatalogue) {
  EXPECT_EQ(SpeciesCount, 44);
  for (int k = 1; k <= kTopicCount; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(QuestionCount[k], kQuestionsPerTopic[k]);
    ASSERT_EQ(QuestionTable[k].size(), static_cast<std::size_t>(kQuestionsPerTopic[k] + 1));
    for (const TextRow& row : QuestionTable[k]) EXPECT_EQ(row.size(), 6u);
  }
  ASSERT_EQ(SpeciesTable.size(), 45u);
  for (const TextRow& row : SpeciesTable) EXPECT_EQ(row.size(), 5u);
  EXPECT_EQ(TaskTable.size(), 11u);
  for (int g = 1; g <= kGearItemCount; ++g) {
    EXPECT_EQ(GearOptions[g].size(), static_cast<std::size_t>(kGearOptionCount[g] + 1)) << g;
  }
  EXPECT_EQ(ExamPick, std::vector<std::int32_t>(11, 0));
  ASSERT_EQ(ExamSheet.size(), 61u);
  for (const TextRow& row : ExamSheet) EXPECT_EQ(row, TextRow(6));
}

TEST_F(LoadedCatalogueTest, IndexZeroStaysEmptyAndEveryRecordIsFilled) {
  for (int k = 1; k <= kTopicCount; ++k) {
    EXPECT_EQ(QuestionTable[k][0], TextRow(6)) << k;
    for (int r = 1; r <= QuestionCount[k]; ++r) {
      SCOPED_TRACE(testing::Message() << "topic " << k << " row " << r);
      const TextRow& row = QuestionTable[k][r];
      EXPECT_EQ(row[0], "");
      EXPECT_FALSE(row[1].empty());
      EXPECT_EQ(row[2].substr(0, 3), "a) ");
      EXPECT_EQ(row[3].substr(0, 3), "b) ");
      EXPECT_EQ(row[4].substr(0, 3), "c) ");
      EXPECT_TRUE(row[5] == "1" || row[5] == "2" || row[5] == "3") << row[5];
    }
  }
  EXPECT_EQ(SpeciesTable[0], TextRow(5));
  for (int s = 1; s <= SpeciesCount; ++s) {
    EXPECT_EQ(SpeciesTable[s][0], "") << s;
    for (int c = 1; c <= 4; ++c) EXPECT_FALSE(SpeciesTable[s][c].empty()) << s << "," << c;
  }
  EXPECT_EQ(TaskTable[0], "");
  for (int t = 1; t <= kTaskCount; ++t) EXPECT_EQ(TaskTable[t].rfind("Stellen Sie ", 0), 0u) << t;
  for (int g = 1; g <= kGearItemCount; ++g) {
    SCOPED_TRACE(g);
    EXPECT_EQ(GearOptions[g][0], "");
    EXPECT_EQ(GearOptions[g][1], "") << "element 1 means: nothing chosen";
    for (int e = 2; e <= kGearOptionCount[g]; ++e) EXPECT_FALSE(GearOptions[g][e].empty()) << e;
  }
}

TEST_F(LoadedCatalogueTest, TheLastRowsOfTheLongTopicsAreTheirSixteenthRecords) {
  EXPECT_EQ(QuestionTable[1][16], (TextRow{"", "Was ist ein Milchner?", "a) Ein reifer männlicher Fisch",
                                           "b) Eine bestimmte Fischart",
                                           "c) Eine süddeutsche Karpfenrasse", "1"}));
  EXPECT_EQ(QuestionTable[1][3],
            (TextRow{"", "Womit nimmt der Fisch Sauerstoff auf?", "a) Mit dem Schlund",
                     "b) Mit den Kiemen", "c) Mit der Seitenlinie", "2"}));
  EXPECT_EQ(QuestionTable[4][16][1], "Was versteht man unter einem Biotop?");
  EXPECT_EQ(QuestionTable[4][16][5], "1");
}

// Texts that show the catalogue as stored: trailing blanks, three blanks
// inside a protection text, umlauts and ß converted to UTF-8.
TEST_F(LoadedCatalogueTest, SpeciesTextsAreKeptAsStored) {
  struct Cell {
    int row, column;
    const char* text;
  };
  const Cell cells[] = {
      {1, 1, "fisch09.jpg"},
      {1, 2, "Aal  "},
      {1, 3, "bis ca. 150 cm"},
      {1, 4, "Keine Schonzeit   Mindestmaß: 35 cm"},
      {2, 2, "Amerikanischer Krebs (Kamberkrebs) "},
      {2, 4, "Nicht geschützt"},
      {3, 2, "\xC3\x84sche  "},
      {3, 4, "Schonzeit: 01.03-30.04   Mindestma\xC3\x9F: 30 cm"},
      {4, 2, "Bachforelle"},
      {5, 1, "fisch01.jpg"},
      {5, 2, "Bachneunauge / Flußneunauge"},
      {5, 3, "bis 40 cm"},
      {5, 4, "Ganzjährig geschützt"},
      {15, 1, "fisch44.jpg"},
      {15, 2, "Flunder"},
      {15, 4, "Beachten Sie die lokalen Schutzbestimmungen"},
      {21, 1, "fisch08.jpg"},
      {21, 4, "Schonzeit: 15.02-30.04   Mindestmaß: 45 cm"},
      {22, 4, "Beachten Sie die lokalen Schutzbestimmungen"},
      {26, 4, "Beachten Sie die lokalen Schutzbestimmungen"},
      {32, 1, "fisch05.jpg"},
      {32, 3, "bis ca. 75 cm"},
      {32, 4, "Schonzeit: 20.10-15.03   Kein Mindestmaß"},
      {39, 2, "Steinbei\xC3\x9F" "er  "},
      {41, 3, "bis ca. 300 cm"},
      {44, 1, "fisch39.jpg"},
      {44, 2, "Zwergstichling (Neunstachliger Stichling)  "},
      {44, 3, "bis ca. 6 cm"},
  };
  for (const Cell& cell : cells) {
    EXPECT_EQ(SpeciesTable[cell.row][cell.column], cell.text)
        << "row " << cell.row << " column " << cell.column;
  }
}

// Every species row: a swapped picture or name, or a lost blank, shows here.
TEST_F(LoadedCatalogueTest, EverySpeciesHasItsPictureAndName) {
  struct Row {
    const char* picture;
    const char* name;
  };
  const Row rows[kSpeciesInCatalogue + 1] = {
      {"", ""},
      {"fisch09.jpg", "Aal  "},
      {"fisch41.jpg", "Amerikanischer Krebs (Kamberkrebs) "},
      {"fisch07.jpg", "Äsche  "},
      {"fisch02.jpg", "Bachforelle"},
      {"fisch01.jpg", "Bachneunauge / Flußneunauge"},
      {"fisch20.jpg", "Barbe  "},
      {"fisch06.jpg", "Bachsaibling  "},
      {"fisch25.jpg", "Bitterling "},
      {"fisch24.jpg", "Brachsen / Brassen "},
      {"fisch13.jpg", "Döbel  "},
      {"fisch40.jpg", "Edelkrebs (Europäischer Flusskrebs)  "},
      {"fisch34.jpg", "Flußbarsch  "},
      {"fisch38.jpg", "Dreistachliger Stichling  "},
      {"fisch14.jpg", "Elritze  "},
      {"fisch44.jpg", "Flunder"},
      {"fisch27.jpg", "Giebel  "},
      {"fisch37.jpg", "Groppe (Mühlkoppe)  "},
      {"fisch18.jpg", "Gründling  "},
      {"fisch23.jpg", "Güster  "},
      {"fisch12.jpg", "Hasel  "},
      {"fisch08.jpg", "Hecht  "},
      {"fisch42.jpg", "Kabeljau (Dorsch)  "},
      {"fisch26.jpg", "Karausche  "},
      {"fisch36.jpg", "Kaulbarsch "},
      {"fisch04.jpg", "Lachs"},
      {"fisch43.jpg", "Makrele  "},
      {"fisch03.jpg", "Meerforelle  "},
      {"fisch11.jpg", "Moderlieschen "},
      {"fisch17.jpg", "Nase  "},
      {"fisch33.jpg", "Quappe  "},
      {"fisch19.jpg", "Rapfen  "},
      {"fisch05.jpg", "Regenbogenforelle  "},
      {"fisch10.jpg", "Rotauge  "},
      {"fisch15.jpg", "Rotfeder  "},
      {"fisch30.jpg", "Schlammpeitzger  "},
      {"fisch16.jpg", "Schleie  "},
      {"fisch29.jpg", "Schmerle  "},
      {"fisch22.jpg", "Schneider  "},
      {"fisch31.jpg", "Steinbeißer  "},
      {"fisch21.jpg", "Ukelei  "},
      {"fisch32.jpg", "Wels  "},
      {"fisch28.jpg", "Wildkarpfen  "},
      {"fisch35.jpg", "Zander  "},
      {"fisch39.jpg", "Zwergstichling (Neunstachliger Stichling)  "},
  };
  for (int s = 1; s <= kSpeciesInCatalogue; ++s) {
    EXPECT_EQ(SpeciesTable[s][1], rows[s].picture) << "row " << s;
    EXPECT_EQ(SpeciesTable[s][2], rows[s].name) << "row " << s;
  }
}

TEST_F(LoadedCatalogueTest, GearTextsAreKeptAsStored) {
  EXPECT_EQ(GearOptions[1][2], "Beringte Rute, Wurfgew. bis 20 g, Länge 4-7 m");
  EXPECT_EQ(GearOptions[1][4], "Beringte Rute, Wurfgew. 20-60 g, länge 3,30-3,90 m");
  EXPECT_EQ(GearOptions[1][9], "Pilkrute, Wurfgew.100-250 g, Länge 2-3 m");
  EXPECT_EQ(GearOptions[9][6], "Blinker, Spinner, Wobbler,Twister");
  EXPECT_EQ(GearOptions[9][10], "Wattwurm, toter Fisch,");
  EXPECT_EQ(GearOptions[15][4], "entfällt");
  EXPECT_EQ(TaskTable[2],
            "Stellen Sie eine Schwingspitzenrute zum Fang von Rotaugen, Rotfedern, und Brassen und "
            "das weitere notwendige Zubehör waidgerecht zusammen.");
}

// The compiled-in bytes: 732 Windows-1252 texts, each block starting right
// after the zero that ends the block before it.
TEST(CompiledCatalogueTest, BlocksLieBackToBack) {
  const EmbeddedFile file = FindEmbeddedFile("catalogue.bin");
  ASSERT_NE(file.data, nullptr);
  ASSERT_EQ(file.size, kCatalogueSize);
  const std::string bytes(reinterpret_cast<const char*>(file.data), file.size);
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\0'), 732);
  EXPECT_EQ(bytes.back(), '\0');
  EXPECT_EQ(kCatalogueBlockStart[0], 0u);
  EXPECT_EQ(kCatalogueBlockStart[kCatalogueBlocks], kCatalogueSize);
  for (int b = 1; b < kCatalogueBlocks; ++b) {
    EXPECT_EQ(bytes[kCatalogueBlockStart[b] - 1], '\0') << b;
  }
  EXPECT_EQ(bytes.substr(kCatalogueBlockStart[6], 12), std::string("fisch09.jpg\0", 12));
  const std::string task1 = "Stellen Sie eine beringte leichte Angelrute";
  EXPECT_EQ(bytes.substr(kCatalogueBlockStart[7], task1.size()), task1);
  // Umlauts are single Windows-1252 bytes: "Ein reifer m\xE4nnlicher Fisch".
  EXPECT_NE(bytes.find("a) Ein reifer m\xE4nnlicher Fisch"), std::string::npos);
  EXPECT_EQ(bytes.find("\xC3"), std::string::npos) << "a text was stored as UTF-8";
}

// ---- The loader with a catalogue of its own ------------------------------

// A catalogue of the real shape whose texts name their place ("Q2.15.3" is
// topic 2, row 15, column 3). Between blocks lies a stray text that a loader
// which carried its cursor from one block into the next would take.
struct SmallCatalogue {
  std::string bytes;
  std::vector<std::size_t> starts;

  void Text(const std::string& text) {
    bytes += text;
    bytes += '\0';
  }
  void Block() {
    Text("stray");
    starts.push_back(bytes.size());
  }
};

// "Q2.15.3" from 'Q' and {2, 15, 3}.
std::string Place(char kind, std::initializer_list<int> numbers) {
  std::string text(1, kind);
  for (const int number : numbers) {
    if (text.size() > 1) text += '.';
    text += std::to_string(number);
  }
  return text;
}

SmallCatalogue MakeSmallCatalogue() {
  SmallCatalogue catalogue;
  for (int k = 1; k <= kTopicCount; ++k) {
    catalogue.Block();
    for (int r = 1; r <= kQuestionsPerTopic[k]; ++r) {
      for (int c = 1; c <= 5; ++c) {
        catalogue.Text(Place('Q', {k, r, c}));
      }
    }
  }
  catalogue.Block();
  for (int s = 1; s <= 44; ++s) {
    for (int c = 1; c <= 4; ++c) catalogue.Text(Place('S', {s, c}));
  }
  catalogue.Block();
  for (int t = 1; t <= kTaskCount; ++t) catalogue.Text(Place('T', {t}));
  for (int g = 1; g <= kGearItemCount; ++g) {
    catalogue.Block();
    catalogue.Text("");
    for (int e = 2; e <= kGearOptionCount[g]; ++e) {
      catalogue.Text(Place('G', {g, e}));
    }
  }
  catalogue.starts.push_back(catalogue.bytes.size());
  return catalogue;
}

class SmallCatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    AllocateTables();
  }
};

TEST_F(SmallCatalogueTest, EveryBlockIsReadFromItsOwnStart) {
  const SmallCatalogue catalogue = MakeSmallCatalogue();
  LoadCatalogueFrom(catalogue.bytes.data(), catalogue.bytes.size(), catalogue.starts.data());

  EXPECT_EQ(QuestionTable[1][1], (TextRow{"", "Q1.1.1", "Q1.1.2", "Q1.1.3", "Q1.1.4", "Q1.1.5"}));
  EXPECT_EQ(QuestionTable[1][16][5], "Q1.16.5");
  EXPECT_EQ(QuestionTable[2][1][1], "Q2.1.1");
  EXPECT_EQ(QuestionTable[4][16][1], "Q4.16.1");
  EXPECT_EQ(QuestionTable[6][15][5], "Q6.15.5");
  EXPECT_EQ(SpeciesTable[1], (TextRow{"", "S1.1", "S1.2", "S1.3", "S1.4"}));
  EXPECT_EQ(SpeciesTable[44][4], "S44.4");
  EXPECT_EQ(TaskTable[1], "T1");
  EXPECT_EQ(TaskTable[10], "T10");
  for (int g = 1; g <= kGearItemCount; ++g) {
    EXPECT_EQ(GearOptions[g][1], "") << g;
    EXPECT_EQ(GearOptions[g][2], Place('G', {g, 2})) << g;
    EXPECT_EQ(GearOptions[g].back(), Place('G', {g, kGearOptionCount[g]})) << g;
  }
  EXPECT_EQ(QuestionTable[3][0], TextRow(6));
  EXPECT_EQ(TaskTable[0], "");
}

TEST_F(SmallCatalogueTest, TextsAreConvertedFromWindows1252) {
  struct Case {
    const char* stored;
    const char* shown;
  };
  const Case cases[] = {
      {"\xC4sche", "\xC3\x84sche"},                                  // Ä
      {"Stra\xDF" "e m\xFC\xDF" "te", "Stra\xC3\x9F" "e m\xC3\xBC\xC3\x9F" "te"},  // ß, ü
      {"10 \xB0" "C", "10 \xC2\xB0" "C"},                             // °
      {"5 \x80", "5 \xE2\x82\xAC"},                                   // €
      {"\x84" "Pose\x93", "\xE2\x80\x9EPose\xE2\x80\x9C"},            // „ “
      {"plain", "plain"},
  };
  for (const Case& c : cases) EXPECT_EQ(Windows1252ToUtf8(c.stored), c.shown) << c.shown;

  SmallCatalogue catalogue = MakeSmallCatalogue();
  const std::size_t at = catalogue.bytes.find(std::string("T1\0", 3), catalogue.starts[7]);
  catalogue.bytes.replace(at, 2, "T\xE4");
  LoadCatalogueFrom(catalogue.bytes.data(), catalogue.bytes.size(), catalogue.starts.data());
  EXPECT_EQ(TaskTable[1], "T\xC3\xA4");
  EXPECT_EQ(TaskTable[2], "T2");
}

// A text cut off at the end of the buffer ends there, and texts beyond the
// end are empty: nothing is read past the catalogue.
TEST_F(SmallCatalogueTest, NothingIsReadPastTheEnd) {
  const SmallCatalogue catalogue = MakeSmallCatalogue();
  // Without the last text's zero and the last character before it.
  const std::size_t size = catalogue.bytes.size() - 2;
  const std::vector<char> cut(catalogue.bytes.begin(), catalogue.bytes.begin() + size);
  LoadCatalogueFrom(cut.data(), cut.size(), catalogue.starts.data());
  EXPECT_EQ(GearOptions[15][3], "G15.3");
  EXPECT_EQ(GearOptions[15][4], "G15.");

  AllocateTables();
  std::vector<std::size_t> starts = catalogue.starts;
  starts[kCatalogueBlocks - 1] = size + 100;  // the last list begins past the end
  LoadCatalogueFrom(cut.data(), cut.size(), starts.data());
  EXPECT_EQ(GearOptions[15], std::vector<std::string>(5));
  EXPECT_EQ(GearOptions[14][3], "G14.3");
}

// ---- The build's checker --------------------------------------------------

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs the checker, with `options`, on a copy of the catalogue source that
// `change` may alter; returns its exit status and its messages.
struct CheckerResult {
  int status;
  std::string output;
};
CheckerResult RunChecker(const std::function<bool(const fs::path& source)>& change,
                         const std::string& options = "") {
  static int runs = 0;
  const fs::path work = fs::temp_directory_path() / ("catalogue_check_" + std::to_string(getpid()) +
                                                     "_" + std::to_string(++runs));
  fs::remove_all(work);
  fs::create_directories(work / "out");
  fs::copy(fs::path(TEST_SOURCE_DIR) / "content" / "catalogue", work / "source");
  if (!change(work / "source")) {
    fs::remove_all(work);
    return {-1, ""};
  }
  const std::string command = "python3 \"" + std::string(TEST_SOURCE_DIR) +
                              "/tools/make_catalogue.py\" " + options + " --source \"" +
                              (work / "source").string() + "\" --out \"" +
                              (work / "out").string() + "\" > \"" + (work / "log").string() +
                              "\" 2>&1";
  const int status = std::system(command.c_str());
  CheckerResult result{status, ReadAll(work / "log")};
  fs::remove_all(work);
  return result;
}

// The checker on a copy in which `before` is replaced by `after` once in
// `file`; an empty `file` leaves the copy as committed.
CheckerResult RunCheckerOnChangedCopy(const std::string& file, const std::string& before,
                                      const std::string& after, const std::string& options = "") {
  return RunChecker(
      [&](const fs::path& source) {
        if (file.empty()) return true;
        std::string text = ReadAll(source / file);
        const std::size_t at = text.find(before);
        if (at == std::string::npos) {
          ADD_FAILURE() << "the source " << file << " holds no " << before;
          return false;
        }
        text.replace(at, before.size(), after);
        std::ofstream(source / file, std::ios::binary) << text;
        return true;
      },
      options);
}

TEST(CatalogueCheckerTest, TheSourceAsCommittedPasses) {
  const CheckerResult result = RunCheckerOnChangedCopy("", "", "");
  EXPECT_EQ(result.status, 0) << result.output;
}

TEST(CatalogueCheckerTest, BrokenRecordsStopTheBuildWithTheirPlace) {
  struct Case {
    const char* what;
    const char* file;
    const char* before;
    const char* after;
    const char* message;
  };
  const Case cases[] = {
      {"a record too many", "questions_2.txt", "question \"Wie nennt man die jungen Lachse",
       "question \"Wozu?\"\na \"a) A\"\nb \"b) B\"\nc \"c) C\"\nright \"1\"\n\n"
       "question \"Wie nennt man die jungen Lachse",
       "questions_2.txt: 16 question records, expected 15"},
      {"a missing prefix", "questions_1.txt", "\"b) Mit den Kiemen\"", "\"b)Mit den Kiemen\"",
       "questions_1.txt, record 3"},
      {"a digit out of range", "questions_1.txt", "c) Mit der Seitenlinie\"\nright    \"2\"",
       "c) Mit der Seitenlinie\"\nright    \"4\"", "questions_1.txt, record 3"},
      {"a character outside Windows-1252", "questions_1.txt", "Ein reifer männlicher",
       "Ein reifer m\xE2\x86\x92nnlicher", "questions_1.txt, record 16"},
      {"a control character", "questions_4.txt", "Was versteht man unter einem Biotop?",
       "Was versteht man\tunter einem Biotop?", "questions_4.txt, record 16"},
      {"an answer distribution off by one", "questions_6.txt",
       "Welche dieser Fischarten ist in Nordrhein-Westfalen ganzjährig geschont?\"\n"
       "a        \"a) Rotauge\"\nb        \"b) Quappe\"\nc        \"c) Döbel\"\nright    \"2\"",
       "Welche dieser Fischarten ist in Nordrhein-Westfalen ganzjährig geschont?\"\n"
       "a        \"a) Quappe\"\nb        \"b) Rotauge\"\nc        \"c) Döbel\"\nright    \"1\"",
       "questions_6.txt: the right answers are a, b, c in 5/6/4"},
      {"a question too long", "questions_3.txt", "Was ist das Ziel der Hege?",
       "Was ist das Ziel der Hege, und wie erreicht der Fischereiberechtigte es an einem "
       "Gewässer mit vielen verschiedenen Fischarten über viele Jahre?",
       "questions_3.txt, record 15"},
      {"a picture named twice", "species.txt", "\"fisch41.jpg\"", "\"fisch09.jpg\"",
       "species.txt, record 2"},
      {"two blanks in a protection text", "species.txt", "Keine Schonzeit   Mindestmaß: 35 cm",
       "Keine Schonzeit  Mindestmaß: 35 cm", "species.txt, record 1"},
      {"a closed season that is no date", "species.txt", "Schonzeit: 15.02-30.04",
       "Schonzeit: 15.02-31.04", "species.txt, record 21"},
      {"a misspelt name", "species.txt", "\"Hecht  \"", "\"Hechte  \"",
       "species.txt, record 21"},
      {"a name that lost a trailing blank", "species.txt", "\"Aal  \"", "\"Aal \"",
       "species.txt, record 1"},
      {"a choice list with a non-empty first element", "gear_options.txt",
       "item   \"Rolle\"\nchoice \"\"", "item   \"Rolle\"\nchoice \"-\"",
       "gear_options.txt, record 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CheckerResult result = RunCheckerOnChangedCopy(c.file, c.before, c.after);
    EXPECT_NE(result.status, 0);
    EXPECT_NE(result.output.find(c.message), std::string::npos) << result.output;
  }
}

// The records of each topic and how many of them have the right answer a, b
// and c, in the order the source lists them (all a first, then b, then c).
struct TopicShape {
  int a, b, c;
};
const TopicShape kTopicShapes[kTopicCount + 1] = {
    {0, 0, 0}, {8, 3, 5}, {6, 7, 2}, {7, 5, 3}, {3, 6, 7}, {6, 0, 9}, {4, 7, 4}};

// A source file of topic `k` with its right letters; its first `telling`
// records put `right` on the right answer, `wrong` on the first other and
// `otherWrong` on the second, the rest three answers of the same length, which
// tell nothing.
std::string Topic(int k, int telling, const std::string& right, const std::string& wrong,
                  const std::string& otherWrong) {
  const TopicShape shape = kTopicShapes[k];
  std::string text;
  for (int r = 1; r <= shape.a + shape.b + shape.c; ++r) {
    const int rightAt = r <= shape.a ? 0 : r <= shape.a + shape.b ? 1 : 2;
    std::string answers[3] = {"Gleich", "Gleich", "Gleich"};
    if (r <= telling) {
      answers[rightAt] = right;
      answers[rightAt == 0 ? 1 : 0] = wrong;
      answers[rightAt == 2 ? 1 : 2] = otherWrong;
    }
    text += "question \"Frage " + std::to_string(r) + "?\"\n";
    for (int at = 0; at < 3; ++at) {
      const char letter = static_cast<char>('a' + at);
      text += std::string(1, letter) + " \"" + letter + ") " + answers[at] + "\"\n";
    }
    text += "right \"" + std::to_string(rightAt + 1) + "\"\n\n";
  }
  return text;
}

// A topic 5 whose 15 records each put `right` on the right answer and
// `wrong` on the two others.
std::string TopicFive(const std::string& right, const std::string& wrong) {
  return Topic(5, 15, right, wrong, wrong);
}

// The candidate who picks the longest, the shortest or the middle answer, or
// shuns the sweeping one, must gain nothing. The committed catalogue stays
// within the limits; a topic past them warns in the build and fails the
// strict run, and so does a catalogue whose topics each stay just within
// them but add up past the limit of the whole.
TEST(CatalogueCheckerTest, TheLookOfAnAnswerGivesNothingAway) {
  const CheckerResult committed = RunCheckerOnChangedCopy("", "", "", "--strict-balance");
  EXPECT_EQ(committed.status, 0) << committed.output;
  EXPECT_NE(committed.output.find("how the right answer stands out, per topic"), std::string::npos)
      << committed.output;
  EXPECT_EQ(committed.output.find("warning"), std::string::npos) << committed.output;

  // Each topic in `topics` replaces its source file; `spared`, if given,
  // must not show in the messages.
  struct Case {
    const char* what;
    std::vector<std::pair<int, std::string>> topics;
    const char* message;
    const char* spared = nullptr;
  };
  // Seven of 16 and six of 15 questions are just within a topic's limit.
  std::vector<std::pair<int, std::string>> middleInEveryTopic;
  for (int k = 1; k <= kTopicCount; ++k) {
    const int telling = kQuestionsPerTopic[k] == 16 ? 7 : 6;
    middleInEveryTopic.emplace_back(
        k, Topic(k, telling, "Mittellang", "Kurz", "Eine recht lange Antwort"));
  }
  const Case cases[] = {
      {"the right answer always the longest",
       {{5, TopicFive("Eine deutlich ausführlichere Antwort", "Eine Antwort")}},
       "questions_5.txt: the right answer is the only longest in 15 of 15 questions, at most 5"},
      {"the right answer always the shortest",
       {{5, TopicFive("Kurz", "Eine Antwort")}},
       "questions_5.txt: the right answer is the only shortest in 15 of 15 questions, at most 5"},
      {"the right answer always of middle length",
       {{5, Topic(5, 15, "Eine Antwort", "Kurz", "Eine längere Antwort")}},
       "questions_5.txt: the right answer is strictly the middle one in length in 15 of 15 "
       "questions, at most 6"},
      {"the right answer of middle length in nearly half of every topic", middleInEveryTopic,
       "all topics: the right answer is strictly the middle one in length in 38 of 92 "
       "questions, at most 36",
       "questions_"},
      {"the right answer far longer than both others",
       {{5, TopicFive("Eine sehr viel ausführlichere Antwort", "Kurz")}},
       "questions_5.txt: the right answer is at least 1.5 times as long as both others in 15"},
      {"sweeping words, inflected too, only in wrong answers",
       {{5, TopicFive("Meistens", "Bei jedem")}}, "sweeping words stand in"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto writeTopic = [&](const fs::path& source) {
      for (const auto& [k, text] : c.topics) {
        std::ofstream(source / ("questions_" + std::to_string(k) + ".txt"), std::ios::binary)
            << text;
      }
      return true;
    };
    const CheckerResult strict = RunChecker(writeTopic, "--strict-balance");
    EXPECT_NE(strict.status, 0);
    EXPECT_NE(strict.output.find(c.message), std::string::npos) << strict.output;
    if (c.spared != nullptr) {
      EXPECT_EQ(strict.output.find(c.spared), std::string::npos) << strict.output;
    }
    const CheckerResult build = RunChecker(writeTopic);
    EXPECT_EQ(build.status, 0) << build.output;
    EXPECT_NE(build.output.find(std::string("warning: ") + c.message), std::string::npos)
        << build.output;
  }
}

}  // namespace
