// Tests of the capturability queries: the stone that would be played, the
// existing chain, the third-line edge shape, the wrappers that lay imagined
// stones first and the ladder after one stone.
#include "engine/core/capture_queries.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/board_primitives.h"
#include "engine/core/ladder.h"
#include "engine/core/reading_board.h"
#include "game/codes.h"
#include "tests/engine/core/reading_snapshot.h"
#include "tests/support/board_diagram.h"
#include "tests/support/recording_window.h"
#include "tests/support/symmetry_check.h"

namespace go::test {
namespace {

TEST(IsCapturableIfPlayed, DecidesByLibertiesBeforeAnyReading) {
  auto r = MakePosition(R"(
. O X . .
X . X . .
. X . . .
)");
  const struct { int p, expected; const char* why; } cases[] = {
      {At(4, 2), 0, "three liberties: never read"},
      {At(2, 2), 1, "no liberty"},
      {At(1, 1), 1, "one liberty"},
      {At(3, 1), 0, "occupied"},
  };
  for (const auto& c : cases) {
    MarkLadderUnread(*r);
    const ReadingSnapshot before(*r);
    EXPECT_EQ(IsCapturableIfPlayed(*r, white, black, r->moveCount, c.p), c.expected) << c.why;
    EXPECT_EQ(r->ladderTarget, -1) << c.why;
    EXPECT_EQ(before.Differences(*r), "") << c.why;
  }
}

// Black (3,4) above and (4,5) inside: a white stone on the third line at (3,5)
// counts as lost without reading, though no ladder catches it.
constexpr const char* edgeShape = R"(
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X . . . . . .
. . . X . . . . .
)";

TEST(IsCapturableIfPlayed, ThirdLineEdgeShapeIsLostEvenWhereTheLadderFails) {
  test::ForEachSymmetry(edgeShape, [&](GameRecord& r, int symmetry) {
    const int p = TransformPoint(At(3, 5), symmetry);
    const ReadingSnapshot before(r);
    EXPECT_TRUE(IsCapturableIfPlayed(r, white, black, r.moveCount, p));
    // Neither ladder catches the stone.
    {
      ReadingStone stone(r, p, white, r.moveCount + 1);
      LiftedStones taken(r, black, RebuildReadingChains(r, r.moveCount + 1, black));
      EXPECT_TRUE(EdgeCaptureShape(r, black, p));
      int l1 = 0;
      int l2 = 0;
      ASSERT_TRUE(FindTwoLiberties(r, p, l1, l2));
      r.ladderDefender = white;
      r.ladderAttacker = black;
      r.ladderTarget = p;
      EXPECT_FALSE(ReadLadder(r, l1, l2, r.moveCount + 1));
      EXPECT_FALSE(ReadLadder(r, l2, l1, r.moveCount + 1));
    }
    EXPECT_EQ(before.Differences(r), "");
  });
  // One line further in, the same shape is only a shape: the stone lives.
  auto inner = MakePosition(R"(
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X . . . . .
. . . . X . . . .
)");
  EXPECT_FALSE(IsCapturableIfPlayed(*inner, white, black, inner->moveCount, At(4, 5)));
}

TEST(IsChainCapturable, ListTopAtAPassShowsTheFaultAndAnswersZero) {
  auto r = MakePosition(R"(
. . . . . . . . .
. . . . . . . . .
. . X X . . . . .
. X O . . . . . .
)");
  RecordingWindow window;
  r->window = &window;
  PlayMove(*r, 0);
  window.Clear();
  const ReadingSnapshot before(*r);
  EXPECT_FALSE(IsChainCapturable(*r, white, black, r->moveCount, At(3, 4)));
  EXPECT_EQ(window.Text(TextSlot::Label19), "apple4 err!");
  EXPECT_EQ(before.Differences(*r), "");
  // The same chain read at the list top before the pass is captured.
  window.Clear();
  EXPECT_TRUE(IsChainCapturable(*r, white, black, r->moveCount - 1, At(3, 4)));
  EXPECT_EQ(window.Text(TextSlot::Label19), "");
}

TEST(IsChainCapturable, ChainAlreadyTakenByTheListedStonesIsCaptured) {
  // The white stone (3,2) has its last liberty at (3,1); black's imagined stone there takes it.
  auto r = MakePosition(R"(
. . . . .
. X O X .
. . X . .
)");
  const ReadingSnapshot before(*r);
  EXPECT_TRUE(IsChainCapturableAfterOneStone(*r, white, black, At(3, 2), At(3, 1)));
  EXPECT_TRUE(IsChainCapturableAfterTwoStones(*r, white, black, At(3, 2), At(3, 1), At(5, 5)));
  // Only the stone listed last (the first stone argument) captures: listed
  // first, the stone at (3,1) leaves a chain without liberties that is not read.
  EXPECT_FALSE(IsChainCapturableAfterTwoStones(*r, white, black, At(3, 2), At(5, 5), At(3, 1)));
  EXPECT_EQ(before.Differences(*r), "");
  EXPECT_EQ(ColourDiagram(*r, 3, 5), Diagram(R"(
. . . . .
. X O X .
. . X . .
)"));
}

TEST(IsChainCapturable, ReadsThePositionWithTheLastListedStonesCapturesLifted) {
  // The white stone (2,1) is in atari at (3,1) beside the black corner stone
  // (1,1), itself in atari at (1,2).
  constexpr const char* corner = R"(
X O . .
. X . .
)";
  test::ForEachSymmetry(corner, [&](GameRecord& r, int symmetry) {
    auto at = [&](int column, int row) { return TransformPoint(At(column, row), symmetry); };
    const ReadingSnapshot before(r);
    // White takes (1,1) from (1,2), listed last: the chain reads with two
    // liberties and is still lost, for black's atari at (3,1) makes white
    // connect into a single liberty at (1,3).
    EXPECT_TRUE(IsChainCapturableAfterExchange(r, white, black, at(2, 1), at(1, 2), at(9, 9)));
    // The same white stone listed below the last one: its capture is not
    // lifted, and a chain left in atari is not read.
    EXPECT_FALSE(IsChainCapturableAfterFourStones(r, white, black, at(2, 1), at(9, 8), at(9, 9), at(1, 2), at(8, 9)));
    EXPECT_EQ(before.Differences(r), "");
  });
}

// Every wrapper with one of its stone points taken answers 0 and changes nothing.
TEST(CapturabilityWrappers, AnOccupiedStonePointAnswersZero) {
  auto r = MakePosition(R"(
. . . . . . . . .
. . . . . . . . .
. . X X . . . . .
. X O . . . . . .
)");
  const int p = At(3, 5);      // an empty point beside the white stone
  const int chain = At(3, 4);  // the white stone
  const int taken = At(2, 4);  // a black stone
  const int f1 = At(6, 6);
  const int f2 = At(7, 7);
  const int f3 = At(8, 8);
  const int f4 = At(9, 9);
  GameRecord& g = *r;
  const std::vector<std::pair<const char*, std::function<int()>>> wrappers = {
      {"AfterOneStone", [&] { return IsCapturableAfterOneStone(g, white, black, p, taken); }},
      {"AfterOneStoneIfFree", [&] { return IsCapturableAfterOneStoneIfFree(g, white, black, p, taken); }},
      {"AfterOneStoneIfFree point", [&] { return IsCapturableAfterOneStoneIfFree(g, white, black, taken, f1); }},
      {"AfterTwoStones", [&] { return IsCapturableAfterTwoStones(g, white, black, p, taken, f1); }},
      {"AfterExchange", [&] { return IsCapturableAfterExchange(g, white, black, g.moveCount, p, f1, taken); }},
      {"AfterThreeStones", [&] { return IsCapturableAfterThreeStones(g, white, black, p, f1, f2, taken); }},
      {"AfterFiveStones",
       [&] { return IsCapturableAfterFiveStones(g, white, black, p, f1, f2, f3, f4, taken); }},
      {"ChainAfterOneStone", [&] { return IsChainCapturableAfterOneStone(g, white, black, chain, taken); }},
      {"ChainAfterTwoStones", [&] { return IsChainCapturableAfterTwoStones(g, white, black, chain, f1, taken); }},
      {"ChainAfterExchange", [&] { return IsChainCapturableAfterExchange(g, white, black, chain, taken, f1); }},
      {"ChainAfterThreeStones",
       [&] { return IsChainCapturableAfterThreeStones(g, white, black, chain, f1, taken, f2); }},
      {"ChainAfterFourStones",
       [&] { return IsChainCapturableAfterFourStones(g, white, black, chain, f1, f2, f3, taken); }},
  };
  for (const auto& [name, ask] : wrappers) {
    const ReadingSnapshot before(g);
    EXPECT_EQ(ask(), 0) << name;
    EXPECT_EQ(before.Differences(g), "") << name;
  }
  // The same stones on free points give the ladder's answer.
  EXPECT_TRUE(IsChainCapturableAfterTwoStones(g, white, black, chain, f1, f2));
  EXPECT_FALSE(IsCapturableAfterTwoStones(g, white, black, p, f1, f2));
}

TEST(LadderAfterStone, StoneOnThePathBreaksTheLadder) {
  auto r = MakePosition(R"(
. . . . . . . . .
. . . . . . . . .
. . X X . . . . .
. X O . . . . . .
)");
  int x = 0;
  int y = 0;
  FindTwoLiberties(*r, At(3, 4), x, y);
  const ReadingSnapshot before(*r);
  EXPECT_TRUE(LadderAfterStone(*r, black, white, x, y, At(1, 9), At(3, 4)));
  EXPECT_FALSE(LadderAfterStone(*r, black, white, x, y, At(7, 7), At(3, 4)));
  EXPECT_FALSE(LadderAfterStone(*r, black, white, x, y, At(2, 4), At(3, 4)));  // q taken
  EXPECT_EQ(before.Differences(*r), "");
  EXPECT_EQ(r->ladderTarget, At(3, 4));
}

}  // namespace
}  // namespace go::test
