// Tests of the steps of a game that every driver shares: a new game from its
// settings, Back, the computer's turn with its outcomes and the hint.
#include "play/game_steps.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "game/board_rules.h"
#include "game/codes.h"
#include "game/draws.h"
#include "tests/support/board_diagram.h"
#include "tests/support/recording_window.h"

namespace go {
namespace {

using test::At;
using test::PlayMoves;

struct NewGameCase {
  const char* name;
  GameSettings settings;
  int depth;
  int gameMode;
  int computerColour;  // 0 between two people
  const char* blackName;
  const char* whiteName;
};

void PrintTo(const NewGameCase& c, std::ostream* os) { *os << c.name; }

GameSettings Settings(bool twoPlayers, bool computerIsBlack, int level, std::string human = "",
                      std::string blackName = "", std::string whiteName = "") {
  GameSettings s;
  s.twoPlayers = twoPlayers;
  s.computerIsBlack = computerIsBlack;
  s.level = level;
  s.humanName = std::move(human);
  s.blackName = std::move(blackName);
  s.whiteName = std::move(whiteName);
  return s;
}

class NewGame : public testing::TestWithParam<NewGameCase> {};

TEST_P(NewGame, CarriesTheSettingsIntoTheRecord) {
  const NewGameCase& c = GetParam();
  GameRecord r;
  StartNewGame(r, c.settings);
  EXPECT_EQ(r.depthLimit, c.depth);
  EXPECT_EQ(r.gameMode, c.gameMode);
  if (c.computerColour != 0) {
    EXPECT_EQ(r.computerColour, c.computerColour);
    EXPECT_EQ(r.humanColour, Opponent(c.computerColour));
    EXPECT_EQ(r.moverIsBlack, c.computerColour == black ? 1 : 0);
    EXPECT_EQ(r.computerIsBlack, c.computerColour == black);
  }
  EXPECT_EQ(r.blackName, c.blackName);
  EXPECT_EQ(r.whiteName, c.whiteName);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, NewGame,
    testing::Values(
        NewGameCase{"LevelOneKeepsTheDefaultComputerName", Settings(false, false, 1), 1, againstComputer, white,
                    "あなた", "ひかる くん"},
        NewGameCase{"LevelTwoSearchesFourPlies", Settings(false, false, 2, "健"), 4, againstComputer, white, "健",
                    "ゆかり ちゃん"},
        NewGameCase{"LevelThreeOnBlackSearchesSevenPlies", Settings(false, true, 3), 7, againstComputer, black,
                    "ぬね せんせい", "あなた"},
        NewGameCase{"TwoPeopleGetTheDefaultNames", Settings(true, false, 1), 1, twoHumans, 0, "太郎", "花子"},
        NewGameCase{"TwoPeopleKeepTheirOwnNames", Settings(true, false, 3, "", "一郎", "二郎"), 7, twoHumans, 0,
                    "一郎", "二郎"}),
    [](const testing::TestParamInfo<NewGameCase>& param) { return std::string(param.param.name); });

TEST(NewGame, TheComputerOnBlackPutsItsFirstStoneWithoutBookkeeping) {
  GameRecord r;
  const StatedDraws draws({8});  // the 4-4 point of the first opening block
  const int first = StartNewGame(r, Settings(false, true, 1));
  ASSERT_EQ(first, At(6, 4));
  EXPECT_EQ(r.moveCount, 1);
  EXPECT_EQ(r.moveList[1], first);
  EXPECT_EQ(r.boardColour[first], black);
  EXPECT_EQ(r.chainId[first], 0) << "numbered by the bookkeeping after the human's answer";
}

TEST(NewGame, NoFirstStoneWhenTheHumanHasBlack) {
  GameRecord r;
  EXPECT_EQ(StartNewGame(r, Settings(false, false, 2)), 0);
  EXPECT_EQ(r.moveCount, 0);
}

class GameAgainstTheComputer : public testing::Test {
 protected:
  void SetUp() override {
    r->window = &window;
    StartNewGame(*r, Settings(false, false, 1));
  }
  std::unique_ptr<GameRecord> r = std::make_unique<GameRecord>();
  test::RecordingWindow window;
};

TEST_F(GameAgainstTheComputer, BackTakesTheHumansMoveAndTheAnswerWithAPauseBetween) {
  PlayMoves(*r, {At(3, 3), At(7, 7)});
  ASSERT_TRUE(CanTakeBack(*r));
  TakeBackTurn(*r);
  EXPECT_EQ(r->moveCount, 0);
  EXPECT_EQ(window.waits, (std::vector<int>{300}));
}

TEST(Back, NothingToTakeBackWithoutMovesOrWithOnlyTheComputersFirstStone) {
  GameRecord r;
  EXPECT_FALSE(CanTakeBack(r));
  StartNewGame(r, Settings(false, true, 1));
  EXPECT_FALSE(CanTakeBack(r));
  GameRecord twoPeople;
  StartNewGame(twoPeople, Settings(true, false, 1));
  PlayMoves(twoPeople, {At(5, 5)});
  EXPECT_TRUE(CanTakeBack(twoPeople));
  TakeBackTurn(twoPeople);
  EXPECT_EQ(twoPeople.moveCount, 0) << "between two people one move goes";
}

TEST_F(GameAgainstTheComputer, TheComputersTurnEndsInAPlayableMove) {
  PlayMoves(*r, {At(3, 3)});
  ASSERT_EQ(ComputerTurn(*r), TurnOutcome::Move);
  const int q = r->chosenMove;
  EXPECT_TRUE(IsLegalMove(*r, q));
  PlayComputerMove(*r);
  EXPECT_EQ(r->moveCount, 2);
  EXPECT_EQ(r->boardColour[q], white);
  EXPECT_EQ(r->boardBusy, 0);
}

TEST_F(GameAgainstTheComputer, BackDuringTheThinkTakesTheHumansMoveBack) {
  PlayMoves(*r, {At(3, 3)});
  r->abortFlag = true;  // as the search's message pump sets it on Back
  EXPECT_EQ(ComputerTurn(*r), TurnOutcome::Aborted);
  EXPECT_FALSE(r->abortFlag);
  EXPECT_EQ(r->moveCount, 0);
  EXPECT_EQ(r->boardColour[At(3, 3)], empty);
  EXPECT_EQ(window.endGameCount, 0);
}

TEST_F(GameAgainstTheComputer, TheComputersPassIsRecordedForItsColour) {
  PlayMoves(*r, {At(3, 3)});
  r->chosenMove = 0;
  PlayComputerMove(*r);
  EXPECT_EQ(r->moveCount, 2);
  EXPECT_EQ(r->moveList[2], 0);
  EXPECT_TRUE(IsBlackToMove(*r));
}

TEST_F(GameAgainstTheComputer, TheHintLeavesDepthMoverAndChosenMoveAsTheyWere) {
  StartNewGame(*r, Settings(false, false, 3));
  PlayMoves(*r, {At(3, 3), At(7, 7)});
  r->chosenMove = At(7, 7);
  const int hint = HintMove(*r);
  EXPECT_TRUE(IsLegalMove(*r, hint));
  EXPECT_EQ(r->depthLimit, 7);
  EXPECT_EQ(r->moverIsBlack, 0);
  EXPECT_EQ(r->chosenMove, At(7, 7));
  EXPECT_FALSE(r->hintSearch);
}

TEST_F(GameAgainstTheComputer, BackDuringTheHintStopsItWithoutTakingAnythingBack) {
  PlayMoves(*r, {At(3, 3), At(7, 7)});
  r->abortFlag = true;
  EXPECT_EQ(HintMove(*r), -1);
  EXPECT_FALSE(r->abortFlag);
  EXPECT_EQ(r->moveCount, 2);
}

TEST(Marking, ADeadChainGoesToTheOtherSidesPrisonersAndComesBack) {
  auto r = test::MakePosition(R"(
    . X O O
    . X O .
    . X X X
  )");
  const std::string before = test::ColourDiagram(*r, 3, 4);
  ASSERT_TRUE(MarkChainDead(*r, At(3, 1)));
  EXPECT_EQ(r->blackPrisoners, 3);
  EXPECT_EQ(r->boardColour[At(3, 2)], empty);
  EXPECT_FALSE(MarkChainDead(*r, At(4, 2)));
  CountTheGame(*r);
  EXPECT_EQ(r->blackScore, 81 - 5 + 3) << "the whole board is black's once the white stones are gone";
  ASSERT_TRUE(PutBackLastDeadChain(*r));
  EXPECT_EQ(r->blackPrisoners, 0);
  EXPECT_EQ(test::ColourDiagram(*r, 3, 4), before);
  EXPECT_FALSE(PutBackLastDeadChain(*r));
}

}  // namespace
}  // namespace go
