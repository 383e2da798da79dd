// The walks every matcher shares: records located at the matcher's cursors,
// and the fit of an anchor stone's position to a record's orientations.
#include "engine/patterns/pattern_walk.h"

namespace go {

namespace {

// The caller of the two caller-driven walkers points each copy cursor two
// values before the image of the record, so that cursor + j is entry j of an
// anchored move record (whose image starts with entry 2).
constexpr int callerCursorLead = 2;

}  // namespace

bool LocateRecord(const GameRecord& r, const PatternTable& t, CursorSource source, PatternRecord& rec) {
  const auto layout = LayoutOfTable(t.id);
  if (!layout) return false;
  const LayoutShape shape = ShapeOf(*layout);
  const int start = r.patCursor;
  if (start < 0 || start + shape.headerValues > t.valueCount) return false;
  const RecordHeader head = ReadHeader(*layout, t.copies[0].data() + start);
  const int lowestX = shape.relative ? 1 : 0;
  if (head.n < 1 || head.x < lowestX || head.x > head.m || head.m > head.n ||
      start + RecordLength(*layout, head.n) > t.valueCount) {
    return false;
  }
  rec.table = &t;
  rec.layout = *layout;
  rec.shape = shape;
  rec.head = head;
  rec.start = start;
  rec.imageStart[0] = start + shape.headerValues;
  for (int k = 1; k < 8; ++k) {
    const int offset = source == CursorSource::own ? r.patCopyIndex : r.copyCursors[k - 1] + callerCursorLead;
    if (offset < 0 || offset + rec.ImageValues() > t.copyArea) return false;
    rec.imageStart[k] = offset;
  }
  return true;
}

void PassRecord(GameRecord& r, const PatternRecord& rec, CursorSource source) {
  r.ruleNumber -= 1;
  r.patCursor += rec.Length();
  if (source == CursorSource::own) {
    r.patCopyIndex += rec.ImageValues();
  } else {
    for (int& cursor : r.copyCursors) cursor += rec.ImageValues();
  }
}

bool AnchorFits(AnchorRule rule, int k, int x, int y, int xD, int yD, int lo) {
  // Orientations 0-3 keep the anchor's line a row, 4-7 turn it into a column;
  // 2, 3, 6 and 7 take it from the far edge, the odd ones run along it from the far end.
  const bool turned = k >= 4;
  const bool farLine = (k & 2) != 0;
  const bool farEnd = (k & 1) != 0;
  const int line = turned ? x : y;
  const int along = turned ? y : x;
  const bool onLine = rule == AnchorRule::range ? 20 - yD <= line && line <= yD : line == (farLine ? 20 - yD : yD);
  const bool inReach = farEnd ? 20 - xD <= along && along <= 20 - lo : lo <= along && along <= xD;
  return onLine && inReach;
}

}  // namespace go
