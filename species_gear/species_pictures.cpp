#include "species_gear/species_pictures.h"

#include "content/embedded.h"
#include "platform/platform.h"
#include "shell/state.h"

// Pictures are decoded on request, one at a time: only the species shown is
// held decoded, the others stay compressed in the program.
void LoadSpeciesPicture() {
  const int request = PictureRequest;
  if (request < 1 || request > SpeciesCount ||
      request >= static_cast<int>(SpeciesTable.size()) || SpeciesTable[request].size() < 2) {
    return;
  }
  const EmbeddedFile file = FindEmbeddedFile(SpeciesTable[request][1]);
  DecodeImageFromMemory(SpeciesPictureSlot, file.data, file.size);
}

const TextRow& SpeciesRow(int species) {
  static const TextRow kEmpty(5);
  const bool known = species >= 1 && species < static_cast<int>(SpeciesTable.size()) &&
                     SpeciesTable[species].size() >= 5;
  return known ? SpeciesTable[species] : kEmpty;
}
