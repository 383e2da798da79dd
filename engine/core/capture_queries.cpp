// The capturability queries, their wrappers that lay imagined stones first,
// the third-line edge shape and the two ladder entries.

#include "engine/core/capture_queries.h"

#include <initializer_list>

#include "game/board_predicates.h"
#include "game/board_primitives.h"
#include "engine/core/ladder.h"
#include "engine/core/reading_board.h"
#include "game/codes.h"

namespace go {

namespace {

bool AnyOccupied(const GameRecord& r, std::initializer_list<PlacedStone> stones) {
  for (const PlacedStone& s : stones) {
    if (!IsEmpty(r, s.p)) return true;
  }
  return false;
}

// A wrapper's stones, given from its last stone argument back to its first
// (the last argument is listed lowest): 0 when one of them is occupied.
template <typename Query>
int WithWrapperStones(GameRecord& r, int listTop, std::initializer_list<PlacedStone> stones, Query query) {
  if (AnyOccupied(r, stones)) return 0;
  return WithReadingStones(r, listTop, stones, 0, query);
}

}  // namespace

bool IsCapturableIfPlayed(GameRecord& r, int a, int b, int listTop, int p) {
  if (!IsEmpty(r, p)) return false;
  if (!HasReadingRoom(r, listTop, 1)) return false;
  const int top = listTop + 1;
  ReadingStone stone(r, p, a, top);
  LiftedStones taken(r, b, RebuildReadingChains(r, top, b));
  const int l = r.readingLiberties[p];
  if (l > 2) return false;
  if (l < 2) return true;
  if (EdgeCaptureShape(r, b, p)) return true;

  int l1 = 0;
  int l2 = 0;
  if (!FindTwoLiberties(r, p, l1, l2)) return false;
  if (NetCaptures(r, a, b, top, l2, l1, p)) return true;
  const int c = ReadingLibertiesIfPlayed(r, b, a, l2);
  const int d = ReadingLibertiesIfPlayed(r, b, a, l1);
  if (c <= 1 && d <= 1) return false;
  AimLadder(r, a, b, p);
  // Atari at the second liberty first; an approach into self-atari only when
  // the defender, playing that point, would get fewer than 4 liberties.
  const bool tryL2 = c > 1 || (c == 1 && ReadingLibertiesIfPlayed(r, a, b, l2) < 4);
  if (tryL2 && ReadLadder(r, l1, l2, top)) return true;
  const bool tryL1 = d > 1 || (d == 1 && ReadingLibertiesIfPlayed(r, a, b, l1) < 4);
  return tryL1 && ReadLadder(r, l2, l1, top);
}

bool IsChainCapturable(GameRecord& r, int a, int b, int listTop, int p) {
  if (listTop < 0 || listTop >= moveListSize || r.moveList[listTop] == 0) {
    r.window->ShowText(TextSlot::Label19, "apple4 err!");
    return false;
  }
  const int captured = 6 - r.boardColour[r.moveList[listTop]];
  const bool heldChain = r.boardColour[p] == a;
  LiftedStones taken(r, captured, RebuildReadingChains(r, listTop, captured));
  // The listed stones have already taken the chain.
  if (heldChain && r.boardColour[p] != a) return true;
  if (EdgeCaptureShape(r, b, p)) return true;

  int l1 = 0;
  int l2 = 0;
  if (!FindTwoLiberties(r, p, l1, l2)) return false;
  if (NetCaptures(r, a, b, listTop, l2, l1, p)) return true;
  const int c = ReadingLibertiesIfPlayed(r, b, a, l2);
  const int d = ReadingLibertiesIfPlayed(r, b, a, l1);
  if (c <= 1 && d <= 1) return false;
  AimLadder(r, a, b, p);
  return (c >= 1 && ReadLadder(r, l1, l2, listTop)) || (d >= 1 && ReadLadder(r, l2, l1, listTop));
}

bool EdgeCaptureShape(const GameRecord& r, int b, int p) {
  // The third lines and the step towards the nearer edge from each of them.
  struct Orientation { bool onLine; int edge; };
  const Orientation orientations[4] = {
      {r.pointX[p] == r.lineCoord[2], -21},
      {r.pointX[p] == r.lineCoord[7], 21},
      {r.pointY[p] == r.lineCoord[2], -1},
      {r.pointY[p] == r.lineCoord[7], 1},
  };
  for (const Orientation& o : orientations) {
    if (!o.onLine) continue;
    const int e = o.edge;
    const int i = -e;
    const int along = e == 21 || e == -21 ? 1 : 21;
    if (r.boardColour[p + i] != b || r.readingLiberties[p + i] < 2) continue;
    if (!IsEmpty(r, p + e + along) || !IsEmpty(r, p + e - along)) continue;
    for (int s : {along, -along}) {
      if (r.boardColour[p + s] == b && r.readingLiberties[p + s] >= 3 && IsEmpty(r, p - s) &&
          IsEmpty(r, p + e - 2 * s)) {
        return true;
      }
    }
  }
  return false;
}

bool LadderCapturesTwoLibertyChain(GameRecord& r, int a, int b, int p) {
  int l1 = 0;
  int l2 = 0;
  if (!FindTwoLiberties(r, p, l1, l2)) return false;
  const int x = LibertiesAfterMoveWithCaptures(r, b, a, l2);
  const int y = LibertiesAfterMoveWithCaptures(r, b, a, l1);
  if (x <= 1 && y <= 1) return false;
  AimLadder(r, a, b, p);
  return (x >= 1 && ReadLadder(r, l1, l2, r.moveCount)) || (y >= 1 && ReadLadder(r, l2, l1, r.moveCount)) ? 1
                                                                                                          : 0;
}

bool LadderAfterStone(GameRecord& r, int b, int a, int x, int y, int q, int target) {
  if (!AllEmptyPoints(r, {q, y, x})) return false;
  if (!HasReadingRoom(r, r.moveCount, 1)) return false;
  const int top = r.moveCount + 1;
  ReadingStone stone(r, q, a, top);
  LiftedStones taken(r, b, RebuildReadingChains(r, top, b));
  AimLadder(r, a, b, target);
  return ReadLadder(r, x, y, top);
}

bool IsCapturableAfterOneStone(GameRecord& r, int a, int b, int p, int q) {
  return WithWrapperStones(r, r.moveCount, {{b, q}},
                            [&](int top) { return IsCapturableIfPlayed(r, a, b, top, p); });
}

bool IsCapturableAfterOneStoneIfFree(GameRecord& r, int a, int b, int p, int q) {
  if (!IsEmpty(r, p)) return false;
  return IsCapturableAfterOneStone(r, a, b, p, q);
}

bool IsCapturableAfterTwoStones(GameRecord& r, int a, int b, int p, int q1, int q2) {
  return WithWrapperStones(r, r.moveCount, {{b, q2}, {b, q1}},
                            [&](int top) { return IsCapturableIfPlayed(r, a, b, top, p); });
}

bool IsCapturableAfterExchange(GameRecord& r, int a, int b, int listTop, int p, int qb, int qa) {
  return WithWrapperStones(r, listTop, {{a, qa}, {b, qb}},
                            [&](int top) { return IsCapturableIfPlayed(r, a, b, top, p); });
}

bool IsCapturableAfterThreeStones(GameRecord& r, int a, int b, int p, int q1, int q2, int q3) {
  return WithWrapperStones(r, r.moveCount, {{b, q3}, {a, q2}, {b, q1}},
                            [&](int top) { return IsCapturableIfPlayed(r, a, b, top, p); });
}

bool IsCapturableAfterFiveStones(GameRecord& r, int a, int b, int p, int q1, int q2, int q3, int q4, int q5) {
  return WithWrapperStones(r, r.moveCount, {{b, q5}, {a, q4}, {b, q3}, {a, q2}, {b, q1}},
                            [&](int top) { return IsCapturableIfPlayed(r, a, b, top, p); });
}

bool IsChainCapturableAfterOneStone(GameRecord& r, int a, int b, int chainPoint, int q) {
  return WithWrapperStones(r, r.moveCount, {{b, q}},
                            [&](int top) { return IsChainCapturable(r, a, b, top, chainPoint); });
}

bool IsChainCapturableAfterTwoStones(GameRecord& r, int a, int b, int chainPoint, int q1, int q2) {
  return WithWrapperStones(r, r.moveCount, {{b, q2}, {b, q1}},
                            [&](int top) { return IsChainCapturable(r, a, b, top, chainPoint); });
}

bool IsChainCapturableAfterExchange(GameRecord& r, int a, int b, int chainPoint, int qa, int qb) {
  return WithWrapperStones(r, r.moveCount, {{b, qb}, {a, qa}},
                            [&](int top) { return IsChainCapturable(r, a, b, top, chainPoint); });
}

bool IsChainCapturableAfterThreeStones(GameRecord& r, int a, int b, int chainPoint, int q1, int q2, int q3) {
  return WithWrapperStones(r, r.moveCount, {{b, q3}, {a, q2}, {b, q1}},
                            [&](int top) { return IsChainCapturable(r, a, b, top, chainPoint); });
}

bool IsChainCapturableAfterFourStones(GameRecord& r, int a, int b, int chainPoint, int q1, int q2, int q3, int q4) {
  return WithWrapperStones(r, r.moveCount, {{b, q4}, {a, q3}, {b, q2}, {a, q1}},
                            [&](int top) { return IsChainCapturable(r, a, b, top, chainPoint); });
}

}  // namespace go
