// The pattern files of the myschool folder read into the record's tables at
// every game start, their seven images, and the checks that report empty tables.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "game/record.h"

namespace go {

// The folder of the pattern files, relative to the working folder (the game
// makes its data folder the working folder).
inline const std::filesystem::path defaultPatternFolder = "myschool";

// The start of every text the loader shows about a file it could not read as written.
inline constexpr std::string_view patternFileErrorText = "pattern file error: ";

// The four eye-shape tables come first in the load order (PatternTables), the
// eleven move tables after them.
inline constexpr size_t eyeShapeTableCount = 4;

// A game start's load: the four eye-shape tables, the eye-data check and, in a
// game against the computer, the eleven move tables. A missing file stops the
// load there; the tables after it stay as the game reset left them (empty).
void LoadPatternFiles(GameRecord& r, const std::filesystem::path& folder = defaultPatternFolder);

// Empties the four eye-shape tables and reads mekata1, mekata2, mekata11 and
// mekata12 in this order. False when a missing file stopped the load.
bool LoadEyeShapeFiles(GameRecord& r, const std::filesystem::path& folder = defaultPatternFolder);

// How one file was read.
enum class PatternFileStatus {
  read,     // read; some records may have been refused or left out
  missing,  // the file could not be opened: the table is untouched
  refused,  // something in it is not a whole number: the table is left empty
};

struct PatternFileReport {
  PatternFileStatus status = PatternFileStatus::read;
  int recordsRefused = 0;  // records whose length or points do not fit their layout
  bool cut = false;        // the table or its copy areas were full: the records from there on are left out
  std::string problem;     // what the loader found wrong first, empty when nothing
};

// Reads table's file "<folder>/<name>.dat" into the table from empty and writes
// its images. Every record is checked against its layout before it is stored
// (its length against N, every point against the grid), and a bad one is
// refused whole; a record that no longer fits in the table or in a copy area
// ends the reading there. A problem is shown as "pattern file error: " with
// the file and what was wrong in Label13.
PatternFileReport LoadPatternFile(GameRecord& r, PatternTable& table,
                                  const std::filesystem::path& folder = defaultPatternFolder);

// Rewrites copy 0 of the table with that id into its loaded order and writes
// its copies 1..7; ids of no table do nothing. Shows "4 han error! " in
// Label19 for a rectangle whose high bound is below its low bound.
void ExpandPatternSymmetries(GameRecord& r, int tableId);

// Writes the seven images of one value through the copy cursors of table and
// moves each cursor on by one; relative for an offset from an anchor stone.
void TransformPatternValue(GameRecord& r, PatternTable& table, int value, bool relative);

// "eye data error!" in Label20 when any of the four eye-shape tables has no record.
void CheckEyeData(const GameRecord& r);

// "pattern data error!" in Label19 when any move table but the corner table
// yonsumi1 has no record.
void CheckPatternData(const GameRecord& r);

}  // namespace go
