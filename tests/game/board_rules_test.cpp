// Tests of the rules on the real board: chain numbers and liberties, captures
// with the ko mark and the capture log, suicide and search marks, take-backs.
#include "game/board_rules.h"

#include <gtest/gtest.h>

#include "game/board_predicates.h"
#include "game/board_primitives.h"
#include "game/codes.h"
#include "tests/support/board_diagram.h"
#include "tests/support/recording_window.h"

namespace go {
namespace {

using test::At;
using test::ColourDiagram;
using test::Diagram;
using test::MakePosition;
using test::MapDiagram;
using test::MarkDiagram;
using test::PlayMove;
using test::PlayMoves;
using test::PlayStone;

TEST(UpdateAfterMove, NumbersChainsFromTheNewestMoveAndCountTheirLiberties) {
  // Moves: X b1, O c1, X a2, O c2, X b2, O b3.
  auto r = MakePosition(R"(
    . X O . .
    X X O . .
    . O . . .
  )");
  EXPECT_EQ(MapDiagram(r->chainId, 4, 5), Diagram(R"(
    . 2 3 . .
    2 2 3 . .
    . 1 . . .
    . . . . .
  )"));
  EXPECT_EQ(MapDiagram(r->chainLiberties, 4, 5), Diagram(R"(
    . 2 3 . .
    2 2 3 . .
    . 3 . . .
    . . . . .
  )"));
  EXPECT_EQ(r->chainCount, 3);
  EXPECT_EQ(r->chainSize[1], 1);
  EXPECT_EQ(r->chainSize[2], 3);
  EXPECT_EQ(r->chainSize[3], 2);
}

TEST(UpdateAfterMove, OffBoardCellsAreNeverLiberties) {
  auto r = MakePosition("X");
  EXPECT_EQ(r->chainLiberties[At(1, 1)], 2);
  EXPECT_EQ(r->chainId[At(0, 1)], offBoard);
  EXPECT_EQ(r->boardColour[At(0, 1)], offBoard);
}

// The ko shape: the white stone at b2 has its last liberty at c2.
constexpr const char* koShape = R"(
  . X O . .
  X O . O .
  . X O . .
)";

TEST(Ko, ASingleStoneTakenByALoneStoneMarksTheKoPointAndFlagsTheLog) {
  auto r = MakePosition(koShape, {}, black);
  PlayMove(*r, At(3, 2));
  // a1 is suicide for white too: both black stones beside it keep two liberties.
  EXPECT_EQ(MarkDiagram(*r, 3, 5), Diagram(R"(
    s X O . .
    X k X O .
    . X O . .
  )"));
  ASSERT_EQ(r->captureLogCount, 1);
  EXPECT_EQ(r->captureLog[1], r->moveCount * 10000 + At(2, 2) * 10 + 1);
  EXPECT_EQ(r->blackPrisoners, 1);
  EXPECT_EQ(r->chainLiberties[At(3, 2)], 1);
}

TEST(Ko, TheKoIsFoundInEveryOrientation) {
  for (int s = 0; s < test::symmetryCount; ++s) {
    SCOPED_TRACE(testing::Message() << "symmetry " << s);
    auto r = MakePosition(test::TransformDiagram(koShape, s), {}, black);
    PlayMove(*r, test::TransformPoint(At(3, 2), s));
    const int koPoint = test::TransformPoint(At(2, 2), s);
    EXPECT_EQ(r->chainId[koPoint], koMark);
    EXPECT_EQ(r->captureLog[r->captureLogCount], r->moveCount * 10000 + koPoint * 10 + 1);
  }
}

TEST(Ko, TheMarkIsGoneAfterAnyOtherMove) {
  auto r = MakePosition(koShape, {}, black);
  PlayMove(*r, At(3, 2));
  PlayMove(*r, At(7, 7));  // white plays elsewhere
  EXPECT_EQ(r->chainId[At(2, 2)], 0);
  PlayMove(*r, At(8, 8));  // black answers elsewhere
  EXPECT_EQ(r->chainId[At(2, 2)], 0) << "white may now take back";
  PlayMove(*r, At(2, 2));
  EXPECT_EQ(r->boardColour[At(3, 2)], empty);
  EXPECT_EQ(r->chainId[At(3, 2)], koMark) << "the retake is itself a ko capture";
}

struct NoKoCase {
  const char* name;
  const char* diagram;
  int column, row;  // black's capturing move
  int captured;     // stones taken
};

TEST(Ko, NoMarkForOtherCaptures) {
  const NoKoCase cases[] = {
      {"two stones taken", R"(
        . X O . .
        X O X O .
        X O . O .
        . X O . .
      )", 3, 3, 2},
      {"the capturing stone touches a friendly stone", R"(
        . X O . .
        X O . O .
        . X X . .
      )", 3, 2, 1},
      {"a second chain in atari is taken by the same move", R"(
        . X O X .
        X O . O X
        . X O X .
      )", 3, 2, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (int s = 0; s < test::symmetryCount; ++s) {
      SCOPED_TRACE(testing::Message() << "symmetry " << s);
      auto r = MakePosition(test::TransformDiagram(c.diagram, s), {}, black);
      const int logBefore = r->captureLogCount;
      PlayMove(*r, test::TransformPoint(At(c.column, c.row), s));
      EXPECT_EQ(r->blackPrisoners, c.captured);
      ASSERT_EQ(r->captureLogCount, logBefore + c.captured);
      for (int k = 1; k <= r->captureLogCount; ++k) {
        EXPECT_EQ(r->captureLog[k] % 10, 0) << "entry " << k;
        EXPECT_EQ(r->captureLog[k] / 10000, r->moveCount);
      }
      for (int p = firstPoint; p <= lastPoint; ++p) EXPECT_NE(r->chainId[p], koMark) << p;
    }
  }
}

TEST(Captures, TheLibertySearchStopsAtTheFirstLibertyAndAFullSearchMarksTheWholeChain) {
  // The white chain b1 c1 d1 c2 has its one liberty at d2. From b1 the search
  // goes to c1, then d1 (c1+21 before c1+1) and finds d2 before it reaches c2.
  auto r = MakePosition(R"(
    X O O O X
    . X O . X
    . . X . .
  )");
  EXPECT_FALSE(ChainHasNoLiberty(*r, At(2, 1)));
  EXPECT_EQ(MapDiagram(r->chainVisitMarks, 2, 5), Diagram(R"(
    . 1 1 1 .
    . . . . .
  )"));
  ClearChainMarks(*r, At(2, 1));
  EXPECT_EQ(MapDiagram(r->chainVisitMarks), MapDiagram(PointMap{}));

  // With d2 filled the chain has no liberty: every stone carries the mark, and
  // RemoveChain takes exactly the marked stones and clears their marks.
  r->boardColour[At(4, 2)] = black;
  EXPECT_TRUE(ChainHasNoLiberty(*r, At(2, 1)));
  EXPECT_EQ(MapDiagram(r->chainVisitMarks, 2, 5), Diagram(R"(
    . 1 1 1 .
    . . 1 . .
  )"));
  RemoveChain(*r, At(2, 1));
  EXPECT_EQ(ColourDiagram(*r, 3, 5), Diagram(R"(
    X . . . X
    . X . X X
    . . X . .
  )"));
  EXPECT_EQ(MapDiagram(r->chainVisitMarks), MapDiagram(PointMap{}));
  EXPECT_EQ(r->blackPrisoners, 4);
  ASSERT_EQ(r->captureLogCount, 4);
  // Taken in the order of the removal: b1, c1, d1, then c2.
  const int taken[] = {At(2, 1), At(3, 1), At(4, 1), At(3, 2)};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(r->captureLog[k + 1], r->moveCount * 10000 + taken[k] * 10) << k;
}

struct MarkCase {
  const char* name;
  const char* diagram;
  int toMove;
  const char* marks;  // the MarkDiagram of the top-left corner
};

TEST(SuicideMarks, MarkThePointsWhereTheSideToMoveWouldHaveNoLiberty) {
  const MarkCase cases[] = {
      {"surrounded by white chains with liberties", R"(
        . O . . .
        O . O . .
        . O . . .
      )", black, R"(
        s O . . .
        O s O . .
        . O . . .
        . . . . .
      )"},
      {"a surrounding white stone in atari can be taken", R"(
        . . X . .
        . X O X .
        . O . O .
        . . O . .
      )", black, R"(
        . . X . .
        . X O X .
        . O . O .
        . . O . .
      )"},
      {"a black neighbour with another liberty", R"(
        . O . . .
        O . O . .
        . X . . .
      )", black, R"(
        s O . . .
        O . O . .
        . X . . .
        . . . . .
      )"},
      {"white to move: black's eyes", R"(
        . X . . .
        X . X . .
        . X . . .
      )", white, R"(
        s X . . .
        X s X . .
        . X . . .
        . . . . .
      )"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (int s = 0; s < test::symmetryCount; ++s) {
      SCOPED_TRACE(testing::Message() << "symmetry " << s);
      auto r = MakePosition(test::TransformDiagram(c.diagram, s), {}, c.toMove);
      EXPECT_EQ(MarkDiagram(*r), test::TransformDiagram(c.marks, s));
    }
  }
}

TEST(SuicideMarks, APassKeepsTheChainsAndRewritesTheMarksForTheSideNowToMove) {
  auto r = MakePosition(R"(
    . O . . .
    O . O . .
    . O . X .
  )", {}, black);
  const PointMap chainsBefore = r->chainId;
  EXPECT_EQ(r->chainId[At(2, 2)], suicideMark);
  PlayMove(*r, 0);
  EXPECT_EQ(r->chainId[At(2, 2)], 0) << "white may fill its own eye";
  EXPECT_EQ(r->chainId[At(1, 1)], 0);
  for (int p = firstPoint; p <= lastPoint; ++p) {
    if (IsStone(*r, p)) {
      EXPECT_EQ(r->chainId[p], chainsBefore[p]) << p;
    }
  }
}

TEST(SearchMarks, MarkOwnEyesAndSelfAtariForTheSideToMove) {
  // White to move. a1 and b2 are white's own eyes; d3 keeps the suicide mark
  // of the move bookkeeping; a white stone on e4 would be in atari.
  auto r = MakePosition(R"(
    . O . X .
    O . O X .
    . O X . X
    . . . X .
    . . . . X
  )", {}, white);
  MarkSearchPoints(*r, black, white);
  EXPECT_EQ(MarkDiagram(*r, 5, 5), Diagram(R"(
    e O . X .
    O e O X .
    . O X s X
    . . . X a
    . . . . X
  )"));
  ClearPointMarks(*r);
  EXPECT_EQ(MarkDiagram(*r, 5, 5), Diagram(R"(
    . O . X .
    O . O X .
    . O X . X
    . . . X .
    . . . . X
  )"));
}

TEST(SearchMarks, AMarkOnAPointThatTouchesNoStoneSurvivesTheClear) {
  auto r = MakePosition("X");
  r->chainId[At(5, 5)] = bannedMark;
  r->chainId[At(2, 1)] = bannedMark;
  ClearPointMarks(*r);
  EXPECT_EQ(r->chainId[At(5, 5)], bannedMark);
  EXPECT_EQ(r->chainId[At(2, 1)], 0);
}

// Everything the rules keep on the real board, to compare a position before
// a move with the same position after the move is taken back.
struct BoardState {
  PointMap colours, chains, liberties;
  int chainCount, blackPrisoners, whitePrisoners, captureLogCount, moveCount;
  explicit BoardState(const GameRecord& r)
      : colours(r.boardColour), chains(r.chainId), liberties(r.chainLiberties), chainCount(r.chainCount),
        blackPrisoners(r.blackPrisoners), whitePrisoners(r.whitePrisoners), captureLogCount(r.captureLogCount),
        moveCount(r.moveCount) {}
  bool operator==(const BoardState&) const = default;
};

TEST(TakeBack, ACaptureIsUndoneWithItsStonesPrisonersAndLog) {
  auto r = MakePosition(R"(
    . X O . .
    X O X O .
    X O . O .
    . X O . .
  )", {}, black);
  test::RecordingWindow window;
  r->window = &window;
  r->gameMode = twoHumans;
  const BoardState before(*r);
  const std::string colours = ColourDiagram(*r, 4, 5);
  PlayMove(*r, At(3, 3));
  ASSERT_EQ(r->blackPrisoners, 2);
  EXPECT_EQ(window.Text(TextSlot::Memo3), "2");
  window.Clear();
  TakeBackMove(*r);
  EXPECT_EQ(ColourDiagram(*r, 4, 5), colours);
  EXPECT_TRUE(BoardState(*r) == before);
  EXPECT_EQ(window.calls, (std::vector<std::string>{
                              "PlaySound pin.wav",
                              "DrawStone 67 107 white",  // b3, taken first
                              "ShowText Memo3 1",
                              "DrawStone 67 66 white",
                              "ShowText Memo3 0",
                              "ErasePoint 108 107",
                              "ShowText Label20 ",
                              "DrawBlackDot 108 148",  // white's c4 is the last move again
                              "ShowText Label7 " + std::to_string(r->moveCount),
                          }));
}

TEST(Captures, OnTheRealBoardEraseTheStonesAndShowPrisonersOnlyInAGame) {
  for (int gameMode : {noGame, againstComputer, twoHumans}) {
    SCOPED_TRACE(testing::Message() << "game mode " << gameMode);
    auto r = MakePosition(koShape, {}, black);
    test::RecordingWindow window;
    r->window = &window;
    r->gameMode = gameMode;
    PlayMove(*r, At(3, 2));
    std::vector<std::string> expected{"ErasePoint 67 66"};
    if (gameMode != noGame) expected.push_back("ShowText Memo3 1");
    EXPECT_EQ(window.calls, expected);
  }
}

TEST(TakeBack, WithMoveNumbersShownRestoredStonesGetTheirNumbersBack) {
  auto r = MakePosition(koShape, {}, black);
  PlayMove(*r, At(3, 2));
  test::RecordingWindow window;
  r->window = &window;
  r->showMoveNumbers = 1;
  TakeBackMove(*r);
  const int x = PointToX(r->moveList[r->moveCount]);
  const int y = PointToY(r->moveList[r->moveCount]);
  EXPECT_EQ(window.calls, (std::vector<std::string>{
                              "PlaySound pin.wav",
                              "DrawStone 67 66 white",
                              "ShowText Memo3 0",
                              "RedrawMoveNumberAt " + std::to_string(At(2, 2)),
                              "ErasePoint 108 66",
                              "ShowText Label20 ",
                              "DrawStone " + std::to_string(x) + " " + std::to_string(y) + " white",
                              "DrawBlackDot " + std::to_string(x) + " " + std::to_string(y),
                              "ShowText Label7 " + std::to_string(r->moveCount),
                          }));
}

TEST(TakeBack, TheMoveAfterAKoCapturePutsTheKoMarkBack) {
  auto r = MakePosition(koShape, {}, black);
  PlayMove(*r, At(3, 2));
  const BoardState afterKo(*r);
  PlayMove(*r, At(7, 7));
  TakeBackMove(*r);
  EXPECT_EQ(r->chainId[At(2, 2)], koMark);
  EXPECT_TRUE(BoardState(*r) == afterKo);
  TakeBackMove(*r);
  EXPECT_EQ(r->boardColour[At(2, 2)], white) << "taking the ko capture back puts the stone back";
  EXPECT_EQ(r->captureLogCount, 0);
  EXPECT_EQ(r->blackPrisoners, 0);
}

TEST(TakeBack, AfterAPassTheRebuildIsForTheColourOfTheMoveBeforeIt) {
  // Black's eyes at a1 and b2 are suicide for white while white is to move.
  auto r = MakePosition(R"(
    . X . . .
    X . X . .
    . X . . .
  )", {}, white);
  ASSERT_EQ(r->chainId[At(2, 2)], suicideMark);
  PlayMove(*r, 0);  // white passes after black's stone: black to move, no marks for black
  const BoardState blackToMove(*r);
  PlayMove(*r, At(9, 9));
  TakeBackMove(*r);
  EXPECT_TRUE(BoardState(*r) == blackToMove) << MarkDiagram(*r, 3, 5);
  EXPECT_EQ(r->chainId[At(2, 2)], 0);
}

TEST(TakeBack, ALonePassLeftIsRebuiltForWhiteToMove) {
  auto r = std::make_unique<GameRecord>();
  PlayMove(*r, 0);
  PlayMove(*r, At(1, 1));
  TakeBackMove(*r);
  EXPECT_EQ(r->moveCount, 1);
  EXPECT_EQ(r->chainCount, 0) << "the empty board has no chain left";
  EXPECT_EQ(r->boardColour[At(1, 1)], empty);
  TakeBackMove(*r);
  TakeBackMove(*r);
  EXPECT_EQ(r->moveCount, 0) << "with no move left nothing happens";
}

TEST(TakeBack, AfterTwoPassesInARowTheBoardIsRebuiltForTheSideToMove) {
  // Columns A-J without I from the left, rows 1-9 from the bottom: black A2,
  // white J9, black B1, white J8, black B2, white pass, black pass, white J7.
  auto r = std::make_unique<GameRecord>();
  const int a1 = At(1, 9);
  PlayMoves(*r, {At(1, 8), At(9, 1), At(2, 9), At(9, 2), At(2, 8), 0, 0, At(9, 3)});
  TakeBackMove(*r);
  ASSERT_EQ(r->moveCount, 7);
  ASSERT_FALSE(IsBlackToMove(*r));
  EXPECT_EQ(r->chainId[a1], suicideMark) << "A1 has no liberty for white\n" << MarkDiagram(*r);
  EXPECT_EQ(r->chainLiberties[At(9, 2)], 3) << "the white chain J9-J8 is counted again";
  EXPECT_EQ(r->chainLiberties[At(9, 3)], 0);
}

TEST(TakeBack, RestoresTheClockOfTheSideNowToMove) {
  auto r = MakePosition("X O X");  // white to move after three moves
  test::RecordingWindow window;
  r->window = &window;
  r->gameMode = againstComputer;
  r->clockRunning = 1;
  r->moverIsBlack = 1;  // the computer plays black, the human white
  r->clockSnapshots[0] = 4000;
  r->clockSnapshots[1] = 3723000;
  r->clockSnapshots[2] = 5000;
  r->computerTime = r->humanTime = 99;
  TakeBackMove(*r);  // two moves left, black (the computer) to move: its time after move 1
  EXPECT_EQ(r->computerTime, 3723000);
  EXPECT_EQ(window.Text(TextSlot::Memo2), "1: 2: 3");
  EXPECT_EQ(r->clockText, "1: 2: 3");
  TakeBackMove(*r);  // white (the human) to move
  EXPECT_EQ(r->humanTime, 4000);
  EXPECT_EQ(window.Text(TextSlot::Memo5), "0: 0: 4");
  TakeBackMove(*r);  // no move left: the computer's clock goes back to 0
  EXPECT_EQ(r->computerTime, 0);
  EXPECT_EQ(window.Text(TextSlot::Memo2), "0: 0: 0");
}

TEST(TakeBack, LeavesTheClocksAloneUnlessAGameAgainstTheComputerRunsItsClock) {
  struct Case {
    int gameMode, clockRunning;
  };
  for (const Case c : {Case{againstComputer, 0}, Case{twoHumans, 1}, Case{noGame, 1}}) {
    SCOPED_TRACE(testing::Message() << "game mode " << c.gameMode << ", clock " << c.clockRunning);
    auto r = MakePosition("X O X");
    test::RecordingWindow window;
    r->window = &window;
    r->gameMode = c.gameMode;
    r->clockRunning = c.clockRunning;
    r->moverIsBlack = 1;
    r->clockSnapshots[1] = 3723000;
    r->computerTime = r->humanTime = 99;
    TakeBackMove(*r);
    EXPECT_EQ(r->computerTime, 99);
    EXPECT_EQ(r->humanTime, 99);
    EXPECT_EQ(window.Count("ShowText Memo2"), 0);
    EXPECT_EQ(window.Count("ShowText Memo5"), 0);
    EXPECT_EQ(r->clockText, "");
  }
}

TEST(TrialMoves, ACaptureAtDepthOneGoesOntoTheStackNotTheScreenOrLog) {
  auto r = MakePosition(koShape, {}, black);
  test::RecordingWindow window;
  r->window = &window;
  r->gameMode = againstComputer;
  r->searchDepth = 1;
  PlayMove(*r, At(3, 2));
  EXPECT_EQ(r->blackPrisoners, 1);
  EXPECT_EQ(r->captureLogCount, 0);
  ASSERT_EQ(r->captureStackTop, 1);
  EXPECT_EQ(r->captureStack[1], At(2, 2));
  EXPECT_EQ(r->chainId[At(2, 2)], koMark) << "the ko counts in the search too";
  EXPECT_TRUE(window.calls.empty());
}

TEST(MoveLimits, TrialMovesNeedRoomInTheMoveListAndTheCaptureStack) {
  auto r = std::make_unique<GameRecord>();
  EXPECT_TRUE(CanPlayTrialMove(*r));
  r->moveCount = moveListSize - 2;
  EXPECT_TRUE(CanPlayTrialMove(*r)) << "entry 499 is still free";
  r->moveCount = moveListSize - 1;
  EXPECT_FALSE(CanPlayTrialMove(*r));
  r->moveCount = 10;
  r->captureStackTop = captureStackSize - 1 - maxStonesLifted;
  EXPECT_TRUE(CanPlayTrialMove(*r));
  r->captureStackTop += 1;
  EXPECT_FALSE(CanPlayTrialMove(*r)) << "a move lifting 80 stones would not fit";
  r->captureStackTop = 0;
  EXPECT_TRUE(HasTrialRoom(*r, moveListSize - 2)) << "a reader's list top near the end";
  EXPECT_FALSE(HasTrialRoom(*r, moveListSize - 1));
}

TEST(MoveLimits, TheRealGameStopsWithRoomLeftForTheSearch) {
  auto r = std::make_unique<GameRecord>();
  r->moveCount = realGameMoveLimit - 1;
  EXPECT_FALSE(RealGameAtMoveLimit(*r));
  r->moveCount = realGameMoveLimit;
  EXPECT_TRUE(RealGameAtMoveLimit(*r));
  EXPECT_GE(moveListSize - 1 - realGameMoveLimit, 60);
}

}  // namespace
}  // namespace go
