// The tables of the program and the compiled-in catalogue that fills them.
#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

// Blocks of the catalogue in their order: the six question topics, the
// species, the tasks and the fifteen choice lists of the gear items.
constexpr int kCatalogueBlocks = 6 + 1 + 1 + 15;

// The record counts of the catalogue, written by its compiler together with
// the catalogue: kQuestionsPerTopic, kSpeciesInCatalogue, kTasksInCatalogue
// and kGearOptionCount (the choices of each gear item's list, element 1, no
// choice, included).
#include "catalogue/catalogue_blocks.h"
#include "shell/state.h"

// The screens are laid out for these: ten task buttons, fifteen gear items,
// six topics.
static_assert(kTasksInCatalogue == kTaskCount, "one catalogue task per task button");
static_assert(std::size(kGearOptionCount) == kGearItemCount + 1, "one list per gear item");
static_assert(std::size(kQuestionsPerTopic) == kTopicCount + 1, "one block per topic");

// Sets QuestionCount and SpeciesCount and allocates every table (the question
// tables, the species table, the tasks, the fifteen choice lists, ExamPick and
// ExamSheet), each filled with empty texts or zeros. Index 0 of every table
// exists and stays empty.
void AllocateTables();

// Copies the compiled-in catalogue text by text into the tables allocated by
// AllocateTables, converting each text from Windows-1252 to UTF-8.
void LoadCatalogues();

// As LoadCatalogues, from `size` bytes at `data`. `blockStarts` holds the
// byte offset of each block's start, kCatalogueBlocks entries in catalogue
// order; every block is read from its own start. Nothing is read past `size`:
// a text that lacks its terminating zero ends at the buffer's end, and a text
// that would start there is empty.
void LoadCatalogueFrom(const char* data, std::size_t size, const std::size_t* blockStarts);

// The UTF-8 form of a Windows-1252 text.
std::string Windows1252ToUtf8(std::string_view text);
