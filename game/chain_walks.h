// The walks over the move list that the tactical finders share: each chain
// once at its newest stone, every listed stone, and every listed stone of one chain.
#pragma once

#include <type_traits>

#include "game/board_predicates.h"

namespace go {

// Calls visit(chain, s) for chains 1, 2, 3, ... at their newest stone s, in the
// order the real board's bookkeeping numbered them; stops early when visit returns true.
template <class Visit>
void WalkChains(const GameRecord& r, Visit visit) {
  int expected = 1;
  for (int i = r.moveCount; i >= 1; --i) {
    const int s = r.moveList[i];
    if (s <= 0 || ChainOf(r, s) != expected) continue;
    ++expected;
    if (visit(expected - 1, s)) return;
  }
}

// The stone walk of the rule books: calls visit(s) for every move-list entry,
// newest first, a point played twice visited twice and a point whose stone was
// captured visited like the others (the rules' own tests find no stone there).
// A pass (0) is left out: no board point stands around it. A visit that
// answers true ends the walk.
template <class Visit>
void WalkMoveEntries(const GameRecord& r, Visit visit) {
  for (int i = r.moveCount; i >= 1; --i) {
    const int s = r.moveList[i];
    if (s <= 0) continue;
    if constexpr (std::is_same_v<std::invoke_result_t<Visit&, int>, bool>) {
      if (visit(s)) return;
    } else {
      visit(s);
    }
  }
}

// Calls visit(s) for every move-list entry, newest first, whose point holds a
// stone (a point listed twice is visited twice).
template <class Visit>
void WalkListedStones(const GameRecord& r, Visit visit) {
  for (int i = r.moveCount; i >= 1; --i) {
    const int s = r.moveList[i];
    if (s > 0 && IsStone(r, s)) visit(s);
  }
}

// Calls visit(s) for every move-list entry, newest first, whose point holds a
// stone of chain (a point listed twice is visited twice); stops early when visit returns true.
template <class Visit>
void WalkChainStones(const GameRecord& r, int chain, Visit visit) {
  for (int i = r.moveCount; i >= 1; --i) {
    const int s = r.moveList[i];
    if (s > 0 && ChainOf(r, s) == chain && visit(s)) return;
  }
}

// True when some stone of chain (the move list walked newest first) has an
// orthogonal neighbour n, taken in neighbour order, for which test(s, n)
// holds; the walk stops at the first. Chain 0 is no chain: false.
template <class Test>
bool AnyNeighbourOfChain(const GameRecord& r, int chain, Test test) {
  if (chain == 0) return false;
  bool found = false;
  WalkChainStones(r, chain, [&](int s) {
    for (int d : neighbourOffsets) {
      if (test(s, s + d)) return found = true;
    }
    return false;
  });
  return found;
}

}  // namespace go
