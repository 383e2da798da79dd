// Tests of the computer's fallback move: the mirror point, a random free
// point, and the pass (ending the game after the human's pass) when no point is free.
#include "game/fallback_move.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "game/board_rules.h"
#include "game/codes.h"
#include "support/board_diagram.h"
#include "support/recording_window.h"

namespace go {
namespace {

bool IsFreePoint(const GameRecord& r, int p) {
  return IsOnBoard(p) && r.boardColour[p] == empty && r.chainId[p] == 0;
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

TEST(FallbackMove, ARandomFreePointIsDrawnWhenTheMirrorIsNotFree) {
  struct Case {
    const char* name;
    const char* diagram;
    int lastMove;  // played by black after the diagram; 0 passes
  };
  const Case cases[] = {
      // The mirror of (9, 9) is (1, 1), suicide for white between two black stones.
      {"the mirror carries a suicide mark", R"(
        . X . . . . . . .
        X . . . . . . . .
       )",
       test::At(9, 9)},
      {"the mirror holds a stone", R"(
        . . . . . . . . .
        . O . . . . . . .
       )",
       test::At(8, 8)},
      {"after a pass the mirror would be off the board", R"(
        . . . . . . . . .
        . O . . X . . . .
       )",
       0},
  };
  for (const Case& c : cases) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
      auto r = test::MakePosition(c.diagram, {}, black);
      test::PlayMove(*r, c.lastMove);
      const int mirror = 440 - c.lastMove;
      ASSERT_FALSE(IsFreePoint(*r, mirror)) << c.name;
      std::srand(seed);
      FallbackMove(*r);
      EXPECT_TRUE(IsFreePoint(*r, r->chosenMove)) << c.name << ", seed " << seed << ": " << r->chosenMove;
      EXPECT_NE(r->chosenMove, mirror) << c.name << ", seed " << seed;
    }
  }
}

// The computer's first stone of a game is put on the board without chain
// bookkeeping, so its chain number is still 0 until the human answers; a hint
// asked for before that answer must not take the stone's point.
TEST(FallbackMove, TheUnnumberedFirstStoneIsNotAFreePoint) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    auto r = std::make_unique<GameRecord>();
    ResetGame(*r);
    r->moveCount = 1;
    r->moveList[1] = centrePoint;
    r->boardColour[centrePoint] = black;
    ASSERT_EQ(r->chainId[centrePoint], 0);
    std::srand(seed);
    FallbackMove(*r);
    EXPECT_TRUE(IsFreePoint(*r, r->chosenMove)) << "seed " << seed << ": " << r->chosenMove;
  }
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
