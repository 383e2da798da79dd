// Tests of the two-liberty rule book's walk and its edge-line rules 257, 254,
// 256, 255, 253, 252 and 251, on node positions in all eight symmetries.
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

// Rule 253: the edge pair (1,2)-(1,3) behind the O stone (2,3), with the free
// gap (3,3) beyond it; the X stone (2,4) under the O stone runs into a ladder
// once O stands on (3,3), and the pair is caught in the corner.
constexpr const char* rule253Diagram = R"(
. . . . .
X . . . .
X O . . .
O X . . .
O . . . .
)";

TEST(TwoLibertyRule253, PointOfTheFreeGapBehindAnOStone) {
  const auto examined = Labels({{1, 3, 20}});
  const std::string gapClosed = WithCell(rule253Diagram, At(4, 3), "X");
  CheckBookCases(
      {
          {"the colour that has just moved: the gap", rule253Diagram, At(2, 4), {{3, 3, 5}}, examined},
          {"the mover: the point behind its own pair", rule253Diagram, At(2, 3), {{1, 1, 5}}, examined},
          {"the O chain below weak and short of liberties", rule253Diagram, At(2, 4), {},
           Labels({{1, 3, 20}, {1, 4, -5}})},
          {"the gap closed beyond", gapClosed.c_str(), At(2, 4), {}, examined},
          {"the pair unlabelled", rule253Diagram, At(2, 4), {}},
      },
      253);
}

// Rule 253 with three liberties at (1, 1): the X stone (3,4) beside it there,
// but (2,4) on no third line. The pair of copies along +21 asks for the stone
// and the third-line shape both and proposes nothing; the other pairs take
// either.
TEST(TwoLibertyRule253, ThreeLibertiesUnderTheOStoneAlongTheColumnsAskForTheThirdLineShapeToo) {
  std::string stoneBeyond = WithCell(rule253Diagram, At(3, 4), "X");
  stoneBeyond = WithCell(stoneBeyond, At(4, 4), "O");
  for (int s = 0; s < symmetryCount; ++s) {
    SCOPED_TRACE("symmetry " + std::to_string(s));
    const bool alongColumns = ImageOfCanonical(s).a == 21;
    const std::vector<std::array<int, 3>> expected =
        alongColumns ? std::vector<std::array<int, 3>>{} : std::vector<std::array<int, 3>>{{3, 3, 5}};
    CheckRuleCase({"three liberties", stoneBeyond.c_str(), At(2, 4), expected, Labels({{1, 3, 20}})}, s,
                  TwoLibertyBook, 253, readingScratch);
  }
}

// Rule 252: the edge pair (4,9)-(5,9) under the X pair (4,7)-(5,7): a stone on
// (4,8) gives six liberties, one on (5,8) five, so (4,8) is chosen.
constexpr const char* rule252Diagram = R"(
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X X . . . .
. . . . . O . . .
. . O X X O . . .
)";

TEST(TwoLibertyRule252, FreePointThatWinsTheLibertyRace) {
  const std::string evenRace = WithCell(rule252Diagram, At(3, 8), "O");
  CheckBookCases(
      {
          {"fires", rule252Diagram, At(4, 9), {{4, 8, 5}}, Labels({{4, 9, 1600}})},
          {"the group's digit 2", rule252Diagram, At(4, 9), {}, Labels({{4, 9, 1602}})},
          {"the unit's label 1500", rule252Diagram, At(4, 9), {}, Labels({{4, 9, 1500}})},
          {"a capturable O stone beside the pair short of liberties", rule252Diagram, At(4, 9), {},
           Labels({{4, 9, 1600}, {3, 9, -5}})},
          {"the two points give as many liberties", evenRace.c_str(), At(4, 9), {}, Labels({{4, 9, 1600}})},
      },
      252);
}

// Rule 251: the edge stone (1,2) beside the capturable O stone in atari at
// (2,2): after O's extension to (3,2) and X's block at (4,2), O's atari at
// (1,3) (held up by (1,4)) catches (1,2) with the stone (2,1) in the corner.
constexpr const char* rule251Diagram = R"(
. X . . .
X O . . .
. X . . .
O . . . .
)";

TEST(TwoLibertyRule251, PointBehindASingleStoneInAtari) {
  const std::string noSupport = WithCell(rule251Diagram, At(1, 4), ".");
  const std::string blocked = WithCell(rule251Diagram, At(4, 2), "O");
  CheckBookCases(
      {
          {"fires", rule251Diagram, At(2, 3), {{3, 2, 5}}, Labels({{1, 2, 20}, {2, 2, -5}})},
          {"the O stone not capturable", rule251Diagram, At(2, 3), {}, Labels({{1, 2, 20}, {2, 2, 5}})},
          {"no O stone under the atari point: X takes it", noSupport.c_str(), At(2, 3), {},
           Labels({{1, 2, 20}, {2, 2, -5}})},
          {"the point beyond taken", blocked.c_str(), At(2, 3), {}, Labels({{1, 2, 20}, {2, 2, -5}})},
      },
      251);
}

// The walk examines every stone of a two-liberty chain on the move list. The
// L-shaped chain (2,3)-(2,4)-(3,4) has its liberties at (1,3) and (3,3); its
// two ends each see rule 236's point between the O stones (2,2) and (4,4) at
// (3,3), from mirror copies, and the list adds the two proposals. The corner
// stone (2,4) touches no liberty and sees no such shape.
constexpr const char* lShapedChain = R"(
. . . . . .
. O . . . .
. X . . . .
O X X O . .
. O O . . .
)";

TEST(TwoLibertyWalk, TheStonesOfAChainThatSeeOnePointAddTheirValues) {
  for (int s = 0; s < symmetryCount; ++s) {
    SCOPED_TRACE("symmetry " + std::to_string(s));
    auto r = NodePosition(lShapedChain, At(2, 3), s);
    Labels({{2, 3, 20}})(*r, s);
    const int a = r->boardColour[LastMove(*r)];
    AddTwoLibertyShapeCandidates(*r, a, Opponent(a));
    const int point = Seen(3, 3, s);
    EXPECT_EQ(Traced(*r, 236), (std::vector<std::string>{Proposal(236, point, 5), Proposal(236, point, 5)}));
    // The point's score in the list is what every proposal there added.
    int traced = 0;
    for (const TracedProposal& p : TraceLog(*r)) traced += p.point == point ? p.value : 0;
    const auto listed = r->candidatePoints.begin() + candidateCount;
    const auto entry = std::find(r->candidatePoints.begin(), listed, point);
    ASSERT_NE(entry, listed);
    EXPECT_EQ(r->candidateScores[entry - r->candidatePoints.begin()], traced);
    EXPECT_GE(traced, 10);
    DrainCandidateList();
  }
}

}  // namespace
}  // namespace go::test
