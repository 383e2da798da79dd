// The board as the enclosed-region evaluators read it: the owner and the
// opponent of the region, their marks, and the small questions every rule asks.
#pragma once

#include <initializer_list>

#include "game/board_predicates.h"
#include "game/board_primitives.h"

namespace go {

// A point of the region under evaluation (3900 in groupLabel).
inline bool IsRegionPoint(const GameRecord& r, int p) { return r.groupLabel[p] == regionUnderEvaluation; }

// Every / any of base + step, for the steps given, is a region point.
inline bool AllRegion(const GameRecord& r, int base, std::initializer_list<int> steps) {
  for (int step : steps) {
    if (!IsRegionPoint(r, base + step)) return false;
  }
  return true;
}
inline bool AnyRegion(const GameRecord& r, int base, std::initializer_list<int> steps) {
  for (int step : steps) {
    if (IsRegionPoint(r, base + step)) return true;
  }
  return false;
}

// One evaluation of an enclosed region, seen from its owner O (eyeOwnerColour)
// against X (eyeOpponentColour). A *marked* stone is one of a weak chain
// without territory (regionMarks); a region point carries 3900.
struct EyeView {
  GameRecord& r;
  int own;          // O
  int opp;          // X
  int side;         // R: the owner's side code in groupLabel
  int eyeMark;      // t: where the owner's eye is made or broken
  int vitalMark;    // W: the vital point inside the owner's region
  bool ownerMoves;  // eyeOwnerIsMover

  explicit EyeView(GameRecord& rec)
      : r(rec),
        own(rec.eyeOwnerColour),
        opp(rec.eyeOpponentColour),
        side(SideCode(rec.eyeOwnerColour)),
        eyeMark(EyeMarkOf(rec.eyeOwnerColour)),
        vitalMark(RegionVitalMarkOf(rec.eyeOwnerColour)),
        ownerMoves(rec.eyeOwnerIsMover != 0) {}

  int Colour(int p) const { return r.boardColour[p]; }
  bool Own(int p) const { return r.boardColour[p] == own; }
  bool Opp(int p) const { return r.boardColour[p] == opp; }
  bool Empty(int p) const { return IsEmpty(r, p); }
  // A stone or a cell off the board.
  bool Occupied(int p) const { return !IsEmpty(r, p); }
  bool OffBoard(int p) const { return IsOffBoard(r, p); }
  bool Stone(int p) const { return IsStone(r, p); }
  int Libs(int p) const { return r.chainLiberties[p]; }
  int Label(int p) const { return r.groupLabel[p]; }
  int Chain(int p) const { return ChainOf(r, p); }
  // chainId 0: an empty point without a ko or suicide mark.
  bool Free(int p) const { return HasNoChainNumber(r, p); }
  // The owner's side code on p.
  bool OnSide(int p) const { return r.groupLabel[p] == side; }
  bool Neutral(int p) const { return r.groupLabel[p] == neutralRegion; }
  // An empty point on neither colour's side.
  bool EmptyOffTheSides(int p) const { return Empty(p) && r.groupLabel[p] < onNoSideBelow; }
  bool Region(int p) const { return IsRegionPoint(r, p); }
  bool Marked(int p) const { return r.regionMarks[p] != 0; }
  bool UnmarkedOpp(int p) const { return Opp(p) && !Marked(p); }
  bool MarkedOpp(int p) const { return Opp(p) && Marked(p); }
  bool OwnWithLibs(int p, int libs) const { return Own(p) && Libs(p) == libs; }
  bool OppWithLibs(int p, int libs) const { return Opp(p) && Libs(p) == libs; }

  // The two colours add up to X, X - 50 or 2X: an opponent stone beside an
  // empty point, beside the edge, or beside another opponent stone.
  bool Presses(int p, int q) const {
    const int sum = Colour(p) + Colour(q);
    return sum == opp || sum == opp + offBoard || sum == 2 * opp;
  }
  // The point p beyond a side code in direction d holds X, or the pair beside
  // it across d presses.
  bool PressedBeyond(int p, int d) const {
    return Opp(p) || Presses(p - AcrossStep(d), p + AcrossStep(d));
  }
  // The end of a region shut by the pair: X - 50 or 2X.
  bool Shuts(int p, int q) const {
    const int sum = Colour(p) + Colour(q);
    return sum == opp + offBoard || sum == 2 * opp;
  }

  int OwnLibsAfter(int p) const { return LibertiesAfterMove(r, own, p); }
  int OppLibsAfter(int p) const { return LibertiesAfterMove(r, opp, p); }

  // p stands on the first line of the edge that the step in leads away from.
  bool OnEdgeBehind(int p, int in) const { return LinesToEdge(r, p, -in) == 1; }

  void MarkEye(int p) const { r.vitalPoints[p] = eyeMark; }
  void MarkVital(int p) const { r.vitalPoints[p] = vitalMark; }
  void Put(int p, int mark) const { r.vitalPoints[p] = mark; }
};

}  // namespace go
