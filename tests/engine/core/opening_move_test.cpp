// Tests of the computer's opening stones: the first empty block of the four,
// the point a draw of 0..9 picks in it, and the blocks that are passed over.
#include "engine/core/opening_move.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/draws.h"
#include "support/board_diagram.h"

namespace go {
namespace {

// The opening blocks on the board as a diagram shows them, columns and rows
// 1..9: block 1 is columns 5-7, rows 3-5; block 2 columns 5-7, rows 5-7;
// block 3 columns 3-5, rows 3-5; block 4 columns 3-5, rows 5-7.
TEST(OpeningMove, OnAnEmptyBoardEachDrawPicksItsPointOfTheFirstBlock) {
  // The draws 8 and 9 both pick the 4-4 point of the block.
  const int expected[10] = {test::At(5, 3), test::At(6, 3), test::At(7, 3), test::At(5, 4), test::At(7, 4),
                            test::At(7, 5), test::At(6, 5), test::At(5, 5), test::At(6, 4), test::At(6, 4)};
  for (int draw = 0; draw < 10; ++draw) {
    auto r = std::make_unique<GameRecord>();
    // A draw counts modulo 10: 10 + draw picks the same point as draw.
    StatedDraws draws({10 + draw});
    EXPECT_TRUE(ChooseOpeningMove(*r)) << "draw " << draw;
    EXPECT_EQ(r->chosenMove, expected[draw]) << "draw " << draw;
    EXPECT_EQ(draws.Used(), 1) << "draw " << draw;
  }
}

TEST(OpeningMove, BlocksWithAStoneOrAPointNextToAStoneArePassedOver) {
  struct Case {
    const char* name;
    const char* diagram;
    std::vector<int> draws;  // one per block the move looks inside, and no more
    bool found;
    int chosen;
  };
  const Case cases[] = {
      {"the opponent took the 4-4 point of block 1: block 2 gives its own 4-4 point", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . O . . .
       )",
       {8}, true, test::At(6, 6)},
      {"the point drawn in block 1 touches a stone outside it: block 2 is tried, not block 1 again", R"(
        . . . . . . . . .
        . . . . X . . . .
       )",
       {0, 3}, true, test::At(5, 6)},
      {"blocks 1, 2 and 3 each hold a stone: block 4", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . O . . X . . .
        . . . . . . . . .
        . . . . . X . . .
       )",
       {9}, true, test::At(4, 6)},
      {"a stone on the centre point lies in every block", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
       )",
       {}, false, 0},
      {"every drawn point touches a stone outside its block", R"(
        . . . . . . . . .
        . . X . . . X . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . X . . . X . .
       )",
       {2, 0, 0, 5}, false, 0},
  };
  for (const Case& c : cases) {
    auto r = test::MakePosition(c.diagram);
    StatedDraws draws(c.draws);
    EXPECT_EQ(ChooseOpeningMove(*r), c.found) << c.name;
    if (c.found) {
      EXPECT_EQ(r->chosenMove, c.chosen) << c.name;
    }
    EXPECT_EQ(draws.Used(), static_cast<int>(c.draws.size())) << c.name << ": one draw per block looked inside";
  }
}

}  // namespace
}  // namespace go
