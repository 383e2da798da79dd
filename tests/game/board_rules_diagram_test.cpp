// Tests of the test fixtures the rules tests build on: diagrams played through
// the real bookkeeping, printed maps, the board symmetries and random games.
#include "tests/support/board_diagram.h"

#include <gtest/gtest.h>

#include "game/codes.h"

namespace go::test {
namespace {

TEST(BoardDiagram, BuildsTheDiagramThroughMovesAndPrintsItBack) {
  const char* diagram = R"(
    . X O
    X X O
    . O .
  )";
  auto r = MakePosition(diagram);
  EXPECT_EQ(ColourDiagram(*r, 3, 3), Diagram(diagram));
  // Black and white take turns in reading order: X(2,1) O(3,1) X(1,2) O(3,2) X(2,2) O(2,3).
  EXPECT_EQ(r->moveCount, 6);
  EXPECT_EQ(r->moveList[1], At(2, 1));
  EXPECT_EQ(r->moveList[6], At(2, 3));
  EXPECT_EQ(ColourDiagram(*r, 1, 9), Diagram(".XO......")) << "compact and spaced cells compare equal";
}

TEST(BoardDiagram, ListedStonesComeFirstAndPassesFillTheTurns) {
  auto r = MakePosition("X X O", {At(3, 1)}, black);
  // White's stone first (black passes), then black's two with a white pass between;
  // black is to move at the end.
  const std::vector<int> expected{0, At(3, 1), At(1, 1), 0, At(2, 1), 0};
  EXPECT_EQ(std::vector<int>(r->moveList.begin() + 1, r->moveList.begin() + 1 + r->moveCount), expected);
  EXPECT_TRUE(IsBlackToMove(*r));
}

TEST(BoardDiagram, RefusesADiagramWithADeadChain) {
  auto r = std::make_unique<GameRecord>();
  EXPECT_THROW(SetUpPosition(*r, "X O\nO ."), std::invalid_argument);
  EXPECT_THROW(SetUpPosition(*r, "X Z"), std::invalid_argument);
}

TEST(BoardDiagram, MapsPrintNumbersWithDotsForZero) {
  PointMap m{};
  m[At(1, 1)] = 12;
  m[At(2, 2)] = -2;
  EXPECT_EQ(MapDiagram(m, 2, 3), Diagram("12 . .\n. -2 ."));
}

TEST(BoardSymmetry, TheEightSymmetriesMoveTheCornerPointToEachCorner) {
  const int expected[symmetryCount] = {At(2, 1), At(8, 1), At(2, 9), At(8, 9), At(1, 2), At(9, 2), At(1, 8), At(9, 8)};
  for (int s = 0; s < symmetryCount; ++s) {
    EXPECT_EQ(TransformPoint(At(2, 1), s), expected[s]) << "symmetry " << s;
    EXPECT_EQ(TransformPoint(0, s), 0) << "a pass stays a pass";
    EXPECT_EQ(TransformPoint(centrePoint, s), centrePoint);
  }
}

TEST(BoardSymmetry, DiagramsTransformLikeTheirPoints) {
  const char* corner = "X O\n. 7";
  for (int s = 0; s < symmetryCount; ++s) {
    auto r = MakePosition(TransformDiagram("X O", s));
    EXPECT_EQ(r->boardColour[TransformPoint(At(1, 1), s)], black) << s;
    EXPECT_EQ(r->boardColour[TransformPoint(At(2, 1), s)], white) << s;
    const std::string printed = TransformDiagram(corner, s);
    EXPECT_NE(printed.find('7'), std::string::npos);
    EXPECT_EQ(TransformDiagram(printed, s == 5 ? 6 : s == 6 ? 5 : s), TransformDiagram(corner, 0))
        << "every symmetry undoes itself or its inverse, symmetry " << s;
  }
}

TEST(RandomGames, TheSameSeedGivesTheSameGameAndOnlyLegalMoves) {
  const auto a = RandomLegalGame(7, 300);
  const auto b = RandomLegalGame(7, 300);
  EXPECT_EQ(a, b);
  EXPECT_LE(a.size(), 300u);
  EXPECT_GT(a.size(), 100u) << "random games last a while before nothing is legal";
  EXPECT_NE(RandomLegalGame(8, 300), a);
  for (size_t i = 1; i < a.size(); ++i) EXPECT_FALSE(a[i] == 0 && a[i - 1] == 0) << "no two passes in a row";
}

}  // namespace
}  // namespace go::test
