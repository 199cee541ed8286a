// The species gallery: picture, name, length and protection rules of one
// species at a time. Paging wraps at both ends.
#include "platform/platform.h"
#include "shell/frame.h"
#include "shell/screens.h"
#include "shell/state.h"
#include "species_gear/species_pictures.h"

namespace {

enum : int {
  kPicture = 11,
  kName = 12,
  kLength = 13,
  kProtection = 14,
  kPreviousPicture = 15,
  kNextPicture = 16,
};

void DrawSpecies() {
  PictureRequest = CurrentItem;
  LoadSpeciesPicture();
  SelectGadgetParent(GetWindowHandle(ScreenWindow));

  const TextRow& row = SpeciesRow(CurrentItem);
  // The picture keeps its own size and stands at the left edge of the column.
  CreatePictureView(kPicture, 30, 30, 600, 300, GetImageHandle(SpeciesPictureSlot));
  CreateStyledLabel(kName, 30, 335, 500, 20, row[2], kCentred);
  CreateStyledLabel(kLength, 30, 365, 500, 20, "Länge: " + row[3], kCentred);
  CreateStyledLabel(kProtection, 30, 395, 500, 20, "Schutzbestimmungen: " + row[4], kCentred);
  CreateBottomRow(kPreviousPicture, "<== Vorheriges Bild", kNextPicture, "Nächstes Bild ==>");
}

void StartAtFirstSpecies() { CurrentItem = 1; }

void OnGadgetEvent() {
  if (NextScreen == kPreviousPicture) StepWrapping(-1);
  if (NextScreen == kNextPicture) StepWrapping(+1);
}

}  // namespace

// Every visit starts at the first species.
void SpeciesGallery() {
  ItemLimit = static_cast<std::int8_t>(SpeciesCount);
  RunTrainerScreen({.caption = "Artenkenntnis",
                    .onOpen = StartAtFirstSpecies,
                    .draw = DrawSpecies,
                    .onGadgetEvent = OnGadgetEvent});
}
