// Tests of the reading board: the rebuild after a trial stone with its
// captures, the liberty count of a stone not yet played, and the small
// questions the readers ask of the reading position.
#include "engine/core/reading_board.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/codes.h"
#include "tests/engine/core/reading_snapshot.h"
#include "tests/support/board_diagram.h"

namespace go::test {
namespace {

// Black's stone at (4,3) takes the white chain of three above it and the white
// stone to its right at once.
constexpr const char* doubleCapture = R"(
. X O O X .
. . X O X .
. . . . O X
. . . . X .
)";

TEST(RebuildReadingChains, TrialStoneTakingTwoChainsLiftsBothAndCountsEveryStone) {
  auto r = MakePosition(doubleCapture);
  const ReadingSnapshot before(*r);
  const int top = r->moveCount + 1;
  {
    ReadingStone stone(*r, At(4, 3), black, top);
    LiftedStones taken(*r, white, RebuildReadingChains(*r, top, white));
    EXPECT_EQ(taken.Count(), 4);
    EXPECT_EQ(r->captureStackTop, 4);
    EXPECT_EQ(ColourDiagram(*r, 4, 6), Diagram(R"(
. X . . X .
. . X . X .
. . . X . X
. . . . X .
)"));
    EXPECT_EQ(MapDiagram(r->readingLiberties, 4, 6), Diagram(R"(
. 3 . . 5 .
. . 4 . 5 .
. . . 4 . 4
. . . . 4 .
)"));
    // Chains numbered from the list top down: the trial stone first.
    EXPECT_EQ(r->readingChainId[At(4, 3)], 1);
    EXPECT_TRUE(std::all_of(r->chainVisitMarks.begin(), r->chainVisitMarks.end(), [](int m) { return m == 0; }));
  }
  EXPECT_EQ(before.Differences(*r), "");
  EXPECT_EQ(r->readingLiberties[At(4, 3)], 0);
  EXPECT_EQ(r->readingChainId[At(4, 3)], 0);
}

TEST(RebuildReadingChains, SuicideInTheReadingKeepsAChainNumberWithoutLiberties) {
  auto r = MakePosition(R"(
. O . . .
O O . . .
. . . . .
)");
  const int top = r->moveCount + 1;
  ReadingStone stone(*r, At(1, 1), black, top);
  LiftedStones taken(*r, white, RebuildReadingChains(*r, top, white));
  EXPECT_EQ(taken.Count(), 0);
  EXPECT_EQ(r->readingChainId[At(1, 1)], 1);
  EXPECT_EQ(r->readingLiberties[At(1, 1)], 0);
  EXPECT_EQ(r->readingLiberties[At(2, 2)], 4);
}

TEST(RebuildReadingChains, ChainThatDoesNotFitOnTheCaptureStackIsLeftStanding) {
  auto r = MakePosition(doubleCapture);
  r->captureStackTop = captureStackSize - 2;  // room for one more entry
  const ReadingSnapshot before(*r);
  const int top = r->moveCount + 1;
  {
    ReadingStone stone(*r, At(4, 3), black, top);
    LiftedStones taken(*r, white, RebuildReadingChains(*r, top, white));
    // The single stone fits and is lifted; the chain of three would not and stands.
    EXPECT_EQ(taken.Count(), 1);
    EXPECT_EQ(r->captureStackTop, captureStackSize - 1);
    EXPECT_EQ(ColourDiagram(*r, 3, 6), Diagram(R"(
. X O O X .
. . X O X .
. . . X . X
)"));
    EXPECT_EQ(r->readingLiberties[At(4, 2)], 0);
    EXPECT_TRUE(std::all_of(r->chainVisitMarks.begin(), r->chainVisitMarks.end(), [](int m) { return m == 0; }));
  }
  EXPECT_EQ(before.Differences(*r), "");
}

TEST(LiftAdjacentAtariStones, LiftsTheNeighbourTheStonesBesideItAndTheOneBeyondOnly) {
  // The white chain of three in atari runs straight down from the point (3,1).
  auto r = MakePosition(R"(
. O . O .
. X O X .
. X O X .
. X O X .
. . X . .
)");
  RebuildReadingChains(*r, r->moveCount, white);
  ASSERT_EQ(r->readingLiberties[At(3, 2)], 1);
  const ReadingSnapshot before(*r);
  LiftAdjacentAtariStones(*r, At(3, 1), white);
  EXPECT_EQ(ColourDiagram(*r, 5, 5), Diagram(R"(
. O . O .
. X . X .
. X . X .
. X O X .
. . X . .
)"));
  RestoreLiftedStones(*r, At(3, 1), white);
  EXPECT_EQ(before.Differences(*r), "");
  EXPECT_EQ(r->readingLiberties[At(3, 2)], 1);
  EXPECT_EQ(r->readingLiberties[At(3, 3)], 1);
}

TEST(ReadingLibertiesIfPlayed, CountsAfterTheLiftAndRestoresEverything) {
  auto r = MakePosition(R"(
. O X . . .
O X . . . .
X . . O O .
. . . O . .
)");
  RebuildReadingChains(*r, r->moveCount, black);
  const struct { int colour, p, expected; } cases[] = {
      {black, At(2, 2), 0},  // occupied
      {black, At(1, 1), 2},  // takes the two white stones in atari: their points are its liberties
      {white, At(1, 1), 0},  // joins them and fills their last liberty
      {white, At(3, 2), 2},  // between two black stones
      {black, At(5, 4), 2},  // inside white's bend
  };
  for (const auto& c : cases) {
    const ReadingSnapshot before(*r);
    const PointMap libertiesBefore = r->readingLiberties;
    EXPECT_EQ(ReadingLibertiesIfPlayed(*r, c.colour, Opponent(c.colour), c.p), c.expected) << c.p;
    EXPECT_EQ(before.Differences(*r), "");
    EXPECT_EQ(r->readingLiberties, libertiesBefore);
  }
  // Above three the count only says that there are more than three.
  EXPECT_GE(ReadingLibertiesIfPlayed(*r, black, white, At(7, 7)), 4);
}

TEST(ReadingLibertyPairHolds, AdjacentPointsNeedAtMostOneLoneStoneInAtari) {
  // The black stone (2,1) is in reading atari; white asks about (2,2) and (3,2).
  auto r = MakePosition(R"(
O X O . .
. . . . .
)");
  RebuildReadingChains(*r, r->moveCount, black);
  // (2,2) sees one lone black stone in atari, (3,2) none: the pair holds.
  EXPECT_TRUE(ReadingLibertyPairHolds(*r, black, At(2, 2), At(3, 2), At(2, 2) - At(3, 2)));
  // Points neither adjacent nor one apart never hold.
  EXPECT_FALSE(ReadingLibertyPairHolds(*r, black, At(1, 2), At(5, 2), At(1, 2) - At(5, 2)));
  // Two black stones in atari beside one point.
  auto two = MakePosition(R"(
O X O . .
. . X O .
. . O . .
)");
  RebuildReadingChains(*two, two->moveCount, black);
  EXPECT_FALSE(ReadingAtMostOneSingleAtariNeighbour(*two, black, At(2, 2)));
}

TEST(ReadingOnePointGapHolds, NeedsALoneStoneBesideTheFirstPointNextToTheEmptySecond) {
  auto r = MakePosition(R"(
. . . . . .
. . X . . .
. . . . . .
. . . . . .
)");
  RebuildReadingChains(*r, r->moveCount, white);
  // The lone black stone (3,2) touches p = (3,3); q = (4,2) is one of its other neighbours and empty.
  EXPECT_TRUE(ReadingOnePointGapHolds(*r, black, At(3, 3), At(4, 2)));
  EXPECT_TRUE(ReadingLibertyPairHolds(*r, black, At(3, 3), At(4, 2), At(3, 3) - At(4, 2)));
  // q not beside that stone.
  EXPECT_FALSE(ReadingOnePointGapHolds(*r, black, At(3, 3), At(5, 3)));
}

TEST(FewShortNeighboursInReading, CountsShortContactsAndRefusesTrialStonesAndLostGroups) {
  // The white chain touches black (2,2) with three liberties and black (4,3)-(4,4) with five.
  auto r = MakePosition(R"(
. . . . .
. X . . .
. O O X .
. . . X .
)");
  RebuildReadingChains(*r, r->moveCount, black);
  const int whiteChain = r->readingChainId[At(3, 3)];
  EXPECT_TRUE(FewShortNeighboursInReading(*r, black, whiteChain, r->moveCount, 3));  // no contact
  EXPECT_TRUE(FewShortNeighboursInReading(*r, black, whiteChain, r->moveCount, 4));  // (2,2) only
  EXPECT_FALSE(FewShortNeighboursInReading(*r, black, whiteChain, r->moveCount, 6));  // two contacts
  r->groupLabel[At(2, 2)] = -2;
  EXPECT_FALSE(FewShortNeighboursInReading(*r, black, whiteChain, r->moveCount, 4));
  r->groupLabel[At(2, 2)] = 0;
  // A black trial stone beside the chain is never counted as a mere contact.
  const int top = r->moveCount + 1;
  ReadingStone stone(*r, At(2, 4), black, top);
  LiftedStones taken(*r, white, RebuildReadingChains(*r, top, white));
  EXPECT_FALSE(FewShortNeighboursInReading(*r, black, r->readingChainId[At(3, 3)], top, 4));
}

TEST(ReadingStones, ListsItsStonesAboveTheMovesAndPutsBackWhatStoodOnEveryPoint) {
  auto r = MakePosition(R"(
. . . . .
. X O . .
. . . . .
)");
  const PointMap before = r->boardColour;
  const int top = r->moveCount;
  {
    ReadingStones moves(*r);
    EXPECT_EQ(moves.Top(), top);
    ASSERT_TRUE(moves.Push(white, At(1, 2)));
    ASSERT_TRUE(moves.Push(black, At(3, 2)));  // over white's stone, which comes back
    EXPECT_EQ(moves.Top(), top + 2);
    EXPECT_EQ(r->moveList[top + 1], At(1, 2));
    EXPECT_EQ(r->moveList[top + 2], At(3, 2));
    EXPECT_EQ(r->moveCount, top);
    EXPECT_EQ(r->boardColour[At(3, 2)], black);
    RebuildReadingChains(*r, moves.Top(), white);
    // The first stone moved to another point in its own entry.
    moves.Replace(1, white, At(2, 3));
    EXPECT_EQ(r->moveList[top + 1], At(2, 3));
    EXPECT_EQ(r->boardColour[At(1, 2)], empty);
    EXPECT_EQ(r->boardColour[At(2, 3)], white);
    RebuildReadingChains(*r, moves.Top(), white);
  }
  EXPECT_EQ(r->boardColour, before);
  for (int p : {At(1, 2), At(3, 2), At(2, 3)}) {
    EXPECT_EQ(r->readingLiberties[p], 0);
    EXPECT_EQ(r->readingChainId[p], 0);
  }
}

TEST(ReadingStones, PlacesNothingWhereTheMoveListHasNoRoom) {
  auto r = MakePosition(". X");
  ReadingStones moves(*r, moveListSize - 1);
  EXPECT_FALSE(moves.Push(white, At(1, 1)));
  EXPECT_EQ(r->boardColour[At(1, 1)], empty);
  EXPECT_EQ(moves.Top(), moveListSize - 1);
}

}  // namespace
}  // namespace go::test
