// Tests of the two-liberty rule book's contact and eye-space rules 201, 242,
// 229, 230 (first use), 237, 238, 202, 203, 204 and 225, on node positions in
// the symmetries where their copies reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/engine/rulebooks/two_liberty_fixture.h"

namespace go::test {
namespace {

// Rule 201: the free point (5,4) above the single stone at (5,5), between the
// O stones at (4,5) and (6,4) of two different groups.
constexpr const char* rule201Diagram = R"(
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . O . . .
. . . O X . . . .
. . . . O . . . .
)";

TEST(TwoLibertyRule201, FreePointBetweenTwoDifferentGroups) {
  const std::string beyond = WithCell(rule201Diagram, At(5, 3), "O");
  CheckInAllSymmetries(
      {
          {"fires", rule201Diagram, At(5, 5), {{5, 4, 3}}, Labels({{5, 5, 20}, {4, 5, 30}, {6, 4, 40}})},
          {"one group", rule201Diagram, At(5, 5), {}, Labels({{5, 5, 20}, {4, 5, 30}, {6, 4, 30}})},
          {"an O stone beyond the point", beyond.c_str(), At(5, 5), {},
           Labels({{5, 5, 20}, {4, 5, 30}, {6, 4, 40}})},
      },
      TwoLibertyBook, 201, readingScratch);
}

// Rule 242: the first-line point (1,5) beside the single second-line stone at
// (2,5), the labelled O stone below it; 8 on the column-2 side, 3 elsewhere.
constexpr const char* rule242Diagram = R"(
. . . . . . . . .
. . . . . . . . .
. X . . . . . . .
. . X . . . . . .
. X O . . . . . .
. O . . . . . . .
)";

TEST(TwoLibertyRule242, FirstLinePointBesideASingleSecondLineStone) {
  struct Case {
    const char* name;
    int last;
    int oLabel;
    bool fires;
  };
  const std::vector<Case> cases = {
      {"a labelled O stone", At(2, 5), 30, true},
      {"an unlabelled O stone", At(2, 5), 1, false},
      {"a dead O stone, the stone of the colour that has just moved", At(2, 5), -20, true},
      {"a dead O stone, the mover's stone", At(3, 5), -20, false},
  };
  for (const Case& c : cases) {
    for (int s = 0; s < symmetryCount; ++s) {
      SCOPED_TRACE(std::string(c.name) + ", symmetry " + std::to_string(s));
      const int value = ImageOfCanonical(s).a == 21 ? 8 : 3;
      std::vector<std::array<int, 3>> expected;
      if (c.fires) expected.push_back({1, 5, value});
      CheckRuleCase({c.name, rule242Diagram, c.last, expected, Labels({{2, 5, 20}, {2, 6, c.oLabel}})}, s,
                    TwoLibertyBook, 242, readingScratch);
    }
  }
}

// Rule 202: the stone at (5,5) with (6,5), between the O stones in atari at
// (4,5) (liberty (4,4)) and (4,7) (liberty (3,7)), the X chain (5,7)-(6,7)
// two points below; an X stone at (6,6) would stand in atari.
constexpr const char* rule202Diagram = R"(
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . O O . . .
. . X O X X O . .
. . . X . . X O .
. . . O X X O . .
. . . X O O . . .
)";

// The copies rule 202 tries: the canonical (1, 0) towards each side, (0, 1)
// along +1 or +21 only.
bool Rule202Reaches(int s) {
  const Copy image = ImageOfCanonical(s);
  return std::find(sideCopies.begin(), sideCopies.end(), image) != sideCopies.end();
}

// The rule's frames are tried towards the four sides only, so its mirror
// images in rows are not seen; the other four symmetries propose nothing.
TEST(TwoLibertyRule202, LibertyOfOneOfTwoStonesInAtariBetweenXStones) {
  struct Case {
    const char* name;
    std::string diagram;
    int last;
    std::vector<std::array<int, 3>> expected;
    Prepare more;
  };
  const auto markAt = [](int column, int row) {
    return [column, row](GameRecord& r, int s) { r.chainId[Seen(column, row, s)] = selfAtariMark; };
  };
  const std::vector<Case> cases = {
      {"the other colour's stone: the point below it", rule202Diagram, At(5, 5), {{5, 6, 4}}, {}},
      {"the mover's stone: the liberty of the O stone beside it", rule202Diagram, At(8, 6), {{4, 4, 4}}, {}},
      {"the mover's stone, that liberty marked: the other O stone's", rule202Diagram, At(8, 6), {{3, 7, 4}},
       markAt(4, 4)},
      {"the mover's stone, both liberties marked: the point below it", rule202Diagram, At(8, 6), {{5, 6, 4}},
       [markAt](GameRecord& r, int s) {
         markAt(4, 4)(r, s);
         markAt(3, 7)(r, s);
       }},
      {"the chain's bonus counts", rule202Diagram, At(5, 5), {{5, 6, 9}},
       [](GameRecord& r, int s) { r.chainBonus[ChainOf(r, Seen(5, 5, s))] = 5; }},
      {"no stone at (7,7)", WithCell(rule202Diagram, At(7, 7), "."), At(5, 5), {}, {}},
  };
  for (const Case& c : cases) {
    for (int s = 0; s < symmetryCount; ++s) {
      SCOPED_TRACE(std::string(c.name) + ", symmetry " + std::to_string(s));
      const auto expected = Rule202Reaches(s) ? c.expected : std::vector<std::array<int, 3>>{};
      CheckRuleCase({c.name, c.diagram.c_str(), c.last, expected, Labels({{5, 5, 20}}, c.more)}, s, TwoLibertyBook,
                    202, readingScratch);
    }
  }
}

// Rule 238: the stone at (5,5) with (5,4), beside the dead O stone in atari
// at (5,6), with the two-liberty X chain (5,7)-(6,7)-(7,7) below it: (6,5)
// for the colour that has just moved, (6,6) for the mover.
constexpr const char* rule238Diagram = R"(
. . . . . . . . .
. . . . . . . . .
. . . . O . . . .
. . . O X . . . .
. . . O X . . . .
. . . X O . . . .
. . . O X X X O .
. . . . O O O . .
)";

TEST(TwoLibertyRule238, PointBesideADeadStoneInAtariBetweenTwoXChains) {
  CheckInAllSymmetries(
      {
          {"the other colour's stone", rule238Diagram, At(5, 5), {{6, 5, 10}}, Labels({{5, 5, 20}, {5, 6, -20}})},
          {"the mover's stone", rule238Diagram, At(4, 4), {{6, 6, 10}}, Labels({{5, 5, 20}, {5, 6, -20}})},
          {"the chain below marked capturable", rule238Diagram, At(5, 5), {},
           Labels({{5, 5, 20}, {5, 6, -20}, {6, 7, -5}})},
          {"the O stone not dead", rule238Diagram, At(5, 5), {}, Labels({{5, 5, 20}, {5, 6, -5}})},
      },
      TwoLibertyBook, 238, readingScratch);
}

// Rule 225a: the chain (3,5)-(4,5)-(5,5)-(4,6) extends at (6,5), beside the
// dead O stone in atari at (5,6) with the labelled O stone at (5,3) opposite.
constexpr const char* rule225Diagram = R"(
. . . . . . . . .
. . . . . . . . .
. . . . O . . . .
. . O O . . . . .
. O X X X . . . .
. . O X O . . . .
. . . O X . . . .
)";

TEST(TwoLibertyRule225, ExtensionBesideADeadStoneInAtari) {
  CheckInAllSymmetries(
      {
          {"fires", rule225Diagram, At(5, 5), {{6, 5, 2}}, Labels({{5, 5, 20}, {5, 6, -20}})},
          {"the mover's chain", rule225Diagram, At(5, 3), {}, Labels({{5, 5, 20}, {5, 6, -20}})},
          {"the O stone capturable, not dead", rule225Diagram, At(5, 5), {}, Labels({{5, 5, 20}, {5, 6, -5}})},
      },
      TwoLibertyBook, 225, readingScratch);
}

// Rule 237: the edge pair (1,4)-(1,5) and the X stone (3,5) with the jump
// (3,4) between them beside the O pair (1,3)-(2,3): an X stone on (2,4) would
// have two liberties, an O stone on (3,4) three.
constexpr const char* rule237Diagram = R"(
. . . . .
. . . . .
O O . . .
X . . . .
X . X . .
O O O . .
)";

TEST(TwoLibertyRule237, JumpBetweenTwoXStonesBesideAnOStone) {
  const auto examined = Labels({{1, 4, 20}});
  // The chain's capture option named at a point, seen through the symmetry.
  const auto captureAt = [](int column, int row) {
    return Labels({{1, 4, 20}}, [column, row](GameRecord& r, int s) {
      r.captureOption[ChainOf(r, Seen(1, 4, s))] = Seen(column, row, s);
    });
  };
  const std::string crowded = WithCell(rule237Diagram, At(3, 3), "X");
  const std::string loneStone = WithCell(rule237Diagram, At(5, 8), "O");
  CheckBookCases(
      {
          {"fires, worth the chain's size and 3", rule237Diagram, At(1, 4), {{3, 4, 5}}, examined},
          {"a capture of a single stone open", loneStone.c_str(), At(1, 4), {{3, 4, 5}}, captureAt(5, 8)},
          {"a capture of a larger chain open", rule237Diagram, At(1, 4), {}, captureAt(1, 3)},
          {"an O stone on the jump would have two liberties", crowded.c_str(), At(1, 4), {}, examined},
      },
      237);
}

// Rule 203a: the stone (2,3) between the X stones (1,4) and (3,2), beside the
// four-liberty X chain (4,3)-(4,5); with (3,3), (3,4) and (3,5) blocked its
// last liberty (4,2) gives an O stone two liberties.
constexpr const char* rule203Diagram = R"(
. . O . .
O O X . .
O X . X O
X . . X O
. . . X O
. . . O .
)";

TEST(TwoLibertyRule203, PointBesideSNextToAFourLibertyChain) {
  const auto examined = Labels({{2, 3, 20}});
  const std::string oneDiagonal = WithCell(rule203Diagram, At(1, 4), ".");
  const std::string roomBelow = WithCell(rule203Diagram, At(3, 6), "O");
  CheckBookCases(
      {
          {"fires, worth the unit's size", rule203Diagram, At(2, 3), {{2, 4, fixtureUnitSize}}, examined},
          {"X on one diagonal only", oneDiagonal.c_str(), At(2, 3), {}, examined},
          {"an O stone on (3,5) would join a chain", roomBelow.c_str(), At(2, 3), {}, examined},
          {"the last liberty marked", rule203Diagram, At(2, 3), {},
           Labels({{2, 3, 20}}, [](GameRecord& r, int s) { r.chainId[Seen(4, 2, s)] = selfAtariMark; })},
      },
      203);
}

// Rule 203a reads its first copy whose shape holds as 203b does, but two of
// its copies never hold at one stone: the points (1, 0) and (0, 1) are both
// liberties of s, so the two copies are mirrors across the diagonal, and the
// X chain on (2, 0) of one stands on the empty (0, 2) of the other. 203b's
// two mirror copies can hold together, and show the ending.
//
// Rule 203b: the stone (2,2) in the corner of two five-stone X chains, the
// edge chain (3,1)-(5,3) and its mirror (1,3)-(3,5), each with four liberties;
// both copies' shapes hold, the copy towards the first chain before its mirror.
// With the three points beside the stone blocked each chain's last liberty,
// (5,4) and (4,5), gives an O stone two liberties.
constexpr const char* rule203bDiagram = R"(
. O X X X O .
O X . . X O .
X . . . X O .
X . . . . O .
X X X . . . .
O O O O . . .
)";

TEST(TwoLibertyRule203, OnlyTheFirstCopyWhoseShapeHoldsIsProbed) {
  const auto examined = Labels({{2, 2, 20}});
  const auto firstLibertyMarked =
      Labels({{2, 2, 20}}, [](GameRecord& r, int s) { r.chainId[Seen(5, 4, s)] = selfAtariMark; });
  const std::string firstShapeBroken = WithCell(rule203bDiagram, At(5, 4), "O");
  // The symmetries that try the copy towards the first chain before its
  // mirror: those that keep the canonical step along the columns.
  std::vector<int> firstChainFirst;
  for (int s = 0; s < symmetryCount; ++s) {
    if (ImageOfCanonical(s).a == 21 || ImageOfCanonical(s).a == -21) firstChainFirst.push_back(s);
  }
  CheckBookCases(
      {
          {"the colour that has just moved: the point towards the first chain", rule203bDiagram, At(2, 2),
           {{3, 2, fixtureUnitSize}}, examined},
          {"the mover: the point between, once", rule203bDiagram, At(6, 4), {{3, 3, fixtureUnitSize}}, examined},
          {"the first copy's read fails: its mirror is not read", rule203bDiagram, At(2, 2), {},
           firstLibertyMarked},
          {"the first copy's shape broken: its mirror fires", firstShapeBroken.c_str(), At(2, 2),
           {{2, 3, fixtureUnitSize}}, examined},
      },
      203, firstChainFirst);
}

// Rule 229: the edge chain (1,1)-(2,1)-(1,2) with its liberties (3,1) and
// (2,2), the eye (2,2)-(2,3) walled by (1,2) and the two-liberty stone (3,2):
// O on (3,1) and X on (2,3) leave an X stone on (2,2) without liberties.
constexpr const char* rule229Diagram = R"(
X X . O .
X . X O .
O . O . .
)";

TEST(TwoLibertyRule229, KillInATwoPointEyeSpace) {
  const auto eyeSpace = [](bool marked) {
    return Labels({{2, 1, 20}}, [marked](GameRecord& r, int s) {
      if (marked) r.regionCode[Seen(2, 2, s)] = RegionCode(r.boardColour[Seen(2, 1, s)], 2);
    });
  };
  const std::string roomyWall = WithCell(rule229Diagram, At(3, 3), ".");
  CheckBookCases(
      {
          {"the colour that has just moved: the eye point", rule229Diagram, At(2, 1), {{2, 2, 5}}, eyeSpace(true)},
          {"the mover: the point inside", rule229Diagram, At(4, 1), {{3, 1, 5}}, eyeSpace(true)},
          {"not an eye space of two points", rule229Diagram, At(2, 1), {}, eyeSpace(false)},
          {"the wall stone has three liberties", roomyWall.c_str(), At(2, 1), {}, eyeSpace(true)},
      },
      229);
}

// Rule 230, first use: the edge stone (3,1) with its liberties (4,1) and
// (2,1), diagonal to the three-liberty stone (4,2) above the eye (4,3)-(4,4)
// walled by (3,3) and the two-liberty stone (5,3): once O fills (4,1) and X
// answers on (2,1), the stone (4,2) is left to the kill of rule 229.
constexpr const char* rule230Diagram = R"(
. . X . . . .
. O O X . . .
. O X . X O .
. . . . O . .
. . . O . . .
)";

TEST(TwoLibertyRule230, EyeSpaceProbeBesideAThreeLibertyChain) {
  const auto eyeSpace = [](bool marked) {
    return Labels({{3, 1, 20}}, [marked](GameRecord& r, int s) {
      if (marked) r.regionCode[Seen(4, 3, s)] = RegionCode(r.boardColour[Seen(3, 1, s)], 2);
    });
  };
  CheckBookCases(
      {
          {"fires", rule230Diagram, At(3, 1), {{4, 1, 5}}, eyeSpace(true)},
          {"the mover's stone: O on (4,1) would have one liberty", rule230Diagram, At(2, 2), {}, eyeSpace(true)},
          {"not an eye space of two points", rule230Diagram, At(3, 1), {}, eyeSpace(false)},
      },
      230);
}

// Rule 204: the edge pair (4,9)-(5,9) of the colour that has just moved, with
// the two points (4,8) and (5,8) above it and the X stone (5,7): an X stone on
// (5,8) would have three liberties, and with (4,8) and (4,7) blocked its last,
// (5,6), is open. In the mirrored symmetries the pair's other stone reads the
// mirror sub-rule to the same point.
constexpr const char* rule204Diagram = R"(
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . X O . . .
. . . . . O . . .
. . O X X O . . .
)";

TEST(TwoLibertyRule204, ReadOfTheTwoPointsBetweenTheStoneAndAnXStone) {
  const auto examined = Labels({{4, 9, 20}});
  const std::string lastClosed = WithCell(rule204Diagram, At(5, 6), "O");
  CheckBookCases(
      {
          {"the colour that has just moved, worth the chain's size", rule204Diagram, At(4, 9), {{4, 7, 2}},
           examined},
          {"never for the mover", rule204Diagram, At(3, 9), {}, examined},
          {"the last liberty marked", rule204Diagram, At(4, 9), {},
           Labels({{4, 9, 20}}, [](GameRecord& r, int s) { r.chainId[Seen(5, 6, s)] = selfAtariMark; })},
          {"the last liberty taken: two liberties only", lastClosed.c_str(), At(4, 9), {}, examined},
      },
      204);
}

}  // namespace
}  // namespace go::test
