// The defence of an own chain with two liberties: the ladder and the short
// escapes read, and the extension, capture or connection that saves it.
#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

#include "engine/analysis/corner_life.h"
#include "engine/core/candidate_list.h"
#include "engine/core/capture_probes.h"
#include "engine/core/capture_queries.h"
#include "engine/core/ladder.h"
#include "engine/search/chain_safety.h"
#include "engine/search/escape_point.h"
#include "engine/search/two_liberty_fights.h"
#include "game/board_primitives.h"
#include "game/chain_walks.h"
#include "game/trial_stone.h"

namespace go {
namespace {

// chainExcludeFlag cleared for every chain when the guard ends.
class ExcludeFlagsCleared {
 public:
  explicit ExcludeFlagsCleared(GameRecord& r) : r_(r) {}
  ~ExcludeFlagsCleared() { std::fill_n(r_.chainExcludeFlag.begin(), r_.chainCount + 1, 0); }
  ExcludeFlagsCleared(const ExcludeFlagsCleared&) = delete;
  ExcludeFlagsCleared& operator=(const ExcludeFlagsCleared&) = delete;

 private:
  GameRecord& r_;
};

// The chain b defends and what the defence has found out about it so far.
// Its liberties, once ordered, have d where b's extension is better; b's
// liberties there and a's.
struct Defence : TwoLibertyFight {
  int bAtD = 0;
  int bAtE = 0;
  int aAtD = 0;
  int aAtE = 0;
  // A single stone whose diagonal points are all taken.
  bool lone = false;
  // The stone's label, and whether its group holds together across its diagonals.
  int label = 0;
  bool joined = true;
  // The key point of the chain's weak unit, or a blocking point.
  int keyPoint = 0;

  void Propose(int p, int score) const { AddCandidate(r, p, score, twoLibertyDefence); }
};

// One of a's two ataris against the chain: a plays atari, b extends at other.
struct Atari {
  int atari;
  int other;
  int aAtAtari;
  int aAtOther;
  int bAtAtari;
  int bAtOther;
  // A stone of b in atari beside the atari point.
  bool nearAtari;
  // The atari at b's better extension, read first.
  bool first;
};

// True when some neighbour of q is a stone of b in atari.
bool HasOwnNeighbourInAtari(const GameRecord& r, int b, int q) { return !HasNoAtariNeighbourOfColour(r, b, q); }

// A first-line stone of a small chain three points from a corner, with a's
// stones on the two points that shut the corner off.
bool IsShutInCornerStone(const GameRecord& r, int a, int s) {
  for (const CornerFrame& f : CornerFrames(r)) {
    if ((s == f.At(1, 3) || s == f.At(3, 1)) && Holds(r, f.At(2, 3), a) && Holds(r, f.At(3, 2), a)) return true;
  }
  return false;
}

// A liberty that is b's own eye, touched by the chain from a side where a
// diagonal stone of that side is in atari and cannot get out: b must not fill it.
bool BesideCaughtDiagonal(const GameRecord& r, int c, int liberty) {
  if (r.chainId[liberty] != searchSuicideMark) return false;
  for (int k : neighbourOffsets) {
    if (ChainOf(r, liberty + k) != c) continue;
    for (int j : AcrossSteps(k)) {
      const int g = liberty + k + j;
      if (IsStone(r, g) && r.chainLiberties[g] == 1 && r.escapeLiberties[ChainOf(r, g)] == 0) return true;
    }
  }
  return false;
}

// A stone of b that is not short: more than four liberties, or a group that
// is not weak.
bool IsSoundStone(const GameRecord& r, int p) {
  return r.chainLiberties[p] > 4 || r.groupLabel[p] < atariOrClosedLabel || ChainStatusOf(r, p) > 2;
}

// The single stone on the edge: the edge point beside it that keeps a's
// weak stone, one line in on that side, from b's sound stone further along.
// The edges in the order column 6, column 14, row 6, row 14; along each the
// negative side first.
int EdgeHaneForSingleStone(const Defence& k) {
  const GameRecord& r = k.r;
  for (int out : {-21, 21, -1, 1}) {
    if (LinesToEdge(r, k.s, out) != 1) continue;
    const int along = AcrossStep(out);
    for (int step : {-along, along}) {
      const int hane = k.s + step;
      const int weak = k.s - out + step;
      const int sound = weak + step;
      if (!IsFree(r, hane) || !IsEmpty(r, hane + step)) continue;
      if (!Holds(r, weak, k.a) || r.groupLabel[weak] <= atariOrClosedLabel || ChainStatusOf(r, weak) != 2) continue;
      if (Holds(r, sound, k.b) && IsSoundStone(r, sound)) return hane;
    }
  }
  return 0;
}

// True when b's stones on the liberty q and on q's first empty neighbour (in
// the order q+1, q-1, q+21, q-21) would have more than three liberties: the
// chain runs out that way.
bool RunsOutThrough(GameRecord& r, int b, int q) {
  for (int step : {1, -1, 21, -21}) {
    const int p = q + step;
    if (!IsEmpty(r, p)) continue;
    const TrialStone stone(r, q, b);
    return LibertiesAfterMove(r, b, p) > 3;
  }
  return false;
}

// Whether the stone's group holds together across its diagonals: one of them
// carries its label; failing that, a cut point of a's on one of them leaves
// it joined only when an a stone there belongs to a weak chain.
bool HoldsTogether(const Defence& k) {
  const GameRecord& r = k.r;
  for (int g : diagonalOffsets) {
    if (r.groupLabel[k.s + g] == k.label) return true;
  }
  bool cutMark = false;
  bool weakCutter = false;
  for (int g : diagonalOffsets) {
    const int p = k.s + g;
    if (r.vitalPoints[p] == CutMarkOf(k.a)) cutMark = true;
    if (Holds(r, p, k.a) && r.weaknessLevel[ChainOf(r, p)] != 0) weakCutter = true;
  }
  return cutMark && weakCutter;
}

// The key point of the chain's weak unit beside its liberties, unless a
// caught stone stands beside it; else the point that blocks a's two-liberty
// stone beside a liberty.
int KeyPointNear(const Defence& k) {
  GameRecord& r = k.r;
  int p = 0;
  if (k.label > closedThriceLabel) {
    const int d = k.d;
    const int e = k.e;
    for (int q : {e, d, d + 21, d - 21, d + 1, d - 1, e + 21, e - 21, e + 1, e - 1}) {
      if (IsKeyPointOf(r, q, k.b)) {
        p = q;
        break;
      }
    }
    if (p != 0 && !HasNoNegativeNeighbour(r, p)) p = 0;
  }
  if (p == 0) p = TwoStepBlockPoint(r, k.a, k.e);
  if (p == 0) p = TwoStepBlockPoint(r, k.a, k.d);
  return p;
}

// a's atari x against the chain, read; when it catches the chain, b's
// answers are proposed and the defence is decided (true).
bool AnswerAtari(const Defence& k, const Atari& x) {
  GameRecord& r = k.r;
  const bool shortExtension = x.bAtOther <= 2 && (x.aAtAtari >= 2 || x.nearAtari) && r.captureOption[k.c] == 0;
  if (!shortExtension && !LadderCatches(r, k.b, k.a, k.s, x.other, x.atari)) return false;
  r.atariLiberty[k.c] = x.atari;
  if (k.keyPoint == 0 && IsWeakLabel(k.label) && LadderHasNoEscape(r, k.b, k.a, k.c) && !WeakChainTouches(r, k.a, k.c)) {
    SetChainLabel(r, k.c, deadTwoLibertyLabel);
    return true;
  }
  if (x.aAtOther == 0 && k.lone) {
    r.groupLabel[k.s] = caughtTwoLibertyLabel;
    return true;
  }
  const int counter = CounterCapturePoint(r, k.a, k.b, x.other, x.atari, k.s);
  SetChainLabel(r, k.c, caughtTwoLibertyLabel);
  // A single first-line stone without a key point is not worth a move unless
  // a's stones on both liberties would keep two liberties or both liberties
  // lie in enclosed regions; nor is a chain that can be left alone, unless its
  // group holds together.
  const bool worthAMove = k.size != 1 || k.keyPoint != 0 || r.edgeDistance[k.s] != 1 ||
                          (k.aAtE >= 2 && k.aAtD >= 2) ||
                          (r.groupLabel[k.e] >= regionUnderEvaluation && r.groupLabel[k.d] >= regionUnderEvaluation);
  if (!worthAMove || (!k.joined && CanLeaveChainAlone(r, k.a, k.s, 3))) return true;
  if (ExtensionPressesEnemy(r, k.a, k.b, x.other)) {
    k.Propose(x.other, k.v0 + 2);
    return true;
  }
  if (counter > 0) k.Propose(counter, k.v0);
  if (x.first && IsAtariPointOfLostNeighbour(r, k.a, x.other) && IsFree(r, x.other)) k.Propose(x.other, k.v0);
  if (k.keyPoint != 0 && IsFree(r, k.keyPoint)) k.Propose(k.keyPoint, k.v0);
  if (x.aAtAtari == 1 && x.aAtOther < 3) {
    if (const int w = ThirdLibertyPoint(r, k.a, x.other); w > 0) k.Propose(w, k.v0);
  }

  const int top = r.moveCount;
  if (SecondLinePairOpen(r, k.b, k.e, k.d) || IsCapturableIfPlayed(r, k.b, k.a, top, x.atari)) {
    // b's stone on the atari point would be caught: it saves the chain another way.
    if (x.aAtOther == 0 && x.bAtOther == 2) {
      if (const int w = OtherTwoLibertyNeighbourPoint(r, k.a, k.b, k.c, x.other); w > 0) {
        k.Propose(w, k.v0);
        return true;
      }
    }
    if (!IsCapturableIfPlayed(r, k.b, k.a, top, x.other)) k.Propose(x.other, k.v0);
    if (counter < 0) {
      k.Propose(-counter, k.v0);
      return true;
    }
    if (const int w = ConnectingExtension(r, k.b, x.other, k.label, x.atari); w >= 1) {
      k.Propose(w, k.v0);
      return true;
    }
    const int link = FindDiagonalLinkPoint(r, x.other, x.atari);
    if (link == 0 || !IsFree(r, link)) return true;
    if (!LadderCatches(r, k.b, k.a, k.s, x.other, x.atari, link)) k.Propose(link, k.v0);
    return true;
  }

  if (x.first && x.bAtOther > 2 && x.aAtOther >= 2 && DiagonalsHoldColour(r, k.a, x.other, k.c) &&
      IsCapturableAfterOneStone(r, k.a, k.b, x.atari, x.other)) {
    k.Propose(x.other, k.v0 + 2);
  }
  int w = ChooseEscapePoint(r, k.a, k.b, k.s, x.atari);
  // The side step needs a's diagonals around the other liberty open, unless
  // (at the first atari) a's extension there would be short anyway.
  const bool openAroundOther = (x.first && x.aAtOther < 2) || !DiagonalsHoldColour(r, k.a, x.other, k.c);
  if (w <= 0 && x.aAtAtari == 2 && HasNoAtariNeighbourOfColour(r, k.b, x.other) && openAroundOther) {
    w = SideStepPoint(r, k.a, k.b, k.c, x.atari);
  }
  if (w > 0) {
    k.Propose(w, k.v0 + 2);
  } else {
    k.Propose(x.atari, k.v0);
  }
  if (counter < 0 && x.bAtAtari == 3 && r.edgeDistance[x.atari] == 1) k.Propose(-counter, k.v0 + 1);
  return true;
}

}  // namespace

void GuardTwoLibertyChain(GameRecord& r, int a, int b, int s) {
  Defence k{FightOver(r, a, b, s)};
  const int c = k.c;
  if (r.chainId[k.d] == tacticsMark || r.chainId[k.e] == tacticsMark) return;
  if (k.size < 3 && IsShutInCornerStone(r, a, s)) return;
  if (CounterCaptureWorth(r, c, k.d, k.e)) return;
  if (r.unitSize[c] == 1 && AllDiagonalsOccupied(r, s)) {
    if (r.chainId[k.d] == searchSuicideMark && r.chainId[k.e] == searchSuicideMark) return;
    k.lone = true;
  }
  if (BesideCaughtDiagonal(r, c, k.d) || BesideCaughtDiagonal(r, c, k.e)) return;
  if (k.size == 1) {
    if (const int hane = EdgeHaneForSingleStone(k); hane > 0) {
      k.Propose(hane, 1 + r.chainBonus[c]);
      return;
    }
  }

  k.bAtD = LibertiesAfterMoveWithCaptures(r, b, a, k.d);
  k.bAtE = LibertiesAfterMoveWithCaptures(r, b, a, k.e);
  // Equal counts keep a first-line liberty second.
  if (k.bAtE > k.bAtD || (k.bAtE == k.bAtD && !(r.edgeDistance[k.d] >= 2 && r.edgeDistance[k.e] == 1))) {
    std::swap(k.d, k.e);
    std::swap(k.bAtD, k.bAtE);
  }
  k.aAtE = LibertiesAfterMoveWithCaptures(r, a, b, k.e);
  k.aAtD = LibertiesAfterMoveWithCaptures(r, a, b, k.d);

  if (k.bAtD == 2 && k.bAtE == 2 && r.captureOption[c] == 0) {
    if (const int p = SurroundedLibertyMove(r, a, b, c, k.aAtD, k.aAtE, k.d, k.e); p > 0) {
      k.Propose(p, k.v0);
      return;
    }
  }
  const bool nearE = HasOwnNeighbourInAtari(r, b, k.e);
  const bool nearD = HasOwnNeighbourInAtari(r, b, k.d);
  if (k.aAtE < 2 && k.aAtD <= 1 && !nearE && !nearD &&
      !(k.aAtE == 1 && k.aAtD == 1 && LibertyPairHolds(r, a, k.e, k.d, k.e - k.d))) {
    return;
  }
  if (k.aAtE == 1 && RunsOutThrough(r, b, k.e)) return;
  if (k.aAtD == 1 && RunsOutThrough(r, b, k.d)) return;

  k.label = r.groupLabel[s];
  k.joined = HoldsTogether(k);
  k.keyPoint = KeyPointNear(k);
  if (k.aAtD != 0 && AnswerAtari(k, {k.d, k.e, k.aAtD, k.aAtE, k.bAtD, k.bAtE, nearD, true})) return;
  if (k.aAtE == 0) return;
  AnswerAtari(k, {k.e, k.d, k.aAtE, k.aAtD, k.bAtE, k.bAtD, nearE, false});
}

// ---- the defender's tests and finders ----

int SurroundedLibertyMove(GameRecord& r, int a, int b, int chain, int i, int h, int d, int e) {
  // b's eye e with a's extension at d leaving one liberty, then the other way round.
  for (const auto& [count, eye, other] : {std::tuple{i, e, d}, std::tuple{h, d, e}}) {
    if (count != 1 || r.chainId[eye] != searchSuicideMark) continue;
    if (r.chainSize[chain] < 3 && CountNeighboursInChain(r, eye, chain) == 1) continue;
    if (HasDiagonalLostTwoLibertyChain(r, a, eye) || !CrowdedByDiagonals(r, a, eye) ||
        !NoLostNeighbourChain(r, a, chain)) {
      continue;
    }
    const int g = FirstRoomyEmptyNeighbour(r, a, other);
    if (g > 0 && IsCapturableAfterOneStone(r, b, a, eye, g)) return eye;
  }
  return 0;
}

int CounterCapturePoint(GameRecord& r, int a, int b, int p, int q, int s) {
  const ExcludeFlagsCleared cleared(r);
  const int own = ChainOf(r, s);
  const int label = r.groupLabel[s];
  const int groupLabel = r.chainGroupLabel[own];
  int result = 0;
  WalkListedStones(r, [&](int t) {
    if (result != 0) return;
    const int chain = ChainOf(r, t);
    if (chain != own && !(r.groupLabel[t] == label && r.chainGroupLabel[chain] == groupLabel)) return;
    for (int k : neighbourOffsets) {
      const int n = t + k;
      if (!Holds(r, n, a) || r.chainLiberties[n] >= 3) continue;
      const int target = ChainOf(r, n);
      const int point = r.atariLiberty[target];
      if (r.snapbackPartner[target] != 0 || r.chainExcludeFlag[target] != 0 || point <= 0) continue;
      if (!IsFree(r, point) && r.chainId[point] != tacticsMark) continue;
      r.chainExcludeFlag[target] = 1;
      if (LadderAfterStone(r, a, b, p, q, point, s)) continue;
      const bool firstLine = r.edgeDistance[p] == 1 && r.edgeDistance[q] == 1;
      result = firstLine || IsLiveAtariLabel(r.groupLabel[n]) ? point : -point;
      return;
    }
  });
  return result;
}

int ThirdLibertyPoint(GameRecord& r, int a, int q) {
  if (!IsEmpty(r, q)) return 0;
  int neighbour = 0;
  for (int k : neighbourOffsets) {
    if (HoldsWithLiberties(r, q + k, a, 3)) neighbour = q + k;
  }
  if (neighbour == 0) return 0;
  int r1 = 0;
  int r2 = 0;
  {
    const TrialStone block(r, q, probeMark);
    if (!FindTwoLiberties(r, neighbour, r1, r2)) return 0;
  }
  for (const auto& [take, run] : {std::pair{r1, r2}, std::pair{r2, r1}}) {
    if (IsFree(r, take) && LibertiesAfterMove(r, a, run) < 5 &&
        (HasNoAtariNeighbour(r, take) || HasDeadNeighbour(r, take))) {
      return take;
    }
  }
  return 0;
}

int OtherTwoLibertyNeighbourPoint(GameRecord& r, int a, int b, int chain, int q) {
  for (int k : neighbourOffsets) {
    const int n = q + k;
    if (!HoldsWithLiberties(r, n, b, 2) || ChainOf(r, n) == chain) continue;
    const int other = ChainOf(r, n);
    const int o = OtherLiberty(r, other, q);
    const bool crowdedEye =
        r.chainId[o] == searchSuicideMark && !HasDiagonalLostTwoLibertyChain(r, a, o) && CrowdedByDiagonals(r, a, o);
    return (IsFree(r, o) || crowdedEye) && LibertiesAfterMove(r, b, o) >= 4 ? o : 0;
  }
  return 0;
}

int TwoStepBlockPoint(GameRecord& r, int a, int q) {
  if (r.edgeDistance[q] <= 1) return 0;
  for (int k : neighbourOffsets) {
    const int block = q + k;
    // The side points of q beside the block, in the order q+k-across, q+k+across.
    const std::array<int, 2> sides{k - AcrossStep(k), k + AcrossStep(k)};
    if (!IsFree(r, block) || !IsEmpty(r, q + 2 * k) || Holds(r, q + 3 * k, a)) continue;
    if (!IsEmpty(r, block + sides[0]) || !IsEmpty(r, block + sides[1])) continue;
    for (int j : sides) {
      const int side = q + j;
      if (!HoldsWithLiberties(r, side, a, 2) || !IsNotCaughtLabel(r.groupLabel[side]) || Holds(r, side + 2 * k, a)) {
        continue;
      }
      return LibertiesAfterMove(r, a, q) < 3 ? block : 0;
    }
  }
  return 0;
}

int ConnectingExtension(GameRecord& r, int b, int p, int label, int q) {
  const int a = Opponent(b);
  int start = 0;
  for (int base : {p, q}) {
    for (int k : neighbourOffsets) {
      const int n = base + k;
      if (start == 0 && r.groupLabel[n] == label && r.chainLiberties[n] > 2) start = n;
    }
  }
  if (start == 0) return 0;
  const int chain = ChainOf(r, start);
  int found = 0;
  WalkChainStones(r, chain, [&](int t) {
    for (int k : neighbourOffsets) {
      const int m = t + k;
      if (!IsFree(r, m)) continue;
      bool touchesOther = false;
      for (int j : neighbourOffsets) {
        const int n = m + j;
        if (n != t && Holds(r, n, b) && ChainOf(r, n) != chain) touchesOther = true;
      }
      if (touchesOther && LibertiesAfterMove(r, b, m) > 2 && LibertiesAfterMove(r, a, m) > 1) {
        found = m;
        return true;
      }
    }
    return false;
  });
  return found;
}

bool SecondLinePairOpen(const GameRecord& r, int x, int p, int q) {
  if (!ArePointsAdjacent(p, q)) return false;
  const auto open = [&](int point) {
    return AnySecondLineThrough(r, point, [&](int along) {
      return IsEmpty(r, point + along) && IsEmpty(r, point - along) && !Holds(r, point + 2 * along, x) &&
             !Holds(r, point - 2 * along, x);
    });
  };
  return open(p) && open(q);
}

bool HasNoNegativeNeighbour(const GameRecord& r, int q) {
  for (int k : neighbourOffsets) {
    if (IsCaughtLabel(r.groupLabel[q + k])) return false;
  }
  return true;
}

bool DiagonalsHoldColour(const GameRecord& r, int a, int q, int chain) {
  for (int k : neighbourOffsets) {
    if (ChainOf(r, q + k) != chain) continue;
    if (Holds(r, q + k - AcrossStep(k), a) && Holds(r, q + k + AcrossStep(k), a)) return true;
  }
  return false;
}

bool IsAtariPointOfLostNeighbour(const GameRecord& r, int a, int q) {
  for (int k : neighbourOffsets) {
    const int n = q + k;
    if (Holds(r, n, a) && r.groupLabel[n] == caughtTwoLibertyLabel && r.atariLiberty[ChainOf(r, n)] == q) return true;
  }
  return false;
}

bool NoLostNeighbourChain(const GameRecord& r, int a, int chain) {
  bool lost = false;
  WalkChainStones(r, chain, [&](int t) {
    for (int k : neighbourOffsets) {
      const int label = r.groupLabel[t + k];
      if (Holds(r, t + k, a) && (label == caughtTwoLibertyLabel || label == deadTwoLibertyLabel)) lost = true;
    }
    return lost;
  });
  return !lost;
}

bool CrowdedByDiagonals(const GameRecord& r, int x, int q) {
  int crowd = r.edgeDistance[q] == 1 ? 1 : 0;
  for (int k : diagonalOffsets) {
    if (Holds(r, q + k, x)) ++crowd;
  }
  return crowd >= 2;
}

}  // namespace go
