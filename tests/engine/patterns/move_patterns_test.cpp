// Tests of the move-pattern matchers on small positions: the whole-board and
// corner sequences, the stone-anchored tables with their line and range
// rules, and the near misses that must not match.
#include "engine/patterns/move_patterns.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "game/board_rules.h"
#include "game/codes.h"
#include "support/board_diagram.h"
#include "support/pattern_files.h"
#include "support/recording_window.h"
#include "support/symmetry_check.h"

namespace go {
namespace {

using test::At;

// A point as the files write it, and the flag of an entry that must hold an opponent stone.
constexpr int InFile(int p) { return p + 110; }
constexpr int opponent = 1050;

// One record as the files write it, its mark after it.
std::string Record(std::initializer_list<int> values) {
  std::string text;
  for (int v : values) text += std::to_string(v) + " ";
  return text + "10000\n";
}

// A position with its side to move as the matcher's own colour.
class MovePatterns : public ::testing::Test {
 protected:
  void Position(std::string_view diagram, const std::vector<int>& order, int toMove) {
    r = test::MakePosition(diagram, order, toMove);
    Seat(*r);
  }
  void Seat(GameRecord& g) {
    g.window = &window;
    g.moverColour = IsBlackToMove(g) ? black : white;
    g.opponentColour = Opponent(g.moverColour);
  }
  void Load(PatternTable& t, const std::string& text) {
    const PatternFileReport report = test::LoadTableText(*r, t, text);
    ASSERT_TRUE(report.problem.empty()) << report.problem;
  }
  std::unique_ptr<GameRecord> r = std::make_unique<GameRecord>();
  test::RecordingWindow window;
};

// ---- pattern1 and pattern2: whole-board sequences inside a rectangle ----

// The whole board; the opponent on the centre point, the answer at C3.
const std::string centreAnswer = Record({11, 11, 19, 19, 2, 1, InFile(At(5, 5)) + opponent, InFile(At(3, 3))});

TEST_F(MovePatterns, ABoundedSequenceAnswersOnlyWhenTheRectangleHoldsJustItsStones) {
  struct Case {
    const char* name;
    const char* diagram;
    int answer;
  };
  const Case cases[] = {
      {"TheFixedStoneAlone",
       ". . . . .\n. . . . .\n. . . . .\n. . . . .\n. . . . O", At(3, 3)},
      {"TheFixedStoneMissing", ". . . . .\n. . . . .\n. . . . .\n. . . . .\n. . . . .", 0},
      {"AStrayStoneInsideTheRectangle",
       ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . O . . . .\n"
       ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . X", 0},
      {"TheWholeSequenceOnTheBoard",
       ". . . . .\n. . . . .\n. . X . .\n. . . . .\n. . . . O", 0},
      {"TheAnswerPointTakenByTheOpponent",
       ". . . . .\n. . . . .\n. . O . .\n. . . . .\n. . . . O", 0},
  };
  for (const Case& c : cases) {
    Position(c.diagram, {}, black);
    Load(r->pattern1, centreAnswer);
    Load(r->pattern2, centreAnswer);
    EXPECT_EQ(MatchPattern1Table(*r), c.answer) << c.name;
    EXPECT_EQ(MatchPattern2Table(*r), c.answer) << c.name;
  }
}

// The top-left 3x3 corner; the opponent on C3, the answer at B2.
const std::string cornerAnswer = Record({11, 11, 13, 13, 2, 1, InFile(At(3, 3)) + opponent, InFile(At(2, 2))});

TEST_F(MovePatterns, AStrayStoneRejectsABoundedRecordInItsOwnOrientationOnly) {
  // The stone at B1 spoils the top-left corner; the bottom-right corner, the
  // record turned half round, still answers.
  Position(". X . . . . . . .\n. . . . . . . . .\n. . O . . . . . .\n. . . . . . . . .\n"
           ". . . . . . . . .\n. . . . . . . . .\n. . . . . . O . .\n. . . . . . . . .\n"
           ". . . . . . . . .",
           {}, black);
  Load(r->pattern1, cornerAnswer);
  EXPECT_EQ(MatchPattern1Table(*r), At(8, 8));
  EXPECT_EQ(r->patAnswer, At(8, 8));
}

TEST_F(MovePatterns, ABoundedRecordAnswersInEveryOrientationOfThePosition) {
  test::ForEachSymmetry(". . .\n. . .\n. . O", [&](GameRecord& g, int s) {
    Seat(g);
    ASSERT_EQ(g.moverColour, black);
    ASSERT_TRUE(test::LoadTableText(g, g.pattern1, cornerAnswer).problem.empty());
    EXPECT_EQ(MatchPattern1Table(g), test::TransformPoint(At(2, 2), s));
  });
}

TEST_F(MovePatterns, AHitAtTheThirdOfTenRecordsLeavesEightToTry) {
  Position(". . . . .\n. . . . .\n. . . . .\n. . . . .\n. . . . O", {}, black);
  // The other records ask for the opponent one row below the centre.
  const std::string miss = Record({11, 11, 19, 19, 2, 1, InFile(At(5, 6)) + opponent, InFile(At(3, 3))});
  std::string table;
  for (int i = 1; i <= 10; ++i) table += i == 3 ? centreAnswer : miss;
  Load(r->pattern1, table);
  EXPECT_EQ(MatchPattern1Table(*r), At(3, 3));
  EXPECT_EQ(r->ruleNumber, 8);
}

// ---- yonsumi1: corner sequences ----

TEST_F(MovePatterns, ACornerSequenceAnswersTheFirstOwnMoveNotYetPlayed) {
  // Own C4 fixed; own D4, then the opponent's C5; E3 must stay empty.
  Load(r->yonsumi1, Record({4, 1, 3, InFile(At(3, 4)), InFile(At(4, 4)), InFile(At(3, 5)), InFile(At(5, 3))}));
  const PatternTable loaded = r->yonsumi1;
  struct Case {
    const char* name;
    const char* diagram;
    int answer;
  };
  const Case cases[] = {
      {"TheFixedStoneAlone", ". . . . .\n. . . . .\n. . . . .\n. . X . .\n. . . . .", At(4, 4)},
      {"OwnMoveOnTheBoardAndTheOpponentsAnswerMissing",
       ". . . . .\n. . . . .\n. . . . .\n. . X X .\n. . . . .", 0},
      {"TheWholeSequenceOnTheBoard", ". . . . .\n. . . . .\n. . . . .\n. . X X .\n. . O . .", 0},
      {"APointThatMustStayEmptyOccupied", ". . . . .\n. . . . .\n. . . . O\n. . X . .\n. . . . .", 0},
      {"TheFixedStoneOfTheWrongColour", ". . . . .\n. . . . .\n. . . . .\n. . O . .\n. . . . .", 0},
      {"TheAnswerPointTakenByTheOpponent", ". . . . .\n. . . . .\n. . . . .\n. . X O .\n. . . . .", 0},
  };
  for (const Case& c : cases) {
    Position(c.diagram, {}, black);
    r->yonsumi1 = loaded;
    EXPECT_EQ(MatchFourCornerTable(*r), c.answer) << c.name;
  }
}

// ---- The anchored tables ----

// Anchored on an own stone on the second line of column D (any column), the
// answer the descent to the first line below it.
const std::string descent = Record({2, 1, 2, 1, InFile(PointAt(14, 13)), 1});
// The same anchored on the opponent's stone.
const std::string descentUnderOpponent = Record({2, 1, 2, 1, -InFile(PointAt(14, 13)), 1});

TEST_F(MovePatterns, EveryAnchoredMatcherAnswersAStoneOfItsAnchorColour) {
  // The strict tables anchor on a stone of a labelled group.
  Position(". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
           ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . X . . . .\n"
           ". . . . . . . . .",
           {}, black);
  r->groupLabel[At(5, 8)] = 1;
  for (PatternTable* t : {&r->midway0, &r->midway2, &r->yonhen0, &r->midway1, &r->midway3, &r->midway4,
                          &r->yose1, &r->yose2}) {
    Load(*t, descent);
  }
  EXPECT_EQ(MatchMidway0Table(*r), At(5, 9));
  EXPECT_EQ(MatchMidway2Table(*r), At(5, 9));
  EXPECT_EQ(MatchFourSideTable(*r), At(5, 9));
  for (PatternTable* t : {&r->midway1, &r->yose1, &r->yose2}) {
    PointMatcherAt(*r, *t);
    EXPECT_EQ(MatchLineAnchoredTable(*r, *t), At(5, 9)) << t->id;
  }
  for (PatternTable* t : {&r->midway3, &r->midway4}) {
    PointMatcherAt(*r, *t);
    EXPECT_EQ(MatchRangeAnchoredTable(*r, *t), At(5, 9)) << t->id;
  }
}

TEST_F(MovePatterns, ALineAnchoredRecordFindsItsStoneOnTheSecondLineFromEveryEdge) {
  // The opponent's last stone, unlabelled, on the second line from the bottom.
  // Below the root: at the root the descent beside it, with two liberties,
  // would be refused as a stone a ladder takes.
  test::ForEachSymmetry(". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
                        ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . O . . . .\n"
                        ". . . . . . . . .",
                        [&](GameRecord& g, int s) {
                          Seat(g);
                          g.searchDepth = 1;
                          ASSERT_TRUE(test::LoadTableText(g, g.yose1, descentUnderOpponent).problem.empty());
                          PointMatcherAt(g, g.yose1);
                          EXPECT_EQ(MatchLineAnchoredTable(g, g.yose1), test::TransformPoint(At(5, 9), s));
                        });
}

TEST_F(MovePatterns, TheAnchorOneLineOffMatchesNoLineRecord) {
  Position(". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
           ". . . . . . . . .\n. . . . . . . . .\n. . . . O . . . .\n. . . . . . . . .\n"
           ". . . . . . . . .",
           {}, black);
  Load(r->yose1, descentUnderOpponent);
  PointMatcherAt(*r, r->yose1);
  EXPECT_EQ(MatchLineAnchoredTable(*r, r->yose1), 0);
}

TEST_F(MovePatterns, TheStrictTablesAnchorOnALabelledGroupOrTheLastMove) {
  struct Case {
    const char* name;
    const std::string* record;
    int label;
    int answer;
  };
  const Case cases[] = {
      {"OwnStoneUnlabelled", &descent, 0, 0},
      {"OwnStoneLabelled", &descent, 1, At(5, 9)},
      {"OwnStoneMarkedCapturable", &descent, -3, 0},
      {"TheOpponentsLastMoveUnlabelled", &descentUnderOpponent, 0, At(3, 9)},
  };
  for (const Case& c : cases) {
    // Black's stone on E8, then white's last move on C8.
    Position(". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
             ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . O . X . . . .\n"
             ". . . . . . . . .",
             {At(5, 8), At(3, 8)}, black);
    r->groupLabel[At(5, 8)] = c.label;
    r->searchDepth = 1;
    Load(r->midway2, *c.record);
    EXPECT_EQ(MatchMidway2Table(*r), c.answer) << c.name;
  }
}

TEST_F(MovePatterns, AtTheRootAStrictAnswerThatCanBeCapturedIsRefused) {
  // The descent under white's last stone on E8 has one liberty, beside white's D9.
  Position(". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
           ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . O . . . .\n"
           ". . . O . . . . X",
           {At(9, 9), At(4, 9), At(5, 8)}, black);
  Load(r->yose1, descentUnderOpponent);
  r->searchDepth = 0;
  PointMatcherAt(*r, r->yose1);
  EXPECT_EQ(MatchLineAnchoredTable(*r, r->yose1), 0);
  r->searchDepth = 1;
  PointMatcherAt(*r, r->yose1);
  EXPECT_EQ(MatchLineAnchoredTable(*r, r->yose1), At(5, 9));
}

TEST_F(MovePatterns, ARangeRecordAnchoredBelowTheCentreLineMatchesNowhere) {
  // Row 9 of the grid: the band 20 - 9 .. 9 of the range rule is empty.
  Position(". . . . .\n. . . . .\n. . . . .\n. . . . .\n. . X . .", {}, black);
  Load(r->midway0, Record({2, 1, 2, 1, InFile(PointAt(14, 9)), 1}));
  EXPECT_EQ(MatchMidway0Table(*r), 0);
  Load(r->midway0, Record({2, 1, 2, 1, InFile(PointAt(14, 10)), 1}));
  EXPECT_EQ(MatchMidway0Table(*r), At(3, 6));
}

// White's ko: black has just taken the white stone on B2 from C2.
//   . X O . .
//   X O . O .
//   . X O . .
const char* const koCorner = ". X O . .\n X O . O .\n. X O . .";

// Anchored on white's D2 with white C1, C3 and black C2 fixed, white's move B2.
const std::string koRetake =
    Record({5, 4, 5, 1, InFile(PointAt(9, 13)), -22, -20, -21 + opponent, -42});

TEST_F(MovePatterns, APlainTableNeverAnswersAKoPoint) {
  Position(koCorner, {}, black);
  test::PlayMoves(*r, {At(3, 2)});
  Seat(*r);
  ASSERT_EQ(r->chainId[At(2, 2)], koMark);
  Load(r->midway0, koRetake);
  Load(r->yonhen0, koRetake);
  EXPECT_EQ(MatchMidway0Table(*r), 0);
  // Once the ko mark is gone, after a move elsewhere each, the point is white's to take.
  test::PlayMoves(*r, {At(9, 9), At(9, 8)});
  Seat(*r);
  EXPECT_EQ(MatchMidway0Table(*r), At(2, 2));
  EXPECT_TRUE(window.textHistory.empty());
}

TEST_F(MovePatterns, APlainTableNeverAnswersASuicidePoint) {
  // White's A1 beside black's B1 and A2: with A2 on the board it is suicide.
  const std::string cornerFill = Record({3, 2, 3, 1, InFile(PointAt(9, 14)), -42 + opponent, -63});
  struct Case {
    const char* name;
    const char* diagram;
    int answer;
  };
  const Case cases[] = {
      {"TheCornerPointOpen", ". X . O", At(1, 1)},
      {"TheCornerPointSuicide", ". X . O\nX . . .", 0},
  };
  for (const Case& c : cases) {
    Position(c.diagram, {}, white);
    MarkSearchPoints(*r, black, white);
    Load(r->midway0, cornerFill);
    EXPECT_EQ(MatchMidway0Table(*r), c.answer) << c.name;
  }
}

}  // namespace
}  // namespace go
