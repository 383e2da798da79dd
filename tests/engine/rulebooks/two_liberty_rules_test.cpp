// Tests of the two-liberty rule book's walk and its edge-line rules 257, 254,
// 256 and 255, on node positions in all eight symmetries.
#include <gtest/gtest.h>

#include <string>

#include "tests/engine/rulebooks/two_liberty_fixture.h"

namespace go::test {
namespace {

// Rule 257: the second-line stone of the mover at (2,5) with (2,4), caught
// (label -2), between the settled O stones at (3,4) and (3,5); the O pair
// (2,6)-(2,7) below has two liberties and label 1, the X stones beside it are
// dead (label -20, digit 2).
constexpr const char* rule257Diagram = R"(
. . . . . . . . .
. . . . . . . . .
O O . . . . . . .
. X O . . . . . .
. X O . . . . . .
. O X . . . . . .
. O X . . . . . .
X X . . . . . . .
)";

Prepare Rule257Labels(int pairLabel = 1) {
  return Labels({{2, 5, caughtTwoLibertyLabel}, {3, 6, -20, 2}, {2, 6, pairLabel}});
}

TEST(TwoLibertyRule257, FirstLinePointBesideTheMoversCaughtSecondLineStone) {
  const std::string closedEdge = WithCell(rule257Diagram, At(1, 8), "O");
  CheckInAllSymmetries(
      {
          {"fires", rule257Diagram, At(1, 3), {{1, 5, 5}}, Rule257Labels()},
          {"the O pair labelled 2", rule257Diagram, At(1, 3), {}, Rule257Labels(2)},
          {"the stone of the colour that has just moved", rule257Diagram, At(1, 8), {}, Rule257Labels()},
          {"the first line closed by O", closedEdge.c_str(), At(1, 3), {}, Rule257Labels()},
      },
      TwoLibertyBook, 257, readingScratch);
}

// Rule 254: the third-line stones at (3,5) and, for the other colour, at
// (3,4) each see the other's point beyond the O stone beside it.
constexpr const char* rule254Diagram = R"(
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O X . . . . .
. . X O . . . . .
)";

TEST(TwoLibertyRule254, ThirdLinePointBesideAStonePressedBetweenTwoChains) {
  const std::string edgeTaken = WithCell(rule254Diagram, At(1, 6), "O");
  CheckInAllSymmetries(
      {
          {"both colours", rule254Diagram, At(3, 5), {{3, 6, 7}, {3, 3, 7}}},
          {"the X stone behind marked capturable", rule254Diagram, At(3, 5), {{3, 3, 7}}, Labels({{4, 4, -5}})},
          {"the ground towards the edge taken", edgeTaken.c_str(), At(3, 5), {{3, 3, 7}}},
      },
      TwoLibertyBook, 254, readingScratch);
}

// Rule 256a: the stone at (3,2) of a group with status digit 4 approaches the
// dead single O stone at (6,2) along the first-line side; a stone at (4,2)
// would have five liberties, so the near point is played.
constexpr const char* rule256Diagram = R"(
. O X . . . . . .
. O X . . O . . .
. . O X X . . . .
)";

Prepare Rule256Labels(int deadLabel = deadTwoLibertyLabel, int digit = 4) {
  return Labels({{3, 2, 2010 + digit}, {6, 2, deadLabel}});
}

TEST(TwoLibertyRule256, ApproachToADeadSingleStoneThreePointsAway) {
  CheckInAllSymmetries(
      {
          {"fires", rule256Diagram, At(3, 2), {{4, 2, 7}}, Rule256Labels()},
          {"the O stone dead in atari, not as a two-liberty chain", rule256Diagram, At(3, 2), {},
           Rule256Labels(deadAtariLabel)},
          {"the group's digit 3", rule256Diagram, At(3, 2), {}, Rule256Labels(deadTwoLibertyLabel, 3)},
          {"the far point of the gap marked", rule256Diagram, At(3, 2), {},
           Labels({{3, 2, 2014}, {6, 2, deadTwoLibertyLabel}},
                  [](GameRecord& r, int s) { r.chainId[Seen(5, 2, s)] = selfAtariMark; })},
      },
      TwoLibertyBook, 256, readingScratch);
}

// Rule 255: the stone at (2,5) on the second line beside the dead O chain
// (1,6)-(2,6)-(2,7) in atari; an X stone at (1,4) would stand in atari.
constexpr const char* rule255Diagram = R"(
. . . . . . . . .
. . . . . . . . .
O O . . . . . . .
. X O . . . . . .
. X O . . . . . .
O O X . . . . . .
X O X . . . . . .
. X . . . . . . .
)";

TEST(TwoLibertyRule255, FirstLinePointBesideADeadStoneInAtari) {
  const std::string roomAbove = WithCell(rule255Diagram, At(1, 3), ".");
  CheckInAllSymmetries(
      {
          {"fires", rule255Diagram, At(2, 5), {{1, 5, 7}}, Labels({{2, 5, 20}, {2, 6, -20}})},
          {"the O chain capturable, not dead", rule255Diagram, At(2, 5), {}, Labels({{2, 5, 20}, {2, 6, -5}})},
          {"the stone unlabelled", rule255Diagram, At(2, 5), {}, Labels({{2, 6, -20}})},
          {"a stone at (1,4) would have room", roomAbove.c_str(), At(2, 5), {},
           Labels({{2, 5, 20}, {2, 6, -20}})},
      },
      TwoLibertyBook, 255, readingScratch);
}

}  // namespace
}  // namespace go::test
