// Tests of the ladder, net and two-move capture readers: tactical facts of Go
// checked in all eight orientations of the board, and the reader's own limits.
#include "engine/core/ladder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/board_primitives.h"
#include "engine/core/capture_queries.h"
#include "engine/core/reading_board.h"
#include "game/codes.h"
#include "tests/engine/core/reading_snapshot.h"
#include "tests/support/board_diagram.h"
#include "tests/support/symmetry_check.h"

namespace go::test {
namespace {

// Which question a fixture asks about the white stone or chain at its point.
enum class Question {
  Ladder,          // LadderCapturesTwoLibertyChain (white, black, point): black ladders the chain
  Chain,           // IsChainCapturable (white, black, moveCount, point): black captures the chain
  PlayedStone,     // IsCapturableIfPlayed (white, black, moveCount, point): a white stone there is lost
  ThreeLiberties,  // LadderThreeLibertyCase (white, black, moveCount, point) on the rebuilt reading
                   // board: black captures the white chain of three liberties in two moves
};

struct TacticalFact {
  const char* name;
  const char* diagram;
  Question question;
  int column;
  int row;
  bool captured;
};

bool Ask(GameRecord& r, Question question, int p) {
  switch (question) {
    case Question::Ladder: return LadderCapturesTwoLibertyChain(r, white, black, p);
    case Question::Chain: return IsChainCapturable(r, white, black, r.moveCount, p);
    case Question::PlayedStone: return IsCapturableIfPlayed(r, white, black, r.moveCount, p);
    case Question::ThreeLiberties:
      RebuildReadingChains(r, r.moveCount, black);
      return LadderThreeLibertyCase(r, white, black, r.moveCount, p);
  }
  return false;
}

// The ladder of the white stone at (3,4): black gives atari from below and the
// chase runs to the bottom-right corner.
constexpr const char* ladder = R"(
. . . . . . . . .
. . . . . . . . .
. . X X . . . . .
. X O . . . . . .
)";

// The same with a white stone on the ladder's path.
constexpr const char* ladderWithBreaker = R"(
. . . . . . . . .
. . . . . . . . .
. . X X . . . . .
. X O . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . O . .
)";

// The first extension joins a white stone: the chain has four liberties.
constexpr const char* breakerBesideTheChain = R"(
. . . . . . . . .
. . . . . . . . .
. . X X O . . . .
. X O . . . . . .
)";

// The black stone left of the chain is in atari: white takes it instead of running.
constexpr const char* chaserInAtari = R"(
. . . . . . . . .
. . . . . . . . .
. O X X . . . . .
O X O . . . . . .
)";

// Black's atari from below would stand in self-atari between two white stones.
constexpr const char* atariStoneCapturable = R"(
. . . . . . . . .
. . . . . . . . .
. . X X O . . . .
. X O . . O . . .
)";

// The net: white (5,5) has liberties (6,5) and (5,6); black (6,6) catches it
// although the ladder towards the bottom-right would meet the white stone at (8,8).
constexpr const char* net = R"(
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . X X . . .
. . . X O . . . .
. . . X . . . . .
. . . . . . . . .
. . . . . . . O .
)";

// A stone played on the 2-2 point under black's 3-2 wall is caught in the corner.
constexpr const char* cornerTwoTwo = R"(
. . X . . . . . .
. . X . . . . . .
X X . . . . . . .
)";

// A snapback: black's throw-in at (2,1) puts the white chain in atari, and
// white's capture at (1,1) leaves it in atari at (2,1) again. Both approaches
// are self-atari for black, which the chain query does not read: it answers 0.
constexpr const char* snapback = R"(
. . O X .
O O O X .
X X X . .
)";

const std::vector<TacticalFact> tacticalFacts = {
    {"LadderCaptures", ladder, Question::Ladder, 3, 4, true},
    {"LadderCapturesTheChain", ladder, Question::Chain, 3, 4, true},
    {"StonePlayedIntoALadderIsLost", R"(
. . . . . . . . .
. . . . . . . . .
. . X X . . . . .
. X . . . . . . .
)", Question::PlayedStone, 3, 4, true},
    {"LadderBrokenByAFriendlyStone", ladderWithBreaker, Question::Ladder, 3, 4, false},
    {"LadderBrokenByAFriendlyStoneLeavesTheChain", ladderWithBreaker, Question::Chain, 3, 4, false},
    {"StonePlayedIntoABrokenLadderLives", R"(
. . . . . . . . .
. . . . . . . . .
. . X X . . . . .
. X . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . O . .
)", Question::PlayedStone, 3, 4, false},
    {"ExtensionJoiningAFriendlyStoneEscapes", breakerBesideTheChain, Question::Ladder, 3, 4, false},
    {"ChainEscapesByCapturingAChaser", chaserInAtari, Question::Ladder, 3, 4, false},
    {"ChainEscapesByCapturingAChaserWhenTheChainIsRead", chaserInAtari, Question::Chain, 3, 4, false},
    {"LadderStoneThatCanBeCapturedFails", atariStoneCapturable, Question::Ladder, 3, 4, false},
    {"LadderStoneThatCanBeCapturedLeavesTheChain", atariStoneCapturable, Question::Chain, 3, 4, false},
    {"NetCapturesTheChain", net, Question::Chain, 5, 5, true},
    {"NetCapturesAStonePlayedThere", R"(
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . X X . . .
. . . X . . . . .
. . . X . . . . .
. . . . . . . . .
. . . . . . . O .
)", Question::PlayedStone, 5, 5, true},
    {"TwoTwoStoneUnderAWallIsLost", cornerTwoTwo, Question::PlayedStone, 2, 2, true},
    {"SnapbackIsNotReadWhenBothApproachesAreSelfAtari", snapback, Question::Chain, 3, 1, false},
    // Black (3,2) leaves the white pair two liberties, and either answer loses:
    // after (2,1) black's (3,1) leaves one liberty, and (1,1) leaves one at once.
    {"ThreeLibertyChainInAClosedCornerIsCapturedInTwoMoves", R"(
. . . X .
O O . X .
X X X X .
)", Question::ThreeLiberties, 2, 2, true},
    // Every liberty of the white chain is an eye where a black stone has no liberty.
    {"ThreeLibertyChainWithEyesIsNotCaptured", R"(
. O . O . X
O O O O O X
X X X X X X
)", Question::ThreeLiberties, 2, 2, false},
    {"StoneWithOneLibertyIsLost", R"(
. O X . . . . . .
. O X . . . . . .
O O X . . . . . .
X X . . . . . . .
)", Question::PlayedStone, 1, 1, true},
};

class TacticalFactTest : public ::testing::TestWithParam<TacticalFact> {};

TEST_P(TacticalFactTest, HoldsInEveryOrientationAndLeavesTheBoard) {
  const TacticalFact& fact = GetParam();
  test::ForEachSymmetry(fact.diagram, [&](GameRecord& r, int symmetry) {
    const ReadingSnapshot before(r);
    const int p = TransformPoint(At(fact.column, fact.row), symmetry);
    EXPECT_EQ(Ask(r, fact.question, p), fact.captured);
    EXPECT_EQ(before.Differences(r), "");
  });
}

std::string FactName(const ::testing::TestParamInfo<TacticalFact>& fact) { return fact.param.name; }
void PrintTo(const TacticalFact& fact, std::ostream* os) { *os << fact.name; }

INSTANTIATE_TEST_SUITE_P(Facts, TacticalFactTest, ::testing::ValuesIn(tacticalFacts), FactName);

// The ladder position with its parameters set for a read of the white stone at (3,4).
std::unique_ptr<GameRecord> LadderPosition(int& extension, int& atari) {
  auto r = MakePosition(ladder);
  FindTwoLiberties(*r, At(3, 4), extension, atari);
  r->ladderDefender = white;
  r->ladderAttacker = black;
  r->ladderTarget = At(3, 4);
  return r;
}

TEST(ReadLadder, TakesBackEveryTrialStoneOfALongChase) {
  int x = 0;
  int y = 0;
  auto r = LadderPosition(x, y);
  const ReadingSnapshot before(*r);
  ASSERT_TRUE(ReadLadder(*r, x, y, r->moveCount));
  EXPECT_EQ(before.Differences(*r), "");
  // The chase ran to the far corner: its deepest stones were listed there.
  EXPECT_EQ(r->moveList[r->moveCount + 22], At(9, 9));
}

TEST(ReadLadder, ReadThatWouldRunPastTheMoveListEscapes) {
  int x = 0;
  int y = 0;
  auto r = LadderPosition(x, y);
  const ReadingSnapshot before(*r);
  // With the list top just below the end of moveList no level fits: the chain escapes.
  EXPECT_FALSE(ReadLadder(*r, x, y, moveListSize - 2));
  EXPECT_FALSE(ReadLadder(*r, x, y, moveListSize - 1));
  // Passes listed between the real moves and the list top leave the position
  // as it is: with room for all eleven levels the chase still captures, with
  // room for five it is cut off and the chain escapes.
  for (int i = r->moveCount + 1; i < moveListSize; ++i) r->moveList[i] = 0;
  EXPECT_TRUE(ReadLadder(*r, x, y, moveListSize - 30));
  EXPECT_FALSE(ReadLadder(*r, x, y, moveListSize - 12));
  EXPECT_EQ(before.Differences(*r), "");
}

TEST(ReadLadder, ReadWithoutRoomOnTheCaptureStackEscapes) {
  int x = 0;
  int y = 0;
  auto r = LadderPosition(x, y);
  r->captureStackTop = captureStackSize - 10;
  const ReadingSnapshot before(*r);
  EXPECT_FALSE(ReadLadder(*r, x, y, r->moveCount));
  EXPECT_EQ(before.Differences(*r), "");
}

TEST(ReadLadder, LadderFromATakenPointEscapesWithoutTouchingTheBoard) {
  int x = 0;
  int y = 0;
  auto r = LadderPosition(x, y);
  const ReadingSnapshot before(*r);
  EXPECT_FALSE(ReadLadder(*r, x, At(3, 3), r->moveCount));
  EXPECT_FALSE(ReadLadder(*r, At(2, 4), y, r->moveCount));
  EXPECT_EQ(before.Differences(*r), "");
}

// The white stone (5,5) with liberties (6,5) and (5,6); the black stone (4,5)
// beside it is in atari at (4,6).
struct CounterCaptureLadder {
  std::unique_ptr<GameRecord> r;
  int extension = At(6, 5);
  int atari = At(5, 6);
  int top = 0;

  explicit CounterCaptureLadder(const char* diagram) : r(MakePosition(diagram)) {
    r->ladderDefender = white;
    r->ladderAttacker = black;
    r->ladderTarget = At(5, 5);
    top = r->moveCount;
    for (int i = top + 1; i < moveListSize; ++i) r->moveList[i] = 0;
  }
  bool Read() { return ReadLadder(*r, extension, atari, top); }
};

TEST(ReadLadder, DefenderTakesTheChaserInAtariWhenItsExtensionWouldBeInAtari) {
  // Extending at (6,5) would leave one liberty: white takes (4,5) from (4,6) and runs.
  CounterCaptureLadder read(R"(
. . . . . . .
. . . . . . .
. . . . . . .
. . . O X X .
. . O X O . X
)");
  const ReadingSnapshot before(*read.r);
  EXPECT_FALSE(read.Read());
  EXPECT_EQ(read.r->moveList[read.top + 1], read.atari);
  EXPECT_EQ(read.r->moveList[read.top + 2], At(4, 6));  // the capture, listed in place of the extension
  EXPECT_EQ(before.Differences(*read.r), "");
  // With the ko mark on the capturing point the capture is not read: the ladder
  // fails at the extension.
  read.r->chainId[At(4, 6)] = koMark;
  for (int i = read.top + 1; i < moveListSize; ++i) read.r->moveList[i] = 0;
  EXPECT_FALSE(read.Read());
  EXPECT_EQ(read.r->moveList[read.top + 2], read.extension);
  EXPECT_EQ(read.r->moveList[read.top + 3], 0);
}

TEST(ReadLadder, TwoCapturableChasersFailTheLadderBeforeTheExtension) {
  // Black (4,5) in atari at (4,6) and black (5,4) in atari at (6,4) both touch the chain.
  CounterCaptureLadder read(R"(
. . . . . . .
. . . . . . .
. . . . O . .
. . . O X . .
. . O X O . .
)");
  const ReadingSnapshot before(*read.r);
  EXPECT_FALSE(read.Read());
  EXPECT_EQ(read.r->moveList[read.top + 1], read.atari);
  EXPECT_EQ(read.r->moveList[read.top + 2], 0);
  EXPECT_EQ(before.Differences(*read.r), "");
}

TEST(ReadTwoMoveCapture, AnyOccupiedPointAnswersZeroWithoutLayingAStone) {
  auto r = MakePosition(ladder);
  const int taken = At(3, 3);
  const int free1 = At(5, 5);
  const int free2 = At(6, 5);
  const struct { int pz, p2, p1; } cases[] = {{taken, free1, free2}, {free1, taken, free2}, {free1, free2, taken}};
  for (const auto& c : cases) {
    const ReadingSnapshot before(*r);
    const std::vector<int> listAbove(r->moveList.begin() + r->moveCount + 1, r->moveList.begin() + r->moveCount + 3);
    EXPECT_FALSE(ReadTwoMoveCapture(*r, white, black, r->moveCount, c.pz, c.p2, c.p1));
    EXPECT_EQ(before.Differences(*r), "");
    EXPECT_EQ(std::vector<int>(r->moveList.begin() + r->moveCount + 1, r->moveList.begin() + r->moveCount + 3),
              listAbove);
  }
}

TEST(NetCaptures, LibertiesThatAreNotDiagonalGiveNoNet) {
  // A white stone on the edge with its two liberties in a line along the edge.
  auto r = MakePosition(R"(
. O . . . . . . .
. X . . . . . . .
)");
  RebuildReadingChains(*r, r->moveCount, black);
  const ReadingSnapshot before(*r);
  EXPECT_FALSE(NetCaptures(*r, white, black, r->moveCount, At(3, 1), At(1, 1), At(2, 1)));
  EXPECT_EQ(before.Differences(*r), "");
}

TEST(FindDiagonalLinkPoint, PrefersTheRowNeighbourAndNeedsAnEmptyPoint) {
  auto r = MakePosition(R"(
. . . . .
. . X . .
. . . . .
. . . . .
)");
  const int p = At(3, 3);
  const struct { int q; int expected; } cases[] = {
      {At(4, 4), At(3, 4)},  // p - q = -22: p+1, else p+21
      {At(4, 2), At(4, 3)},  // p - q = -20: p-1 is the stone, so p+21
      {At(2, 4), At(3, 4)},  // p - q = 20: p+1
      {At(2, 2), At(2, 3)},  // p - q = 22: p-1 is the stone, so p-21
      {At(5, 3), 0},         // not diagonal
      {At(3, 4), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(FindDiagonalLinkPoint(*r, p, c.q), c.expected) << c.q;
  // Both points between taken: no link.
  auto walled = MakePosition(R"(
. . . . .
. . X . .
. X . . .
)");
  EXPECT_EQ(FindDiagonalLinkPoint(*walled, At(3, 3), At(2, 2)), 0);
}

TEST(HasLoneNeighbour, NeedsANeighbourThatTouchesNoOtherStoneOfItsColour) {
  auto r = MakePosition(R"(
. . . . . .
. X . . . .
. . . . X .
. . . . X .
)");
  EXPECT_TRUE(HasLoneNeighbour(*r, black, At(2, 3)));  // (2,2) stands alone
  EXPECT_FALSE(HasLoneNeighbour(*r, black, At(4, 3)));  // (5,3) touches (5,4)
  EXPECT_FALSE(HasLoneNeighbour(*r, white, At(2, 3)));
}

}  // namespace
}  // namespace go::test
