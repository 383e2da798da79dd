// The shape services read the board and the chain tables only; the liberty
// probe they call takes its trial stone back.
#include "engine/rulebooks/shape_services.h"

#include <array>

#include "game/board_predicates.h"
#include "game/board_primitives.h"
#include "game/codes.h"
#include "game/rule_frame.h"

namespace go {

namespace {

// The diagonal point beside stone t in one copy of sideCopies: an attacker
// stone at (1, 0) with a living owner stone behind it at (2, 0), and the two
// diagonals on that side open; first (1, 1), then (1, -1), each with its
// three points around empty. In the copy [-21, 1] the near diagonal (1, -1)
// has only to be empty, in the others it must carry no chain number.
int DiagonalMoveInCopy(const CopyView& v, int attacker, int owner) {
  const int near = v.At(1, -1);
  if (v.copy == Copy{-21, 1} ? !v.Empty(near) : !HasNoChainNumber(v.r, near)) return 0;
  if (!HasNoChainNumber(v.r, v.At(1, 1))) return 0;
  if (!v.Is(1, 0, attacker)) return 0;
  if (!v.Is(2, 0, owner) || v.r.chainLiberties[v.At(2, 0)] <= 1) return 0;
  if (v.Empty(0, 1) && v.Empty(2, 1) && v.Empty(1, 2)) return v.At(1, 1);
  if (v.Empty(0, -1) && v.Empty(2, -1) && v.Empty(1, -2)) return v.At(1, -1);
  return 0;
}

}  // namespace

int FindDiagonalMoveForChain(const GameRecord& r, int attacker, int owner, int chain) {
  for (int i = r.moveCount; i >= 1; --i) {
    const int t = r.moveList[i];
    if (t <= 0 || r.chainId[t] != chain) continue;
    for (const Copy& c : sideCopies) {
      const int point = DiagonalMoveInCopy(CopyView(r, t, c, owner), attacker, owner);
      if (point > 0) return point;
    }
  }
  return 0;
}

bool FindPressableTwoLibertyNeighbour(GameRecord& r, int colour, int p) {
  for (int d : neighbourOffsets) {
    const int q = p + d;
    if (r.chainLiberties[q] != 2) continue;
    const int c = ChainOf(r, q);
    if (LibertiesAfterMove(r, colour, r.firstLiberty[c]) < 4 &&
        LibertiesAfterMove(r, colour, r.secondLiberty[c]) < 4) {
      return true;
    }
  }
  return false;
}

bool IsCornerPoint(const GameRecord& r, int p) {
  const int a = r.cornerAnchorA;
  const int b = r.cornerAnchorB;
  // Each 1-1 point with its two first-line points two steps along the edges.
  const std::array<std::array<int, 3>, 4> corners{{
      {a + 22, a + 24, a + 64},
      {b + 40, b + 38, b + 82},
      {400 - b, 358 - b, 402 - b},
      {418 - a, 376 - a, 416 - a},
  }};
  for (const auto& c : corners) {
    if (p == c[0]) return IsEmpty(r, c[1]) && IsEmpty(r, c[2]);
  }
  return false;
}

}  // namespace go
