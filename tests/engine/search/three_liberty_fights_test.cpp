// Tests of the generators for chains with three liberties: each rule of the
// attack and the defence on a small position with a near miss, and their small tests.
#include "engine/search/three_liberty_fights.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/board_primitives.h"
#include "game/codes.h"
#include "tests/engine/search/chain_generator_case.h"
#include "tests/support/board_diagram.h"

namespace go::test {
namespace {

// The labels these positions assume the analysis left: every chain a unit of
// its own, standing (status digit 1), so that two chains share a label only
// where a case joins them.
int OwnUnitLabel(const GameRecord& r, int p) { return unitNumberStep * ChainOf(r, p) + 1; }

void LabelEachChainAsAUnit(GameRecord& r) {
  for (int p = 0; p < gridSize; ++p) {
    if (IsStone(r, p)) r.groupLabel[p] = OwnUnitLabel(r, p);
  }
}

// The prepare step of a case: the labels above, then what the case adds.
std::function<void(GameRecord&, int)> Labelled(std::function<void(GameRecord&, int)> more = {}) {
  return [more](GameRecord& r, int s) {
    LabelEachChainAsAUnit(r);
    if (more) more(r, s);
  };
}

// Marks in chainId on diagram points seen through s, as the bookkeeping marks empty points.
std::function<void(GameRecord&, int)> Marked(std::vector<std::pair<int, int>> marks) {
  return Labelled([marks](GameRecord& r, int s) {
    for (const auto& [p, mark] : marks) r.chainId[TransformPoint(p, s)] = mark;
  });
}

// ---- the attack ----

// White's lone stone (1,5) on the edge, black's (3,5) two lines in and white's
// (2,8) three points along: black's net at (2,6) cuts it off.
const char* edgeNet =
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . . . .\n"
    "O . X . . . .\n"
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". O . . . . .";

TEST(PressThreeLibertyChain, NetsALoneEdgeStoneAtAConstantValue) {
  CheckChainCases(
      {
          {"white's friend below", edgeNet, At(1, 5), At(1, 5), {{2, 6, 3}}, Labelled()},
          {"the stone's bonus does not count", edgeNet, At(1, 5), At(1, 5), {{2, 6, 3}},
           Labelled([](GameRecord& r, int s) { r.chainBonus[ChainOf(r, Seen(1, 5, s))] = 5; })},
          {"white's friend above",
           ". . . . . . .\n"
           ". O . . . . .\n"
           ". . . . . . .\n"
           ". . . . . . .\n"
           "O . X . . . .",
           At(1, 5), At(1, 5), {{2, 4, 3}}, Labelled()},
          {"a black stone on the far side leaves no net",
           ". . . . . . .\n"
           ". X . . . . .\n"
           ". . . . . . .\n"
           ". . . . . . .\n"
           "O . X . . . .\n"
           ". . . . . . .\n"
           ". . . . . . .\n"
           ". O . . . . .",
           At(1, 5), At(1, 5), {}, Labelled()},
      },
      PressThreeLibertyChain, attackThreeLibertyChain, allSymmetries, readingScratch);
}

// White's wall (3,4)-(3,6) has the liberties (4,4), (4,5) and (4,6) in a
// column between black's (4,3) and (4,7); white's (5,5) stands across the
// middle one. Black wedges at (4,5): white's (4,6) then dies.
const char* wedge =
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . X X . . .\n"
    ". X O . . . .\n"
    ". X O . O X .\n"
    ". X O . . X .\n"
    ". . X X X . .";

// The same without black's (4,7): no wedge, and white's (4,6) reaches (5,5).
const char* noWedge =
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . X X . . .\n"
    ". X O . . . .\n"
    ". X O . O X .\n"
    ". X O . . X .\n"
    ". . X . X . .";

TEST(PressThreeLibertyChain, WedgesBetweenLibertiesInALine) {
  const auto oneUnit = [](GameRecord& r, int s) {
    const int label = r.groupLabel[Seen(3, 5, s)];
    r.groupLabel[Seen(5, 5, s)] = label;
  };
  CheckChainCases(
      {
          {"the wedge", wedge, At(3, 5), At(3, 5), {{4, 5, 3}}, Labelled()},
          {"no black stone below the line: the read capture from above", noWedge, At(3, 5), At(3, 5),
           {{4, 4, 3}}, Labelled()},
          {"the same with (5,5) in white's unit: the chain joins it through (4,6)", noWedge, At(3, 5), At(3, 5),
           {}, Labelled(oneUnit)},
      },
      PressThreeLibertyChain, attackThreeLibertyChain, allSymmetries, readingScratch);
}

// White's pair (5,5)-(6,5) with the liberties (5,4), (6,4) and the pocket
// (7,5); black takes (5,4).
const char* pairWithPocket =
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . X . .\n"
    ". . . X O O . X .\n"
    ". . . . X X X . .";

TEST(PressThreeLibertyChain, TwoMarkedLibertiesLeaveTheChainAlone) {
  CheckChainCases(
      {
          {"no marks", pairWithPocket, At(6, 5), At(6, 5), {{5, 4, 2}}, Labelled()},
          {"a self-atari point beside the free liberty does not count", pairWithPocket, At(6, 5), At(6, 5),
           {{5, 4, 2}}, Marked({{At(6, 4), selfAtariMark}, {At(7, 5), bannedMark}})},
          {"two marked liberties", pairWithPocket, At(6, 5), At(6, 5), {},
           Marked({{At(6, 4), bannedMark}, {At(7, 5), bannedMark}})},
          {"a self-atari point away from the free liberty counts", pairWithPocket, At(6, 5), At(6, 5), {},
           Marked({{At(7, 5), selfAtariMark}, {At(6, 4), bannedMark}})},
      },
      PressThreeLibertyChain, attackThreeLibertyChain, allSymmetries, readingScratch);
}

// White's lone stone (5,5) in a box of black stones: its extensions at the
// pockets (4,5) and (5,4) get two liberties, at (5,6) four.
const char* stoneWithTwoPockets =
    ". . . . . . . .\n"
    ". . . . . . . .\n"
    ". . . . X . . .\n"
    ". . . X . X . .\n"
    ". . X . O X . .\n"
    ". . . X . . . .\n"
    ". . . . . . . .\n"
    ". . . . . . . O";

TEST(PressThreeLibertyChain, TakesTheOpenLibertyOfAChainShortOfRoom) {
  // With white's (4,7) and (6,7) black's stone at (5,7) would be short, which
  // makes (5,6) an attack point even with a mark on it; without them only the
  // read capture would take (5,6), and it passes over a marked point.
  const char* withShortNeighbour =
      ". . . . . . . .\n"
      ". . . . . . . .\n"
      ". . . . X . . .\n"
      ". . . X . X . .\n"
      ". . X . O X . .\n"
      ". . . X . . . .\n"
      ". . . O . O . .";
  const auto banned = Marked({{At(5, 6), bannedMark}});
  CheckChainCases(
      {
          {"the read capture", stoneWithTwoPockets, At(5, 5), At(5, 5), {{5, 6, 1}}, Labelled()},
          {"the short-extension point, marked", withShortNeighbour, At(5, 5), At(5, 5), {{5, 6, 1}}, banned},
          {"the read capture does not take a marked point", stoneWithTwoPockets, At(5, 5), At(5, 5), {}, banned},
      },
      PressThreeLibertyChain, attackThreeLibertyChain, allSymmetries, readingScratch);
}

TEST(PressThreeLibertyChain, LeavesAChainAloneWhenNoExtensionIsShortOfRoom) {
  // White's wall (3,4)-(3,6): every extension gets three liberties and no
  // black chain beside them is short, so nothing is read. White's (5,7) and
  // (4,8) leave black's (3,7)-(4,7) three liberties.
  CheckChainCases(
      {
          {"no black chain short beside the liberties",
           ". . . . . . .\n"
           ". . . . . . .\n"
           ". . X X . . .\n"
           ". X O . . . .\n"
           ". X O . . . .\n"
           ". X O . . . .\n"
           ". . X X . . .",
           At(3, 5), At(3, 5), {}, Labelled()},
          {"black's (3,7)-(4,7) short beside (4,6)",
           ". . . . . . .\n"
           ". . . . . . .\n"
           ". . X X . . .\n"
           ". X O . . . .\n"
           ". X O . . . .\n"
           ". X O . . . .\n"
           ". . X X O . .\n"
           ". . . O . . .",
           At(3, 5), At(3, 5), {{4, 5, 3}}, Labelled()},
      },
      PressThreeLibertyChain, attackThreeLibertyChain, allSymmetries, readingScratch);
}

// White's (5,4) beside black's two-liberty stone (6,4), with white's wall
// (7,4)-(7,5) beyond the empty (6,5): the liberty (5,5) is black's eye point.
const char* diagonalEye =
    ". . . . . . . .\n"
    ". . . . X . . .\n"
    ". . . . . . . .\n"
    ". . X . O X O .\n"
    ". . . . . . O .";

TEST(PressThreeLibertyChain, TakesTheEyePointBesideATwoLibertyStone) {
  CheckChainCases({{"the eye point", diagonalEye, At(5, 4), At(5, 4), {{5, 5, 1}}, Labelled()}},
                                 PressThreeLibertyChain, attackThreeLibertyChain, allSymmetries, readingScratch);
}

// One position for a small test of the attack, on diagram points.
struct PointCase {
  const char* name;
  const char* diagram;
  int last;
  int point;
  bool expected;
  std::function<void(GameRecord&, int)> prepare = Labelled();
};

// Runs test(record, symmetry, point seen) on each case in all eight symmetries
// and checks its answer and that the record is as it was.
void CheckPointCases(const std::vector<PointCase>& cases, const std::function<bool(GameRecord&, int, int)>& test) {
  for (const PointCase& c : cases) {
    CheckOnEachSymmetry(c.name, c.diagram, c.last, WithSearchMarks(c.prepare), [&](GameRecord& r, int s) {
      EXPECT_EQ(test(r, s, TransformPoint(c.point, s)), c.expected);
    });
  }
}

TEST(DiagonalEyeTwoLiberty, NeedsAStandingWallAndATwoLibertyStoneBesideTheChain) {
  const auto wallLabel = [](int label) {
    return Labelled([label](GameRecord& r, int s) { r.groupLabel[Seen(7, 5, s)] = label; });
  };
  CheckPointCases(
      {
          {"the eye point", diagonalEye, At(5, 4), At(5, 5), true},
          {"another liberty", diagonalEye, At(5, 4), At(4, 4), false},
          {"the wall caught", diagonalEye, At(5, 4), At(5, 5), false, wallLabel(caughtTwoLibertyLabel)},
          {"the wall dead below the bound", diagonalEye, At(5, 4), At(5, 5), true, wallLabel(eyeTestStandingBelow - 1)},
          {"the black stone with three liberties",
           ". . . . . . . .\n"
           ". . . . X . . .\n"
           ". . . . . . . .\n"
           ". . X . O X . .\n"
           ". . . . . . O .",
           At(5, 4), At(5, 5), false},
      },
      [](GameRecord& r, int s, int p) { return DiagonalEyeTwoLiberty(r, white, p, ChainOf(r, Seen(5, 4, s))); });
}

TEST(WedgeShapeMove, NeedsThreeNeighbouringPointsOnOneLine) {
  const struct {
    const char* name;
    std::vector<int> points;
    int expected;
  } cases[] = {
      {"the column in flood order", {At(4, 6), At(4, 4), At(4, 5)}, At(4, 5)},
      {"the column in any order", {At(4, 5), At(4, 4), At(4, 6)}, At(4, 5)},
      {"on one line, not evenly spaced", {At(4, 4), At(4, 5), At(4, 7)}, 0},
      {"evenly spaced, two apart", {At(4, 3), At(4, 5), At(4, 7)}, 0},
      {"not on one line", {At(4, 4), At(4, 5), At(5, 6)}, 0},
  };
  for (const auto& c : cases) {
    const auto check = [&](GameRecord& r, int s) {
      const std::vector<int> seen = TransformPoints(c.points, s);
      EXPECT_EQ(PointName(WedgeShapeMove(r, white, black, seen[0], seen[1], seen[2])),
                PointName(c.expected == 0 ? 0 : TransformPoint(c.expected, s)));
    };
    CheckOnEachSymmetry(c.name, wedge, At(3, 5), WithSearchMarks(Labelled()), check, allSymmetries, readingScratch);
  }
}

TEST(NextEmptyNeighbourIsShort, LooksAtTheFirstEmptyNeighbourPastTheBlockedPoints) {
  // From (5,5), with (6,5) and (4,5) blocked and white's (5,4) above, the
  // empty neighbour left is (5,6).
  const auto shortFrom = [](GameRecord& r, int s, int p) {
    return NextEmptyNeighbourIsShort(r, white, black, Seen(6, 5, s), Seen(4, 5, s), p);
  };
  CheckPointCases(
      {
          {"black has room at (5,6)",
           ". . . . . . . .\n"
           ". . . . . . . .\n"
           ". . . . . . . .\n"
           ". . . . O . . .",
           At(5, 4), At(5, 5), false},
          {"white's stones beside (5,6)",
           ". . . . . . . .\n"
           ". . . . . . . .\n"
           ". . . . . . . .\n"
           ". . . . O . . .\n"
           ". . . . . . . .\n"
           ". . . O . O . .",
           At(5, 4), At(5, 5), true},
          {"no empty neighbour past the blocked points",
           ". . . . . . . .\n"
           ". . . . . . . .\n"
           ". . . . . . . .\n"
           ". . . . O . . .\n"
           ". . . . . . . .\n"
           ". . . . O . . .",
           At(5, 6), At(5, 5), true},
      },
      shortFrom);
}

TEST(LibertyJoinsOtherChain, AWhiteStoneBesideTheLibertyWithFewBlackDiagonals) {
  // The liberty (5,5) of white's chain (5,4), with white's (6,5) beside it.
  const auto joins = [](GameRecord& r, int s, int p) {
    return LibertyJoinsOtherChain(r, p, white, ChainOf(r, Seen(5, 4, s)));
  };
  CheckPointCases(
      {
          {"no black diagonal",
           ". . . . . . . .\n"
           ". . . . . . . .\n"
           ". . . . . . . .\n"
           ". . . . O . . .\n"
           ". . . . . O . .",
           At(6, 5), At(5, 5), true},
          {"one black diagonal",
           ". . . . . . . .\n"
           ". . . . . . . .\n"
           ". . . . . . . .\n"
           ". . . . O . . .\n"
           ". . . . . O . .\n"
           ". . . X . . . .",
           At(6, 5), At(5, 5), true},
          {"two black diagonals",
           ". . . . . . . .\n"
           ". . . . . . . .\n"
           ". . . . . . . .\n"
           ". . . . O . . .\n"
           ". . . . . O . .\n"
           ". . . X . X . .",
           At(6, 5), At(5, 5), false},
          {"white beside it only in the chain",
           ". . . . . . . .\n"
           ". . . . . . . .\n"
           ". . . . . . . .\n"
           ". . . . O . . .\n"
           ". . . . . . . .\n"
           ". . . . . . O .",
           At(7, 6), At(5, 5), false},
      },
      joins);
  // The liberty (5,1) on the first line of white's (5,2), with white's (6,1)
  // beside it: one black diagonal is already too many.
  CheckPointCases(
      {
          {"the first line, one black diagonal",
           ". . . . . O . .\n"
           ". . . X O . . .",
           At(6, 1), At(5, 1), false},
          {"the first line, no black diagonal",
           ". . . . . O . .\n"
           ". . . . O . . .",
           At(6, 1), At(5, 1), true},
      },
      [](GameRecord& r, int s, int p) { return LibertyJoinsOtherChain(r, p, white, ChainOf(r, Seen(5, 2, s))); });
}

// ---- the defence ----

// Black's pair (4,5)-(5,5) with the liberties (6,5), (5,6) and (4,6): only
// the extension at (6,5) gets more than three liberties, and white's stone
// there would catch the pair.
const char* pairWithOneRoomyExtension =
    ". . . . . . . .\n"
    ". . . . . . . .\n"
    ". . . . . . . .\n"
    ". . . O O . . .\n"
    ". . O X X . . .\n"
    ". . O . . O . .\n"
    ". . . O . . . .";

TEST(GuardThreeLibertyChain, ExtendsWhereTheChainGetsRoom) {
  CheckChainCases(
      {
          {"one roomy extension", pairWithOneRoomyExtension, At(6, 6), At(4, 5), {{6, 5, 2}}, Labelled()},
          {"two roomy extensions: the chain is safe",
           ". . . . . . . .\n"
           ". . . . . . . .\n"
           ". . . . . . . .\n"
           ". . . O O . . .\n"
           ". . O X X . . .\n"
           ". . O . . . . .\n"
           ". . . O . . . .",
           At(3, 5), At(4, 5), {}, Labelled()},
          {"a weak group closed on three sides is not defended here", pairWithOneRoomyExtension, At(6, 6), At(4, 5),
           {}, Labelled([](GameRecord& r, int s) {
             const int chain = ChainOf(r, Seen(4, 5, s));
             SetChainLabel(r, chain, closedThriceLabel + 11);
             r.chainStatusDigit[chain] = 2;
           })},
          {"a group closed on three sides with a standing digit is", pairWithOneRoomyExtension, At(6, 6), At(4, 5),
           {{6, 5, 2}}, Labelled([](GameRecord& r, int s) {
             const int chain = ChainOf(r, Seen(4, 5, s));
             SetChainLabel(r, chain, closedThriceLabel + 13);
             r.chainStatusDigit[chain] = 3;
           })},
      },
      GuardThreeLibertyChain, defendThreeLibertyChain, allSymmetries, readingScratch);
}

TEST(GuardThreeLibertyChain, TheEscapePointChooserImprovesTheExtension) {
  // The pair's roomy extension (6,5) faces black's (7,5), which white's (7,4)
  // and (8,5) leave two liberties: the chooser's diagonal jump (5,6) past it.
  // With (7,5) free to stand, the pair jumps to it and needs nothing.
  CheckChainCases(
      {
          {"the friend beyond the extension is short",
           ". . . . . . . . .\n"
           ". . . . . . . . .\n"
           ". . . . . . . . .\n"
           ". . . O O . O . .\n"
           ". . O X X . X O .\n"
           ". . O . . . . . .\n"
           ". . . O O . . . .",
           At(5, 4), At(5, 5), {{5, 6, 2}}, Labelled()},
          {"the pair can jump to a friend with room",
           ". . . . . . . . .\n"
           ". . . . . . . . .\n"
           ". . . . . . . . .\n"
           ". . . O O . . . .\n"
           ". . O X X . X . .\n"
           ". . O . . . . . .\n"
           ". . . O O . . . .",
           At(5, 4), At(5, 5), {}, Labelled()},
      },
      GuardThreeLibertyChain, defendThreeLibertyChain, allSymmetries, readingScratch);
}

// Black's wall (3,4)-(3,6) with the liberties (4,4), (4,5) and (4,6) in a
// column between white's (4,3) and (4,7): white could wedge at (4,5).
const char* wallBetweenWhiteStones =
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . O O . . .\n"
    ". O X . . . .\n"
    ". O X . . . .\n"
    ". O X . . . .\n"
    ". . O O . . .";

// The diagram with a black stone added on the empty point p.
std::string WithBlackStone(std::string_view diagram, int p) {
  std::string d = TransformDiagram(diagram, 0);  // nine rows of nine cells, one blank between
  d[(p % 21 - 6) * 18 + (p / 21 - 6) * 2] = 'X';
  return d;
}

// The same with black's (5,5) across the wedge point and white's (6,5)-(6,6)
// behind it: white's wedge would catch black's extension at (4,6).
const char* wallWithStoneAcrossTheWedge =
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . O O . . .\n"
    ". O X . . . .\n"
    ". O X . X O .\n"
    ". O X . . O .\n"
    ". . O O O . .";

// The answer to a wedge prefers one direction along the line of liberties
// (towards the lower row in a column, the lower column in a row) and reads
// only the extension on the other side: its positions are checked in the
// symmetries that keep that direction, the identity, the mirror across a
// column, the reflection in the main diagonal and the quarter turn that
// combines them.
const std::vector<int> symmetriesAlongTheLine = {0, 1, 4, 6};

TEST(GuardThreeLibertyChain, AnswersTheWedgeBetweenItsLiberties) {
  CheckChainCases(
      {
          {"beside black's stone across the wedge", wallWithStoneAcrossTheWedge, At(4, 7), At(3, 5), {{5, 4, 3}},
           Labelled()},
          {"without it nothing calls for a move",
           ". . . . . . .\n"
           ". . . . . . .\n"
           ". . O O . . .\n"
           ". O X . . . .\n"
           ". O X . . O .\n"
           ". O X . . O .\n"
           ". . O O O . .",
           At(4, 7), At(3, 5), {}, Labelled()},
      },
      GuardThreeLibertyChain, defendThreeLibertyChain, symmetriesAlongTheLine, readingScratch);
}

TEST(WedgeShapeFollowUp, AnswersBesideTheStoneAcrossOrOnTheOpenSide) {
  const std::string stoneTwoAcross = WithBlackStone(wallBetweenWhiteStones, At(6, 5));
  const std::string stoneBesideTheOpenPoint = WithBlackStone(wallBetweenWhiteStones, At(5, 4));
  const struct {
    const char* name;
    std::string diagram;
    int expected;
  } cases[] = {
      {"black's stone across the wedge", wallWithStoneAcrossTheWedge, At(5, 4)},
      {"black's stone two points across", stoneTwoAcross, At(5, 4)},
      {"black's stone beside the point across", stoneBesideTheOpenPoint, At(5, 6)},
      {"nothing across", wallBetweenWhiteStones, 0},
  };
  for (const auto& c : cases) {
    const auto check = [&](GameRecord& r, int s) {
      const int got = WedgeShapeFollowUp(r, white, black, Seen(4, 4, s), Seen(4, 6, s), Seen(4, 5, s));
      EXPECT_EQ(PointName(got), PointName(c.expected == 0 ? 0 : TransformPoint(c.expected, s)));
    };
    CheckOnEachSymmetry(c.name, c.diagram, At(4, 7), WithSearchMarks(Labelled()), check, symmetriesAlongTheLine, readingScratch);
  }
}

TEST(WedgeShapeFollowUp, PrefersTheLowerRowOfAColumn) {
  // Black's (6,5) two points across the wedge point, both points beside
  // (5,5) open: the answer is (5,4), and in the wall turned upside down it is
  // still the point towards the lower row, the image of (5,6).
  const std::string d = WithBlackStone(wallBetweenWhiteStones, At(6, 5));
  for (const auto& [s, expected] : {std::pair{0, At(5, 4)}, std::pair{2, At(5, 6)}}) {
    SCOPED_TRACE("symmetry " + std::to_string(s));
    auto r = NodePosition(d, At(4, 7), s);
    LabelEachChainAsAUnit(*r);
    EXPECT_EQ(PointName(WedgeShapeFollowUp(*r, white, black, Seen(4, 4, s), Seen(4, 6, s), Seen(4, 5, s))),
              PointName(TransformPoint(expected, s)));
  }
}

TEST(GuardThreeLibertyChain, LeavesChainsOnTheFirstTwoLinesWithoutRoomAlone) {
  // Black's pair (2,4)-(2,5) on the second line: its liberties (1,4), (1,5)
  // and (2,6) lie on the first two lines.
  CheckChainCases(
      {
          {"no extension gets more than three liberties",
           ". . . . . . . .\n"
           ". . . . . . . .\n"
           ". O . . . . . .\n"
           ". X O . . . . .\n"
           ". X O . . . . .\n"
           ". . O . . . . .\n"
           ". O . . . . . .",
           At(3, 6), At(2, 5), {}, Labelled()},
          {"the extension at (2,6) gets four",
           ". . . . . . . .\n"
           ". . . . . . . .\n"
           ". O . . . . . .\n"
           ". X O . . . . .\n"
           ". X O . . . . .\n"
           ". . O . . . . .\n"
           ". . . . . . . .\n"
           ". . . . . . . O",
           At(3, 6), At(2, 5), {{2, 6, 2}}, Labelled()},
      },
      GuardThreeLibertyChain, defendThreeLibertyChain, allSymmetries, readingScratch);
}

TEST(GuardThreeLibertyChain, LeavesASmallEdgeChainAloneInTheFirstFiveMoves) {
  // Black's pair (1,5)-(1,6) on the edge after four moves; with two more
  // stones far away black hanes at (2,4) instead of descending at (1,4).
  CheckChainCases(
      {
          {"after four moves",
           ". . . . . . . .\n"
           ". . . . . . . .\n"
           ". . . . . . . .\n"
           ". . . . . . . .\n"
           "X O . . . . . .\n"
           "X . . . . . . .\n"
           ". O . . . . . .",
           At(2, 5), At(1, 5), {}, Labelled()},
          {"after six moves",
           ". . . . . . . X\n"
           ". . . . . . . .\n"
           ". . . . . . . .\n"
           ". . . . . . . .\n"
           "X O . . . . . .\n"
           "X . . . . . . .\n"
           ". O . . . . . .\n"
           ". . . . . . . O",
           At(2, 5), At(1, 5), {{2, 4, 2}}, Labelled()},
      },
      GuardThreeLibertyChain, defendThreeLibertyChain, allSymmetries, readingScratch);
}

TEST(GuardThreeLibertyChain, TakesTheLibertyWhoseLastPointWhiteCannotHold) {
  // No extension of the pair (4,5)-(5,5) gets more than three liberties; at
  // (6,5) it leaves white only (7,5), where black's (7,4) and (7,6) catch
  // white's stone.
  CheckChainCases(
      {
          {"black's stones around (7,5)",
           ". . . . . . . . .\n"
           ". . . . . . . . .\n"
           ". . . . . . . . .\n"
           ". . . O O O X . .\n"
           ". . O X X . . . .\n"
           ". . O . . O X . .\n"
           ". . . O . . . . .",
           At(6, 6), At(5, 5), {{6, 5, 2}}, Labelled()},
          {"white's stone at (7,5) would have room",
           ". . . . . . . . .\n"
           ". . . . . . . . .\n"
           ". . . . . . . . .\n"
           ". . . O O O X . .\n"
           ". . O X X . . . .\n"
           ". . O . . O . . .\n"
           ". . . O . . . . .\n"
           ". . . . . . . . X",
           At(6, 6), At(5, 5), {}, Labelled()},
      },
      GuardThreeLibertyChain, defendThreeLibertyChain, allSymmetries, readingScratch);
}

}  // namespace
}  // namespace go::test
