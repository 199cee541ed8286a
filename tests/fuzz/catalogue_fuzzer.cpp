// Arbitrary bytes as the catalogue: the loader is given them once with the
// block table of the compiled-in catalogue and once with block starts taken
// from the head of the input (far past the end included). Either way every
// table keeps the shape that AllocateTables gave it, row 0 and column 0 stay
// empty, and every text is valid UTF-8 without a NUL. Reading past the data
// is caught by AddressSanitizer: libFuzzer's input ends where its memory does.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "catalogue/catalogue_blocks.h"
#include "shell/catalogue.h"
#include "shell/state.h"

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool ValidUtf8WithoutNul(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead == 0) return false;
    int length = 0;
    char32_t point = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      point = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      point = lead & 0x07;
    } else {
      return false;
    }
    if (i + length > text.size()) return false;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      point = point << 6 | (next & 0x3F);
    }
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
      return false;
    }
    i += length;
  }
  return true;
}

void CheckTable(const TextTable& table, std::size_t rows, std::size_t columns) {
  Require(table.size() == rows + 1);
  for (std::size_t r = 0; r < table.size(); ++r) {
    Require(table[r].size() == columns + 1);
    for (std::size_t c = 0; c < table[r].size(); ++c) {
      if (r == 0 || c == 0) Require(table[r][c].empty());
      Require(ValidUtf8WithoutNul(table[r][c]));
    }
  }
}

void CheckList(const std::vector<std::string>& list, std::size_t elements) {
  Require(list.size() == elements + 1 && list[0].empty());
  for (const std::string& text : list) Require(ValidUtf8WithoutNul(text));
}

void CheckTables() {
  for (int k = 1; k <= kTopicCount; ++k) {
    Require(QuestionCount[k] > 0);
    CheckTable(QuestionTable[k], static_cast<std::size_t>(QuestionCount[k]), 5);
  }
  Require(SpeciesCount > 0);
  CheckTable(SpeciesTable, static_cast<std::size_t>(SpeciesCount), 4);
  CheckList(TaskTable, kTaskCount);
  for (int g = 1; g <= kGearItemCount; ++g) {
    CheckList(GearOptions[g], static_cast<std::size_t>(kGearOptionCount[g]));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto* bytes = reinterpret_cast<const char*>(data);

  AllocateTables();
  LoadCatalogueFrom(bytes, size, kCatalogueBlockStart);
  CheckTables();

  // Two bytes per block start, little-endian; 0xFFFF stands for the largest
  // offset there is.
  constexpr std::size_t kHead = 2 * kCatalogueBlocks;
  if (size < kHead) return 0;
  std::size_t starts[kCatalogueBlocks];
  for (int b = 0; b < kCatalogueBlocks; ++b) {
    const std::size_t start = data[2 * b] | std::size_t{data[2 * b + 1]} << 8;
    starts[b] = start == 0xFFFF ? SIZE_MAX : start;
  }
  AllocateTables();
  LoadCatalogueFrom(bytes + kHead, size - kHead, starts);
  CheckTables();
  return 0;
}
