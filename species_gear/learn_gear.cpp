// The gear self-test: the candidate assembles the gear of one fishing task
// from fifteen drop-down lists, and a square beside each list turns green
// where the pick is the right one and red everywhere else. The lists, their
// labels and the box around the accessories are made once per visit, so the
// picks survive every drawing; a change of task empties all fifteen lists.
// Paging wraps at both ends.
#include "platform/platform.h"
#include "shell/frame.h"
#include "shell/screens.h"
#include "shell/state.h"
#include "species_gear/gear_tables.h"

namespace {

// The order in which the accessories are laid down at the exam, which is the
// order of the right column's lists.
constexpr const char* kOrderTitle = "Prüfungsrelevanz (2 Punkte)";
constexpr const char* kOrderText =
    "Die Reihenfolge der Ablage des Zubehörs immer beachten:\r"
    "\r"
    "1. Landungshilfe\r"
    "2. Metermass\r"
    "3. Schlagholz\r"
    "4. Messer\r"
    "5. ggf. Rachensperre\r"
    "6. Hakenlöser";

// Which of the fifteen lists exist in this visit. A list that could not be
// made has no pick, and its item counts as wrong.
bool gListMade[kGearItemCount];

void MakeLists() {
  for (int i = 0; i < kGearItemCount; ++i) {
    const GearTestRow& row = kGearTestRows[i];
    const int width = row.column == GearColumn::kLeft ? GearListWidth : kRightListWidth;
    gListMade[i] = CreateDropDownList(row.listId, row.listX, row.listY, width, kGearListHeight) != 0;
    const std::vector<std::string>& options = GearOptions[row.item];
    const int elements = static_cast<int>(options.size()) - 1 - (row.withoutLastElement ? 1 : 0);
    for (int element = 1; element <= elements; ++element) {
      InsertGadgetItem(row.listId, -1, options[element]);
    }
    SetGadgetValue(row.listId, 0);
  }
}

void MakeLabels() {
  for (const GearTestRow& row : kGearTestRows) {
    if (row.item == kLandungshilfe) CreateStyledFrame(kAccessoryBox, 470, 130, 292, 340, kSunken);
    CreateLabel(row.labelId, row.labelX, row.labelY, row.labelW, row.labelH, row.label);
  }
  CreateLabel(kOrderNote, 560, 410, 170, 30, "Reihenfolge beachten (sehr wichtig)");
}

// Once per visit: the lists and labels, then the reminder of the order, shown
// over them before the task and the buttons appear.
void MakeGearBoard() {
  MakeLists();
  MakeLabels();
  ShowMessageBox(kOrderTitle, kOrderText, kButtonsOk);
}

void DrawTask() {
  CreateStyledLabel(kTaskText, 40, 40, 720, 60, TaskCaption(CurrentItem),
                    kCentred | kSunken | kEditLayout);
  ApplyGadgetFont(kTaskText, GetFontHandle(LargeFont));
  CreateBottomRow(kPreviousTask, "<== Vorherige Angel", kNextTask, "Nächste Angel ==>");
}

void EmptyAllLists() {
  for (const GearTestRow& row : kGearTestRows) SetGadgetValue(row.listId, 0);
}

void OnGadgetEvent() {
  switch (NextScreen) {
    case kPreviousTask:
      StepWrapping(-1);
      EmptyAllLists();
      break;
    case kNextTask:
      StepWrapping(+1);
      EmptyAllLists();
      break;
    case LeaveButton:
      LeaveRequest = "ja";
      break;
    default:
      break;
  }
}

// After every wait: a green square beside each list whose pick is right for
// the task, a red one beside every other, the empty entry included.
void MarkPicks() {
  const int task = CurrentItem;
  for (int i = 0; i < kGearItemCount; ++i) {
    const GearTestRow& row = kGearTestRows[i];
    const int picked = gListMade[i] ? GetGadgetValue(row.listId) : -1;
    const bool right =
        task >= 1 && task <= kTaskCount && picked == GearSolution[task][row.item] - 1;
    CreatePictureView(row.markId, row.markX, row.markY, kMarkSize, kMarkSize,
                      GetImageHandle(right ? CorrectSquare : WrongSquare));
  }
}

}  // namespace

// Every visit starts at task 6 with fifteen empty lists.
void LearnGear() {
  ItemLimit = kTaskCount;
  GearListWidth = 300;
  LeaveRequest = "nein";
  CurrentItem = 6;
  for (bool& made : gListMade) made = false;
  RunTrainerScreen({.caption = "Angelgeräte zusammenstellen lernen",
                    .onOpen = MakeGearBoard,
                    .draw = DrawTask,
                    .onGadgetEvent = OnGadgetEvent,
                    .afterWait = MarkPicks,
                    .firstWaitEndsOnAnyEvent = true});
}
