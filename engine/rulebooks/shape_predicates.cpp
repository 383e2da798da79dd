// The shape predicates of the liberty rule books: board tests through the rule
// frame, and short probes whose blocks and trial stones go back on every way out.
#include "engine/rulebooks/shape_predicates.h"

#include "engine/core/capture_queries.h"
#include "engine/core/ladder.h"
#include "engine/core/reading_board.h"
#include "engine/rulebooks/liberty_shape_tests.h"
#include "game/board_predicates.h"
#include "game/board_primitives.h"
#include "game/chain_walks.h"
#include "game/rule_frame.h"
#include "game/trial_stone.h"

namespace go {

namespace {

// True when some stone of chain touches a stone of colour with fewer than
// fewerThan liberties and a negative label, whose chain is not except.
bool TouchesShortCaughtStone(const GameRecord& r, int colour, int chain, int fewerThan, int except) {
  return TouchesShortLabelledStone(r, colour, chain, fewerThan, except, IsCaughtLabel);
}

}  // namespace

bool HasLabelledNeighbourStone(const GameRecord& r, int colour, int p) {
  for (int d : neighbourOffsets) {
    if (IsStone(r, p + d) && Holds(r, p + d, colour) && IsNotCaughtLabel(r.groupLabel[p + d])) return true;
  }
  return false;
}

bool ThirdLineOpenShape(const GameRecord& r, int colour, int p) {
  const RuleResult open = TryCopies(PointView(r, colour), p, sideCopies, Ending::firstHit, [](const CopyView& v) {
    if (v.Column() != 8 || !v.X(-1, 0)) return false;
    return v.AllEmpty({{0, 1}, {0, 2}, {-1, 1}, {-2, 1}, {-1, 2}}) ||
           v.AllEmpty({{0, -1}, {0, -2}, {-1, -1}, {-2, -1}, {-1, -2}});
  });
  return static_cast<bool>(open);
}

int LibertyRaceChoice(GameRecord& r, int colour, int p1, int chain, int p2) {
  const int d1 = LibertiesAfterMove(r, colour, p1);
  const int d2 = LibertiesAfterMove(r, colour, p2);
  int choice = 0;
  int d = 0;
  if (d1 == d2 + 1) {
    choice = p1;
    d = d1;
  } else if (d2 == d1 + 1) {
    choice = p2;
    d = d2;
  } else {
    return 0;
  }
  return TouchesShortCaughtStone(r, Opponent(colour), chain, d - 2, 0) ? 0 : choice;
}

bool HasNoUnansweredAtari(const GameRecord& r, int chain1, int chain2, int a, int b) {
  bool unanswered = false;
  WalkListedStones(r, [&](int x) {
    const int chain = ChainOf(r, x);
    if (unanswered || chain == 0 || (chain != chain1 && chain != chain2)) return;
    for (int d : neighbourOffsets) {
      const int n = x + d;
      if (n == b || LibertiesOf(r, n) != 1 || ChainValueOf(r, r.snapbackPartner, n) != 0) continue;
      // The two points diagonal to x that touch n.
      if (a == n + AcrossStep(d) || a == n - AcrossStep(d)) continue;
      unanswered = true;
      return;
    }
  });
  return !unanswered;
}

bool EscapesAfterThreeBlocks(GameRecord& r, int colour, int chainPoint, int b1, int b2, int b3) {
  if (!AllEmptyPoints(r, {b3, b2, b1}) || !HasNoCapturableNeighbourChain(r, colour, chainPoint, 3)) return false;
  int e = 0;
  {
    const BlockedPoints blocked(r, {b1, b2, b3});
    FindOnlyLiberty(r, chainPoint, e);
  }
  if (e == 0 || !HasNoChainNumber(r, e) || LibertiesAfterMove(r, r.boardColour[chainPoint], e) > 5) return false;
  if (LibertiesAfterMove(r, colour, e) >= 2) return true;
  for (int d : neighbourOffsets) {
    if (LibertiesOf(r, e + d) == 1 && ChainValueOf(r, r.koShapeFlag, e + d) != 0) return true;
  }
  return false;
}

bool SecondLineShapeAfterMove(GameRecord& r, int colour, int other, int p, int q) {
  if (!IsEmpty(r, p)) return false;
  const TrialStone stone(r, p, colour);
  return SecondLineShape(r, colour, q) && HasNoCapturableNeighbourChain(r, other, q, 3);
}

int GroupFreeLiberty(GameRecord& r, int groupLabel, int b1, int b2) {
  if (!IsEmpty(r, b1) || !IsEmpty(r, b2)) return 0;
  const BlockedPoints blocked(r, {b1, b2});
  int found = 0;
  WalkListedStones(r, [&](int s) {
    if (found != 0 || ChainOf(r, s) == 0 || ChainValueOf(r, r.chainGroupLabel, s) != groupLabel) return;
    const int e = FirstEmptyNeighbour(r, s);
    if (e != 0 && HasNoChainNumber(r, e)) found = e;
  });
  return found;
}

bool NoWeakDeadMarkNeighbour(const GameRecord& r, int colour, int chain, int except) {
  return !TouchesShortCaughtStone(r, colour, chain, 3, except);
}

bool FewFirstLineContacts(const GameRecord& r, int colour, int chain) {
  int counted = 0;
  int previous = 0;
  const bool refused = AnyNeighbourOfChain(r, chain, [&](int, int n) {
    if (!Holds(r, n, colour) || LibertiesOf(r, n) >= 3 || !IsCaughtLabel(r.groupLabel[n])) return false;
    if (r.edgeDistance[n] != 1 || n == previous) return true;
    previous = n;
    ++counted;
    return false;
  });
  return !refused && counted < 2;
}

bool TwoLibertyNeighbourApart(const GameRecord& r, int p, int chain, int other) {
  for (int d : neighbourOffsets) {
    const int n = p + d;
    const int c = ChainOf(r, n);
    if (c != 0 && c != chain && LibertiesOf(r, n) == 2 && ChainAvoidsChain(r, c, other)) return true;
  }
  return false;
}

bool ChainAvoidsChain(const GameRecord& r, int chainA, int chainB) {
  if (chainA == 0) return true;
  return !AnyNeighbourOfChain(r, chainB, [&](int, int n) { return ChainOf(r, n) == chainA; });
}

bool LoneContactLadder(GameRecord& r, int colour, int other, int contactChain, int chain, int q1, int p) {
  int contacts = 0;
  for (int q = firstScanPoint; q <= lastScanPoint; ++q) {
    if (chain == 0 || ChainOf(r, q) != chain) continue;
    for (int d : neighbourOffsets) {
      if (contactChain != 0 && ChainOf(r, q + d) == contactChain && ++contacts > 1) return false;
    }
  }
  for (int d : neighbourOffsets) {
    const int n = p + d;
    if (LibertiesOf(r, n) == 3 && ChainAvoidsChain(r, ChainOf(r, n), contactChain) &&
        IsChainCapturableAfterTwoStones(r, other, colour, n, q1, p)) {
      return true;
    }
  }
  return false;
}

int ThrowInMove(GameRecord& r, int colour, int other, int t) {
  if (!IsEmpty(r, t) || !HasNoAtariNeighbour(r, t)) return 0;
  if (LibertiesAfterMove(r, colour, t) != 2 || LibertiesAfterMove(r, other, t) != 1) return 0;
  const PointView v(r, colour);
  int g = 0;
  for (int d : neighbourOffsets) {
    if (v.X(t + d) && v.Lib(t + d) == 3 && v.Digit(t + d) < 8) {
      g = t + d;
      break;
    }
  }
  if (g == 0) return 0;
  int r1 = 0;
  int r2 = 0;
  bool found = false;
  {
    const BlockedPoints blocked(r, {t});
    found = FindTwoLiberties(r, g, r1, r2);
  }
  if (!found) return 0;
  for (const int q : {r1, r2}) {
    if (AdjacentStonesCount(r, other, q) > 1 || LibertiesAfterMove(r, other, q) != 1 ||
        LibertiesAfterMove(r, colour, q) != 2) {
      return 0;
    }
  }
  const int chain = ChainOf(r, g);
  const bool r1Alone = HasNoNeighbourOfColour(r, other, r1);
  if (r1Alone && HasNoNeighbourOfColour(r, other, r2)) {
    if (r.captureOption[chain] != 0) return 0;
  } else {
    int f = NeighbourChainOfColour(r, other, r1);
    if (f == 0) f = NeighbourChainOfColour(r, other, r2);
    if (f != 0 && HasOtherAtariNeighbour(r, other, chain, f)) return 0;
  }
  return r1Alone ? r2 : r1;
}

bool HasOtherAtariNeighbour(const GameRecord& r, int colour, int chain, int except) {
  return AnyNeighbourOfChain(r, chain, [&](int, int n) {
    return Holds(r, n, colour) && LibertiesOf(r, n) == 1 && ChainValueOf(r, r.snapbackPartner, n) == 0 &&
           ChainOf(r, n) != except;
  });
}

int NeighbourChainOfColour(const GameRecord& r, int colour, int p) {
  return ChainOf(r, FirstNeighbourOfColour(r, colour, p));
}

int AdjacentStonesCount(const GameRecord& r, int colour, int p) {
  int stones = 0;
  for (int d : neighbourOffsets) {
    if (IsStone(r, p + d) && Holds(r, p + d, colour)) stones += ChainValueOf(r, r.chainSize, p + d);
  }
  return stones;
}

bool TwoPointBlockRead(GameRecord& r, int colour, int other, int p1, int p2, int p3) {
  if (!AllEmptyPoints(r, {p3, p2, p1})) return false;
  const int n = LibertiesAfterMoveWithCaptures(r, colour, other, p2);
  if (n == 3) {
    int e = 0;
    bool found = false;
    {
      const BlockedPoints blocked(r, {p3, p1});
      const TrialStone stone(r, p2, colour);
      found = FindOnlyLiberty(r, p2, e);
    }
    return found && HasNoChainNumber(r, e);
  }
  if (n != 4) return false;
  int r1 = 0;
  int r2 = 0;
  bool found = false;
  {
    const BlockedPoints blocked(r, {p3, p1});
    const TrialStone stone(r, p2, colour);
    found = FindTwoLiberties(r, p2, r1, r2);
  }
  if (!found || LibertiesAfterMoveWithCaptures(r, other, colour, r1) < 3 ||
      LibertiesAfterMoveWithCaptures(r, other, colour, r2) < 3) {
    return false;
  }
  ReadingStones stones(r);
  if (!stones.Push(other, p3) || !stones.Push(colour, p2)) return false;
  return ReadTwoMoveCapture(r, colour, other, stones.Top(), p1, r2, r1) ||
         ReadTwoMoveCapture(r, colour, other, stones.Top(), p1, r1, r2);
}

bool FlankingAttackRead(GameRecord& r, int colour, int other, int s1, int s2, int d2, int d1, int answer, int move) {
  if (!AllEmptyPoints(r, {move, answer, d1, d2}) || IsEmpty(r, s2) || IsEmpty(r, s1)) return false;
  if (LibertiesAfterMoveWithCaptures(r, other, colour, move) <= 2) return false;
  const int e1 = LibertiesAfterMoveWithCaptures(r, other, colour, d1);
  const int e2 = LibertiesAfterMoveWithCaptures(r, other, colour, d2);
  if (e1 < 3 && e2 < 3) return false;
  if ((e1 >= 3 && LibertiesOf(r, s2) == 2) || (e2 >= 3 && LibertiesOf(r, s1) == 2)) return true;
  ReadingStones stones(r);
  if (!stones.Push(other, move) || !stones.Push(colour, answer)) return false;
  // Each diagonal's attack on the stone beyond it, read with all three trial stones.
  const auto attack = [&](int d, int target) {
    ReadingStones diagonal(r, stones.Top());
    return diagonal.Push(other, d) && IsChainCapturable(r, colour, other, diagonal.Top(), target);
  };
  if (e1 > 2 && LibertiesOf(r, s2) == 3 && attack(d1, s2)) return true;
  return e2 > 2 && LibertiesOf(r, s1) == 3 && attack(d2, s1);
}

}  // namespace go
