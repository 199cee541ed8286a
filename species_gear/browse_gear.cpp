// The gear display: for one fishing task at a time, the prescribed choice of
// each of the fifteen gear items. Nine items stand in a left column, the six
// accessories in a box on the right, whose order the note beneath them asks
// the candidate to mind. Paging stops at the first and the last task.
#include "platform/platform.h"
#include "shell/frame.h"
#include "shell/screens.h"
#include "shell/state.h"
#include "species_gear/gear_tables.h"

namespace {

// The element of an item's choice list that the answer key names for the
// task; the empty text where the list has no such element.
const std::string& Choice(int task, GearItem item) {
  static const std::string kNone;
  const std::vector<std::string>& options = GearOptions[item];
  const int element = GearSolution[task][item];
  return element >= 0 && element < static_cast<int>(options.size()) ? options[element] : kNone;
}

void DrawTask() {
  const int task = CurrentItem;
  CreateStyledLabel(kTaskText, 40, 40, 720, 70, TaskCaption(task), kCentred | kSunken);
  ApplyGadgetFont(kTaskText, GetFontHandle(LargeFont));

  // The box goes in before the right column's texts, so that they stand over
  // it; it paints only its edge.
  for (const GearDisplayRow& row : kGearDisplayRows) {
    if (row.item == kLandungshilfe) CreateStyledFrame(kAccessoryBox, 500, 130, 260, 300, kSunken);
    CreateStyledLabel(row.id, row.x, row.y, row.w, row.h, row.label + Choice(task, row.item),
                      row.sunken ? kSunken : kLeftAligned);
  }
  CreateLabel(kOrderNote, 510, 410, 260, 30, "Reihenfolge beachten (sehr wichtig)");
  CreateBottomRow(kPreviousTask, "<== Vorherige Angel", kNextTask, "Nächste Angel ==>");
}

void StartAtFirstTask() { CurrentItem = 1; }

void OnGadgetEvent() {
  if (NextScreen == kPreviousTask) StepStopping(-1);
  if (NextScreen == kNextTask) StepStopping(+1);
}

}  // namespace

// Every visit starts at the first task.
void BrowseGear() {
  ItemLimit = kTaskCount;
  RunTrainerScreen({.caption = "Angelgeräte zusammenstellen",
                    .onOpen = StartAtFirstTask,
                    .draw = DrawTask,
                    .onGadgetEvent = OnGadgetEvent});
}
