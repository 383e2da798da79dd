// The tactical generators for chains in atari: taking an opponent chain that
// has one liberty, and rescuing an own chain that has one.
#include "engine/search/chains_in_atari.h"

#include "engine/core/atari_shared_tests.h"
#include "engine/core/candidate_list.h"
#include "engine/core/capture_probes.h"
#include "engine/search/chain_safety.h"
#include "game/board_predicates.h"
#include "game/board_primitives.h"
#include "game/codes.h"
#include "game/geometry.h"

namespace go {

namespace {

// The status digit of a chain whose group counts as weak beside a liberty: 2 or less.
constexpr int weakChainDigitMost = 2;

// The bonus of a capture that also threatens, and of a move at the ko's side.
constexpr int threatBonus = 2;

// The second line, counted from the nearer edge along one axis.
constexpr int secondLine = 2;

// A point that is no stone of colour, or a stone of colour in a weak group
// labelled alone or closed on every side.
bool IsNoStrongStoneOf(const GameRecord& r, int p, int colour) {
  return !Holds(r, p, colour) ||
         (r.groupLabel[p] >= atariOrClosedLabel && ChainStatusOf(r, p) <= weakChainDigitMost);
}

// The other liberty of the two-liberty chain, seen from its liberty q.
int OtherLiberty(const GameRecord& r, int chain, int q) {
  return q == r.firstLiberty[chain] ? r.secondLiberty[chain] : r.firstLiberty[chain];
}

// A hopeless small chain of a in atari: two stones at most, labelled alone, its
// stone's diagonals all taken, nothing strong of a beside the liberty, and b's
// shape around it says taking it is not needed.
bool IsHopelessSmallChain(GameRecord& r, int a, int b, int s, int chain, int d) {
  if (r.chainSize[chain] >= 3 || r.groupLabel[s] <= atariOrClosedLabel) return false;
  for (int step : diagonalOffsets) {
    if (IsEmpty(r, s + step)) return false;
  }
  for (int step : neighbourOffsets) {
    if (!IsNoStrongStoneOf(r, d + step, a)) return false;
  }
  return SmallAtariChainShape(r, b, a, s);
}

// A ko-shaped stone among strong neighbours beside a weak group at its liberty.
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
  return (r.groupLabel[s + 1] == r.groupLabel[s - 1] && r.edgeDistanceX[d] == secondLine) ||
         (r.groupLabel[s + 21] == r.groupLabel[s - 21] && r.edgeDistanceY[d] == secondLine);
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
  if (CanLeaveChainAlone(r, b, s, 2) && !DoubleAtariAfterMove(r, b, a, d, s) &&
      (escape < 3 || !DiagonalCutShape(r, a, b, s))) {
    return;
  }
  int point = d;
  if (escape == 2) {
    if (const int block = FindBlockPointNearLiberty(r, a, d); block > 0) point = block;
  }
  AddCandidate(r, point, CaptureCutBonus(r, b, a, point, chain) + value, takeAtariChain);
}

// The rescue rules come later; until then they propose nothing.
void RescueChainInAtari(GameRecord&, int, int, int) {}

}  // namespace go
