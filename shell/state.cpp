/*
 * Defines the shared variables that state.h declares; as globals they start at zero before
 * anything runs, and ResetSharedState brings them back to that condition.
 */
#include "shell/state.h"

std::int8_t NextScreen;
std::int32_t LastEvent;
std::int8_t CurrentItem;
std::int8_t ItemLimit;
std::uint8_t ChosenAnswer;
std::uint8_t FirstPass;
std::int8_t PictureRequest;
std::string LeaveRequest;
std::int16_t GearListWidth;

std::uint8_t BackgroundVolume;
std::uint8_t VoiceVolume;
std::int32_t DisplayWidth;
std::int32_t DisplayHeight;
std::string FontFace;
std::string LicenceText;
std::string LinkDisclaimerText;

// One slot more than kTopicCount, so topic numbers 1..6 index the array directly.
std::int16_t QuestionCount[kTopicCount + 1];
std::int16_t SpeciesCount;
TextTable QuestionTable[kTopicCount + 1];
TextTable SpeciesTable;
std::vector<std::string> TaskTable;
std::vector<std::string> GearOptions[kGearItemCount + 1];
std::vector<std::int32_t> ExamPick;
TextTable ExamSheet;

void ResetSharedState() {
  NextScreen = 0;
  LastEvent = 0;
  CurrentItem = 0;
  ItemLimit = 0;
  ChosenAnswer = 0;
  FirstPass = 0;
  PictureRequest = 0;
  LeaveRequest.clear();
  GearListWidth = 0;
  BackgroundVolume = 0;
  VoiceVolume = 0;
  DisplayWidth = 0;
  DisplayHeight = 0;
  FontFace.clear();
  LicenceText.clear();
  LinkDisclaimerText.clear();
  for (auto& count : QuestionCount) count = 0;
  SpeciesCount = 0;
  // Clearing removes row 0 as well, so whatever loads a table again must put the empty row 0 back
  // before filling from 1.
  for (auto& table : QuestionTable) table.clear();
  SpeciesTable.clear();
  TaskTable.clear();
  for (auto& list : GearOptions) list.clear();
  ExamPick.clear();
  ExamSheet.clear();
}
