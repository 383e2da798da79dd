// Tests of the computer's fallback move: the mirror point, a random free
// point, and the pass (ending the game after the human's pass) when no point is free.
#include "game/fallback_move.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board_rules.h"
#include "game/codes.h"
#include "game/draws.h"
#include "support/board_diagram.h"
#include "support/recording_window.h"

namespace go {
namespace {

bool IsFreePoint(const GameRecord& r, int p) { return IsOnBoard(p) && IsFree(r, p); }

// The draws that make FallbackMove try these points in turn (a draw d tries
// point d % lastPoint + 1).
std::vector<int> DrawsFor(const std::vector<int>& points) {
  std::vector<int> draws;
  for (int p : points) draws.push_back(p - 1);
  return draws;
}

TEST(FallbackMove, TheMirrorOfTheLastMoveIsTakenWhenItIsFree) {
  auto r = test::MakePosition(R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . . . O . . .
    . . . X . . . . .
  )");
  test::PlayStone(*r, black, test::At(3, 3));
  FallbackMove(*r);
  EXPECT_EQ(r->chosenMove, test::At(7, 7));
}

TEST(FallbackMove, WhenTheMirrorIsNotFreeTheFirstFreePointDrawnIsTaken) {
  struct Case {
    const char* name;
    const char* diagram;
    int lastMove;            // played by black after the diagram; 0 passes
    std::vector<int> tried;  // the points drawn in turn, the last one the first free one
  };
  const int offBoardCell = 1;
  const Case cases[] = {
      // The mirror of (9, 9) is (1, 1), suicide for white between two black stones.
      {"the mirror carries a suicide mark",
       R"(
        . X . . . . . . .
        X . . . . . . . .
       )",
       test::At(9, 9),
       {offBoardCell, test::At(1, 1), test::At(2, 1), test::At(5, 5)}},
      {"the mirror holds a stone",
       R"(
        . . . . . . . . .
        . O . . . . . . .
       )",
       test::At(8, 8),
       {test::At(2, 2), test::At(8, 8), test::At(3, 3)}},
      {"after a pass the mirror would be off the board",
       R"(
        . . . . . . . . .
        . O . . X . . . .
       )",
       0,
       {test::At(2, 2), test::At(5, 2), offBoardCell, test::At(9, 9)}},
  };
  for (const Case& c : cases) {
    auto r = test::MakePosition(c.diagram, {}, black);
    test::PlayMove(*r, c.lastMove);
    ASSERT_FALSE(IsFreePoint(*r, 440 - c.lastMove)) << c.name;
    for (size_t k = 0; k + 1 < c.tried.size(); ++k) ASSERT_FALSE(IsFreePoint(*r, c.tried[k])) << c.name << " " << k;
    StatedDraws draws(DrawsFor(c.tried));
    FallbackMove(*r);
    EXPECT_EQ(r->chosenMove, c.tried.back()) << c.name;
    EXPECT_EQ(draws.Used(), static_cast<int>(c.tried.size())) << c.name << ": one draw per point tried";
  }
}

// The computer's first stone of a game is put on the board without chain
// bookkeeping, so its chain number is still 0 until the human answers; a hint
// asked for before that answer must not take the stone's point.
TEST(FallbackMove, TheUnnumberedFirstStoneIsNotAFreePoint) {
  auto r = std::make_unique<GameRecord>();
  ResetGame(*r);
  r->moveCount = 1;
  r->moveList[1] = centrePoint;
  r->boardColour[centrePoint] = black;
  ASSERT_EQ(r->chainId[centrePoint], 0);
  // The centre is its own mirror; drawn again, it is passed over too.
  StatedDraws draws(DrawsFor({centrePoint, test::At(1, 1)}));
  FallbackMove(*r);
  EXPECT_EQ(r->chosenMove, test::At(1, 1));
  EXPECT_EQ(draws.Used(), 2);
}

// Black, the computer, walls off the top seven rows with six eyes; white's
// two rows at the bottom live with three eyes. Every empty point is an eye:
// black's own ones marked by the think's point marks (e), white's suicide for
// black (s). Black's stones are played after white's, or the other way round.
constexpr const char* eyesEverywhere = R"(
  X X X X X X X X X
  X . X X . X X . X
  X X X X X X X X X
  X X X X X X X X X
  X . X X . X X . X
  X X X X X X X X X
  X X X X X X X X X
  O O O O O O O O O
  O . O O . O O . O
)";

class NoFreePoint : public ::testing::Test {
 protected:
  // Builds the position with the last stone of lastColour and black to move
  // after humanPasses; then marks the points as the computer's turn does.
  void Build(int lastColour, bool humanPasses) {
    std::vector<int> order = test::DiagramStones(eyesEverywhere, Opponent(lastColour));
    for (int p : test::DiagramStones(eyesEverywhere, lastColour)) order.push_back(p);
    r = test::MakePosition(eyesEverywhere, order);
    if (humanPasses) test::PlayMove(*r, 0);
    ASSERT_TRUE(IsBlackToMove(*r));
    MarkSearchPoints(*r, white, black);
    ASSERT_EQ(test::MarkDiagram(*r), test::Diagram(R"(
      X X X X X X X X X
      X e X X e X X e X
      X X X X X X X X X
      X X X X X X X X X
      X e X X e X X e X
      X X X X X X X X X
      X X X X X X X X X
      O O O O O O O O O
      O s O O s O O s O
    )"));
    r->window = &window;
    r->chosenMove = test::At(2, 2);
  }
  std::unique_ptr<GameRecord> r;
  test::RecordingWindow window;
};

TEST_F(NoFreePoint, AfterTheHumansStoneTheComputerPassesWithoutEndingTheGame) {
  Build(white, false);
  ASSERT_NE(r->moveList[r->moveCount], 0);
  FallbackMove(*r);
  EXPECT_EQ(r->chosenMove, 0);
  EXPECT_TRUE(window.calls.empty());
}

TEST_F(NoFreePoint, AfterTheHumansPassTheComputerAnnouncesItsPassAndTheGameEnds) {
  Build(black, true);
  ASSERT_EQ(r->moveList[r->moveCount], 0);
  ASSERT_NE(r->moveList[r->moveCount - 1], 0);
  FallbackMove(*r);
  EXPECT_EQ(r->chosenMove, 0);
  const std::vector<std::string> expected = {
      "PlaySound pin.wav", "Wait 200", "PlaySound pin.wav", "Wait 200",   "PlaySound pin.wav",
      "ShowText Label19   電脳もパスします", "Wait 1000", "PlaySound pin.wav", "EndGame"};
  EXPECT_EQ(window.calls, expected);
}

TEST_F(NoFreePoint, DuringAHintTheAnswerIsOnlyNoMove) {
  Build(black, true);
  r->hintSearch = true;
  FallbackMove(*r);
  EXPECT_EQ(r->chosenMove, 0);
  EXPECT_TRUE(window.calls.empty());
}

}  // namespace
}  // namespace go
