// Tests of the capture and ladder probes: their diagnostics, the shapes they
// decide without reading, and the reads behind the others.
#include "engine/core/capture_probes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/capture_queries.h"
#include "engine/core/chain_tactics.h"
#include "game/board_rules.h"
#include "game/codes.h"
#include "tests/engine/core/reading_snapshot.h"
#include "tests/support/board_diagram.h"
#include "tests/support/recording_window.h"
#include "tests/support/symmetry_check.h"

namespace go::test {
namespace {

// The ladder of the white stone at (3,4), chased to the bottom-right corner.
constexpr const char* ladder = R"(
. . . . . . . . .
. . . . . . . . .
. . X X . . . . .
. X O . . . . . .
)";

TEST(ShowCheckError, ProbesGivenImpossiblePointsShowTheirCheckText) {
  auto r = MakePosition(ladder);
  RecordingWindow window;
  r->window = &window;
  const ReadingSnapshot before(*r);
  EXPECT_FALSE(IsChainCapturableAfterMove(*r, white, black, r->moveCount, At(2, 4), At(3, 4)));
  EXPECT_EQ(window.Text(TextSlot::Label20), "point11  確認エラー");
  // r must hold a black stone: here it is empty.
  EXPECT_FALSE(NetAfterRemoval(*r, white, black, At(3, 4), At(3, 4), At(5, 5), At(6, 6), At(7, 7)));
  EXPECT_EQ(window.Text(TextSlot::Label20), "point121  確認エラー");
  EXPECT_EQ(before.Differences(*r), "");
  // Without diagnostics the probes still answer 0 but show nothing.
  window.Clear();
  r->showDiagnostics = 0;
  EXPECT_FALSE(IsChainCapturableAfterMove(*r, white, black, r->moveCount, At(2, 4), At(3, 4)));
  EXPECT_EQ(window.Count("ShowText"), 0);
}

TEST(IsChainCapturableAfterMove, BlacksMoveThatStartsTheLadderCaptures) {
  auto r = MakePosition(R"(
. . . . . . . . .
. . . . . . . . .
. . X X . . . . .
. . O . . . . . .
)");
  const ReadingSnapshot before(*r);
  EXPECT_TRUE(IsChainCapturableAfterMove(*r, white, black, r->moveCount, At(2, 4), At(3, 4)));
  EXPECT_EQ(before.Differences(*r), "");
}

TEST(IsCapturingMove, TwoLibertyNeighbourAnswersAtOnceAndMarkedChainsAreLeftOut) {
  // Black (3,3) has two liberties, (4,3) and (3,4).
  auto r = MakePosition(R"(
. . . . .
. . O . .
. O X . .
. . . . .
)");
  MarkLadderUnread(*r);
  EXPECT_TRUE(IsCapturingMove(*r, white, black, At(4, 3)));
  EXPECT_EQ(r->ladderTarget, -1);
  r->regionMarks[At(3, 3)] = 99;
  EXPECT_FALSE(IsCapturingMove(*r, white, black, At(4, 3)));
  EXPECT_FALSE(IsCapturingMove(*r, white, black, At(3, 3)));  // occupied
}

TEST(TryMoveThenCapture, OwnEyeOfTheSideToMoveTurnsACaptureIntoMinusOne) {
  // Black fills its own first-line eye (3,1); with (5,1) and (4,2) kept out its
  // remaining liberty is (1,1), where a white stone would have one liberty.
  auto r = MakePosition(R"(
. X . X .
. O X . .
)", {}, black);
  const int p = At(3, 1);
  EXPECT_EQ(TryMoveThenCapture(*r, white, black, At(5, 1), At(4, 2), p), 1);
  MarkSearchPoints(*r, white, black);
  ASSERT_EQ(r->chainId[p], searchSuicideMark);
  const ReadingSnapshot before(*r);
  EXPECT_EQ(TryMoveThenCapture(*r, white, black, At(5, 1), At(4, 2), p), -1);
  EXPECT_EQ(before.Differences(*r), "");
  EXPECT_EQ(TryMoveThenCapture(*r, white, black, At(2, 1), At(4, 2), p), 0);  // q1 occupied
}

TEST(TryMoveThenCaptureIfNeeded, ClassesDecideBeforeAnyReading) {
  auto r = MakePosition(ladder);
  const int p = At(6, 6);
  const int x = At(3, 5);
  const int y = At(4, 4);
  const struct { int classY, classX, expected; } cases[] = {{2, 2, 1}, {1, 0, 1}, {4, 2, 0}, {2, 4, 0}, {4, 4, 0}};
  for (const auto& c : cases) {
    MarkLadderUnread(*r);
    EXPECT_EQ(TryMoveThenCaptureIfNeeded(*r, white, black, c.classY, c.classX, y, x, p), c.expected);
    EXPECT_EQ(r->ladderTarget, -1);
  }
  EXPECT_EQ(TryMoveThenCaptureIfNeeded(*r, white, black, 2, 2, y, x, At(2, 4)), 0);  // p occupied
}

TEST(IsSafeAfterExchange, TakenOpponentPointReadsWithTheOwnStoneAlone) {
  // A white stone at (3,4) is laddered; white's stone at (7,7) breaks the
  // ladder, and black's answer at (6,6) mends it.
  auto r = MakePosition(R"(
. . . . . . . . .
. . . . . . . . .
. . X X . . . . .
. X . . . . . . .
)");
  const int p = At(3, 4);
  const ReadingSnapshot before(*r);
  EXPECT_FALSE(IsSafeAfterExchange(*r, white, black, p, At(6, 6), At(7, 7)));
  EXPECT_TRUE(IsSafeAfterExchange(*r, white, black, p, At(2, 4), At(7, 7)));  // qb taken: (7,7) alone
  EXPECT_FALSE(IsSafeAfterExchange(*r, white, black, p, At(8, 1), At(9, 1)));
  EXPECT_EQ(before.Differences(*r), "");
}

TEST(CaptureGivesRoom, TwoStoneCaptureCountsBothPointsAsTheCapturers) {
  // White (3,1)-(4,1) is in atari at (4,2).
  auto r = MakePosition(R"(
O X O O X .
. . X . . .
)");
  const ReadingSnapshot before(*r);
  // Filling both captured points joins (5,1): five liberties.
  EXPECT_TRUE(CaptureGivesRoom(*r, At(3, 1), At(4, 2), 1));
  // Measured as a single stone, (4,1) still stands: four.
  EXPECT_FALSE(CaptureGivesRoom(*r, At(3, 1), At(4, 2), 0));
  EXPECT_FALSE(CaptureGivesRoom(*r, At(3, 1), At(5, 1), 1));  // L occupied
  EXPECT_EQ(before.Differences(*r), "");
}

TEST(LadderHasNoEscape, WeakChaserOnePointAwayIsAnEscape) {
  // The black stone (3,6) stands one point below the chased white stone.
  auto r = MakePosition(R"(
. . . . . . . . .
. . . . . . . . .
. . X X . . . . .
. X O . . . . . .
. . . . . . . . .
. . X . . . . . .
)");
  UpdateChainTactics(*r);
  const int chain = ChainOf(*r, At(3, 4));
  const ReadingSnapshot before(*r);
  EXPECT_TRUE(LadderHasNoEscape(*r, white, black, chain));
  r->weaknessLevel[ChainOf(*r, At(3, 6))] = 1;
  EXPECT_FALSE(LadderHasNoEscape(*r, white, black, chain));
  EXPECT_EQ(before.Differences(*r), "");
}

TEST(FindLadderableGroupChain, FindsTheAtariThatLaddersAChainOfTheGroup) {
  auto r = MakePosition(ladder);
  UpdateChainTactics(*r);
  const int chain = ChainOf(*r, At(3, 4));
  r->groupLabel[At(3, 4)] = 2012;
  const ReadingSnapshot before(*r);
  // Atari from below at (3,5) sends the chase to the bottom-right corner.
  EXPECT_EQ(FindLadderableGroupChain(*r, white, black, At(9, 1), At(1, 9), 2012), At(3, 5));
  EXPECT_EQ(FindLadderableGroupChain(*r, white, black, At(9, 1), At(1, 9), 2013), 0);
  EXPECT_EQ(FindLadderableGroupChain(*r, white, black, At(3, 5), At(1, 9), 2012), 0);  // qv is a liberty
  r->ladderSkipChain = chain;
  EXPECT_EQ(FindLadderableGroupChain(*r, white, black, At(9, 1), At(1, 9), 2012), 0);
  r->ladderSkipChain = 0;
  r->chainExcludeFlag[chain] = 1;
  EXPECT_EQ(FindLadderableGroupChain(*r, white, black, At(9, 1), At(1, 9), 2012), 0);
  r->chainExcludeFlag[chain] = 0;
  EXPECT_EQ(before.Differences(*r), "");
}

TEST(DoubleAtariAfterMove, TwoTwoLibertyChainsAroundAnEmptyPointAnswerWithoutReading) {
  // The black stone (3,3) is in atari at (3,2); beside it the white stones
  // (4,3) and (3,4) have two liberties each and share the empty (4,4).
  auto r = MakePosition(R"(
. . . . . .
. . . . . .
. O X O X .
. X O . . .
. . . . . .
)");
  MarkLadderUnread(*r);
  const ReadingSnapshot before(*r);
  EXPECT_TRUE(DoubleAtariAfterMove(*r, white, black, At(3, 2), At(3, 3)));
  EXPECT_EQ(r->ladderTarget, -1);
  // With the shared point marked the shape is not seen, and the answer comes
  // from reading the flagged chains after black's stone at (3,2): white (4,3)
  // is laddered against the top edge.
  r->chainId[At(4, 4)] = selfAtariMark;
  EXPECT_TRUE(DoubleAtariAfterMove(*r, white, black, At(3, 2), At(3, 3)));
  EXPECT_EQ(r->ladderTarget, At(4, 3));
  r->chainId[At(4, 4)] = 0;
  EXPECT_EQ(before.Differences(*r), "");
}

// Black (2,4), (3,3), (4,3) around the point (3,4): a white stone there is laddered.
constexpr const char* ladderMouth = R"(
. . . . . . . . .
. . . . . . . . .
. . X X . . . . .
. X . . . . . . .
)";

TEST(AtariEscapeFails, WhiteStoneThatWouldBeLadderedDoesNotEscape) {
  auto r = MakePosition(ladderMouth);
  UpdateChainTactics(*r);
  const int chain = ChainOf(*r, At(3, 3));
  EXPECT_FALSE(AtariEscapeFails(*r, black, white, chain, At(3, 4)));
  EXPECT_TRUE(AtariEscapeFails(*r, black, white, chain, At(7, 7)));
  r->captureOption[chain] = At(2, 4);
  EXPECT_FALSE(AtariEscapeFails(*r, black, white, chain, At(7, 7)));
}

TEST(ExtensionEscapes, TwoLibertyExtensionEscapesOnlyWhenTheLadderFails) {
  // The white stone (3,4) is in atari at (4,4); extending there gives two liberties.
  const char* inAtari = R"(
. . . . . . . . .
. . . . . . . . .
. . X X . . . . .
. X O . . . . . .
. . X . . . . . .
)";
  auto r = MakePosition(inAtari);
  const ReadingSnapshot before(*r);
  EXPECT_FALSE(ExtensionEscapes(*r, white, black, At(4, 4), At(9, 1)));
  EXPECT_FALSE(ExtensionEscapes(*r, white, black, At(4, 4), At(2, 4)));  // q occupied
  EXPECT_EQ(before.Differences(*r), "");
  auto broken = MakePosition(R"(
. . . . . . . . .
. . . . . . . . .
. . X X . . . . .
. X O . . . . . .
. . X . . . . . .
. . . . . . . . .
. . . . . . O . .
)");
  EXPECT_TRUE(ExtensionEscapes(*broken, white, black, At(4, 4), At(9, 1)));
  // More than two liberties need no read; none or one never escape.
  EXPECT_TRUE(ExtensionEscapes(*broken, white, black, At(5, 5), At(9, 1)));
  auto corner = MakePosition(R"(
. X . . .
X . . . .
)");
  EXPECT_FALSE(ExtensionEscapes(*corner, white, black, At(1, 1), At(9, 9)));
}

// With captureStack too full for the captures a read could make, no read is
// laid: every question answers as if the chased stone or chain escapes.
TEST(ReadingRoom, ReadsWithoutRoomOnTheCaptureStackAnswerAsIfTheChainEscapes) {
  auto laddered = MakePosition(ladder);    // the white stone (3,4) is laddered
  auto mouth = MakePosition(ladderMouth);  // a white stone at (3,4) would be laddered
  // The white stone (3,4) in atari: extending at (4,4) runs into the ladder.
  auto inAtari = MakePosition(R"(
. . . . . . . . .
. . . . . . . . .
. . X X . . . . .
. X O . . . . . .
. . X . . . . . .
)");
  const int p = At(3, 4);
  struct Case {
    const char* name;
    GameRecord& r;
    std::function<int(GameRecord&)> ask;
    int withRoom;
    int withoutRoom;
  };
  const std::vector<Case> cases = {
      {"IsChainCapturable", *laddered,
       [&](GameRecord& g) { return IsChainCapturable(g, white, black, g.moveCount, p); }, 1, 0},
      {"LadderCapturesTwoLibertyChain", *laddered,
       [&](GameRecord& g) { return LadderCapturesTwoLibertyChain(g, white, black, p); }, 1, 0},
      {"IsCapturableIfPlayed", *mouth,
       [&](GameRecord& g) { return IsCapturableIfPlayed(g, white, black, g.moveCount, p); }, 1, 0},
      {"CanCaptureAfterTwoStones", *mouth,
       [&](GameRecord& g) { return CanCaptureAfterTwoStones(g, black, white, p, At(9, 1), At(9, 2)); }, 1, 0},
      {"IsSafeAfterExchange", *mouth,
       [&](GameRecord& g) { return IsSafeAfterExchange(g, white, black, p, At(9, 1), At(9, 2)); }, 0, 1},
      {"ExtensionEscapes", *inAtari,
       [&](GameRecord& g) { return ExtensionEscapes(g, white, black, At(4, 4), At(9, 1)); }, 0, 1},
  };
  for (const Case& c : cases) {
    c.r.captureStackTop = 0;
    EXPECT_EQ(c.ask(c.r), c.withRoom) << c.name;
    c.r.captureStackTop = captureStackSize - maxStonesLifted;
    const ReadingSnapshot before(c.r);
    EXPECT_EQ(c.ask(c.r), c.withoutRoom) << c.name;
    EXPECT_EQ(before.Differences(c.r), "") << c.name;
    c.r.captureStackTop = 0;
  }
}

TEST(CanCaptureAfterTwoStones, StonesThatCloseTheLadderMouthCapture) {
  auto r = MakePosition(R"(
. . . . . . . . .
. . . . . . . . .
. . X . . . . . .
. X . . . . . . .
)");
  const ReadingSnapshot before(*r);
  EXPECT_TRUE(CanCaptureAfterTwoStones(*r, black, white, At(3, 4), At(4, 3), At(9, 1)));
  EXPECT_FALSE(CanCaptureAfterTwoStones(*r, black, white, At(3, 4), At(3, 3), At(9, 1)));  // q1 occupied
  EXPECT_EQ(before.Differences(*r), "");
}

TEST(CounterCaptureWorth, BigNeighbourInAtariIsWorthTakingUnlessItsLibertyIsExcluded) {
  // The white chain (3,2)-(4,2)-(5,2) is in atari at (6,2) beside black (4,3)-(5,3).
  auto r = MakePosition(R"(
. . X X X . .
. X O O O . .
. . X X X X .
)");
  UpdateChainTactics(*r);
  const int chain = ChainOf(*r, At(4, 3));
  const ReadingSnapshot before(*r);
  EXPECT_TRUE(CounterCaptureWorth(*r, chain, At(9, 9), At(9, 8)));
  EXPECT_FALSE(CounterCaptureWorth(*r, chain, At(6, 2), At(9, 8)));
  EXPECT_EQ(before.Differences(*r), "");
}

// The white stone (2,4) on the second line with white (1,5), (3,5) and (2,6)
// below it, a weak black stone (1,3) on the edge above it, and (1,6) a point
// where black's stone would have no liberty.
constexpr const char* secondLineEscape = R"(
. . .
. . .
X . .
. O .
O . O
. O .
O . .
)";

TEST(LadderEscapeEdgeShape, SecondLineShapeMatchesInEveryOrientation) {
  test::ForEachSymmetry(secondLineEscape, [&](GameRecord& r, int symmetry) {
    const int p = TransformPoint(At(2, 4), symmetry);
    const ReadingSnapshot before(r);
    EXPECT_TRUE(LadderEscapeEdgeShape(r, black, white, p));
    // A black edge stone of a group that is not weak spoils the shape.
    r.chainGroupLabel[ChainOf(r, TransformPoint(At(1, 3), symmetry))] = 2015;
    EXPECT_FALSE(LadderEscapeEdgeShape(r, black, white, p));
    EXPECT_EQ(before.Differences(r), "");
  });
  // Off the second line nothing matches.
  auto r = MakePosition(secondLineEscape);
  EXPECT_FALSE(LadderEscapeEdgeShape(*r, black, white, At(3, 4)));
}

}  // namespace
}  // namespace go::test
