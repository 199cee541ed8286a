// The program's shared state. Screens talk to each other only through these
// variables; their widths matter, since the navigation tests of the trainer
// screens rely on signed bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// ---- Screen codes ---------------------------------------------------------

enum ScreenCode : std::int8_t {
  kBrowseTopic1 = 11,  // 11..16: browse topic 1..6
  kSpeciesGallery = 17,
  kBrowseGear = 18,
  kLearnTopic1 = 21,  // 21..26: learn topic 1..6
  kSpeciesQuiz = 27,
  kLearnGear = 28,
  kExamTheory = 31,
  kExamSpecies = 32,
  kExamGear = 33,
  kOptions = 97,
  kMainMenu = 98,
  kEndProgram = 99,
};

// ---- Numbered objects -----------------------------------------------------

constexpr int BackdropWindow = 0;
constexpr int ScreenWindow = 1;

constexpr int DefaultFont = 8;
constexpr int LargeFont = 12;
constexpr int EmphasisFont = 13;

constexpr int BackdropPicture = 0;
constexpr int SpeciesPictureSlot = 3;
constexpr int CorrectMark = 4;
constexpr int WrongMark = 5;
constexpr int CorrectSquare = 6;
constexpr int WrongSquare = 7;
constexpr int NewsBanner = 20;
constexpr int OutletBanner = 21;
constexpr int ShopBanner = 22;
constexpr int IntroBanner = 26;

constexpr int CorrectSound = 1;
constexpr int WrongSound = 2;
constexpr int BackgroundSound = 3;

// The gadget id of the button that leaves a screen.
constexpr int LeaveButton = 99;

// ---- Screen state ---------------------------------------------------------

extern std::int8_t NextScreen;
extern std::int32_t LastEvent;
extern std::int8_t CurrentItem;
extern std::int8_t ItemLimit;
extern std::uint8_t ChosenAnswer;
extern std::uint8_t FirstPass;
extern std::int8_t PictureRequest;
extern std::string LeaveRequest;
extern std::int16_t GearListWidth;

extern std::uint8_t BackgroundVolume;
extern std::uint8_t VoiceVolume;
extern std::int32_t DisplayWidth;
extern std::int32_t DisplayHeight;
extern std::string FontFace;
extern std::string LicenceText;
extern std::string LinkDisclaimerText;

// ---- Tables ---------------------------------------------------------------
// Every table is indexed from 0 and filled from 1; index 0 holds the empty
// text or 0.

using TextRow = std::vector<std::string>;
using TextTable = std::vector<TextRow>;

constexpr int kTopicCount = 6;
constexpr int kTaskCount = 10;
constexpr int kGearItemCount = 15;
constexpr int kExamQuestionsPerTopic = 10;

// Index 1..6 by topic; index 0 unused.
extern std::int16_t QuestionCount[kTopicCount + 1];
extern std::int16_t SpeciesCount;

extern TextTable QuestionTable[kTopicCount + 1];  // rows 0..count, columns 0..5
extern TextTable SpeciesTable;                    // rows 0..44, columns 0..4
extern std::vector<std::string> TaskTable;        // 0..10
// Index 1..15 in gear item order; element 1 of each list is the empty text.
extern std::vector<std::string> GearOptions[kGearItemCount + 1];
extern std::vector<std::int32_t> ExamPick;  // 0..10
extern TextTable ExamSheet;                 // rows 0..60, columns 0..5

// Sets every shared variable to zero or the empty text and empties the tables.
void ResetSharedState();
