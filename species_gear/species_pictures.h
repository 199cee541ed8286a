#pragma once

#include "shell/state.h"

// Decodes the picture of species PictureRequest (1..SpeciesCount) into image
// 3, by the picture name in the species table. Any other request leaves
// image 3 as it is.
void LoadSpeciesPicture();

// The row of `species` in the species table (picture, name, length,
// protection from column 1), or a row of empty texts outside the table.
const TextRow& SpeciesRow(int species);
