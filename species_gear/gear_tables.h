// The gear of the ten fishing tasks: which choice of each gear item's list is
// right for a task, and where the gear screens place the fifteen items.
//
// Both gear screens read the same answer key, so that the display never
// teaches a choice that the self-test marks wrong.
#pragma once

#include <cstdint>
#include <string>

#include "shell/state.h"

// The gear items in screen order, as the index of their choice list in
// GearOptions.
enum GearItem : int {
  kRute = 1,
  kRolle,
  kSchnur,
  kBissanzeiger,
  kBebleiung,
  kVorfach,
  kWirbel,
  kHaken,
  kKoeder,
  kLandungshilfe,
  kMessen,
  kBetaeuben,
  kToeten,
  kRachensperre,
  kHakenentfernung,
};

// The right element of each item's GearOptions list for each task. Elements
// count from 1 and element 1 is the empty text, so every entry is at least 2;
// a drop-down list shows element e at position e - 1. Row 0 and column 0 are
// unused.
// clang-format off
inline constexpr std::int8_t GearSolution[kTaskCount + 1][kGearItemCount + 1] = {
    //  Rute Rolle Schnur Biss Blei Vorf Wirb Hak Köd Land Mess Betä Töt Rach Hake
    {0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0},
    {0,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2},  // 1 Rotaugen, beringte Rute
    {0,  3,  2,  2,  3,  3,  2,  3,  2,  2,  2,  2,  2,  2,  2,  2},  // 2 Rotaugen, Schwingspitze
    {0,  4,  3,  3,  4,  4,  2,  2,  3,  3,  2,  2,  2,  2,  2,  2},  // 3 Karpfen
    {0,  5,  4,  3,  5,  5,  2,  4,  3,  4,  2,  2,  2,  2,  2,  2},  // 4 Aal
    {0,  6,  4,  3,  5,  6,  3,  5,  4,  5,  2,  2,  2,  2,  3,  3},  // 5 Hecht
    {0,  7,  3,  4,  5,  6,  3,  5,  5,  6,  2,  2,  2,  2,  2,  3},  // 6 Barsch
    {0,  8,  5,  5,  5,  6,  4,  6,  5,  7,  3,  2,  2,  2,  2,  2},  // 7 Forelle, trocken
    {0,  8,  5,  6,  5,  6,  4,  6,  5,  8,  3,  2,  2,  2,  2,  2},  // 8 Forelle, nass
    {0,  9,  6,  7,  5,  6,  6,  7,  5,  9,  4,  2,  2,  2,  2,  3},  // 9 Dorsch
    {0, 10,  6,  8,  5,  7,  5,  7,  6, 10,  5,  2,  2,  2,  2,  3},  // 10 Plattfisch
};
// clang-format on

// The gadgets both gear screens have under the same ids: the task text, the
// sunken box around the accessories, the note beneath them and the buttons
// that page through the tasks.
enum : int {
  kTaskText = 11,
  kAccessoryBox = 33,
  kOrderNote = 34,
  kPreviousTask = 30,
  kNextTask = 31,
};

// What the task text shows for `task`: "Aufgabe: " and the task, or nothing
// after it for a task outside the table.
inline std::string TaskCaption(int task) {
  const bool known = task >= 0 && task < static_cast<int>(TaskTable.size());
  return "Aufgabe: " + (known ? TaskTable[task] : std::string());
}

// ---- Gear display ---------------------------------------------------------
// One text per item: its label followed directly by the task's choice. The
// left column has a sunken edge; the right one stands without edge over a
// sunken box. Landungshilfe and Messen carry two blanks after the colon.

struct GearDisplayRow {
  GearItem item;
  int id, x, y, w, h;
  const char* label;
  bool sunken;
};

// clang-format off
inline constexpr GearDisplayRow kGearDisplayRows[kGearItemCount] = {
    {kRute,            12,  40, 130, 300, 30, "Rute: ",             true},
    {kRolle,           13,  40, 170, 300, 30, "Rolle: ",            true},
    {kSchnur,          14,  40, 210, 300, 30, "Schnur: ",           true},
    {kBissanzeiger,    15,  40, 250, 300, 30, "Bissanzeiger: ",     true},
    {kBebleiung,       16,  40, 290, 300, 30, "Bebleiung: ",        true},
    {kVorfach,         17,  40, 330, 300, 30, "Vorfach: ",          true},
    {kWirbel,          18,  40, 370, 300, 30, "Wirbel: ",           true},
    {kHaken,           19,  40, 410, 300, 30, "Haken: ",            true},
    {kKoeder,          20,  40, 450, 300, 30, "Köder: ",            true},
    {kLandungshilfe,   21, 510, 170, 260, 30, "Landungshilfe:  ",   false},
    {kMessen,          22, 510, 210, 260, 30, "Messen:  ",          false},
    {kBetaeuben,       23, 510, 250, 260, 30, "Betäuben: ",         false},
    {kToeten,          24, 510, 290, 260, 30, "Töten: ",            false},
    {kRachensperre,    25, 510, 330, 260, 30, "Rachensperre: ",     false},
    {kHakenentfernung, 26, 510, 370, 260, 30, "Hakenentfernung: ",  false},
};
// clang-format on

// ---- Gear self-test -------------------------------------------------------
// One label, one drop-down list and one mark (a 20 x 20 square at the list's
// right edge) per item. The lists are 300 high when open; the left column's
// lists are GearListWidth wide, the right column's 170.

enum class GearColumn { kLeft, kRight };

struct GearTestRow {
  GearItem item;
  GearColumn column;
  int labelId, labelX, labelY, labelW, labelH;
  const char* label;
  int listId, listX, listY;
  // Hakenentfernung offers its first three elements only: "entfällt" is
  // never right for it, and the list leaves it out.
  bool withoutLastElement;
  int markId, markX, markY;
};

inline constexpr int kRightListWidth = 170;
inline constexpr int kGearListHeight = 300;
inline constexpr int kMarkSize = 20;

// clang-format off
inline constexpr GearTestRow kGearTestRows[kGearItemCount] = {
    {kRute,            GearColumn::kLeft,  12,  40, 135, 70, 30, "Rute:..............",       42, 105, 130, false, 70, 405, 130},
    {kRolle,           GearColumn::kLeft,  13,  40, 175, 70, 30, "Rolle:.............",       43, 105, 170, false, 71, 405, 170},
    {kSchnur,          GearColumn::kLeft,  14,  40, 215, 70, 30, "Schnur:............",       44, 105, 210, false, 72, 405, 210},
    {kBissanzeiger,    GearColumn::kLeft,  15,  40, 255, 70, 30, "Bissanzeiger:......",       45, 105, 250, false, 73, 405, 250},
    {kBebleiung,       GearColumn::kLeft,  16,  40, 295, 70, 30, "Bebleiung:.........",       46, 105, 290, false, 74, 405, 290},
    {kVorfach,         GearColumn::kLeft,  17,  40, 335, 70, 30, "Vorfach:...........",       47, 105, 330, false, 75, 405, 330},
    {kWirbel,          GearColumn::kLeft,  18,  40, 375, 70, 30, "Wirbel:............",       48, 105, 370, false, 76, 405, 370},
    {kHaken,           GearColumn::kLeft,  19,  40, 415, 70, 30, "Haken:.............",       49, 105, 410, false, 77, 405, 410},
    {kKoeder,          GearColumn::kLeft,  20,  40, 455, 70, 30, "Köder:.............",       50, 105, 450, false, 78, 405, 450},
    {kLandungshilfe,   GearColumn::kRight, 21, 480, 175, 90, 30, "Landungshilfe:...........", 51, 570, 170, false, 79, 740, 170},
    {kMessen,          GearColumn::kRight, 22, 480, 215, 90, 30, "Messen:..................", 52, 570, 210, false, 80, 740, 210},
    {kBetaeuben,       GearColumn::kRight, 23, 480, 255, 90, 30, "Betäuben:................", 53, 570, 250, false, 81, 740, 250},
    {kToeten,          GearColumn::kRight, 24, 480, 295, 90, 30, "Töten:...................", 54, 570, 290, false, 82, 740, 290},
    {kRachensperre,    GearColumn::kRight, 25, 480, 335, 90, 30, "Rachensperre:............", 55, 570, 330, false, 83, 740, 330},
    {kHakenentfernung, GearColumn::kRight, 26, 480, 375, 90, 30, "Hakenentfernung:.........", 56, 570, 370, true,  84, 740, 370},
};
// clang-format on
