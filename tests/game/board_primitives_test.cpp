// Tests of the board primitives on small positions: liberties of a stone that
// would be played, the liberty finders, near-chain floods, labels, neighbours.
#include "game/board_primitives.h"

#include <gtest/gtest.h>

#include "game/codes.h"
#include "tests/support/board_diagram.h"
#include "tests/support/record_snapshot.h"
#include "tests/support/symmetry_check.h"

namespace go::test {
namespace {

using Parts = std::vector<std::string>;

struct LibertyCase {
  const char* name;
  const char* diagram;
  int colour, column, row;
  int expected;
};

TEST(LibertiesAfterMove, CountsTheChainTheStoneWouldFormWithoutCaptures) {
  const LibertyCase cases[] = {
      {"a lone stone in the corner", ".", black, 1, 1, 2},
      {"an occupied point", "X", white, 1, 1, 0},
      {"joining two chains counts their shared liberties once", R"(
        . . . . .
        . X . X .
        . . . . .
      )", black, 3, 2, 8},
      {"filling the last liberty of an own chain", R"(
        . X O . .
        X O . . .
        O . . . .
      )", black, 1, 1, 0},
      {"next to an opponent chain in atari, no capture counted", R"(
        X X . . .
        O . X . .
        O O X . .
        X X . . .
      )", black, 2, 2, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = MakePosition(c.diagram);
    const RecordSnapshot before(*r);
    EXPECT_EQ(LibertiesAfterMove(*r, c.colour, At(c.column, c.row)), c.expected);
    EXPECT_EQ(ChangedParts(before, RecordSnapshot(*r)), Parts{});
  }
}

TEST(LibertiesAfterMove, AMarkedEmptyPointIsCountedFromTheColoursOnly) {
  auto r = MakePosition("X");
  r->chainId[At(2, 1)] = koMark;
  EXPECT_EQ(LibertiesAfterMove(*r, black, At(2, 1)), 3);
  r->chainId[At(2, 1)] = suicideMark;
  EXPECT_EQ(LibertiesAfterMove(*r, white, At(2, 1)), 2);
}

TEST(LibertiesAfterMoveWithCaptures, LiftsAChainInAtariOnceInEveryOrientation) {
  // The white chain a2 a3 b3 has its last liberty at b2, beside two of its stones.
  const char* diagram = R"(
    X X . . .
    O . X . .
    O O X . .
    X X . . .
  )";
  ForEachSymmetry(diagram, [&](GameRecord& r, int s) {
    r.captureStackTop = 4;
    const RecordSnapshot before(r);
    const int p = TransformPoint(At(2, 2), s);
    EXPECT_EQ(LibertiesAfterMoveWithCaptures(r, black, white, p), 6) << "the lifted a2 and b3 are liberties";
    EXPECT_EQ(r.floodParam, 3) << "three stones lifted";
    EXPECT_EQ(ChangedParts(before, RecordSnapshot(r)), Parts{});
    EXPECT_EQ(LibertiesAfterMoveWithCaptures(r, black, white, TransformPoint(At(1, 1), s)), 0);
  });
}

TEST(LibertiesAfterMoveWithCaptures, AFullCaptureStackLeavesTheStonesInPlace) {
  auto r = MakePosition(R"(
    X X . . .
    O . X . .
    O O X . .
    X X . . .
  )");
  r->captureStackTop = captureStackSize - 1;
  const RecordSnapshot before(*r);
  EXPECT_EQ(LibertiesAfterMoveWithCaptures(*r, black, white, At(2, 2)), 4);
  EXPECT_EQ(ChangedParts(before, RecordSnapshot(*r)), Parts{});
}

// Black a1 b1 with white a2 beside them: a1 has no liberty of its own.
constexpr const char* edgePair = R"(
  X X . . .
  O . . . .
)";

TEST(LibertyFinders, FindLibertiesInFloodOrder) {
  auto r = MakePosition(edgePair);
  const RecordSnapshot before(*r);
  int a = -1, b = -1, c = -1;
  EXPECT_TRUE(FindOnlyLiberty(*r, At(1, 1), a));
  EXPECT_EQ(a, At(3, 1));
  EXPECT_EQ(r->foundLiberties[0], At(3, 1));
  EXPECT_TRUE(FindTwoLiberties(*r, At(1, 1), a, b));
  EXPECT_EQ(a, At(3, 1));
  EXPECT_EQ(b, At(2, 2));
  EXPECT_FALSE(FindThreeLiberties(*r, At(1, 1), a, b, c)) << "the chain has only two";
  EXPECT_EQ(a, At(3, 1));
  EXPECT_EQ(b, At(2, 2));
  EXPECT_EQ(c, 0);
  EXPECT_EQ(r->boardColour[0], offBoard) << "an unfound liberty writes nothing back";
  EXPECT_EQ(ChangedParts(before, RecordSnapshot(*r)), Parts{});

  auto centre = MakePosition(". . . . .\n. . . . .\n. . . . .\n. . . . .\n. . . . X");
  EXPECT_TRUE(FindTwoLiberties(*centre, centrePoint, a, b));
  EXPECT_EQ(a, centrePoint + 21);
  EXPECT_EQ(b, centrePoint - 21);
  EXPECT_TRUE(FindThreeLiberties(*centre, centrePoint, a, b, c));
  EXPECT_EQ(c, centrePoint + 1);
}

TEST(LibertyFinders, AChainInAtariHasNoSecondLiberty) {
  auto r = MakePosition(". X O\nX O .");
  int a = -1, b = -1;
  EXPECT_FALSE(FindTwoLiberties(*r, At(2, 1), a, b));
  EXPECT_EQ(a, At(1, 1));
  EXPECT_EQ(b, 0);
  EXPECT_EQ(r->boardColour[At(1, 1)], empty);
  EXPECT_TRUE(FindOnlyLiberty(*r, At(2, 2), a));
  EXPECT_EQ(a, At(3, 2));

  // Asked for three, the finder takes its block off the one liberty it found
  // and writes nothing on the cells it did not find.
  const RecordSnapshot before(*r);
  int c = -1;
  EXPECT_FALSE(FindThreeLiberties(*r, At(2, 1), a, b, c));
  EXPECT_EQ(a, At(1, 1));
  EXPECT_EQ(b, 0);
  EXPECT_EQ(c, 0);
  EXPECT_EQ(r->boardColour[0], offBoard);
  EXPECT_EQ(ChangedParts(before, RecordSnapshot(*r)), Parts{});

  // With its liberty blocked by a probe the chain has none to find.
  r->boardColour[At(1, 1)] = probeMark;
  const RecordSnapshot blocked(*r);
  EXPECT_FALSE(FindOnlyLiberty(*r, At(2, 1), a));
  EXPECT_EQ(a, 0);
  EXPECT_FALSE(FindTwoLiberties(*r, At(2, 1), a, b));
  EXPECT_FALSE(FindThreeLiberties(*r, At(2, 1), a, b, c));
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(c, 0);
  EXPECT_EQ(r->boardColour[0], offBoard);
  EXPECT_EQ(ChangedParts(blocked, RecordSnapshot(*r)), Parts{});
}

TEST(LibertyFinders, ACellOffTheBoardHasNoLibertyToFind) {
  auto r = MakePosition("X . .\n. . .");
  const RecordSnapshot before(*r);
  int first = -1;
  int second = -1;
  EXPECT_FALSE(FindOnlyLiberty(*r, At(1, 1) - 21, first));
  EXPECT_EQ(first, 0);
  EXPECT_FALSE(FindTwoLiberties(*r, At(1, 1) - 1, first, second));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 0);
  EXPECT_TRUE(ChangedParts(before, RecordSnapshot(*r)).empty());
}

TEST(IsSafeExtension, TwoLibertiesAreSafeUnlessTheyFillBesideACapture) {
  // Black b2 with the white chain c1 in atari at d1 beside it.
  auto r = MakePosition(R"(
    . X O . .
    . X X O .
    . . O . .
  )");
  const int chain = ChainOf(*r, At(2, 2));
  EXPECT_TRUE(IsSafeExtension(*r, black, At(1, 2), chain)) << "more than two liberties";
  EXPECT_FALSE(IsSafeExtension(*r, white, At(1, 1), ChainOf(*r, At(3, 1)))) << "fewer than two";
  // The white stone c3 is the capture the black chain e4 could make; its
  // liberty is told by atariLiberty. A black stone on a1 has two liberties.
  auto corner = MakePosition(R"(
    . . . . .
    . . . . .
    . . O . .
    . . . . X
  )");
  const int own = ChainOf(*corner, At(5, 4));
  ASSERT_EQ(LibertiesAfterMove(*corner, black, At(1, 1)), 2);
  EXPECT_TRUE(IsSafeExtension(*corner, black, At(1, 1), own)) << "no capture to spoil";
  corner->captureOption[own] = At(3, 3);
  corner->atariLiberty[ChainOf(*corner, At(3, 3))] = At(2, 1);
  EXPECT_FALSE(IsSafeExtension(*corner, black, At(1, 1), own)) << "a1 touches the liberty b1 of the capture";
  corner->atariLiberty[ChainOf(*corner, At(3, 3))] = At(3, 1);
  EXPECT_TRUE(IsSafeExtension(*corner, black, At(1, 1), own));
}

struct NearCase {
  const char* name;
  const char* diagram;
  int column, row;              // a stone of the chain that floods
  int targetColumn, targetRow;  // a stone of the numbered chain
  bool expected;
};

TEST(IsChainNearChain, TouchesDirectlyOrAcrossOneEmptyPoint) {
  const NearCase cases[] = {
      {"diagonal with both points between empty", R"(
        . . . . .
        . X . . .
        . . O . .
      )", 2, 2, 3, 3, true},
      {"a stone of the flooded colour between joins the flood", R"(
        . . . . .
        . X X . .
        . . O . .
      )", 2, 2, 3, 3, true},
      {"diagonal blocked by a stone of another chain on one point between", R"(
        . . . . .
        . X O . .
        . . X . .
      )", 2, 2, 3, 3, false},
      {"diagonal two points away", R"(
        . . . . .
        . X . . .
        . . . O .
      )", 2, 2, 4, 3, false},
      {"one empty point in a line", R"(
        . X . O .
      )", 2, 1, 4, 1, true},
      {"a line gap filled by the other chain's colour", R"(
        O X . . .
        . . . . .
        . . . . .
        . O . . .
      )", 2, 1, 2, 4, false},
      {"through the flood of the chain", R"(
        X X X . O
      )", 1, 1, 5, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ForEachSymmetry(c.diagram, [&](GameRecord& r, int s) {
      const RecordSnapshot before(r);
      const int target = ChainOf(r, TransformPoint(At(c.targetColumn, c.targetRow), s));
      ASSERT_GT(target, 0);
      EXPECT_EQ(IsChainNearChain(r, target, TransformPoint(At(c.column, c.row), s)), c.expected);
      EXPECT_EQ(ChangedParts(before, RecordSnapshot(r)), Parts{});
    });
  }
}

TEST(AccumulateNearChains, CreditsEveryChainOfTheColourNearTheTarget) {
  // The target is the black chain c1 c2; white a1 is near it across the empty
  // b1, white e5 is far away.
  auto r = MakePosition(R"(
    O . X . .
    . . X . .
    . . . . .
    . . . . .
    . . . . O
  )");
  const int target = ChainOf(*r, At(3, 1));
  const int nearChain = ChainOf(*r, At(1, 1));
  const int farChain = ChainOf(*r, At(5, 5));
  r->chainBonus[nearChain] = 4;
  r->floodCount = target;
  r->floodOtherColour = white;
  r->floodParam = 7;
  RecordSnapshot before(*r);
  AccumulateNearChains(*r);
  EXPECT_EQ(r->chainBonus[nearChain], 11);
  EXPECT_EQ(r->chainBonus[farChain], 0);
  r->chainBonus[nearChain] = 4;
  EXPECT_EQ(ChangedParts(before, RecordSnapshot(*r)), Parts{}) << "only chainBonus is written";
}

TEST(ChainTouchesGroup, LooksAtNeighboursAndOnePointAcrossInALine) {
  auto r = MakePosition(R"(
    X . . . .
    . . . . .
    . . . . .
  )");
  const int chain = ChainOf(*r, At(1, 1));
  r->groupLabel[At(3, 1)] = 25;
  EXPECT_TRUE(ChainTouchesGroup(*r, chain, 25)) << "across the empty b1";
  r->groupLabel[At(2, 1)] = bordersBlack;
  r->boardColour[At(2, 1)] = probeMark;
  EXPECT_FALSE(ChainTouchesGroup(*r, chain, 25)) << "b1 no longer empty";
  EXPECT_TRUE(ChainTouchesGroup(*r, chain, bordersBlack)) << "a direct neighbour";
  r->groupLabel[At(2, 2)] = 40;
  EXPECT_FALSE(ChainTouchesGroup(*r, chain, 40)) << "no diagonals";
}

TEST(WeakNeighbourTests, FindChainsOfTheColourMarkedCapturable) {
  // White chain c2 with black neighbours b2 (the point asked about) and d2,
  // both with two liberties.
  auto r = MakePosition(R"(
    . O . O .
    . X O X .
    . . . . .
  )");
  const int chain = ChainOf(*r, At(3, 2));
  r->groupLabel[At(4, 2)] = -2;
  r->groupLabel[At(2, 2)] = -2;
  {
    const RecordSnapshot before(*r);
    EXPECT_FALSE(HasNoWeakNeighbourChain(*r, black, chain, At(2, 2))) << "d2 is weak";
    EXPECT_FALSE(HasNoWeakNeighbourChain(*r, white, chain, At(2, 2))) << "b2 does not hold white";
    EXPECT_EQ(ChangedParts(before, RecordSnapshot(*r)), Parts{});
  }
  r->groupLabel[At(4, 2)] = 16;
  EXPECT_TRUE(HasNoWeakNeighbourChain(*r, black, chain, At(2, 2))) << "b2 itself is not examined";
  r->groupLabel[At(4, 2)] = -15;
  EXPECT_TRUE(HasNoWeakNeighbourChain(*r, black, chain, At(2, 2))) << "-15 is dead, not capturable";

  r->groupLabel[At(4, 2)] = -11;
  const RecordSnapshot before(*r);
  EXPECT_FALSE(HasNoCapturableNeighbourChain(*r, black, At(3, 2), 4));
  EXPECT_TRUE(HasNoCapturableNeighbourChain(*r, black, At(3, 2), 2)) << "d2 and b2 have two liberties";
  EXPECT_EQ(ChangedParts(before, RecordSnapshot(*r)), Parts{});
}

TEST(NeighboursShareLabel, AllStonesOfTheColourAroundCarryOneStrongLabel) {
  struct Case {
    int leftLabel, belowLabel;
    bool expected;
  };
  const Case cases[] = {{16, 16, true}, {16, 26, false}, {1503, 1503, false}, {1506, 1506, true}, {1203, 1203, true}};
  // d2 is the point asked about, with black c2 on its left and d3 below it.
  auto r = MakePosition(R"(
    . . . . .
    . . X . .
    . . . X .
  )");
  EXPECT_FALSE(NeighboursShareLabel(*r, white, At(4, 2))) << "no white stone around";
  for (const auto& c : cases) {
    r->groupLabel[At(3, 2)] = c.leftLabel;
    r->groupLabel[At(4, 3)] = c.belowLabel;
    EXPECT_EQ(NeighboursShareLabel(*r, black, At(4, 2)), c.expected) << c.leftLabel << " " << c.belowLabel;
  }
}

TEST(LabelWriters, SetChainLabelAndMarkGroupStonesWriteOnlyTheirMaps) {
  auto r = MakePosition(R"(
    X X O . .
    . O . . .
  )");
  const int chain = ChainOf(*r, At(1, 1));
  r->weaknessLevel[chain] = 3;
  r->groupLabel[At(3, 1)] = 27;
  SetChainLabel(*r, chain, 27);
  EXPECT_EQ(MapDiagram(r->groupLabel, 2, 4), Diagram("27 27 27 .\n. . . ."));
  EXPECT_EQ(r->weaknessLevel[chain], 0);
  MarkGroupStones(*r, 27);
  EXPECT_EQ(MapDiagram(r->regionMarks, 2, 4), Diagram("99 99 99 .\n. . . ."));
}

TEST(NeighbourTests, AnswerInNeighbourOrder) {
  // d2 is the point asked about: white e2 in atari, black c2 (4 liberties) and
  // d1 e1 (3 liberties), the empty d3.
  auto r = MakePosition(R"(
    . . . X X
    . . X . O X
    . . . . X
  )");
  const int q = At(4, 2);
  EXPECT_FALSE(HasNoNeighbourOfColour(*r, white, q));
  EXPECT_TRUE(HasNoNeighbourOfColour(*r, black, At(1, 3)));
  EXPECT_EQ(FirstNeighbourOfColour(*r, white, q), At(5, 2));
  EXPECT_EQ(FirstNeighbourOfColour(*r, black, q), At(3, 2)) << "q-21 before q-1";
  EXPECT_EQ(FirstNeighbourOfColour(*r, black, At(1, 5)), 0);
  EXPECT_FALSE(HasNoAtariNeighbour(*r, q));
  EXPECT_TRUE(HasNoAtariNeighbour(*r, At(2, 2)));
  EXPECT_FALSE(HasNoAtariNeighbourOfColour(*r, white, q));
  EXPECT_TRUE(HasNoAtariNeighbourOfColour(*r, black, q));
  EXPECT_EQ(FirstEmptyNeighbour(*r, q), At(4, 3));
  EXPECT_EQ(FirstEmptyNeighbour(*r, At(2, 2)), At(1, 2)) << "b2+21 holds a stone";
  EXPECT_TRUE(HasShortNeighbourOfColour(*r, white, q));
  EXPECT_FALSE(HasShortNeighbourOfColour(*r, black, q));
  EXPECT_EQ(CountNeighboursInChain(*r, q, ChainOf(*r, At(3, 2))), 1);
  EXPECT_EQ(CountNeighboursInChain(*r, At(5, 2), ChainOf(*r, At(5, 1))), 1);
  EXPECT_TRUE(AllNeighboursEmpty(*r, At(2, 4)));
  EXPECT_FALSE(AllNeighboursEmpty(*r, At(1, 4))) << "a cell off the board is not empty";
  EXPECT_FALSE(AllNeighboursEmpty(*r, q));
  EXPECT_TRUE(ArePointsAdjacent(q, q + 21));
  EXPECT_TRUE(ArePointsAdjacent(q - 1, q));
  EXPECT_FALSE(ArePointsAdjacent(q, q + 22));
  r->readingLiberties[At(3, 2)] = 1;
  EXPECT_FALSE(HasNoReadingAtariNeighbour(*r, q));
  EXPECT_TRUE(HasNoReadingAtariNeighbour(*r, At(1, 5)));
  r->groupLabel[At(5, 2)] = -11;
  EXPECT_TRUE(HasDeadNeighbour(*r, q));
  r->groupLabel[At(5, 2)] = -10;
  EXPECT_FALSE(HasDeadNeighbour(*r, q));
  r->groupLabel[At(5, 3)] = -12;
  EXPECT_TRUE(HasDiagonalLostTwoLibertyChain(*r, black, q)) << "e3 is a diagonal of d2";
  EXPECT_FALSE(HasDiagonalLostTwoLibertyChain(*r, white, q));
  EXPECT_EQ(FirstRoomyEmptyNeighbour(*r, black, q), At(4, 3)) << "a black stone on d3 has four liberties";
  EXPECT_EQ(FirstRoomyEmptyNeighbour(*r, white, At(5, 2)), 0) << "a white stone on d2 would be in atari";
}

TEST(NeighbourTests, ATwoLibertyNeighbourOfTheSameChainDoesNotCount) {
  auto r = MakePosition("X . .");
  const int chain = ChainOf(*r, At(1, 1));
  EXPECT_FALSE(HasOtherTwoLibertyNeighbour(*r, black, At(2, 1), chain));
  EXPECT_TRUE(HasOtherTwoLibertyNeighbour(*r, black, At(2, 1), 0));
  EXPECT_FALSE(HasOtherTwoLibertyNeighbour(*r, white, At(2, 1), 0));
}

}  // namespace
}  // namespace go::test
