// The shape services read the board and the chain tables only; the liberty
// probe they call takes its trial stone back.
#include "engine/rulebooks/shape_services.h"

#include <array>

#include "game/board_predicates.h"
#include "game/board_primitives.h"
#include "game/codes.h"

namespace go {

namespace {

// A view of the board through one copy [a, b]: offset (dc, dr) is the point
// p + a·dc + b·dr.
struct Frame {
  int a;
  int b;
  bool nearDiagonalNeedOnlyBeEmpty;  // (1, -1) has only to be empty, not free
  int At(int p, int dc, int dr) const { return p + a * dc + b * dr; }
};

// The copies of the diagonal move, in the order they are tried.
constexpr std::array<Frame, 4> diagonalMoveFrames{{
    {21, 1, false},
    {-21, 1, true},
    {1, 21, false},
    {-1, 21, false},
}};

// The diagonal point beside stone t in one frame: an attacker stone at (1, 0)
// with a living owner stone behind it at (2, 0), and the two diagonals on that
// side open; first (1, 1), then (1, -1), each with its three points around empty.
int DiagonalMoveInFrame(const GameRecord& r, const Frame& f, int attacker, int owner, int t) {
  const int near = f.At(t, 1, -1);
  if (f.nearDiagonalNeedOnlyBeEmpty ? !IsEmpty(r, near) : !HasNoChainNumber(r, near)) return 0;
  if (!HasNoChainNumber(r, f.At(t, 1, 1))) return 0;
  if (r.boardColour[f.At(t, 1, 0)] != attacker) return 0;
  const int behind = f.At(t, 2, 0);
  if (r.boardColour[behind] != owner || r.chainLiberties[behind] <= 1) return 0;
  if (IsEmpty(r, f.At(t, 0, 1)) && IsEmpty(r, f.At(t, 2, 1)) && IsEmpty(r, f.At(t, 1, 2))) {
    return f.At(t, 1, 1);
  }
  if (IsEmpty(r, f.At(t, 0, -1)) && IsEmpty(r, f.At(t, 2, -1)) && IsEmpty(r, f.At(t, 1, -2))) {
    return f.At(t, 1, -1);
  }
  return 0;
}

}  // namespace

int FindDiagonalMoveForChain(const GameRecord& r, int attacker, int owner, int chain) {
  for (int i = r.moveCount; i >= 1; --i) {
    const int t = r.moveList[i];
    if (t <= 0 || r.chainId[t] != chain) continue;
    for (const auto& f : diagonalMoveFrames) {
      const int point = DiagonalMoveInFrame(r, f, attacker, owner, t);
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
