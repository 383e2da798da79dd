// The tactical generators for chains in atari: taking an opponent chain that
// has one liberty, and rescuing an own chain that has one.
#include "engine/search/chains_in_atari.h"

#include "engine/core/atari_shared_tests.h"
#include "engine/core/candidate_list.h"
#include "engine/core/capture_probes.h"
#include "engine/rulebooks/shape_services.h"
#include "engine/search/chain_safety.h"
#include "engine/search/node_rules.h"
#include "game/board_predicates.h"
#include "game/board_primitives.h"
#include "game/chain_walks.h"
#include "game/codes.h"
#include "game/geometry.h"

namespace go {

namespace {

// The bonus of a capture that also threatens, of the atari beside a ko just
// taken, and of an extension beside an enemy chain in atari.
constexpr int threatBonus = 2;

// The lines counted from the nearer edge, along one axis or both.
constexpr int firstLine = 1;
constexpr int secondLine = 2;
constexpr int thirdLine = 3;

// The liberty threshold of the leave-alone test's capturable-neighbour rule at a node.
constexpr int leaveAloneLibertyBound = 2;

// The bonus of the friend's extension that rescues a lost chain on the edge.
constexpr int edgeRescueBonus = 3;

// A point that is no stone of colour, or a stone of colour in a weak group
// labelled alone or closed on every side.
bool IsNoStrongStoneOf(const GameRecord& r, int p, int colour) {
  return !Holds(r, p, colour) || (r.groupLabel[p] >= atariOrClosedLabel && ChainStatusOf(r, p) <= weakChainDigitMost);
}

// A hopeless small chain of a in atari: two stones at most, labelled alone, its
// stone's diagonals all taken, nothing strong of a beside the liberty, and b's
// shape around it says taking it is not needed.
bool IsHopelessSmallChain(GameRecord& r, int a, int b, int s, int chain, int d) {
  if (r.chainSize[chain] >= 3 || r.groupLabel[s] <= atariOrClosedLabel) return false;
  if (!AllDiagonalsOccupied(r, s)) return false;
  for (int step : neighbourOffsets) {
    if (!IsNoStrongStoneOf(r, d + step, a)) return false;
  }
  return SmallAtariChainShape(r, b, a, s);
}

// A ko-shaped stone of a whose neighbours are the edge or strong groups,
// beside a weak group at its liberty.
bool IsKoStoneBesideWeakGroup(const GameRecord& r, int s, int chain, int d) {
  if (r.koShapeFlag[chain] == 0) return false;
  for (int step : neighbourOffsets) {
    const int n = s + step;
    if (!IsOffBoard(r, n) && !IsStrongLabel(r.groupLabel[n])) return false;
  }
  return HasWeakLabelledNeighbour(r, d);
}

// The chain could take a stone of b in atari, and the capture of that stone
// would not simply settle things: b takes first, with the threat's bonus.
bool ThreatensCounterCapture(const GameRecord& r, int chain, int d) {
  const int o = r.captureOption[chain];
  if (o <= 0) return false;
  const int e = ChainOf(r, o);
  if (e <= 0) return false;
  return !HasNoChainNumber(r, d) || r.chainSize[e] != 1 || r.koShapeFlag[e] == 0 || r.chainSettledFlag[e] != 0 ||
         HasTwoLibertyNeighbour(r, r.atariLiberty[e]) || ChainTouchesWeakTwoLibertyChain(r, chain);
}

// A single stone against the second line: no stone of a with room beside the
// liberty, and the stone's neighbours along the line share one label.
bool IsStoneAgainstSecondLine(const GameRecord& r, int a, int s, int d) {
  for (int step : neighbourOffsets) {
    const int n = d + step;
    if (Holds(r, n, a) && r.chainLiberties[n] > 1) return false;
  }
  return AnySecondLineThrough(r, d, [&](int along) { return r.groupLabel[s + along] == r.groupLabel[s - along]; });
}

// A stone of a that has just taken a ko at d: b puts the first two-liberty
// chain of a beside the ko point in atari at its other liberty, when a's
// connection at the ko would leave exactly two liberties.
void AtariBesideKo(GameRecord& r, int a, int d, int value) {
  for (int step : neighbourOffsets) {
    const int n = d + step;
    if (!HoldsWithLiberties(r, n, a, 2)) continue;
    const int t = OtherLiberty(r, ChainOf(r, n), d);
    if (!IsFree(r, t)) continue;
    if (LibertiesAfterMove(r, a, d) == 2) AddCandidate(r, t, value + threatBonus, takeAtariChain);
    return;
  }
}

// ---- the rescue's questions

// The point-map code from which a point counts as the opponent's side of the
// second line: a side code, off the board or territory (3100 and up).
constexpr int sideCodeFrom = bordersWhite;

// A single stone of b given up at once: its extension would be in atari in a
// small-chain shape, or it stands in a cut or false-eye shape; or it stands on
// the third line with its liberty on the second, no friend with room on a
// diagonal of the liberty, the opponent's side along the second line, and no
// pressable two-liberty chain of a beside it when the extension gets three.
bool IsSingleStoneGivenUp(GameRecord& r, int a, int b, int s, int chain, int d) {
  if ((r.chainId[d] == selfAtariMark && SmallAtariChainShape(r, a, b, s)) || CutOrFalseEyeShape(r, a, b, d, s)) {
    return true;
  }
  if (r.edgeDistance[s] != thirdLine || r.edgeDistance[d] != secondLine) return false;
  for (int step : diagonalOffsets) {
    const int t = d + step;
    if (Holds(r, t, b) && r.chainLiberties[t] > 1) return false;
  }
  const auto opponentsSide = [&](int p, int q) {
    return r.groupLabel[p] >= sideCodeFrom && r.groupLabel[q] >= sideCodeFrom;
  };
  if (AnySecondLineThrough(r, d, [&](int along) { return !opponentsSide(d + along, d - along); })) return false;
  return r.escapeLiberties[chain] != 3 || !FindPressableTwoLibertyNeighbour(r, a, s);
}

// A ko-shaped stone of b whose every neighbour but its liberty is dead.
bool IsKoStoneAmongDead(const GameRecord& r, int s, int d) {
  for (int step : neighbourOffsets) {
    const int n = s + step;
    if (n != d && r.groupLabel[n] != deadAtariLabel) return false;
  }
  return true;
}

// A ko-shaped stone of b beside a weak group at its liberty, with no second
// chain in atari around the stone and no second two-liberty chain around the liberty.
bool IsLoneKoStoneBesideWeakGroup(const GameRecord& r, int s, int d) {
  int inAtari = 0;
  int twoLiberties = 0;
  for (int step : neighbourOffsets) {
    if (r.chainLiberties[s + step] == 1) ++inAtari;
    if (r.chainLiberties[d + step] == 2) ++twoLiberties;
  }
  return inAtari < 2 && twoLiberties < 2 && HasWeakLabelledNeighbour(r, d);
}

// A lost chain of b: the capture of the enemy chain in atari beside it when its
// liberty is free (the chain stays capturable), else, for two stones, the
// extension of the friend beside the liberty on the edge, and the chain is dead.
void GiveUpLostChain(GameRecord& r, int a, int b, int chain, int d, int value) {
  const int o = r.captureOption[chain];
  const int h = o > 0 ? r.atariLiberty[ChainOf(r, o)] : 0;
  if (o > 0 && IsFree(r, h)) {
    AddCandidate(r, h, value, rescueAtariChain);
    SetChainLabel(r, chain, capturableAtariLabel);
    return;
  }
  if (r.chainSize[chain] == 2) {
    if (const int l = FindEdgeRescueMove(r, a, b, chain, d); l > 0) {
      AddCandidate(r, l, value + edgeRescueBonus, rescueAtariChain);
    }
  }
  SetChainLabel(r, chain, deadAtariLabel);
}

// A stone of b in atari, of another chain, on a diagonal of s next to the
// enemy chain e: the capture of e would save it too.
bool IsLinkedThroughCapture(const GameRecord& r, int b, int s, int chain, int e) {
  return AnyCorner(s, [&](int u, int v, int t) {
    return HoldsWithLiberties(r, t, b, 1) && ChainOf(r, t) != chain && (ChainOf(r, u) == e || ChainOf(r, v) == e);
  });
}

// One side of the edge rescue, seen through a frame whose (0, 1) is the friend
// beside the liberty at (0, 0) and whose (1, 0) and (2, 0) are the chain's
// stones: (-1, 0) empty, a stone of a at (1, 1) in a settled group labelled
// alone, and at (3, 1) a stone of a or a label above farLabelAbove.
struct EdgeSide {
  int dir;
  int farLabelAbove;
};
constexpr EdgeSide edgeSides[2] = {{-1, neutralRegion}, {1, atariOrClosedLabel}};

// The status digit of the enemy group beside the edge rescue.
constexpr int settledEnemyDigit = 4;

// More liberties than this make the friend's point on the edge roomy.
constexpr int roomyLibertiesAbove = 3;

bool EdgeSideMatches(const GameRecord& r, int a, int chain, const CopyAt& f, int farLabelAbove) {
  const int enemy = f.At(1, 1);
  const int far = f.At(3, 1);
  return IsEmpty(r, f.At(-1, 0)) && ChainOf(r, f.At(1, 0)) == chain && ChainOf(r, f.At(2, 0)) == chain &&
         Holds(r, enemy, a) && r.groupLabel[enemy] > atariOrClosedLabel &&
         ChainStatusOf(r, enemy) == settledEnemyDigit && (Holds(r, far, a) || r.groupLabel[far] > farLabelAbove);
}

// The friend of b beside the liberty d on the edge, in the first of the four
// edge shapes (column 6, column 14, row 6, row 14) where either side matches; 0 when none does.
int EdgeRescueFriend(const GameRecord& r, int a, int b, int chain, int d) {
  for (int edge = 0; edge < edgeCount; ++edge) {
    const CopyAt inward = EdgeFrame(d, edge, 1);
    const int friendStone = inward.At(0, 1);
    if (!inward.OnRowLine(r, firstLine) || !Holds(r, friendStone, b)) continue;
    for (const EdgeSide& side : edgeSides) {
      if (EdgeSideMatches(r, a, chain, EdgeFrame(d, edge, side.dir), side.farLabelAbove)) return friendStone;
    }
  }
  return 0;
}

}  // namespace

void TakeChainInAtari(GameRecord& r, int a, int b, int s) {
  const int chain = ChainOf(r, s);
  const int d = r.atariLiberty[chain];
  // No liberty to look at, or one where the chain's own side would fill into a snapback.
  if (r.chainId[d] == tacticsMark || r.chainId[d] < 0) return;
  const int size = r.chainSize[chain];
  const int value = size + r.chainBonus[chain];
  if (IsHopelessSmallChain(r, a, b, s, chain, d)) return;
  if (IsKoStoneBesideWeakGroup(r, s, chain, d)) return;
  if (r.chainId[d] == koMark) {
    AtariBesideKo(r, a, d, value);
    return;
  }
  if (size == 1 && LibertiesAfterMoveWithCaptures(r, b, a, d) == 2 && CaptureInvitesRetake(r, a, b, s, d)) return;
  if (ThreatensCounterCapture(r, chain, d)) {
    AddCandidate(r, d, value + threatBonus, takeAtariChain);
    SetChainLabel(r, chain, capturableAtariLabel);
    return;
  }
  if (r.koShapeFlag[chain] != 0 && !HasTwoLibertyNeighbour(r, d) && NoWeakGroupAtCorner(r, s)) {
    r.groupLabel[s] = capturableAtariLabel;
    return;
  }
  if (size == 1 && IsStoneAgainstSecondLine(r, a, s, d)) {
    r.groupLabel[s] = deadAtariLabel;
    return;
  }
  const int escape = r.escapeLiberties[chain];
  if (escape < 1) {
    SetChainLabel(r, chain, deadAtariLabel);
    return;
  }
  if (r.groupLabel[s] < atariOrClosedLabel) SetChainLabel(r, chain, capturableAtariLabel);
  if (CanLeaveChainAlone(r, b, s, leaveAloneLibertyBound) && !DoubleAtariAfterMove(r, b, a, d, s) &&
      (escape < 3 || !DiagonalCutShape(r, a, b, s))) {
    return;
  }
  int point = d;
  if (escape == 2) {
    if (const int block = FindBlockPointNearLiberty(r, a, d); block > 0) point = block;
  }
  AddCandidate(r, point, CaptureCutBonus(r, b, a, point, chain) + value, takeAtariChain);
}

void RescueChainInAtari(GameRecord& r, int a, int b, int s) {
  const int chain = ChainOf(r, s);
  const int d = r.atariLiberty[chain];
  const int mark = r.chainId[d];
  // A table left without a liberty on the board has nothing to look at; a ko
  // point or a futile liberty is no way out.
  if (!IsOnBoard(d) || mark == koMark || mark == tacticsMark) return;
  const int size = r.chainSize[chain];
  const int value = size + r.chainBonus[chain];
  if (size == 1 && IsSingleStoneGivenUp(r, a, b, s, chain, d)) {
    r.groupLabel[s] = deadAtariLabel;
    return;
  }
  if (r.koShapeFlag[chain] != 0) {
    if (IsKoStoneAmongDead(r, s, d) || IsLoneKoStoneBesideWeakGroup(r, s, d)) return;
    if (!HasTwoLibertyNeighbour(r, d) && NoWeakGroupAtCorner(r, s)) {
      r.groupLabel[s] = capturableAtariLabel;
      return;
    }
  }
  if (const int net = SingleStoneNet(r, a, b, d, s); net > 0) {
    r.groupLabel[s] = capturableAtariLabel;
    AddCandidate(r, net, value, rescueAtariChain);
    return;
  }
  const int escape = r.escapeLiberties[chain];
  if (escape < 1 || (escape == 2 && LadderableGroupChainValue(r, a, b, d, s) >= value)) {
    GiveUpLostChain(r, a, b, chain, d, value);
    return;
  }
  if (r.groupLabel[s] < atariOrClosedLabel) SetChainLabel(r, chain, capturableAtariLabel);
  if (CanLeaveChainAlone(r, a, s, leaveAloneLibertyBound) && !DoubleAtariAfterMove(r, a, b, d, s) &&
      (escape < 3 || !DiagonalCutShape(r, b, a, s))) {
    return;
  }
  ExtendOrCaptureNeighbour(r, a, b, s, d);
}

void ExtendOrCaptureNeighbour(GameRecord& r, int a, int b, int s, int d) {
  const int chain = ChainOf(r, s);
  const int o = r.captureOption[chain];
  const int e = o > 0 ? ChainOf(r, o) : 0;
  const int h = o > 0 ? r.atariLiberty[e] : 0;
  const int value = CaptureCutBonus(r, a, b, d, chain) + r.chainSize[chain] + r.chainBonus[chain];
  if (o <= 0 || !IsFree(r, h) || (r.koShapeFlag[e] != 0 && LibertiesAfterMove(r, a, d) >= 2)) {
    if (IsFree(r, d)) AddCandidate(r, d, o > 0 ? value + threatBonus : value, rescueAtariChain);
    return;
  }
  if (IsFree(r, d) && r.edgeDistance[d] != firstLine) {
    if (HasNoNeighbourOfColour(r, b, h) && ArePointsAdjacent(d, h)) {
      AddCandidate(r, h, value, rescueAtariChain);
      return;
    }
    const int m = LastMove(r);
    if ((r.chainLiberties[m] != 2 || !ArePointsAdjacent(h, m)) && !IsLinkedThroughCapture(r, b, s, chain, e) &&
        !IsOwnEyePoint(r, b, d, chain) && !ExtensionEscapes(r, a, b, h, d)) {
      AddCandidate(r, d, value + threatBonus, rescueAtariChain);
      return;
    }
  }
  AddCandidate(r, h, value, rescueAtariChain);
}

bool IsOwnEyePoint(const GameRecord& r, int x, int q, int chain) {
  for (int step : neighbourOffsets) {
    const int n = q + step;
    if (!Holds(r, n, x) && !IsOffBoard(r, n)) return false;
    if (HoldsWithLiberties(r, n, x, 1) && ChainOf(r, n) != chain) return false;
  }
  return true;
}

int FindEdgeRescueMove(GameRecord& r, int a, int b, int chain, int d) {
  const int friendStone = EdgeRescueFriend(r, a, b, chain, d);
  if (friendStone == 0) return 0;
  const int friendChain = ChainOf(r, friendStone);
  if (const int o = r.captureOption[friendChain]; o > 0) {
    const int w = r.atariLiberty[ChainOf(r, o)];
    if (IsFree(r, w)) return w;
  }
  int point = 0;
  WalkChainStones(r, friendChain, [&](int t) {
    for (int step : neighbourOffsets) {
      const int p = t + step;
      if (IsFree(r, p) && LibertiesAfterMove(r, b, p) > roomyLibertiesAbove) {
        point = p;
        return true;
      }
    }
    return false;
  });
  return point;
}

bool CutOrFalseEyeShape(const GameRecord& r, int a, int b, int d, int s) {
  // A stone of a that the node did not rate weak.
  const auto unratedStone = [&](int p) { return Holds(r, p, a) && r.weaknessLevel[ChainOf(r, p)] == 0; };
  for (int step : diagonalOffsets) {
    if (unratedStone(d + step)) return false;
  }
  for (int step : neighbourOffsets) {
    const int n = d + step;
    if (!IsEmpty(r, n)) continue;
    const int across = AcrossStep(step);
    for (int side : {-across, across}) {
      if (IsEmpty(r, n + side) && unratedStone(n + step + side)) return false;
    }
  }
  if (EdgeLineGeometry(r, s, d)) return false;
  int twoLibertyFriends = 0;
  for (int step : neighbourOffsets) {
    if (HoldsWithLiberties(r, d + step, b, 2)) ++twoLibertyFriends;
  }
  if (twoLibertyFriends >= 2) return false;
  for (int step : neighbourOffsets) {
    const int n = s + step;
    if (!Holds(r, n, a)) continue;
    const int digit = ChainStatusOf(r, n);
    if (r.groupLabel[n] < atariOrClosedLabel || digit > weakInClassDigitMost) return false;
    const int across = AcrossStep(step);
    if (digit == weakInClassDigitMost && (IsEmpty(r, n - across) || IsEmpty(r, n + across))) return false;
  }
  for (int step : diagonalOffsets) {
    for (int other : diagonalOffsets) {
      const int t = s + step;
      const int u = s + other;
      if (Holds(r, t, b) && Holds(r, u, b) && r.groupLabel[t] != r.groupLabel[u]) return false;
    }
  }
  // The diagonals that give the stone no support: the edge, or a friend of a
  // strong class or a settled group.
  int openDiagonals = 0;
  for (int step : diagonalOffsets) {
    const int t = s + step;
    if (IsOffBoard(r, t) || (Holds(r, t, b) && (r.groupLabel[t] < atariOrClosedLabel ||
                                                statusDigit(r.groupLabel[t]) > weakInClassDigitMost))) {
      ++openDiagonals;
    }
  }
  return openDiagonals >= 2;
}

bool EdgeLineGeometry(const GameRecord& r, int s, int d) {
  for (int edge = 0; edge < edgeCount; ++edge) {
    const CopyAt f = EdgeFrame(s, edge, 1);
    if (!f.OnRowLine(r, secondLine) || !EdgeFrame(d, edge, 1).OnRowLine(r, thirdLine)) continue;
    const int outward = f.At(0, -1);
    const int digit = IsStone(r, outward) ? ChainStatusOf(r, outward) : 0;
    if (IsEmpty(r, f.At(-1, -1)) && IsEmpty(r, f.At(1, -1)) && digit != 0) return true;
  }
  return false;
}

}  // namespace go
