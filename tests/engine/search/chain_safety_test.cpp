// Tests of the chain safety and leave-alone tests: which chains the search
// node looks at, and which it may leave alone for now.
#include "engine/search/chain_safety.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "game/codes.h"
#include "tests/support/board_diagram.h"
#include "tests/support/record_snapshot.h"

namespace go::test {
namespace {

// Every stone gets a label and a status digit as the group pass would leave
// them: black weak (2500, status 0) and white given by the arguments; every
// chain a unit of its own.
void LabelStones(GameRecord& r, int whiteLabel, int whiteStatus) {
  for (int p = 0; p < gridSize; ++p) {
    const int k = ChainOf(r, p);
    if (k == 0) continue;
    const bool isWhite = r.boardColour[p] == white;
    r.groupLabel[p] = isWhite ? whiteLabel : 2500;
    r.chainStatusDigit[k] = isWhite ? whiteStatus : 0;
    r.unitSize[k] = 1;
  }
}

// ---- StoneNeedsNoHelp: black stone at d4 (column 4, row 4) of a 7x7 corner,
// white stones weak (2500, status 0) unless listed as strong (label 1000).

struct HelpCase {
  const char* name;
  const char* diagram;
  std::vector<int> strong;
  std::vector<std::pair<int, int>> labels;  // other labels for white stones
  bool expected;
};

TEST(StoneNeedsNoHelp, StrongOpponentStonesWithinReachOrACut) {
  const HelpCase cases[] = {
      {"weak white stone beside", ". . . . . . .\n. . . . . . .\n. . . O . . .\n. . . X . . .", {}, {}, false},
      {"strong white stone beside", ". . . . . . .\n. . . . . . .\n. . . O . . .\n. . . X . . .", {At(4, 3)}, {}, true},
      {"strong white stone on a diagonal",
       ". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . X . . .\n. . . . O . .",
       {At(5, 5)},
       {},
       true},
      {"strong white two points away across an empty point",
       ". . . . . . .\n. . . O . . .\n. . . . . . .\n. . . X . . .",
       {At(4, 2)},
       {},
       true},
      {"strong white two points away behind a weak white stone",
       ". . . . . . .\n. . . O . . .\n. . . O . . .\n. . . X . . .",
       {At(4, 2)},
       {},
       false},
      {"strong white a knight's move away past an empty diagonal",
       ". . . . . . .\n. . O . . . .\n. . . . . . .\n. . . X . . .",
       {At(3, 2)},
       {},
       true},
      {"strong white a knight's move away with the diagonal filled",
       ". . . . . . .\n. . O . . . .\n. . . X . . .\n. . . X . . .",
       {At(3, 2)},
       {},
       false},
      {"strong white three points away",
       ". . . O . . .\n. . . . . . .\n. . . . . . .\n. . . X . . .",
       {At(4, 1)},
       {},
       false},
      {"a cut between two white groups",
       ". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . X O . .\n. . . O . . .",
       {},
       {{At(5, 4), 2600}},
       true},
      {"beside two stones of one white group",
       ". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . X O . .\n. . . O . . .",
       {},
       {},
       false},
      {"between two white groups in one line only",
       ". . . . . . .\n. . . . . . .\n. . . O . . .\n. . . X . . .\n. . . O . . .",
       {},
       {{At(4, 5), 2600}},
       false},
  };
  for (const auto& c : cases) {
    for (int s = 0; s < symmetryCount; ++s) {
      SCOPED_TRACE(std::string(c.name) + ", symmetry " + std::to_string(s));
      auto r = MakePosition(TransformDiagram(c.diagram, s));
      LabelStones(*r, 2500, 0);
      for (int p : c.strong) r->groupLabel[TransformPoint(p, s)] = 1000;
      for (const auto& [p, label] : c.labels) r->groupLabel[TransformPoint(p, s)] = label;
      EXPECT_EQ(StoneNeedsNoHelp(*r, TransformPoint(At(4, 4), s)), c.expected);
    }
  }
}

TEST(StoneNeedsNoHelp, OwnUnitStatusOrLabelIsEnough) {
  struct Case {
    const char* name;
    int unitSize;
    int status;
    int label;
    bool expected;
  };
  const Case cases[] = {
      {"a lone weak chain", 1, 0, 2500, false},
      {"a status digit of 2 is still weak", 2, 2, atariOrClosedLabel, false},
      {"a unit of three chains", 3, 0, 2500, true},
      {"a status digit of 3", 1, 3, 2500, true},
      {"a label below atariOrClosedLabel", 1, 0, atariOrClosedLabel - 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = MakePosition(". . . . .\n. . . . .\n. . X . .\n. . . . O");
    LabelStones(*r, 2500, 0);
    const int v = At(3, 3);
    r->unitSize[ChainOf(*r, v)] = c.unitSize;
    r->chainStatusDigit[ChainOf(*r, v)] = c.status;
    r->groupLabel[v] = c.label;
    EXPECT_EQ(StoneNeedsNoHelp(*r, v), c.expected);
  }
}

// A white status digit other than 0 makes a weakly labelled stone strong.
TEST(StoneNeedsNoHelp, OpponentStatusDigitMakesItStrong) {
  auto r = MakePosition(". . . . .\n. . O . .\n. . X . .");
  LabelStones(*r, 2500, 1);
  EXPECT_TRUE(StoneNeedsNoHelp(*r, At(3, 3)));
}

// ---- CanLeaveChainAlone: black stones; white attacks. White stones carry
// label 1000 and status 5 unless a case says otherwise.

struct LeaveCase {
  const char* name;
  const char* diagram;
  std::vector<int> order;  // played first; 0 passes
  int stone;
  int passes;  // extra passes after the position, to raise the move count
  bool expected;
};

std::unique_ptr<GameRecord> LeavePosition(const LeaveCase& c) {
  auto r = MakePosition(c.diagram, c.order);
  for (int i = 0; i < c.passes; ++i) PlayMove(*r, 0);
  LabelStones(*r, 1000, 5);
  return r;
}

// Board corners hold far stones (a1 black, i1 white, i9 black) so the last
// move can be played away from the chain.
TEST(CanLeaveChainAlone, CentreStoneRules) {
  const int v = At(5, 5);
  const LeaveCase cases[] = {
      {"a quiet stone below a strong white stone",
       "X . . . . . . . O\n. . . . . . . . .\n. . . . . . . . .\n. . . . O . . . .\n. . . . X . . . .\n"
       ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . X",
       {v, At(5, 4), At(1, 1), At(9, 1), At(9, 9)},
       v,
       0,
       true},
      {"the last move",
       ". . . . . . . . O\n. . . . . . . . .\n. . . . . . . . .\n. . . . O . . . .\n. . . . X . . . .",
       {At(9, 1), v},
       v,
       0,
       false},
      {"beside the last move",
       ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . O . . . .\n. . . . X . . . .",
       {v, At(5, 4)},
       v,
       0,
       false},
      {"two stones",
       "X . . . . . . . O\n. . . . . . . . .\n. . . . . . . . .\n. . . . O . . . .\n. . . . X . . . .\n"
       ". . . . X . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . X",
       {v, At(5, 4), At(5, 6), At(9, 1), At(9, 9)},
       v,
       0,
       false},
      {"an own diagonal stone in the first five moves",
       ". . . . . . . . O\n. . . . . . . . .\n. . . . . . . . .\n. . . . O . . . .\n. . . . X . . . .\n"
       ". . . . . X . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . X",
       {v, At(5, 4), At(6, 6), At(9, 1), At(9, 9)},
       v,
       0,
       true},
      {"an own diagonal stone after move five",
       ". . . . . . . . O\n. . . . . . . . .\n. . . . . . . . .\n. . . . O . . . .\n. . . . X . . . .\n"
       ". . . . . X . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . X",
       {v, At(5, 4), At(6, 6), At(9, 1), At(9, 9)},
       v,
       2,
       false},
      {"a weak white stone two points away",
       "X . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . O . . . .\n"
       ". . . . X . O . .",
       {v, At(5, 4), At(1, 1), At(7, 5)},
       v,
       0,
       false},
      {"white two points away and across with the diagonal empty",
       "X . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . O . O . .\n. . . . X . . . .",
       {v, At(5, 4), At(1, 1), At(7, 4)},
       v,
       0,
       false},
      {"pinched between white stones with white pushing into a closed side",
       ". . . . . . . . O\n. . . . . . . . .\n. . . . . . . . .\n. . . . O . X . .\n. . X . X O X . .\n"
       ". . . . O . X . .",
       {v, At(6, 5), At(7, 5), At(5, 4), At(7, 6), At(5, 6), At(3, 5), At(9, 1), At(7, 4)},
       v,
       0,
       false},
      {"pinched between white stones with the side open",
       ". . . . . . . . O\n. . . . . . . . .\n. . . . . . . . .\n. . . . O . . . .\n. . X . X O X . .\n"
       ". . . . O . X . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . X",
       {v, At(6, 5), At(7, 5), At(5, 4), At(7, 6), At(5, 6), At(3, 5), At(9, 1), At(9, 9)},
       v,
       0,
       true},
      {"white at two sides cutting an own labelled diagonal (right)",
       "X . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . X O . . .\n"
       ". . . . O X . . .",
       {v, At(6, 5), At(6, 6), At(5, 6), At(1, 1)},
       v,
       0,
       false},
      {"white at two sides cutting an own labelled diagonal (left)",
       "X . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . O X . . . .\n"
       ". . . X O . . . .",
       {v, At(4, 5), At(4, 6), At(5, 6), At(1, 1)},
       v,
       0,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = LeavePosition(c);
    // The stones two points away are weak for the two cases that need it.
    for (int p : {At(7, 5), At(7, 4)}) {
      if (r->boardColour[p] == white) r->chainStatusDigit[ChainOf(*r, p)] = 3;
    }
    EXPECT_EQ(CanLeaveChainAlone(*r, white, c.stone, 2), c.expected) << ColourDiagram(*r);
  }
}

// Rule of the weak white stone two points away: status 4 and above is no threat.
TEST(CanLeaveChainAlone, OpponentTwoAwayCountsOnlyWhenWeak) {
  for (int status : {0, 3, 4, 6}) {
    SCOPED_TRACE(status);
    auto r =
        MakePosition("X . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . O . . . .\n. . . . X . O . .",
                     {At(5, 5), At(5, 4), At(1, 1), At(7, 5)});
    LabelStones(*r, 1000, 5);
    r->chainStatusDigit[ChainOf(*r, At(7, 5))] = status;
    EXPECT_EQ(CanLeaveChainAlone(*r, white, At(5, 5), 2), status >= 4);
  }
}

// A diagonal chain with two liberties counts once its weakness level passes 12.
TEST(CanLeaveChainAlone, WeakDiagonalChainWithTwoLiberties) {
  for (int weakness : {0, 12, 13, 20}) {
    SCOPED_TRACE(weakness);
    auto r = MakePosition(
        ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . O . . . .\n. . . . X . . . .\n"
        ". . . . . O X . .\n. . . . . X . . .",
        {At(5, 5), At(5, 4), At(7, 6), At(6, 6), At(6, 7)});
    LabelStones(*r, 1000, 5);
    ASSERT_EQ(r->chainLiberties[At(6, 6)], 2);
    r->weaknessLevel[ChainOf(*r, At(6, 6))] = weakness;
    EXPECT_EQ(CanLeaveChainAlone(*r, white, At(5, 5), 2), weakness <= 12);
  }
}

// The white neighbours must share one strong label, and none may be a dead
// chain short of n liberties (the white chain beside has six liberties).
TEST(CanLeaveChainAlone, LastStepAsksTheWhiteNeighbours) {
  struct Case {
    const char* name;
    int rightLabel;
    int n;
    bool expected;
  };
  const Case cases[] = {
      {"one strong label", 1000, 2, true},
      {"two different labels", 1100, 2, false},
      {"a weak shared label", 2502, 2, false},
      {"a dead white chain with six liberties, threshold 6", -5, 6, true},
      {"a dead white chain with six liberties, threshold 7", -5, 7, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = MakePosition(
        "X . . . . . . . .\n. . . . . . . . .\n. . . . O O . . .\n. . . . X O . . .\n. . . . . . . . .\n"
        ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . X\n. . . . . . . . X",
        {At(5, 4), At(6, 4), At(1, 1), At(6, 3), At(9, 9), At(5, 3), At(9, 8)});
    LabelStones(*r, c.rightLabel == -5 ? -5 : 1000, 5);
    r->groupLabel[At(6, 4)] = c.rightLabel;
    r->groupLabel[At(6, 3)] = c.rightLabel;
    if (c.rightLabel == 2502) r->groupLabel[At(5, 3)] = 2502;
    EXPECT_EQ(CanLeaveChainAlone(*r, white, At(5, 4), c.n), c.expected) << ColourDiagram(*r);
  }
}

// On the first line: left alone in the first five moves, not later.
TEST(CanLeaveChainAlone, FirstLineStoneOnlyInTheFirstFiveMoves) {
  for (int passes : {0, 1, 2}) {
    SCOPED_TRACE(passes);
    const char* diagram =
        "O . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
        ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . O X . . . X";
    LeaveCase c{"", diagram, {At(5, 9), At(4, 9), At(9, 9), At(1, 1)}, At(5, 9), passes, 0};
    auto r = LeavePosition(c);
    ASSERT_EQ(r->moveCount, 4 + passes);
    EXPECT_EQ(CanLeaveChainAlone(*r, white, At(5, 9), 2), r->moveCount <= 5);
  }
}

// On the second line: an inward diagonal left empty, or a vital point on the
// edge side, means the stone needs looking at.
TEST(CanLeaveChainAlone, SecondLineStone) {
  const char* closed =
      "O . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
      ". . . . . . . . .\n. . . X . X . . .\n. . . O X . . . .";
  const int v = At(5, 8);
  const std::vector<int> order{v, At(4, 8), At(4, 7), At(1, 1), At(6, 7)};
  for (int symmetry = 0; symmetry < symmetryCount; ++symmetry) {
    SCOPED_TRACE(symmetry);
    const int sv = TransformPoint(v, symmetry);
    auto r = MakePosition(TransformDiagram(closed, symmetry), TransformPoints(order, symmetry));
    LabelStones(*r, 1000, 5);
    EXPECT_TRUE(CanLeaveChainAlone(*r, white, sv, 2)) << "both inward diagonals filled";
    r->vitalPoints[TransformPoint(At(6, 9), symmetry)] = cutMarkBoth;
    EXPECT_FALSE(CanLeaveChainAlone(*r, white, sv, 2)) << "a vital point on the edge side";
    r->vitalPoints[TransformPoint(At(6, 9), symmetry)] = whiteCutMark;
    EXPECT_TRUE(CanLeaveChainAlone(*r, white, sv, 2)) << "other vital marks do not count";

    auto open = MakePosition(TransformDiagram(closed, symmetry), TransformPoints(order, symmetry));
    open->boardColour[TransformPoint(At(6, 7), symmetry)] = empty;  // the diagonal opened as a probe would
    LabelStones(*open, 1000, 5);
    EXPECT_FALSE(CanLeaveChainAlone(*open, white, sv, 2)) << "an inward diagonal empty";
  }
}

// A lone stone in atari on the edge: x at a5, white a4 and a6, liberty b5.
TEST(CanLeaveChainAlone, StoneInAtari) {
  const char* diagram =
      ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\nO . . . . . . . .\nX . . . . . . . .\n"
      "O . . . . . . . .\n. . . . . . . . .\n. . . . . . . . X\n. . . . . . . . X";
  const int v = At(1, 5);
  const std::vector<int> order{v, At(1, 4), At(9, 9), At(1, 6), At(9, 8)};
  auto fresh = [&](int passes) {
    auto r = MakePosition(diagram, order);
    for (int i = 0; i < passes; ++i) PlayMove(*r, 0);
    LabelStones(*r, 1000, 5);
    return r;
  };
  auto r = fresh(0);
  ASSERT_EQ(r->chainLiberties[v], 1);
  const int k = ChainOf(*r, v);
  EXPECT_TRUE(CanLeaveChainAlone(*r, white, v, 2)) << "the liberty table not written yet";
  r->atariLiberty[k] = At(2, 5);
  EXPECT_TRUE(CanLeaveChainAlone(*r, white, v, 2)) << "nothing around the liberty";
  r->eyeShapeFlag[k] = 1;
  EXPECT_FALSE(CanLeaveChainAlone(*r, white, v, 2)) << "an eye shape";

  auto later = fresh(1);
  EXPECT_FALSE(CanLeaveChainAlone(*later, white, v, 2)) << "the open side towards the centre from move six";
}

// A stone in atari between own diagonal stones, when black is not to move: the
// side towards the centre counts as open while the three points beyond hold
// nothing or exactly one black stone.
TEST(CanLeaveChainAlone, StoneInAtariWithOwnDiagonalsWhenNotToMove) {
  struct Case {
    const char* name;
    int moverIsBlack;
    std::vector<int> trialBlack;  // stones put on the board as a probe would
    bool expected;
  };
  const Case cases[] = {
      {"white to move, all empty beyond", 0, {}, false},
      {"black to move", 1, {}, true},
      {"white to move, one black stone beyond", 0, {At(3, 5)}, false},
      {"white to move, two black stones beyond", 0, {At(3, 4), At(3, 6)}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = MakePosition(
        ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\nO X . . . . . . .\nX . . . . . . . .\n"
        "O X . . . . . . .",
        {At(1, 5), At(1, 4), At(2, 4), At(1, 6), At(2, 6)});
    LabelStones(*r, 1000, 5);
    ASSERT_EQ(r->chainLiberties[At(1, 5)], 1);
    r->moverIsBlack = c.moverIsBlack;
    for (int p : c.trialBlack) r->boardColour[p] = black;
    EXPECT_EQ(CanLeaveChainAlone(*r, white, At(1, 5), 2), c.expected);
  }
}

// Random games: both tests leave every map, table and the move and capture
// bookkeeping as they found them.
TEST(ChainSafety, LeavesTheRecordAsFound) {
  for (unsigned seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    auto r = std::make_unique<GameRecord>();
    PlayMoves(*r, RandomLegalGame(seed, 30 + 6 * seed, 3));
    for (int p = 0; p < gridSize; ++p) {
      const int k = ChainOf(*r, p);
      if (k == 0) continue;
      r->groupLabel[p] = (k % 4 == 0) ? -3 : 1000 + 700 * (k % 3) + k % 10;
      r->chainStatusDigit[k] = k % 6;
      r->unitSize[k] = 1 + k % 4;
      r->weaknessLevel[k] = 5 * (k % 5);
      r->eyeShapeFlag[k] = k % 7 == 0 ? 1 : 0;
      if (r->chainLiberties[p] == 1) {
        for (int d : neighbourOffsets) {
          if (r->boardColour[p + d] == empty) r->atariLiberty[k] = p + d;
        }
      }
    }
    for (int p = firstPoint; p <= lastPoint; ++p) {
      if (IsOnBoard(p) && (p % 11) == 0) r->vitalPoints[p] = cutMarkBoth;
    }
    const RecordSnapshot before(*r);
    for (int p = 0; p < gridSize; ++p) {
      if (ChainOf(*r, p) == 0) continue;
      StoneNeedsNoHelp(*r, p);
      NoHighMarkNeighbour(*r, p);
      for (int n : {1, 2, 3}) CanLeaveChainAlone(*r, Opponent(r->boardColour[p]), p, n);
    }
    EXPECT_EQ(ChangedParts(before, RecordSnapshot(*r)), std::vector<std::string>{});
  }
}

TEST(NoHighMarkNeighbour, MarksAboveTheSelfAtariMarkCount) {
  auto r = MakePosition(". . .\n. X .\n. . .");
  const int v = At(2, 2);
  EXPECT_TRUE(NoHighMarkNeighbour(*r, v));
  for (int mark : {selfAtariMark, bannedMark, searchSuicideMark, suicideMark, koMark}) {
    SCOPED_TRACE(mark);
    const int saved = r->chainId[At(2, 3)];
    r->chainId[At(2, 3)] = mark;
    EXPECT_EQ(NoHighMarkNeighbour(*r, v), mark <= selfAtariMark);
    r->chainId[At(2, 3)] = saved;
  }
}

}  // namespace
}  // namespace go::test
