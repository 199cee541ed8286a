// The species quiz: the picture and length of one species, and a list of all
// species names from which the candidate picks the one shown. A verdict line
// says whether the pick is right. Paging wraps at both ends and sets the list
// back to its prompt.
#include "platform/platform.h"
#include "shell/frame.h"
#include "shell/screens.h"
#include "shell/state.h"
#include "species_gear/species_pictures.h"

namespace {

enum : int {
  kPicture = 11,
  kLength = 12,
  kVerdict = 13,
  kPreviousSpecies = 30,
  kNextSpecies = 31,
  kNameList = 42,
};

// Position 0 of the list; the names follow in the order of the species
// table, so that a selected position is a species number.
constexpr const char* kPrompt = "Ihre Auswahl bitte !";

// Whether the name list exists in this visit. Without it nothing can be
// picked, and every verdict is "Falsche Lösung".
bool gNameListMade = false;

// The list lives for the whole visit: it holds the candidate's pick across
// every drawing.
void MakeNameList() {
  gNameListMade = CreateDropDownList(kNameList, 550, 40, 210, 300) != 0;
  InsertGadgetItem(kNameList, -1, kPrompt);
  for (int species = 1; species <= SpeciesCount; ++species) {
    InsertGadgetItem(kNameList, -1, SpeciesRow(species)[2]);
  }
  SetGadgetValue(kNameList, 0);
}

int SelectedSpecies() { return gNameListMade ? GetGadgetValue(kNameList) : -1; }

// The species whose picture image 3 holds since this visit decoded it; 0
// before the first drawing. Every pick and every notification of the list
// draws the screen again for the same species: its picture stays as it is,
// neither decoded nor painted anew.
int gPictureOf = 0;

void DrawSpecies() {
  PictureRequest = CurrentItem;
  if (gPictureOf != CurrentItem) {
    LoadSpeciesPicture();
    gPictureOf = CurrentItem;
  }

  const TextRow& row = SpeciesRow(CurrentItem);
  // Every species picture is at most 500 x 300; the view takes its size.
  CreatePictureView(kPicture, 40, 40, 500, 300, GetImageHandle(SpeciesPictureSlot));
  CreateStyledLabel(kLength, 40, 350, 500, 20, "Länge: " + row[3], kCentred);
  CreateBottomRow(kPreviousSpecies, "<== Vorheriger Fisch", kNextSpecies, "Nächster Fisch ==>");
  CreateStyledLabel(kVerdict, 44, 400, 500, 20,
                    SelectedSpecies() == CurrentItem ? "Richtige Lösung" : "Falsche Lösung",
                    kCentred);
  ApplyGadgetFont(kVerdict, GetFontHandle(EmphasisFont));
}

// A move shows another species, so the pick made for the last one goes.
void OnGadgetEvent() {
  if (NextScreen == kPreviousSpecies || NextScreen == kNextSpecies) {
    StepWrapping(NextScreen == kNextSpecies ? +1 : -1);
    SetGadgetValue(kNameList, 0);
  }
}

}  // namespace

void SpeciesQuiz() {
  ItemLimit = static_cast<std::int8_t>(SpeciesCount);
  ChooseRandomStartItem();
  gNameListMade = false;
  // Another screen may have put another picture into image 3 meanwhile.
  gPictureOf = 0;
  RunTrainerScreen({.caption = "Artenkenntnis lernen",
                    .onOpen = MakeNameList,
                    .draw = DrawSpecies,
                    .onGadgetEvent = OnGadgetEvent,
                    .firstWaitEndsOnAnyEvent = true});
}
