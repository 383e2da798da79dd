// The eye-shape tables: corner and side shapes around an owner chain, and the
// eye-space shapes of an enclosed region, matched against the loaded eye-shape records.
#include "engine/patterns/eye_shape_tables.h"

#include <bitset>
#include <string_view>
#include <vector>

#include "engine/patterns/pattern_walk.h"

namespace go {

namespace {

constexpr std::string_view cornerVitalPointError = "四隅の目急所エラー";
constexpr std::string_view sideVitalPointError = "四辺目の急所エラー";

// What a matched corner or side shape writes.
constexpr int usedInsideShape = 1;  // eyeShapeUsed of an opponent chain inside the shape
constexpr int usedAsOwner = 5;      // eyeShapeUsed of the owner chain
constexpr int shapeEyeSpace = 2;    // regionOwner of the shape's empty points

int ChainAt(const GameRecord& r, int p) { return InGrid(p) ? ChainOf(r, p) : 0; }
int OwnerAt(const GameRecord& r, int p) { return InGrid(p) ? r.regionOwner[p] : 0; }
bool IsWeakChainStone(const GameRecord& r, int p) { return InGrid(p) && r.regionMarks[p] != 0; }

using PointSet = std::bitset<gridSize>;
bool InSet(const PointSet& set, int p) { return InGrid(p) && set.test(static_cast<size_t>(p)); }

// A fixed entry: a flagged one an opponent stone that the weak-chain pass did
// not mark, a plain one an owner stone (of the owner group when ownerGroup).
bool HoldsFixedStone(const GameRecord& r, const PatternPoint& p, bool ownerGroup) {
  if (p.none) return true;
  if (p.opponent) return HoldsColour(r, p.point, r.eyeOpponentColour) && !IsWeakChainStone(r, p.point);
  return HoldsColour(r, p.point, r.eyeOwnerColour) && (!ownerGroup || LabelAt(r, p.point) == r.eyeGroupLabel);
}

// Tests entries from .. to with holds(point); 0 entries name no point.
template <class Holds>
bool EntriesHold(const OrientedRecord& e, int from, int to, Holds holds) {
  for (int j = from; j <= to; ++j) {
    const PatternPoint p = e.At(j);
    if (!p.none && !holds(p)) return false;
  }
  return true;
}

// Marks the vital point of a matched record: B when the record gives it and
// the owner is to move, else A; none when A is 0. A vital point off the board
// shows offBoardText in Label19 and marks nothing; false then, for a match
// that writes no marks at all.
bool MarkVitalPoint(GameRecord& r, const OrientedRecord& e, std::string_view offBoardText) {
  r.eyeVitalPoints = {e.Lead(0), e.Lead(1)};
  if (e.Lead(0) == 0) return true;
  const int a = e.VitalPoint(0);
  const int b = e.VitalPoint(1);
  if (!IsOnBoard(a) || (e.Lead(1) != 0 && !IsOnBoard(b))) {
    r.window->ShowText(TextSlot::Label19, offBoardText);
    return false;
  }
  r.vitalPoints[e.Lead(1) != 0 && r.eyeOwnerIsMover == 1 ? b : a] = eyeShapeVitalMark;
  return true;
}

std::string_view VitalPointError(const OrientedRecord& e) {
  return e.Anchored() ? sideVitalPointError : cornerVitalPointError;
}

// A corner shape (absolute: entry 1 a stone of the owner chain) or a side
// shape (anchored on a stone of it): the opponent stones inside the shape
// from chains no earlier match used, the fixed stones, the empty points; then
// the vital point and the marks.
bool EyeShapeHolds(GameRecord& r, const OrientedRecord& e) {
  const RecordHeader& h = e.Head();
  if (!e.Anchored()) {
    const PatternPoint first = e.At(1);
    if (first.none || !HoldsColour(r, first.point, r.eyeOwnerColour) || ChainAt(r, first.point) != r.eyeChainId) {
      return false;
    }
  }
  const bool holds =
      EntriesHold(e, h.x + 1, h.m, [&](const PatternPoint& p) {
        return HoldsColour(r, p.point, r.eyeOpponentColour) && r.eyeShapeUsed[ChainAt(r, p.point)] == 0;
      }) &&
      EntriesHold(e, 2, h.x, [&](const PatternPoint& p) { return HoldsFixedStone(r, p, false); }) &&
      EntriesHold(e, h.m + 1, h.n, [&](const PatternPoint& p) { return IsEmptyAt(r, p.point); });
  if (!holds) return false;
  if (!MarkVitalPoint(r, e, VitalPointError(e))) return true;
  EntriesHold(e, h.x + 1, h.m, [&](const PatternPoint& p) {
    r.eyeShapeUsed[ChainAt(r, p.point)] = usedInsideShape;
    return true;
  });
  EntriesHold(e, h.m + 1, h.n, [&](const PatternPoint& p) {
    r.regionOwner[p.point] = shapeEyeSpace;
    return true;
  });
  r.eyeShapeUsed[r.eyeChainId] = usedAsOwner;
  return true;
}

// An eye-space shape: the points around the region empty and not the
// owner's region, the region's points those of the region under evaluation,
// the fixed stones (in a corner record owner stones of the owner group); then the vital point.
bool EyeRegionHolds(GameRecord& r, const OrientedRecord& e, const PointSet& region) {
  const RecordHeader& h = e.Head();
  const bool holds =
      EntriesHold(e, h.m + 1, h.n,
                  [&](const PatternPoint& p) {
                    return IsEmptyAt(r, p.point) && OwnerAt(r, p.point) != r.eyeOwnerColour;
                  }) &&
      EntriesHold(e, h.x + 1, h.m,
                  [&](const PatternPoint& p) { return IsEmptyAt(r, p.point) && InSet(region, p.point); }) &&
      EntriesHold(e, e.FirstEntry(), h.x, [&](const PatternPoint& p) { return HoldsFixedStone(r, p, !e.Anchored()); });
  if (!holds) return false;
  MarkVitalPoint(r, e, VitalPointError(e));
  return true;
}

// The points of the region under evaluation: those labelled 3900 and owned
// by eyeOwnerColour that join start through orthogonal steps.
PointSet RegionUnderEvaluation(const GameRecord& r, int start) {
  PointSet region;
  const auto inRegion = [&](int p) {
    return IsOnBoard(p) && r.groupLabel[p] == regionUnderEvaluation && r.regionOwner[p] == r.eyeOwnerColour;
  };
  if (!inRegion(start)) return region;
  std::vector<int> open{start};
  region.set(static_cast<size_t>(start));
  while (!open.empty()) {
    const int p = open.back();
    open.pop_back();
    for (int d : neighbourOffsets) {
      const int q = p + d;
      if (inRegion(q) && !region.test(static_cast<size_t>(q))) {
        region.set(static_cast<size_t>(q));
        open.push_back(q);
      }
    }
  }
  return region;
}

// Walks the records of an eye table, absolute in their eight orientations or
// anchored on the stones isAnchor accepts (the line rule), until test holds;
// with a region size, only records of that many region points are tried.
// A hit leaves the record's V in eyePatternValue.
template <class IsAnchor, class Test>
bool MatchEyeTable(GameRecord& r, const PatternTable& t, int regionSize, IsAnchor isAnchor, Test test) {
  return WalkRecords(r, t, CursorSource::own, [&](const PatternRecord& rec) {
    if (regionSize >= 0 && rec.head.m - rec.head.x != regionSize) return false;
    r.eyePatternValue = rec.head.value;
    if (!rec.shape.relative) return AnyOrientation([&](int k) { return test(OrientedRecord(rec, k)); });
    return WalkAnchors(r, rec, AnchorRule::line, isAnchor,
                       [&](int a, int k) { return test(OrientedRecord(rec, k, a)); });
  });
}

constexpr int anyRegionSize = -1;

}  // namespace

int MatchCornerSideEyeShapes(GameRecord& r) {
  const auto ownerChainStone = [&](int a) {
    return HoldsColour(r, a, r.eyeOwnerColour) && ChainAt(r, a) == r.eyeChainId;
  };
  const auto test = [&](const OrientedRecord& e) { return EyeShapeHolds(r, e); };
  if (MatchEyeTable(r, r.mekata1, anyRegionSize, ownerChainStone, test) ||
      MatchEyeTable(r, r.mekata11, anyRegionSize, ownerChainStone, test)) {
    return r.eyePatternValue;
  }
  return noEyeShapeMatch;
}

int MatchRegionEyeShapes(GameRecord& r, int regionPoint) {
  const PointSet region = RegionUnderEvaluation(r, regionPoint);
  const auto ownerGroupStone = [&](int a) {
    return HoldsColour(r, a, r.eyeOwnerColour) && r.groupLabel[a] == r.eyeGroupLabel;
  };
  const auto test = [&](const OrientedRecord& e) { return EyeRegionHolds(r, e, region); };
  if (MatchEyeTable(r, r.mekata2, r.eyeRegionSize, ownerGroupStone, test) ||
      MatchEyeTable(r, r.mekata12, r.eyeRegionSize, ownerGroupStone, test)) {
    return r.eyePatternValue;
  }
  return noEyeShapeMatch;
}

}  // namespace go
