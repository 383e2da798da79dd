// The computer's first stones: a random point of the first empty 3x3 block
// on lines 3 to 5 of a quadrant, the 4-4 point twice as likely as the others.
#include "engine/core/opening_move.h"

#include <array>

#include "game/board_predicates.h"
#include "game/codes.h"
#include "game/draws.h"
#include "game/geometry.h"

namespace go {

namespace {

struct OpeningBlock {
  int lowColumn;  // the block's columns and rows run low..low + 2
  int lowRow;
  // The point for each draw 0..9; the last two draws both give the 4-4 point.
  std::array<int, 10> pointForDraw;
};

// Every block holds the centre point (10, 10); they are tried in this order.
constexpr std::array<OpeningBlock, 4> openingBlocks{{
    {10, 8,
     {PointAt(10, 8), PointAt(11, 8), PointAt(12, 8), PointAt(10, 9), PointAt(12, 9),
      PointAt(12, 10), PointAt(11, 10), PointAt(10, 10), PointAt(11, 9), PointAt(11, 9)}},
    {10, 10,
     {PointAt(12, 12), PointAt(11, 10), PointAt(12, 10), PointAt(10, 11), PointAt(12, 11),
      PointAt(10, 12), PointAt(11, 12), PointAt(10, 10), PointAt(11, 11), PointAt(11, 11)}},
    {8, 8,
     {PointAt(8, 8), PointAt(9, 8), PointAt(10, 8), PointAt(8, 9), PointAt(10, 9),
      PointAt(8, 10), PointAt(9, 10), PointAt(10, 10), PointAt(9, 9), PointAt(9, 9)}},
    {8, 10,
     {PointAt(8, 10), PointAt(9, 10), PointAt(10, 12), PointAt(8, 11), PointAt(10, 11),
      PointAt(8, 12), PointAt(9, 12), PointAt(10, 10), PointAt(9, 11), PointAt(9, 11)}},
}};

bool BlockHoldsStone(const GameRecord& r, const OpeningBlock& block) {
  for (int x = block.lowColumn; x < block.lowColumn + 3; ++x) {
    for (int y = block.lowRow; y < block.lowRow + 3; ++y) {
      if (!IsEmpty(r, PointAt(x, y))) return true;
    }
  }
  return false;
}

bool NeighboursAllEmpty(const GameRecord& r, int p) {
  for (int d : neighbourOffsets) {
    if (!IsEmpty(r, p + d)) return false;
  }
  return true;
}

}  // namespace

bool ChooseOpeningMove(GameRecord& r) {
  for (const OpeningBlock& block : openingBlocks) {
    if (BlockHoldsStone(r, block)) continue;
    const int p = block.pointForDraw[Draw() % 10];
    // A point touching a stone outside the block is not redrawn: the next block is tried.
    if (NeighboursAllEmpty(r, p)) {
      r.chosenMove = p;
      return true;
    }
  }
  return false;
}

}  // namespace go
