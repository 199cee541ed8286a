#include "shell/catalogue.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "content/embedded.h"
#include "shell/state.h"

static_assert(sizeof(kCatalogueBlockStart) / sizeof(kCatalogueBlockStart[0]) ==
                  kCatalogueBlocks + 1,
              "the generated block table must list every block and the size");

namespace {

constexpr int kQuestionColumns = 5;  // question, answers a to c, right answer
constexpr int kSpeciesColumns = 4;   // picture, name, length, protection

// Code points of 0x80..0x9F in Windows-1252. The five bytes that the code page
// leaves unassigned keep their own value, as Windows converts them.
constexpr char16_t kWindows1252CodePoints80To9F[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Where the next text of a block begins; never at or past `end`.
struct DataCursor {
  const char* data;
  std::size_t end;
  std::size_t at;
};

DataCursor BlockStart(const char* data, std::size_t size, std::size_t start) {
  return {data, size, start < size ? start : size};
}

// The text at the cursor, converted to UTF-8; the cursor moves past its
// terminating zero. A text without one ends at the end of the data.
std::string NextText(DataCursor& cursor) {
  if (cursor.at >= cursor.end) return std::string();
  const char* begin = cursor.data + cursor.at;
  const void* zero = std::memchr(begin, 0, cursor.end - cursor.at);
  const std::size_t length = zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - begin)
                                  : cursor.end - cursor.at;
  cursor.at += length;
  if (cursor.at < cursor.end) ++cursor.at;
  return Windows1252ToUtf8(std::string_view(begin, length));
}

// Fills rows 1..rows, columns 1..columns of `table`, row after row.
void LoadRows(TextTable& table, int rows, int columns, DataCursor cursor) {
  for (int r = 1; r <= rows && r < static_cast<int>(table.size()); ++r) {
    for (int c = 1; c <= columns; ++c) {
      std::string text = NextText(cursor);
      if (c < static_cast<int>(table[r].size())) table[r][c] = std::move(text);
    }
  }
}

void LoadList(std::vector<std::string>& list, int elements, DataCursor cursor) {
  for (int e = 1; e <= elements && e < static_cast<int>(list.size()); ++e) {
    list[e] = NextText(cursor);
  }
}

}  // namespace

std::string Windows1252ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (const char byte : text) {
    const auto code = static_cast<unsigned char>(byte);
    const char32_t point = (code >= 0x80 && code < 0xA0) ? kWindows1252CodePoints80To9F[code - 0x80] : code;
    if (point < 0x80) {
      out += static_cast<char>(point);
    } else if (point < 0x800) {
      out += static_cast<char>(0xC0 | (point >> 6));
      out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (point >> 12));
      out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (point & 0x3F));
    }
  }
  return out;
}

void AllocateTables() {
  for (int k = 1; k <= kTopicCount; ++k) QuestionCount[k] = kQuestionsPerTopic[k];
  SpeciesCount = kSpeciesInCatalogue;

  for (int k = 1; k <= kTopicCount; ++k) {
    QuestionTable[k].assign(QuestionCount[k] + 1, TextRow(kQuestionColumns + 1));
  }
  SpeciesTable.assign(SpeciesCount + 1, TextRow(kSpeciesColumns + 1));
  TaskTable.assign(kTasksInCatalogue + 1, std::string());
  for (int g = 1; g <= kGearItemCount; ++g) {
    GearOptions[g].assign(kGearOptionCount[g] + 1, std::string());
  }
  ExamPick.assign(kExamQuestionsPerTopic + 1, 0);
  ExamSheet.assign(kTopicCount * kExamQuestionsPerTopic + 1, TextRow(kQuestionColumns + 1));
}

void LoadCatalogueFrom(const char* data, std::size_t size, const std::size_t* blockStarts) {
  int block = 0;
  // Every block starts at its own offset, so a block that held a record too
  // many or too few would spoil only itself.
  for (int k = 1; k <= kTopicCount; ++k) {
    LoadRows(QuestionTable[k], QuestionCount[k], kQuestionColumns,
             BlockStart(data, size, blockStarts[block++]));
  }
  LoadRows(SpeciesTable, SpeciesCount, kSpeciesColumns,
           BlockStart(data, size, blockStarts[block++]));
  LoadList(TaskTable, kTasksInCatalogue, BlockStart(data, size, blockStarts[block++]));
  for (int g = 1; g <= kGearItemCount; ++g) {
    LoadList(GearOptions[g], kGearOptionCount[g], BlockStart(data, size, blockStarts[block++]));
  }
}

void LoadCatalogues() {
  const EmbeddedFile catalogue = FindEmbeddedFile("catalogue.bin");
  if (catalogue.data == nullptr) return;
  LoadCatalogueFrom(reinterpret_cast<const char*>(catalogue.data), catalogue.size,
                    kCatalogueBlockStart);
}
