// Tests of the three shape services: the diagonal move against a chain, the
// pressable two-liberty neighbour and the bare corner point.
#include "engine/rulebooks/shape_services.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/chain_tactics.h"
#include "game/codes.h"
#include "tests/support/board_diagram.h"
#include "tests/support/symmetry_check.h"

namespace go::test {
namespace {

struct DiagonalCase {
  const char* name;
  const char* diagram;
  std::vector<int> order;  // stones played first, in this order
  int selfAtariPoint;      // an empty point carrying selfAtariMark, 0 for none
  int stone;               // a stone of the black chain examined
  int expected;
};

TEST(ShapeServices, DiagonalMoveForChainTriesTheFourCopiesAtTheNewestStoneFirst) {
  const DiagonalCase cases[] = {
      {"white beside, black behind: the lower diagonal",
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . X O X", {}, 0, At(5, 5), At(6, 6)},
      {"the point beside the lower diagonal taken: the upper one",
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . X O X\n"
       ". . . . O . .", {}, 0, At(5, 5), At(6, 4)},
      {"white to the left", 
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . X O X . .", {}, 0, At(5, 5), At(4, 6)},
      {"white below",
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . X . .\n"
       ". . . . O . .\n"
       ". . . . X . .", {}, 0, At(5, 5), At(6, 6)},
      {"white above",
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . X . .\n"
       ". . . . O . .\n"
       ". . . . X . .", {}, 0, At(5, 5), At(6, 4)},
      {"the black stone behind is in atari",
       ". . . . . . . .\n"
       ". . . . . . . .\n"
       ". . . . . . . .\n"
       ". . . . . . O .\n"
       ". . . . X O X O", {}, 0, At(5, 5), 0},
      {"a marked near diagonal stops the copy to the right", 
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . X O X", {}, At(6, 4), At(5, 5), 0},
      {"to the left the near diagonal need only be empty",
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . X O X . .", {}, At(4, 4), At(5, 5), At(4, 6)},
      {"the newest stone (5,6) answers first",
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . X O X\n"
       ". . X O X . .", {At(5, 5), At(5, 6)}, 0, At(5, 5), At(4, 7)},
      {"the newest stone (5,5) answers first",
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . X O X\n"
       ". . X O X . .", {At(5, 6), At(5, 5)}, 0, At(5, 5), At(6, 4)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = MakePosition(c.diagram, c.order);
    if (c.selfAtariPoint) r->chainId[c.selfAtariPoint] = selfAtariMark;
    EXPECT_EQ(FindDiagonalMoveForChain(*r, white, black, ChainOf(*r, c.stone)), c.expected);
  }
}

TEST(ShapeServices, DiagonalMoveForAChainWithNoListedStoneIsZero) {
  auto r = MakePosition(". . . . X O X");
  EXPECT_EQ(FindDiagonalMoveForChain(*r, white, black, r->chainCount + 1), 0);
}

struct PressableCase {
  const char* name;
  const char* diagram;
  int p;
  bool expected;
};

TEST(ShapeServices, PressableNeighbourNeedsBothLibertiesShortOfFour) {
  const PressableCase cases[] = {
      {"both liberties of the white stone give white three", ". X O . .\n. X . . .", At(2, 1), true},
      {"one liberty gives white four", "X O . .", At(1, 1), false},
      {"a neighbour in atari is not pressed", "X O X .", At(1, 1), false},
      {"empty neighbours only", ". . .\n. X .\n. . .", At(2, 2), false},
  };
  for (const auto& c : cases) {
    ForEachSymmetry(c.name, c.diagram, [&](GameRecord& r, int s) {
      UpdateChainTactics(r);
      EXPECT_EQ(FindPressableTwoLibertyNeighbour(r, white, TransformPoint(c.p, s)), c.expected);
    });
  }
}

TEST(ShapeServices, CornerPointNeedsTheTwoFirstLinePointsTwoAwayEmpty) {
  struct CornerCase {
    const char* name;
    const char* diagram;
    int p;
    bool expected;
  };
  const CornerCase cases[] = {
      {"bare corner stone", "X . .\n. . .\n. . .", At(1, 1), true},
      {"empty 1-1 point", ". . .\n. . .\n. . .", At(1, 1), true},
      {"a stone two along the top edge", "X . O\n. . .\n. . .", At(1, 1), false},
      {"a stone two along the side edge", "X . .\n. . .\nX . .", At(1, 1), false},
      {"a stone next to the corner does not matter", "X O .\n. . .\n. . .", At(1, 1), true},
      {"a point beside the corner", ". X .\n. . .\n. . .", At(2, 1), false},
      {"the 2-2 point", ". . .\n. X .\n. . .", At(2, 2), false},
  };
  for (const auto& c : cases) {
    ForEachSymmetry(c.name, c.diagram, [&](GameRecord& r, int s) {
      EXPECT_EQ(IsCornerPoint(r, TransformPoint(c.p, s)), c.expected);
    });
  }
}

}  // namespace
}  // namespace go::test
