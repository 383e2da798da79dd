// Tests of the escape point chooser: each shape rule on a small position with
// a near miss beside it, in all eight symmetries, and its two small tests.
#include "engine/search/escape_point.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/codes.h"
#include "tests/support/rule_position.h"
#include "tests/support/board_diagram.h"

namespace go::test {
namespace {

// One position for the chooser: white's stone on last has just moved, black
// defends the chain through the stone chain at its liberty; expected is the
// point the chooser should return (0 for none). Points are diagram points.
struct EscapeCase {
  const char* name;
  const char* diagram;
  int last;
  int chain;
  int liberty;
  int expected;
  std::function<void(GameRecord&, int s)> prepare = {};
};

// Runs the chooser on the case seen through each symmetry, from the chain's
// newest stone as the node passes it, and checks that the record is as it was.
void CheckEscapeCases(const std::vector<EscapeCase>& cases) {
  for (const EscapeCase& c : cases) {
    CheckOnEachSymmetry(c.name, c.diagram, c.last, WithSearchMarks(c.prepare), [&](GameRecord& r, int s) {
      const int a = r.boardColour[LastMove(r)];
      const int stone = NewestStoneOf(r, TransformPoint(c.chain, s));
      const int got = ChooseEscapePoint(r, a, Opponent(a), stone, TransformPoint(c.liberty, s));
      EXPECT_EQ(PointName(got), PointName(c.expected == 0 ? 0 : TransformPoint(c.expected, s)));
    });
  }
}

// Writes mark into chainId on the diagram point p seen through s, as the
// rules bookkeeping marks an empty point.
std::function<void(GameRecord&, int)> MarkPoint(int p, int mark) {
  return [=](GameRecord& r, int s) { r.chainId[TransformPoint(p, s)] = mark; };
}

TEST(ChooseEscapePoint, PressesAShortChainBesideTheStone) {
  // White's pair (4,6)-(5,6) has two liberties, (5,5) and (6,6); black's
  // (5,5) beside the stone (4,5) takes one of them.
  CheckEscapeCases({
      {"the pair has two liberties",
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . X . . .\n"
       ". . X O O . .\n"
       ". . . X X . .",
       At(5, 6), At(4, 5), At(4, 4), At(5, 5)},
      {"the pair has three liberties",
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . X . . .\n"
       ". . X O O . .\n"
       ". . . X . . .",
       At(5, 6), At(4, 5), At(4, 4), 0},
  });
}

TEST(ChooseEscapePoint, ExtendsDiagonallyAwayFromThePairBehindTheLiberty) {
  // Black's pair (4,4)-(4,5) with the liberty (5,5): the diagonal (6,4),
  // with (5,4) empty between, gives black four liberties there.
  CheckEscapeCases({
      {"the diagonal has four liberties",
       ". . . . . . . .\n"
       ". . . . . . . .\n"
       ". . . . . . . .\n"
       ". . . X . . . .\n"
       ". . . X . . . .\n"
       ". . . . . . . .\n"
       ". . . . . . . .\n"
       ". . . . . . . O",
       At(8, 8), At(4, 5), At(5, 5), At(6, 4)},
      {"a white stone beside the diagonal leaves it three",
       ". . . . . . . .\n"
       ". . . . . . . .\n"
       ". . . . . . . .\n"
       ". . . X . . O .\n"
       ". . . X . . . .",
       At(7, 4), At(4, 5), At(5, 5), 0},
      {"from a liberty on the third line the diagonal would stand on the second",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . X . . .\n"
       ". . . . . X . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". O . . . . . . .",
       At(2, 8), At(6, 5), At(7, 5), 0},
  });
}

TEST(ChooseEscapePoint, StepsInwardsFromASecondLineLiberty) {
  // Black's stone (2,4) on the second line has three liberties; below it
  // the liberty (2,5) beside the free (2,6): the step inwards is (3,5).
  CheckEscapeCases({
      {"three liberties: a free point and a stone of the chain add up to the chain",
       ". . . . . . . .\n"
       ". . . . . . . .\n"
       ". . . . . . . .\n"
       "O X . . . . . .",
       At(1, 4), At(2, 4), At(2, 5), At(3, 5)},
      {"four liberties",
       ". . . . . . . .\n"
       ". . . . . . . .\n"
       ". . . . . . . .\n"
       ". X . . . . . .\n"
       ". . . . . . . .\n"
       ". . . . . . . .\n"
       ". . . . . . . .\n"
       ". . . . . . . O",
       At(8, 8), At(2, 4), At(2, 5), 0},
  });
}

TEST(ChooseEscapePoint, HanesAgainstASandwichedStone) {
  // White's (4,6) sits between black's (5,6) and the chain (4,7)-(4,8); from
  // the liberty (5,7) black hanes at (6,7), with its (6,5) beyond.
  CheckEscapeCases({
      {"black's stone beyond the hane",
       ". . . . . . . .\n"
       ". . . . . . . .\n"
       ". . . . . . . .\n"
       ". . . . . . . .\n"
       ". . . . . X . .\n"
       ". . . O X . . .\n"
       ". . . X . . . .\n"
       ". . . X . . . .",
       At(4, 6), At(4, 8), At(5, 7), At(6, 7)},
      {"no stone beyond the hane",
       ". . . . . . . .\n"
       ". . . . . . . .\n"
       ". . . . . . . .\n"
       ". . . . . . . .\n"
       ". . . . . . . .\n"
       ". . . O X . . .\n"
       ". . . X . . . .\n"
       ". . . X . . . .",
       At(4, 6), At(4, 8), At(5, 7), 0},
  });
}

TEST(ChooseEscapePoint, TurnsTowardsAFriendlyChain) {
  // The chain (5,3)-(5,4) with the liberty (5,5) below it, black's friend
  // (4,5)-(4,6) beside the liberty: the turn is (6,5).
  const char* onTheSecondLine =
      ". . . . . . . .\n"
      ". . . . X . . .\n"
      ". . . X . . . .\n"
      ". . . X . . . .\n"
      ". . . . . . . .\n"
      ". . . . . . . .\n"
      ". . . . . . . .\n"
      ". . . . . . . O";
  const auto weakFriend = [](GameRecord& r, int s) { r.weaknessLevel[ChainOf(r, Seen(4, 4, s))] = 12; };
  CheckEscapeCases({
      {"in the centre",
       ". . . . . . . .\n"
       ". . . . . . . .\n"
       ". . . . X . . .\n"
       ". . . . X . . .\n"
       ". . . X . . . .\n"
       ". . . X . . . .\n"
       ". . . . . . . .\n"
       ". . . . . . . O",
       At(8, 8), At(5, 4), At(5, 5), At(6, 5)},
      // The stone (5,2) on the second line, the liberty (5,3) below it.
      {"on the second line towards a weak friend", onTheSecondLine, At(8, 8), At(5, 2), At(5, 3), At(6, 3),
       weakFriend},
      {"on the second line towards a friend that is not weak", onTheSecondLine, At(8, 8), At(5, 2), At(5, 3), 0},
  });
}

TEST(ChooseEscapePoint, JumpsDiagonallyPastBlacksStone) {
  // From the liberty (5,5) above the chain (5,6)-(5,7), the diagonal jump
  // (6,6) past black's (6,4); not where the liberty carries the mover's shape mark.
  const char* jump =
      ". . . . . . . .\n"
      ". . . . . . . .\n"
      ". . . . . . . .\n"
      ". . . . . X . .\n"
      ". . . . . . . .\n"
      ". . . . X . . .\n"
      ". . . . X . . .\n"
      ". . . . . . . O";
  CheckEscapeCases({
      {"the liberty unmarked", jump, At(8, 8), At(5, 6), At(5, 5), At(6, 6)},
      {"the liberty carries the mover's shape mark", jump, At(8, 8), At(5, 6), At(5, 5), 0,
       [](GameRecord& r, int s) { r.vitalPoints[Seen(5, 5, s)] = r.moverSideCode; }},
  });
}

TEST(ChooseEscapePoint, StepsAsideWhereWhitesStoneAtTheLibertyWouldHaveTwoLiberties) {
  // Black's (4,5) has three liberties; white at the liberty (5,5) would have
  // two, and black steps aside to (6,5) beside white's (6,4) (white's (5,3)
  // leaves the other step beside it, (5,4), two liberties).
  const char* sideStep =
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . O . .\n"
      ". . . . . O .\n"
      ". . O X . . .\n"
      ". . . . X . .";
  CheckEscapeCases({
      {"the step is open", sideStep, At(6, 4), At(4, 5), At(5, 5), At(6, 5)},
      {"a self-atari point beside the liberty", sideStep, At(6, 4), At(4, 5), At(5, 5), 0,
       MarkPoint(At(5, 4), selfAtariMark)},
  });
}

TEST(ChooseEscapePoint, ThreatensAWhiteTwoLibertyStoneBesideTheChain) {
  // White's (4,4) between black's (4,3) and the stone (4,5) has two
  // liberties; black threatens it from the diagonal (3,4), beside the empty
  // (3,5) (white's (5,5) stands beside the other diagonal).
  const char* threat =
      ". . . . . .\n"
      ". . . . . .\n"
      ". . . X . .\n"
      ". . . O . .\n"
      ". . . X O .";
  CheckEscapeCases({
      {"white's stone stands", threat, At(4, 4), At(4, 5), At(4, 6), At(3, 4)},
      {"white's stone is labelled caught", threat, At(4, 4), At(4, 5), At(4, 6), 0,
       [](GameRecord& r, int s) { r.groupLabel[Seen(4, 4, s)] = caughtTwoLibertyLabel; }},
  });
}

TEST(ChooseEscapePoint, TakesTheFreeDiagonalWhereWhitesStoneAtTheLibertyWouldBeInAtari) {
  // White at the liberty (2,5) of black's (3,5) would be in atari, and so
  // would white at (1,5) beside it; behind the liberty white's (3,4) and the
  // empty (3,6): black takes (3,6).
  const char* selfAtari =
      ". . . . . .\n"
      ". . . . . .\n"
      ". . . . . .\n"
      "X X O . . .\n"
      ". . X . . .\n"
      "X X . . . .";
  CheckEscapeCases({
      {"the empty diagonal is free", selfAtari, At(3, 4), At(3, 5), At(2, 5), At(3, 6)},
      {"the empty diagonal carries a mark", selfAtari, At(3, 4), At(3, 5), At(2, 5), 0,
       MarkPoint(At(3, 6), selfAtariMark)},
  });
}

// One position for the extension test: black to move extends at the liberty.
struct PressCase {
  const char* name;
  const char* diagram;
  int last;
  int liberty;
  bool presses;
};

TEST(ExtensionPressesEnemy, NeedsOneOwnNeighbourAShortWhiteNeighbourAndThreeLiberties) {
  const std::vector<PressCase> cases = {
      {"white's stone has three liberties",
       ". . . . . . . .\n"
       ". . . . . . . .\n"
       ". . . . . . . .\n"
       ". . . . . . . .\n"
       ". . . X . O X .",
       At(6, 5), At(5, 5), true},
      {"white's stone has four liberties",
       ". . . . . . . .\n"
       ". . . . . . . .\n"
       ". . . . . . . .\n"
       ". . . . . . . .\n"
       ". . . X . O . .",
       At(6, 5), At(5, 5), false},
      {"two black neighbours",
       ". . . . . . . .\n"
       ". . . . . . . .\n"
       ". . . . . . . .\n"
       ". . . . . . . .\n"
       ". . . X . O X .\n"
       ". . . . X . . .",
       At(6, 5), At(5, 5), false},
      {"black's extension has two liberties",
       ". . . . . . . .\n"
       ". . . . . . . .\n"
       ". . . . . . . .\n"
       ". . . O . . . .\n"
       ". . O X . O X .\n"
       ". . . O . . . .",
       At(6, 5), At(5, 5), false},
  };
  for (const PressCase& c : cases) {
    CheckOnEachSymmetry(c.name, c.diagram, c.last, WithSearchMarks(), [&](GameRecord& r, int s) {
      EXPECT_EQ(ExtensionPressesEnemy(r, white, black, TransformPoint(c.liberty, s)), c.presses);
    });
  }
}

// Black's (4,5) with its liberty (5,5); white's (6,4) beside the steps
// (6,5) and (5,4), and white's (5,3) leaves black two liberties at (5,4).
const char* oneSideStep =
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . O . .\n"
    ". . . . . O .\n"
    ". . O X . . .\n"
    ". . . . X . .";

int SideStepOf(GameRecord& r, int s) {
  return SideStepPoint(r, white, black, ChainOf(r, Seen(4, 5, s)), Seen(5, 5, s));
}

TEST(SideStepPoint, StepsBesideWhitesStoneOutsideTheTerritories) {
  const struct {
    const char* name;
    std::function<void(GameRecord&, int)> prepare;
    int expected;
  } cases[] = {
      {"open ground", [](GameRecord&, int) {}, At(6, 5)},
      {"a region under evaluation",
       [](GameRecord& r, int s) { r.groupLabel[Seen(6, 5, s)] = regionUnderEvaluation; }, At(6, 5)},
      {"white's territory", [](GameRecord& r, int s) { r.groupLabel[Seen(6, 5, s)] = whiteTerritory; }, 0},
      {"black's territory", [](GameRecord& r, int s) { r.groupLabel[Seen(6, 5, s)] = blackTerritory; }, 0},
  };
  for (const auto& c : cases) {
    CheckOnEachSymmetry(c.name, oneSideStep, At(6, 4), WithSearchMarks(c.prepare), [&](GameRecord& r, int s) {
      EXPECT_EQ(PointName(SideStepOf(r, s)), PointName(c.expected == 0 ? 0 : TransformPoint(c.expected, s)));
    });
  }
}

TEST(SideStepPoint, TriesTheNeighboursOfTheLibertyInOrder) {
  // Without white's (5,3) both (6,5) and (5,4) are steps; (5,5)+21 comes first.
  const char* twoSideSteps =
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . . O .\n"
      ". . O X . . .\n"
      ". . . . X . .";
  auto r = NodePosition(twoSideSteps, At(6, 4));
  EXPECT_EQ(PointName(SideStepOf(*r, 0)), PointName(At(6, 5)));
  r->groupLabel[At(6, 5)] = whiteTerritory;
  EXPECT_EQ(PointName(SideStepOf(*r, 0)), PointName(At(5, 4)));
}

TEST(SideStepPoint, NeverStepsBesideTheChainItself) {
  // Defending the chain (5,6)-(6,6) from its liberty (5,5): the step (6,5)
  // has the chain's own stone (6,6) beside it.
  auto r = NodePosition(
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . O . .\n"
      ". . . . . O .\n"
      ". . O X . . .\n"
      ". . . . X X .",
      At(6, 4));
  EXPECT_EQ(PointName(SideStepPoint(*r, white, black, ChainOf(*r, At(5, 6)), At(5, 5))), "none");
}

}  // namespace
}  // namespace go::test
