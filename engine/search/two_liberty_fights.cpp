// The attack on an opponent chain with two liberties, and the liberty-pair,
// weak-neighbour and ladder tests that both two-liberty generators ask.
#include "engine/search/two_liberty_fights.h"

#include <utility>

#include "engine/analysis/corner_life.h"
#include "engine/core/candidate_list.h"
#include "engine/core/capture_probes.h"
#include "engine/core/capture_queries.h"
#include "engine/core/direct_moves.h"
#include "engine/core/ladder.h"
#include "engine/core/reading_board.h"
#include "engine/core/shape_probes.h"
#include "engine/rulebooks/shape_services.h"
#include "engine/search/chain_safety.h"
#include "game/board_primitives.h"
#include "game/chain_walks.h"
#include "game/trial_stone.h"

namespace go {
namespace {

// A stone that counts as weak beside the chain an attack chases: short of
// liberties and caught or dead on the second line, or in a weak group labelled alone.
bool IsWeakNeighbourStone(const GameRecord& r, int t) {
  const int label = r.groupLabel[t];
  const bool caught = label == capturableAtariLabel || label == caughtTwoLibertyLabel || SecondLineDeadStone(r, t);
  return (r.chainLiberties[t] < 3 && caught) || IsWeakInClass(label, atariOrClosedLabel);
}

// The chain b attacks and what the attack has found out about it so far.
// Its liberties, once ordered, have d where a's extension is shorter, with
// a's liberties t at d and u at e.
struct Attack : TwoLibertyFight {
  int t = 0;
  int u = 0;
  bool dead = false;

  int Other(int p) const { return p == d ? e : d; }
  // a's liberties when it extends at the other liberty of p.
  int CountAtOther(int p) const { return p == d ? u : t; }
  int Label() const { return dead ? deadTwoLibertyLabel : caughtTwoLibertyLabel; }
  void Propose(int p, int score) const { AddCandidate(r, p, score, twoLibertyAttack); }
  // The chain is caught with b's attack at p: its label, and p as its attacking point.
  void Catch(int p, int label) const {
    r.atariLiberty[c] = p;
    SetChainLabel(r, c, label);
  }
  bool LadderCatches(int extension, int atari, int helper = 0) const {
    return go::LadderCatches(r, a, b, s, extension, atari, helper);
  }
  bool SelfAtariPoint(int p) const { return r.chainId[p] == selfAtariMark; }
  // p is a self-atari point for b beside the other liberty, b has no stone
  // beside it, and a's extension at the other liberty leaves one liberty.
  bool TakesAtSelfAtariPoint(int p) const {
    return CountAtOther(p) == 1 && SelfAtariPoint(p) && HasNoNeighbourOfColour(r, b, p) && ArePointsAdjacent(d, e);
  }
};

// The chain is dead when its weak group, labelled alone, cannot run from the
// ladder, or its two short extensions stand on the edge lines.
bool IsDeadChain(const Attack& k) {
  GameRecord& r = k.r;
  const bool weakAlone = r.chainStatusDigit[k.c] < 3 && r.groupLabel[k.s] > atariOrClosedLabel;
  if (!weakAlone) return false;
  if (ChainOf(r, LastMove(r)) != k.c &&
      (CornerTwoTwoShape(r, k.d) || CornerTwoTwoShape(r, k.e) ||
       (LadderHasNoEscape(r, k.a, k.b, k.c) && !WeakChainTouches(r, k.b, k.c)))) {
    return true;
  }
  return k.t <= 2 && k.u <= 2 && k.size < 5 && r.edgeDistance[k.d] + r.edgeDistance[k.e] < 4;
}

// The key points the analysis marked around the liberties, the throw-in at a
// self-atari point and the atari towards a short extension. True when the
// attack is decided.
bool ProposeKeyPoint(const Attack& k) {
  GameRecord& r = k.r;
  const bool bothShort = k.t <= 2 && k.u <= 2;
  if (bothShort) {
    int g = 0;
    for (int liberty : {k.d, k.e}) {
      for (int n : neighbourOffsets) {
        if (g == 0 && IsKeyPointOf(r, liberty + n, k.a)) g = liberty + n;
      }
    }
    if (g != 0 && r.edgeDistance[g] > 1 && IsFree(r, g)) k.Propose(g, k.v0);
  }
  int p = 0;
  if (k.t <= 2 && IsFree(r, k.e) && IsKeyPointOf(r, k.e, k.a)) {
    p = k.e;
  } else if (k.u <= 2 && IsFree(r, k.d) && IsKeyPointOf(r, k.d, k.a)) {
    p = k.d;
  }
  if (p == 0) {
    for (int q : {k.e, k.d}) {
      if (!k.TakesAtSelfAtariPoint(q)) continue;
      k.Catch(q, caughtTwoLibertyLabel);
      k.Propose(q, DiagonalSupportBonus(r, k.a, k.s) + k.v0);
      return true;
    }
    if (bothShort) p = FindDiagonalLinkPoint(r, k.d, k.e);
    if (p == 0 && k.t <= 2 && IsFree(r, k.e)) p = k.e;
    if (p == 0 && k.u <= 2 && IsFree(r, k.d)) p = k.d;
    if (p == 0) return false;
  }
  k.Catch(p, caughtTwoLibertyLabel);
  k.Propose(p, DiagonalSupportBonus(r, k.a, k.s) + k.v0 + TwoLibertyPairShape(r, k.b, k.c));
  return true;
}

// b's atari at atari, a extending at the other liberty, read as a
// ladder; bonus is what the diagonal move against the chain scores above V0.
// True when the ladder catches the chain, which decides the attack.
bool ProposeLadder(const Attack& k, int atari, int bonus) {
  GameRecord& r = k.r;
  const int extension = k.Other(atari);
  const int atExtension = k.CountAtOther(atari);
  const int atAtari = k.CountAtOther(extension);
  if (atExtension >= 4 || !IsFree(r, atari)) return false;
  if (atExtension >= 2 && !k.LadderCatches(extension, atari)) return false;
  r.atariLiberty[k.c] = atari;
  if (k.dead) {
    SetChainLabel(r, k.c, deadTwoLibertyLabel);
    return true;
  }
  if (r.chainStatusDigit[k.c] < 3 || k.size < 4) SetChainLabel(r, k.c, caughtTwoLibertyLabel);
  if (const int o = FindDiagonalMoveForChain(r, k.b, k.a, k.c); o > 0) {
    k.Propose(o, k.v0 + bonus);
    return true;
  }
  if (atAtari < 4 && r.chainGroupLabel[k.c] > atariOrClosedLabel && k.size < 5) {
    if (const int edge = EdgeFollowUpPoint(r, k.a, k.b, atari); edge > 0) k.Propose(edge, k.v0 + 2);
  }
  if (CanLeaveChainAlone(r, k.b, k.s, 3)) return true;
  k.Propose(atari, k.v0 + 2 * DiagonalSupportBonus(r, k.a, k.s) + TwoLibertyPairShape(r, k.b, k.c));
  return true;
}

// The ladder after a's extension at the self-atari liberty p and
// on to its extension point x (a stone of a on x first, when x is a point and
// the other liberty free); false when the chain gets away. The catch is sure
// when a's extension at the other liberty is short or p touches another
// two-liberty chain of a; otherwise b's atari at p must ladder the chain too.
bool LadderAfterExtension(const Attack& k, int p, int x) {
  GameRecord& r = k.r;
  const int other = k.Other(p);
  if (IsEmpty(r, x) && IsFree(r, other) && !k.LadderCatches(p, other, x)) return false;
  if (k.CountAtOther(p) < 3 || HasOtherTwoLibertyNeighbour(r, k.a, p, k.c)) return true;
  return k.LadderCatches(other, p);
}

// The chain's liberties are short of room for b (self-atari points, a
// neighbour of b's in atari): the first rule that applies decides.
void ProposeSelfAtariAttack(const Attack& k) {
  GameRecord& r = k.r;
  for (int p : {k.e, k.d}) {
    if (k.size <= 1 || !k.TakesAtSelfAtariPoint(p)) continue;
    k.Catch(p, k.Label());
    if (!k.dead) k.Propose(p, k.v0);
    return;
  }
  if (k.SelfAtariPoint(k.d) && k.SelfAtariPoint(k.e) && HasNoAtariNeighbour(r, k.d) && HasNoAtariNeighbour(r, k.e)) {
    if (const int own = FindCapturableNeighbourChain(r, k.b, k.c); own > 0) {
      const int liberty = r.atariLiberty[own];
      if (r.escapeLiberties[own] != 0 && IsFree(r, liberty)) k.Propose(liberty, k.v0);
      return;
    }
  }
  for (int p : {k.d, k.e}) {
    const int other = k.Other(p);
    if (k.CountAtOther(p) > 2 || !k.SelfAtariPoint(p) || !IsFree(r, other) || !HasNoNeighbourOfColour(r, k.b, p) ||
        !ExtensionStaysShort(r, k.a, k.b, p)) {
      continue;
    }
    k.Catch(p, k.Label());
    const bool roomless = r.groupLabel[p] < regionUnderEvaluation && r.groupLabel[other] < regionUnderEvaluation;
    if ((k.size == 2 && r.chainBonus[k.c] == 0 && roomless) || k.dead) return;
    k.Propose(p, k.v0);
    return;
  }
  int p = 0;
  int x = 0;
  if (k.SelfAtariPoint(k.e)) {
    x = ExtensionPointForLadder(r, k.a, k.e, k.t, k.d, k.size);
    if (x > 0) p = k.e;
  }
  if (p == 0) {
    if (!k.SelfAtariPoint(k.d)) return;
    x = ExtensionPointForLadder(r, k.a, k.d, k.u, k.e, k.size);
    if (x < 1) return;
    p = k.d;
  }
  if (!LadderAfterExtension(k, p, x)) return;
  r.atariLiberty[k.c] = p;
  if (k.dead) {
    SetChainLabel(r, k.c, deadTwoLibertyLabel);
    return;
  }
  SetChainLabel(r, k.c, caughtTwoLibertyLabel);
  if (CanLeaveChainAlone(r, k.b, k.s, 3)) return;
  k.Propose(p, DiagonalSupportBonus(r, k.a, k.s) + k.v0);
}

}  // namespace

bool LadderCatches(GameRecord& r, int defender, int attacker, int target, int extension, int atari, int helper) {
  AimLadder(r, defender, attacker, target);
  if (helper == 0) return ReadLadder(r, extension, atari, r.moveCount);
  return WithReadingStones(r, r.moveCount, {{defender, helper}}, 0,
                           [&](int top) { return ReadLadder(r, extension, atari, top) ? 1 : 0; }) != 0;
}

void PressTwoLibertyChain(GameRecord& r, int a, int b, int s) {
  Attack k{FightOver(r, a, b, s)};
  const int c = k.c;
  const bool lone = k.size == 1;
  if (lone && AllDiagonalsOccupied(r, s) && (r.chainId[k.d] == suicideMark || r.chainId[k.e] == suicideMark)) return;
  if (lone && (r.vitalPoints[k.d] == eyeDecidingMark || r.vitalPoints[k.e] == eyeDecidingMark)) {
    r.groupLabel[s] = deadTwoLibertyLabel;
    return;
  }
  if (r.captureOption[c] == 0) {
    const int o = SuicidePairAttackPoint(r, a, b, c, k.e, k.d);
    if (o > 0 && IsFree(r, o)) {
      k.Propose(o, k.v0);
      return;
    }
  }
  if (!IsFree(r, k.d) && !IsFree(r, k.e) &&
      !(k.SelfAtariPoint(k.d) && k.SelfAtariPoint(k.e) && LibertyPairHolds(r, b, k.d, k.e, k.d - k.e))) {
    return;
  }
  if (CounterCaptureWorth(r, c, k.d, k.e)) return;

  k.t = LibertiesAfterMoveWithCaptures(r, a, b, k.d);
  k.u = LibertiesAfterMoveWithCaptures(r, a, b, k.e);
  if (k.u < k.t) {
    std::swap(k.d, k.e);
    std::swap(k.t, k.u);
  }
  k.dead = IsDeadChain(k);

  if (!k.dead && r.captureOption[c] == 0) {
    bool weakNeighbour = false;
    for (int n : neighbourOffsets) {
      if (Holds(r, s + n, b) && ChainStatusOf(r, s + n) <= 3) weakNeighbour = true;
    }
    if ((!lone || weakNeighbour) && ProposeKeyPoint(k)) return;
  }
  if (ProposeLadder(k, k.e, 2) || ProposeLadder(k, k.d, 0)) return;
  if (lone && r.edgeDistance[s] == 1) {
    for (int g : diagonalOffsets) {
      if (Holds(r, s + g, a) && r.chainLiberties[s + g] > 2) return;
    }
  }
  ProposeSelfAtariAttack(k);
}

// ---- the liberty-pair tests ----

bool LibertyPairHolds(const GameRecord& r, int x, int p, int q, int k) {
  switch (k) {
    case 1:
    case -1:
    case 21:
    case -21:
      return AtMostOneSingleAtariNeighbour(r, x, p) && AtMostOneSingleAtariNeighbour(r, x, q);
    case 2:
    case -2:
    case 20:
    case -20:
    case 22:
    case -22:
    case 42:
    case -42:
      return OnePointGapHolds(r, x, p, q);
    default:
      return false;
  }
}

bool AtMostOneSingleAtariNeighbour(const GameRecord& r, int x, int q) {
  int inAtari = 0;
  for (int k : neighbourOffsets) {
    const int n = q + k;
    if (!HoldsWithLiberties(r, n, x, 1)) continue;
    if (++inAtari > 1 || r.chainSize[ChainOf(r, n)] != 1) return false;
  }
  return true;
}

bool OnePointGapHolds(const GameRecord& r, int x, int p, int q) {
  if (!HasNoAtariNeighbour(r, p) || !HasNoAtariNeighbour(r, q)) return false;
  for (int k : neighbourOffsets) {
    const int n = p + k;
    if (!HoldsWithLiberties(r, n, x, 2)) continue;
    const int chain = ChainOf(r, n);
    if (r.chainSize[chain] == 1 && (r.firstLiberty[chain] == q || r.secondLiberty[chain] == q)) return true;
  }
  return false;
}

bool WeakChainTouches(const GameRecord& r, int x, int chain) {
  bool touches = false;
  WalkListedStones(r, [&](int t) {
    if (touches || !Holds(r, t, x) || !IsWeakNeighbourStone(r, t)) return;
    for (int k : neighbourOffsets) {
      if (ChainOf(r, t + k) == chain) touches = true;
    }
  });
  return touches;
}

bool SecondLineDeadStone(const GameRecord& r, int q) {
  if (r.groupLabel[q] != deadAtariLabel) return false;
  // The edges in the order column 6, column 14, row 6, row 14, by the step out to each.
  for (int out : {-21, 21, -1, 1}) {
    if (LinesToEdge(r, q, out) != 2) continue;
    const int below = q + out;
    const int along = AcrossStep(out);
    bool open = true;
    for (int p : {below, below - along, below + along, below - 2 * along, below + 2 * along}) {
      if (!IsEmpty(r, p)) open = false;
    }
    if (open) return true;
  }
  return false;
}

// ---- the attacker's tests and finders ----

int SuicidePairAttackPoint(GameRecord& r, int a, int b, int chain, int p, int q) {
  // The suicide point q with the self-atari point p, then the other way round.
  for (const auto& [selfAtari, suicide] : {std::pair{p, q}, std::pair{q, p}}) {
    if (r.chainId[suicide] != suicideMark || r.chainId[selfAtari] != selfAtariMark) continue;
    if (r.chainSize[chain] < 3 && CountNeighboursInChain(r, suicide, chain) == 1) continue;
    if (LibertiesAfterMove(r, a, suicide) != 2 || LibertiesAfterMove(r, a, selfAtari) != 2) continue;
    const int g = FirstRoomyEmptyNeighbour(r, b, selfAtari);
    if (g > 0 && IsCapturableAfterOneStone(r, a, b, suicide, g)) return g;
  }
  return 0;
}

bool ExtensionStaysShort(GameRecord& r, int a, int b, int q) {
  if (!IsEmpty(r, q)) return false;
  const int g = FirstEmptyNeighbour(r, q);
  if (g == 0 || HasShortNeighbourOfColour(r, b, g)) return false;
  if (LibertiesAfterMove(r, a, g) == 2) {
    int h = 0;
    {
      const TrialStone block(r, q, probeMark);
      h = FirstEmptyNeighbour(r, g);
    }
    if (h == 0 || LibertiesAfterMove(r, b, h) < 3) return false;
  }
  const TrialStone stone(r, g, a);
  return LibertiesAfterMove(r, a, q) < 3;
}

int EdgeFollowUpPoint(GameRecord& r, int a, int b, int q) {
  for (int k : neighbourOffsets) {
    if (!IsFree(r, q + k) || !IsEmpty(r, q + 2 * k)) continue;
    // q on the first edge across k, then on the last: in is the step inwards from it.
    for (int in : AcrossSteps(k)) {
      if (LinesToEdge(r, q, -in) != 1 || !IsEmpty(r, q + in)) continue;
      const int wall = q + k + in;
      const int runner = q + 2 * k + in;
      if (!Holds(r, wall, b) || r.chainLiberties[wall] < 3 || !Holds(r, runner, a) || r.chainLiberties[runner] < 2) {
        continue;
      }
      const int beyond = q + 3 * k;
      return !IsEmpty(r, beyond) || LibertiesAfterMove(r, a, beyond) > 2 ? q + k : q + 2 * k;
    }
  }
  return 0;
}

int ExtensionPointForLadder(GameRecord& r, int a, int q, int n, int other, int k) {
  const int b = Opponent(a);
  if (!IsEmpty(r, q)) return 0;
  for (int step : neighbourOffsets) {
    if (Holds(r, q + step, b) && r.chainSize[ChainOf(r, q + step)] > 1) return 0;
  }
  const int g = FirstEmptyNeighbour(r, q);
  if (g == 0) return shutInExtension;
  for (int step : neighbourOffsets) {
    if (HoldsWithLiberties(r, g + step, b, 1) || (k == 1 && Holds(r, g + step, a))) return 0;
  }
  {
    const TrialStone stone(r, q, a);
    if (LibertiesAfterMove(r, a, g) >= 4) return 0;
  }
  if (n != 2 || other != g) return g;
  // The extension fills the chain's other liberty: it must leave a liberty
  // that is no eye or suicide point of b.
  const TrialStone stone(r, g, a);
  const TrialStone block(r, q, probeMark);
  int w = 0;
  return FindOnlyLiberty(r, g, w) && r.chainId[w] < selfAtariMark ? g : 0;
}

bool CornerTwoTwoShape(const GameRecord& r, int q) {
  const int b = r.moverColour;
  const int a = r.opponentColour;
  for (const CornerFrame& f : CornerFrames(r)) {
    if (!HoldsWithLiberties(r, f.At(2, 2), b, 3) || !IsEmpty(r, f.At(4, 4))) continue;
    if (!Holds(r, f.At(3, 3), a) || r.chainSize[ChainOf(r, f.At(3, 3))] != 3) continue;
    // The 2-3 point on either side of the diagonal, a's stones on the edge beside it and one line further in.
    for (bool mirrored : {false, true}) {
      const auto at = [&](int i, int j) { return mirrored ? f.At(j, i) : f.At(i, j); };
      if (q == at(2, 3) && Holds(r, at(1, 3), a) && Holds(r, at(2, 4), a)) return true;
    }
  }
  return false;
}

int DiagonalSupportBonus(const GameRecord& r, int x, int s) {
  for (int k : diagonalOffsets) {
    const int g = s + k;
    if (!Holds(r, g, x) || r.chainLiberties[g] < 3) continue;
    if (IsEmpty(r, s + XStepOf(k)) || IsEmpty(r, s + YStepOf(k))) return 1;
  }
  return 0;
}

}  // namespace go
