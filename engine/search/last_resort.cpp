// The last-resort move chooser: eight stages of useful points when nothing
// else proposed a move, and the computer's pass.
#include "engine/search/last_resort.h"

#include <array>

#include "engine/core/capture_queries.h"
#include "game/board_predicates.h"
#include "game/board_primitives.h"
#include "game/chain_walks.h"
#include "game/fallback_move.h"
#include "game/trial_stone.h"

namespace go {
namespace {

// The two directions across the direction d, the negative one first: up and
// down (-1, +1) across a step to the side (±21), left and right (-21, +21)
// across a step up or down (±1).
constexpr std::array<int, 2> Across(int d) { return {-AcrossStep(d), AcrossStep(d)}; }

// A stone of own at p would keep more than two liberties or could not be captured.
bool IsSafeFor(GameRecord& r, int own, int opp, int p) {
  return LibertiesAfterMove(r, own, p) > 2 || !IsCapturableIfPlayed(r, own, opp, r.moveCount, p);
}

// Calls visit(s) for every stone of colour in the move list, newest first;
// stops early when visit returns true.
template <class Visit>
void WalkStonesOf(const GameRecord& r, int colour, Visit visit) {
  for (int i = r.moveCount; i >= 1; --i) {
    const int s = r.moveList[i];
    if (s > 0 && Holds(r, s, colour) && visit(s)) return;
  }
}

// The first neighbour s + d of the stones s of chain, newest first, each in the
// neighbour order, for which test(s, d) holds; 0 when there is none.
template <class Test>
int FirstChainNeighbour(const GameRecord& r, int chain, Test test) {
  int found = 0;
  WalkChainStones(r, chain, [&](int s) {
    for (int d : neighbourOffsets) {
      if (test(s, d)) {
        found = s + d;
        return true;
      }
    }
    return false;
  });
  return found;
}

// The first point of the board, in point order, that is free, carries a region
// code below codeLimit and for which choose answers a point; that point, or 0.
template <class Choose>
int ScanFreePoints(const GameRecord& r, int codeLimit, Choose choose) {
  for (int i = firstPoint; i <= lastPoint; ++i) {
    if (!IsFree(r, i) || r.groupLabel[i] >= codeLimit) continue;
    const int chosen = choose(i);
    if (chosen != 0) return chosen;
  }
  return 0;
}

// A corner of a point: two of its neighbours and the diagonal point between
// them; the corners in the order the shape stage tries them.
struct Corner {
  int q1;  // offsets of the two neighbours; the diagonal between them is q1 + q2
  int q2;
};
constexpr std::array<Corner, 4> corners{{{21, 1}, {21, -1}, {-21, 1}, {-21, -1}}};

// True when p and q hold stones of one colour in two chains.
bool SeparateChainsOfOneColour(const GameRecord& r, int p, int q) {
  return r.boardColour[p] == r.boardColour[q] && ChainOf(r, p) != ChainOf(r, q);
}

// The shape facts that make a neutral point worth a stone in stage 6: a cut,
// or a three-liberty stone beside it next to eye space the opponent (c6)
// cannot simply fill.
bool IsInterestingPoint(GameRecord& r, int i, int c6) {
  if (SeparateChainsOfOneColour(r, i + 21, i - 21) || SeparateChainsOfOneColour(r, i + 1, i - 1)) return true;
  for (const Corner& k : corners) {
    const int q1 = i + k.q1;
    const int q2 = i + k.q2;
    if (!SeparateChainsOfOneColour(r, q1, q2)) continue;
    const int g = i + k.q1 + k.q2;
    const int colour = r.boardColour[q1];
    if (IsStone(r, g)) return true;
    if (r.groupLabel[g] > regionUnderEvaluation && r.boardColour[g + k.q1] != colour &&
        r.boardColour[g + k.q2] != colour) {
      return true;
    }
  }
  for (int d : neighbourOffsets) {
    const int n = i + d;
    if (r.chainLiberties[n] != 3 || !IsNotCaughtLabel(r.groupLabel[n])) continue;
    for (int m : {n + d, n - AcrossStep(d), n + AcrossStep(d)}) {
      if (r.groupLabel[m] <= regionUnderEvaluation) continue;
      // A marked point where an opponent stone would have one liberty at most does not count.
      const bool closedToOpponent = r.chainId[m] != 0 && LibertiesAfterMove(r, c6, m) <= 1;
      if (!closedToOpponent) return true;
    }
  }
  return false;
}

// Stage 4: the own two-liberty stones beside a self-atari point in nobody's area.
int OwnChainBesideSelfAtariMark(GameRecord& r, int opp, int own) {
  int found = 0;
  WalkStonesOf(r, own, [&](int s) {
    if (r.chainLiberties[s] != 2) return false;
    for (int d : neighbourOffsets) {
      const int n = s + d;
      if (r.chainId[n] != selfAtariMark || r.groupLabel[n] >= nobodysAreaBelow) continue;
      found = FindMoveNearSelfAtariMark(r, opp, n, ChainOf(r, s));
      if (found != 0) return true;
    }
    return false;
  });
  return found;
}

// Stage 5: the weak opponent chains, in chain order, that no opponent group watches.
int WeakOpponentChainEscape(GameRecord& r, int opp, int own) {
  int found = 0;
  WalkChains(r, [&](int chain, int s) {
    if (!Holds(r, s, opp) || r.chainLiberties[s] <= 1 || !IsCaughtLabel(r.groupLabel[s]) ||
        r.neighbourLabel[chain] != 0) {
      return false;
    }
    found = FindBestEscapeExtension(r, opp, own, chain);
    return found > 0;
  });
  return found;
}

// Stage 6: the lowest safe neutral point with a shape value.
int ShapePoint(GameRecord& r, int opp, int own) {
  // The opponent, as the side flag of the think names it.
  const int c6 = Opponent(MoverColour(r));
  return ScanFreePoints(r, bordersWhite, [&](int i) {
    return IsInterestingPoint(r, i, c6) && IsSafeFor(r, own, opp, i) ? i : 0;
  });
}

// Stage 7: the lowest safe neutral point; at an unsafe one, the extension of
// the first own three-liberty chain beside it.
int NeutralPoint(GameRecord& r, int opp, int own) {
  return ScanFreePoints(r, bordersWhite, [&](int i) {
    if (IsSafeFor(r, own, opp, i)) return i;
    for (int d : neighbourOffsets) {
      const int n = i + d;
      if (HoldsWithLiberties(r, n, own, 3)) return FindChainExtensionForPass(r, opp, own, ChainOf(r, n));
    }
    return 0;
  });
}

// Stage 8: the lowest safe point outside both sides' areas.
int PointInNobodysArea(GameRecord& r, int opp, int own) {
  return ScanFreePoints(r, nobodysAreaBelow, [&](int i) { return IsSafeFor(r, own, opp, i) ? i : 0; });
}

}  // namespace

void ChoosePassDecisionMove(GameRecord& r, int opp, int own) {
  using Stage = int (*)(GameRecord&, int, int);
  static constexpr std::array<Stage, 8> stages{
      [](GameRecord& g, int o, int m) { return ScanWeakOwnChains(g, o, m) ? g.chosenMove : 0; },
      [](GameRecord& g, int, int m) { return FindEyeShapeMove(g, m); },
      [](GameRecord& g, int o, int m) { return FindEyeSpaceCapture(g, o, m); },
      &OwnChainBesideSelfAtariMark,
      &WeakOpponentChainEscape,
      &ShapePoint,
      &NeutralPoint,
      &PointInNobodysArea,
  };
  for (size_t k = 0; k < stages.size(); ++k) {
    r.ruleNumber = static_cast<int>(k) + 1;
    const int p = stages[k](r, opp, own);
    if (p != 0) {
      r.chosenMove = p;
      return;
    }
  }
  PassAsLastResort(r);
}

bool ScanWeakOwnChains(GameRecord& r, int opp, int own) {
  bool found = false;
  WalkChains(r, [&](int chain, int s) {
    const int libs = r.chainLiberties[s];
    if (!Holds(r, s, own) || !IsNotCaughtLabel(r.groupLabel[s]) || (libs != 3 && libs != 4)) return false;
    found = FindExtensionForChain(r, opp, own, chain) != 0;
    return found;
  });
  return found;
}

int FindExtensionForChain(GameRecord& r, int opp, int own, int chain) {
  const int open = FirstChainNeighbour(r, chain, [&](int s, int d) {
    return IsEmpty(r, s + d) && r.groupLabel[s + d] < whiteTerritory;
  });
  if (open == 0) return 0;
  const int extension = FirstChainNeighbour(r, chain, [&](int s, int d) {
    const int c = s + d;
    if (!IsFree(r, c)) return false;
    bool keepsDiagonalChain = false;
    for (int e : Across(d)) {
      const int t = c + e;
      if (HoldsWithLiberties(r, t, own, 2) && IsNotCaughtLabel(r.groupLabel[s + e]) &&
          CanEscapeAfterAtari(r, opp, c, t)) {
        keepsDiagonalChain = true;
        break;
      }
    }
    return keepsDiagonalChain && LibertiesAfterMove(r, opp, c) > 1 &&
           !IsCapturableIfPlayed(r, own, opp, r.moveCount, c);
  });
  if (extension != 0) r.chosenMove = extension;
  return extension;
}

bool CanEscapeAfterAtari(GameRecord& r, int opp, int c, int t) {
  const int chain = ChainOf(r, t);
  // A liberty entry of 0 (not recorded) names cell 0, which is off the board.
  int x = 0;
  if (r.firstLiberty[chain] != c) {
    x = r.firstLiberty[chain];
  } else if (r.secondLiberty[chain] != c) {
    x = r.secondLiberty[chain];
  }
  if (!IsEmpty(r, c) || !IsEmpty(r, x)) return false;
  const TrialStone cut(r, c, opp);
  const TrialStone blocked(r, x, probeMark);
  for (int d : neighbourOffsets) {
    const int n = c + d;
    if (IsEmpty(r, n) && LibertiesAfterMove(r, opp, n) > 1) return true;
  }
  return false;
}

int FindEyeShapeMove(GameRecord& r, int own) {
  int found = 0;
  WalkStonesOf(r, own, [&](int s) {
    if (r.chainLiberties[s] != 2 || !IsNotCaughtLabel(r.groupLabel[s])) return false;
    for (int d : neighbourOffsets) {
      const int n = s + d;
      const int far = n + d;
      if (!IsFree(r, n) || !IsEmpty(r, far) || r.groupLabel[n] <= regionUnderEvaluation) continue;
      for (int e : AcrossSteps(d)) {
        const int side = n + e;
        if (!IsEmpty(r, side)) continue;
        const bool walled = Holds(r, s + e, own) && Holds(r, far + e, own) && Holds(r, n + 2 * e, own) &&
                            Holds(r, far + 2 * e, own);
        if (!walled) continue;
        // The wall beyond the bent three, with its two outer points blocked:
        // does it touch eye space anywhere else?
        const int wall = ChainOf(r, far + e);
        bool noOtherEye = false;
        {
          const TrialStone blockFar(r, far, probeMark);
          const TrialStone blockSide(r, side, probeMark);
          noOtherEye = ChainTouchesNoEyeSpace(r, wall);
        }
        if (noOtherEye) {
          found = n;
          return true;
        }
      }
    }
    return false;
  });
  if (found != 0) r.chosenMove = found;
  return found;
}

bool ChainTouchesNoEyeSpace(const GameRecord& r, int chain) {
  return FirstChainNeighbour(r, chain, [&](int s, int d) {
           return IsEmpty(r, s + d) && r.groupLabel[s + d] > regionUnderEvaluation;
         }) == 0;
}

int FindEyeSpaceCapture(GameRecord& r, int opp, int own) {
  // After own connects at `connect` and opp fills `fill`, an own stone on the
  // first outside liberty of the other own chain beside `connect` is captured.
  auto shortAfterExchange = [&](int chain, int fill, int connect) {
    if (LibertiesAfterMove(r, opp, fill) <= 1 || LibertiesAfterMove(r, own, connect) != 4) return false;
    const int f = CaptureInEyeSpaceStep(r, own, connect, chain);
    return f > 0 && IsCapturableAfterExchange(r, own, opp, r.moveCount, f, fill, connect);
  };
  int found = 0;
  WalkChains(r, [&](int chain, int s) {
    if (!HoldsWithLiberties(r, s, own, 2) || !IsNotCaughtLabel(r.groupLabel[s])) return false;
    const int l1 = r.firstLiberty[chain];
    const int l2 = r.secondLiberty[chain];
    if (r.groupLabel[l1] < regionUnderEvaluation || r.groupLabel[l2] < regionUnderEvaluation || !IsEmpty(r, l1) ||
        !IsEmpty(r, l2)) {
      return false;
    }
    if (!shortAfterExchange(chain, l1, l2) && !shortAfterExchange(chain, l2, l1)) return false;
    for (int l : {l1, l2}) {
      if (IsFree(r, l) && LibertiesAfterMove(r, own, l) > 2) {
        found = l;
        return true;
      }
    }
    return false;
  });
  if (found != 0) r.chosenMove = found;
  return found;
}

int CaptureInEyeSpaceStep(const GameRecord& r, int own, int liberty, int chain) {
  const int k = OtherNeighbourChain(r, own, liberty, chain);
  if (k == 0) return 0;
  return FirstChainNeighbour(r, k, [&](int s, int d) {
    return IsEmpty(r, s + d) && r.groupLabel[s + d] < regionUnderEvaluation;
  });
}

int OtherNeighbourChain(const GameRecord& r, int colour, int point, int chain) {
  for (int d : neighbourOffsets) {
    const int q = point + d;
    if (Holds(r, q, colour) && ChainOf(r, q) != chain) return ChainOf(r, q);
  }
  return 0;
}

int FindMoveNearSelfAtariMark(GameRecord& r, int opp, int point, int chain) {
  const int own = Opponent(opp);
  if (!IsEmpty(r, point)) return 0;
  auto play = [&](int p) {
    r.chosenMove = p;
    return p;
  };
  const int prey = FirstChainNeighbour(r, chain, [&](int s, int d) {
    const int q = s + d;
    return HoldsWithLiberties(r, q, opp, 2) && IsCaughtLabel(r.groupLabel[q]);
  });
  if (prey != 0) {
    const int t = ChainOf(r, prey);
    for (int p : {r.firstLiberty[t], r.secondLiberty[t]}) {
      if (IsFree(r, p)) return play(p);
    }
    return 0;
  }
  const int inAtari = FirstChainNeighbour(r, chain, [&](int s, int d) { return r.chainLiberties[s + d] == 1; });
  if (inAtari != 0) {
    const int p = r.atariLiberty[ChainOf(r, inAtari)];
    return IsFree(r, p) ? play(p) : 0;
  }
  int other = 0;
  {
    const TrialStone blocked(r, point, probeMark);
    other = FirstChainNeighbour(r, chain, [&](int s, int d) { return IsEmpty(r, s + d); });
  }
  if (other == 0 || r.groupLabel[other] == 0) return 0;
  if (r.chainId[other] != 0 && r.chainId[other] != searchSuicideMark) return 0;
  if (IsCapturableIfPlayed(r, own, opp, r.moveCount, other)) return 0;
  return play(other);
}

int FindBestEscapeExtension(GameRecord& r, int opp, int own, int chain) {
  const int w = FirstChainNeighbour(r, chain, [&](int s, int d) {
    const int q = s + d;
    return Holds(r, q, own) && r.groupLabel[q] >= labelledUnitFrom && statusDigit(r.chainGroupLabel[ChainOf(r, q)]) < 3;
  });
  if (w == 0 || HasUnansweredAtariNeighbour(r, ChainOf(r, w))) return 0;
  int best = 0;
  int bestLiberties = 0;
  FirstChainNeighbour(r, chain, [&](int s, int d) {
    const int q = s + d;
    if (!IsFree(r, q) || IsCapturableIfPlayed(r, own, opp, r.moveCount, q)) return false;
    const int k = LibertiesAfterMove(r, opp, q);
    if (k > bestLiberties) {
      best = q;
      bestLiberties = k;
    }
    return false;
  });
  return best;
}

bool HasUnansweredAtariNeighbour(const GameRecord& r, int chain) {
  return FirstChainNeighbour(r, chain, [&](int s, int d) {
           const int q = s + d;
           return r.chainLiberties[q] == 1 && r.neighbourLabel[ChainOf(r, q)] == 0;
         }) != 0;
}

int FindChainExtensionForPass(GameRecord& r, int opp, int own, int chain) {
  return FirstChainNeighbour(r, chain, [&](int s, int d) {
    const int c = s + d;
    if (!IsFree(r, c) || r.groupLabel[c] <= regionUnderEvaluation) return false;
    bool joinsPastOpponent = false;
    for (int e : Across(d)) {
      const int t = c + e;
      if (Holds(r, s + e, opp) && Holds(r, t, own) && ChainOf(r, t) != chain) {
        joinsPastOpponent = true;
        break;
      }
    }
    return joinsPastOpponent && LibertiesAfterMove(r, opp, c) > 1 && LibertiesAfterMove(r, own, c) > 3;
  });
}

}  // namespace go
