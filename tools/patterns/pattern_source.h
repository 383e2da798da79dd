// The readable pattern sources: the fifteen tables, the records their board
// diagrams describe, and the integer records of the myschool files they compile to.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace go::patterns {

// How a table's records are laid out in its file.
enum class Layout {
  anchoredMove,      // N, X, M, L, D, e2..eN: a shape anchored on one stone, offsets from it
  anchoredEyeShape,  // N, X, M, V, A, B, L, D, e2..eN
  absoluteEyeShape,  // N, X, M, V, A, B, e1..eN
  absoluteSequence,  // N, X, M, e1..eN
  boundedSequence,   // x1, y1, x2, y2, N, X, e1..eN
};

// Where an anchored record's anchor may stand: on its own line (row, or the
// matching row or column of the other edges), or anywhere in the band of rows
// from its row to the mirror row; in both cases along a range of columns.
enum class AnchorRule { none, line, range };

// What the entries after the fixed stones of an eye record are: the opponent's
// stones inside a corner or side shape, or the points of an enclosed region.
enum class EyeKind { none, shape, region };

struct TableSpec {
  std::string_view name;  // the file name without ".dat"
  int id;
  Layout layout;
  AnchorRule anchorRule;
  EyeKind eyeKind;
  int mostValues;      // the loader cuts the file when its stored values reach this
  int copyAreaValues;  // values of the images one copy area holds
};

// The fifteen tables, in the order the loader reads them.
const std::vector<TableSpec>& Tables();

// The table of that name, or nullptr.
const TableSpec* FindTable(std::string_view name);

// The words that name a layout in a record's header ("anchored move", ...).
std::string_view LayoutName(Layout layout);

// One record as its diagram describes it. Points are board points
// p = 21 * column + row (columns and rows 6..14, row 6 at the top); the point
// lists are in reading order of the diagram, the sequence in move order.
struct SourceRecord {
  const TableSpec* table = nullptr;
  std::string file;
  int line = 0;  // the header line
  int anchor = 0;          // the anchor stone (anchored layouts, absolute eye shapes); 0 for none
  bool anchorIsOwn = true;  // the anchor's colour: own (the side to move, or the eye owner) or opponent
  int lowColumn = 0;       // the lowest column the anchor may stand on (anchored layouts)
  int value = 0;           // the eye value (eye layouts)
  int vitalA = 0;          // the vital point (eye layouts), 0 for none
  int vitalB = 0;          // the owner's own vital point when it differs, 0 for none
  int left = 0, top = 0, right = 0, bottom = 0;  // the diagram's window, inclusive board coordinates
  std::vector<int> ownStones;       // fixed own (owner) stones besides the anchor
  std::vector<int> opponentStones;  // fixed opponent stones (for eye shapes: outside the shape)
  std::vector<int> sequence;        // moves 1, 2, ...: odd ones own, even ones the opponent's
  std::vector<int> insideStones;    // opponent stones inside an eye shape
  std::vector<int> regionPoints;    // the points of an eye region
  std::vector<int> emptyPoints;     // points that must be empty
};

// A source's records and the errors found, each "file:line: text".
struct ParsedSource {
  std::vector<SourceRecord> records;
  std::vector<std::string> errors;
};

// Reads the source text of one table; fileName names it in the messages.
// Every record is checked on its own (diagram, header, sequence, anchor,
// region, slide of the anchor over its range) and against the earlier ones
// (no repeated image, room in the table and its copy areas).
ParsedSource ParseSource(const TableSpec& table, std::string_view text, std::string_view fileName);

// The values of one record in the file's layout, without its record mark.
std::vector<int> EncodeRecord(const SourceRecord& record);

// How many values a record stores in the table and in each copy area.
int StoredValues(const SourceRecord& record);
int ImageValues(const SourceRecord& record);

// A relative entry: the offset from the anchor to p, 21 * dx + dy, with the
// opponent flag when asked; throws std::invalid_argument when dy is outside
// -10..10 (the loader's images could not take the offset apart again).
int RelativeEntry(int anchor, int p, bool opponent);

// The text of a myschool file: one record a line, each ended by a record mark.
std::string FileText(const std::vector<SourceRecord>& records);

// The board name of a point, "A1" .. "J9" (columns A to J without I, row 1 at the bottom).
std::string PointName(int p);

// The point a name of PointName stands for, or 0 when it names none.
int PointNamed(std::string_view name);

}  // namespace go::patterns
