// The record layouts of the pattern tables: where a record's counts, bounds
// and entries stand in a table and its images, and how one value is turned.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "game/record.h"

namespace go {

// What the records of a table hold.
enum class RecordLayout {
  anchoredMove,      // ids 1-4, 20-23: N, X, M, L, D, e2..eN, the entries offsets from the anchor D
  anchoredEye,       // ids 41, 44: N, X, M, V, L, D, A, B, e2..eN once loaded (A, B after D)
  absoluteEye,       // ids 51, 52: N, X, M, V, A, B, e1..eN
  absoluteSequence,  // id 65: N, X, M, e1..eN
  boundedSequence,   // ids 71, 72: X, N, the rectangle, e1..eN once loaded
};

// The layout of the records of the table with that id; none for another id.
std::optional<RecordLayout> LayoutOfTable(int tableId);

// The name of the table's file without its folder and ".dat"; empty for another id.
std::string_view PatternFileName(int tableId);

// The shape of one layout. A record's image in each copy area, and the part of
// the record in copy 0 after its header, hold the same values in the same
// order: the rectangle or the vital points A, B first, then the entries. So a
// matcher reads every orientation through one index rule.
struct LayoutShape {
  int headerValues;  // values of the record in copy 0 before its image block
  int imageExtra;    // an image holds N + imageExtra values
  int entryShift;    // entry j stands at index j + entryShift of the image block
  int firstEntry;    // the first entry held in the image block: 2 when entry 1 is the anchor in the header
  bool relative;     // entries and vital points are offsets from an anchor stone
  int fileCountIndex;  // where N stands in the record as the file writes it
};

constexpr LayoutShape ShapeOf(RecordLayout layout) {
  switch (layout) {
    case RecordLayout::anchoredMove: return {5, -1, -2, 2, true, 0};
    case RecordLayout::anchoredEye: return {6, 1, 0, 2, true, 0};
    case RecordLayout::absoluteEye: return {4, 2, 1, 1, false, 0};
    case RecordLayout::absoluteSequence: return {3, 0, -1, 1, false, 0};
    case RecordLayout::boundedSequence: return {2, 4, 3, 1, false, 4};
  }
  return {};
}

// Values of a whole record (the same in the file and once loaded) and of one image, for N entries.
constexpr int RecordLength(RecordLayout layout, int n) {
  const LayoutShape s = ShapeOf(layout);
  return s.headerValues + n + s.imageExtra;
}
constexpr int ImageLength(RecordLayout layout, int n) { return n + ShapeOf(layout).imageExtra; }

// The counts and bounds of a loaded record, read from its header in copy 0.
// M is N for the bounded sequences; V, L and D are 0 where the layout has none.
struct RecordHeader {
  int n = 0;
  int x = 0;
  int m = 0;
  int value = 0;      // V, the eye value
  int lineBound = 0;  // L: the anchor's lowest line is L + 5
  int anchor = 0;     // D, in file coordinates, negative for an opponent anchor
};
RecordHeader ReadHeader(RecordLayout layout, const int* header);

// The flag added to an entry that must hold an opponent stone.
constexpr int opponentFlag = 1050;
// Absolute points are written in the files 110 above the grid index (5 columns and 5 rows on).
constexpr int fileShift = 110;
// Rectangle bounds are written 5 above the column or row.
constexpr int fileLineShift = 5;

// One entry as a point: the point it names and whether it must hold an
// opponent stone. A 0 entry names no point.
struct PatternPoint {
  int point = 0;
  bool opponent = false;
  bool none = true;
};

// An absolute entry: above 1000 it carries the opponent flag.
constexpr PatternPoint AbsoluteEntry(int v) {
  if (v == 0) return {};
  if (v > 1000) return {v - opponentFlag, true, false};
  return {v, false, false};
}

// An offset from the anchor stone at anchor: above 500 it carries the opponent flag.
constexpr PatternPoint RelativeEntry(int anchor, int v) {
  if (v == 0) return {};
  if (v > 500) return {anchor + v - opponentFlag, true, false};
  return {anchor + v, false, false};
}

// An offset 21·dx + dy split with dy in -10..10.
struct Offset {
  int dx;
  int dy;
};
constexpr Offset SplitOffset(int v) {
  int dx = v / 21;
  int dy = v % 21;
  if (dy > 10) {
    dy -= 21;
    dx += 1;
  } else if (dy < -10) {
    dy += 21;
    dx -= 1;
  }
  return {dx, dy};
}

// Image k (1..7, 0 the value itself) of an absolute value 21·x + y, the
// opponent flag kept; 0 stays 0.
int AbsoluteImage(int v, int k);

// Image k of an offset 21·dx + dy, the opponent flag kept; 0 stays 0.
int RelativeImage(int v, int k);

// Image k of a rectangle given as low column, low row, high column + 1, high row + 1.
std::array<int, 4> RectangleImage(const std::array<int, 4>& rect, int k);

}  // namespace go
