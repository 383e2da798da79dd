// The walks every matcher shares: the records of a table in order with the
// matcher's cursors, the anchor stones of an anchored record with the
// orientations their position fits, and one record seen in one orientation.
#pragma once

#include <array>

#include "engine/patterns/pattern_records.h"
#include "game/board_predicates.h"

namespace go {

// An entry of a record may name a cell outside the grid when its anchor
// stands near the edge; the matchers read the maps only through these.
inline bool InGrid(int p) { return p >= 0 && p < gridSize; }

// A point's colour for a matcher: a point outside the grid is off the board.
inline int ColourAt(const GameRecord& r, int p) { return InGrid(p) ? r.boardColour[p] : offBoard; }
// A point's label: outside the grid that of a point off the board.
inline int LabelAt(const GameRecord& r, int p) { return InGrid(p) ? r.groupLabel[p] : offBoardLabel; }

inline bool HoldsColour(const GameRecord& r, int p, int colour) { return ColourAt(r, p) == colour; }
inline bool IsEmptyAt(const GameRecord& r, int p) { return ColourAt(r, p) == empty; }

// A located record of a loaded table: its header in copy 0 and where its
// image block starts in each copy (copy 0 included).
struct PatternRecord {
  const PatternTable* table = nullptr;
  RecordLayout layout{};
  LayoutShape shape{};
  RecordHeader head{};
  int start = 0;                    // the record's first value in copy 0
  std::array<int, 8> imageStart{};  // the image block in copy k

  const int* Image(int k) const { return table->copies[k].data() + imageStart[k]; }
  int Length() const { return RecordLength(layout, head.n); }
  int ImageValues() const { return ImageLength(layout, head.n); }
};

// One record in one orientation k, its entries as points: absolute, or offsets
// from the anchor stone.
class OrientedRecord {
 public:
  OrientedRecord(const PatternRecord& rec, int k, int anchor = 0) : rec_(rec), image_(rec.Image(k)), anchor_(anchor) {}

  const RecordHeader& Head() const { return rec_.head; }
  // The first entry the record tests: 2 when entry 1 is the anchor.
  int FirstEntry() const { return rec_.shape.firstEntry; }
  bool Anchored() const { return rec_.shape.relative; }
  int Anchor() const { return anchor_; }

  PatternPoint At(int j) const {
    const int v = image_[j + rec_.shape.entryShift];
    return Anchored() ? RelativeEntry(anchor_, v) : AbsoluteEntry(v);
  }
  // A leading value of the image block: the vital points A (0) and B (1), or the rectangle (0..3).
  int Lead(int i) const { return image_[i]; }
  // A vital point as a point of the board; 0 for none.
  int VitalPoint(int i) const {
    const int v = image_[i];
    if (v == 0) return 0;
    return Anchored() ? anchor_ + v : v;
  }

 private:
  const PatternRecord& rec_;
  const int* image_;
  int anchor_;
};

// Where a walk keeps its place in the copy areas: its own running offset
// patCopyIndex, or the seven copy cursors its caller pointed.
enum class CursorSource { own, caller };

// The record at the matcher's cursors, when the table holds it whole.
bool LocateRecord(const GameRecord& r, const PatternTable& t, CursorSource source, PatternRecord& rec);

// Moves the cursors past rec and counts it off ruleNumber.
void PassRecord(GameRecord& r, const PatternRecord& rec, CursorSource source);

// Tries the records of table in order with tryRecord(rec) until one answers
// true. With CursorSource::own the walk starts at the table's first record
// (patCursor, patCopyIndex 0, ruleNumber the record count); with the caller's
// cursors it starts where they point. A table whose record count is 0 or less
// holds nothing. After a hit ruleNumber counts the records from the hit to the end.
template <class TryRecord>
bool WalkRecords(GameRecord& r, const PatternTable& t, CursorSource source, TryRecord tryRecord) {
  if (source == CursorSource::own) {
    r.patCursor = 0;
    r.patCopyIndex = 0;
    r.ruleNumber = t.recordCount;
  }
  PatternRecord rec;
  while (r.ruleNumber > 0 && LocateRecord(r, t, source, rec)) {
    r.patRecordEnd = rec.head.n;
    r.patStoneCount = rec.head.x;
    r.patSequenceEnd = rec.head.m;
    if (tryRecord(static_cast<const PatternRecord&>(rec))) return true;
    PassRecord(r, rec, source);
  }
  return false;
}

// Tries the eight orientations of an absolute record with tryAt(k), 0 first.
template <class TryAt>
bool AnyOrientation(TryAt tryAt) {
  for (int k = 0; k < 8; ++k) {
    if (tryAt(k)) return true;
  }
  return false;
}

// How an anchor stone's position is fitted to its record: within the band of
// lines around the centre that the anchor's line bounds, or on the anchor's own line.
enum class AnchorRule { range, line };

// True when an anchor at column x and row y fits orientation k of a record
// anchored at (xD, yD) with lowest line lo.
bool AnchorFits(AnchorRule rule, int k, int x, int y, int xD, int yD, int lo);

// Tries each stone on the move list, from the last move back, that isAnchor(a)
// accepts as the record's anchor, in each orientation 0..7 its position fits,
// with tryAt(a, k), until one answers true. Leaves the anchor's bounds and
// position in the matcher's fields.
template <class IsAnchor, class TryAt>
bool WalkAnchors(GameRecord& r, const PatternRecord& rec, AnchorRule rule, IsAnchor isAnchor, TryAt tryAt) {
  const int d = rec.head.anchor < 0 ? -rec.head.anchor : rec.head.anchor;
  const int xD = d / 21 - fileLineShift;
  const int yD = d % 21 - fileLineShift;
  const int lo = rec.head.lineBound + fileLineShift;
  r.patMinAnchorRow = lo;
  r.patAnchorBounds = {xD, 20 - xD, yD, 20 - yD};
  for (int i = r.moveCount; i >= 1; --i) {
    const int a = r.moveList[i];
    if (!IsOnBoard(a) || !isAnchor(a)) continue;
    r.patAnchorPoint = a;
    r.patAnchorRowCol = {a / 21, a % 21};
    for (int k = 0; k < 8; ++k) {
      if (AnchorFits(rule, k, a / 21, a % 21, xD, yD, lo) && tryAt(a, k)) return true;
    }
  }
  return false;
}

}  // namespace go
