// Tests of the cut marks and atari mouths: the diagonal shape marks, the cut
// rules of diagonal pairs, one-point jumps and knight's moves, and the mouths.
#include "engine/analysis/cut_marks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "engine/core/chain_tactics.h"
#include "game/codes.h"
#include "tests/support/board_diagram.h"
#include "tests/support/record_snapshot.h"
#include "tests/support/symmetry_check.h"

namespace go::test {
namespace {

using Parts = std::vector<std::string>;

// The state the shape pass finds: the chain tactics tables up to date, no
// vital marks and no labels on empty points.
void PrepareShapePass(GameRecord& r) {
  UpdateChainTactics(r);
  for (int p = 0; p < gridSize; ++p) {
    r.vitalPoints[p] = 0;
    if (r.boardColour[p] == empty) r.groupLabel[p] = 0;
  }
}

// Runs a per-stone rule the way the shape pass does: newest move first, every
// stone whose chain has more than one liberty.
void RunOnEveryStone(GameRecord& r, void (*rule)(GameRecord&, int)) {
  for (int n = r.moveCount; n >= 1; --n) {
    const int s = r.moveList[n];
    if (s > 0 && IsStone(r, s) && r.chainLiberties[s] > 1) rule(r, s);
  }
}

// The diagram with black and white exchanged.
std::string SwapColours(std::string diagram) {
  for (char& c : diagram) {
    if (c == 'X') {
      c = 'O';
    } else if (c == 'O') {
      c = 'X';
    }
  }
  return diagram;
}

// A shape is examined from one of its two stones only; true when the
// symmetry keeps the pair anchor -> partner among the directions examined
// from the anchor, so that the same stone does the work.
bool KeepsAnchor(int anchor, int partner, int symmetry, std::initializer_list<int> offsets) {
  const int d = TransformPoint(partner, symmetry) - TransformPoint(anchor, symmetry);
  return std::find(offsets.begin(), offsets.end(), d) != offsets.end();
}

// ---------------------------------------------------------------------------
// Diagonal shape marks beside two-liberty stones.

// Black (4,5) and (4,6) have two liberties, (5,5) and (5,6). A black stone at
// (5,6) would have one liberty and a white one many: the cut point (5,5).
const char* diagonalShape =
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . O X . .\n"
    ". . O X . X .\n"
    ". . O X . O .\n"
    ". . . O O . .";

TEST(MarkDiagonalShapePoints, TheMarkNamesTheEngineSideOr45ForTheOther) {
  struct Case {
    const char* name;
    bool swapColours;  // the shape belongs to white
    int moverIsBlack;
    const char* marks;
  };
  const Case cases[] = {
      {"black shape, engine black", false, 1, ". . . .\n. . . .\n. . . .\n. . . .\n. . . . 1"},
      {"black shape, engine white", false, 0, ". . . .\n. . . .\n. . . .\n. . . .\n. . . . 45"},
      {"white shape, engine white", true, 0, ". . . .\n. . . .\n. . . .\n. . . .\n. . . . 2"},
      {"white shape, engine black", true, 1, ". . . .\n. . . .\n. . . .\n. . . .\n. . . . 45"},
  };
  for (const Case& c : cases) {
    const std::string diagram = c.swapColours ? SwapColours(diagonalShape) : diagonalShape;
    ForEachSymmetry(c.name, diagram, [&](GameRecord& r, int s) {
      r.moverIsBlack = c.moverIsBlack;
      PrepareShapePass(r);
      const RecordSnapshot before(r);
      MarkDiagonalShapePoints(r);
      EXPECT_EQ(MapDiagram(r.vitalPoints), Diagram(TransformDiagram(c.marks, s)));
      EXPECT_EQ(ChangedParts(before, RecordSnapshot(r)), Parts{"vitalPoints"});
    });
  }
}

TEST(MarkDiagonalShapePoints, AFittingShapeWithoutTheSelfAtariMarksNothing) {
  // Without white (5,7) a black stone at (5,6) keeps two liberties.
  const char* roomy =
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . O X . .\n"
      ". . O X . X .\n"
      ". . O X . O .\n"
      ". . . O . . .";
  ForEachSymmetry(roomy, [&](GameRecord& r, int s) {
    r.moverIsBlack = 1;
    PrepareShapePass(r);
    MarkDiagonalShapePoints(r);
    EXPECT_EQ(MapDiagram(r.vitalPoints), Diagram(TransformDiagram(".", s)));
  });
}

// ---------------------------------------------------------------------------
// Diagonal pairs.

struct PairCase {
  const char* name;
  const char* diagram;
  int flagColumn;  // a stone whose chain gets a snapbackPartner, 0 for none
  int flagRow;
  const char* vital;
  const char* labels;
};

TEST(MarkDiagonalPairCuts, TheCuttingPointIsClosedOrMarked) {
  const PairCase cases[] = {
      // White at (5,4) would have one liberty: the point is closed instead of marked.
      {"a capturable cut is closed",
       ". . . . . .\n"
       ". . . . . .\n"
       ". . . . . .\n"
       ". . . X . X\n"
       ". . . . X .",
       0, 0, ".", ". . . .\n. . . .\n. . . .\n. . . . 3200"},
      // White (4,5) already cuts on one side; white at (5,4) would escape.
      {"a cut beside an opponent stone is marked",
       ". . . . . .\n"
       ". . . . . .\n"
       ". . . . . .\n"
       ". . . X . .\n"
       ". . . O X .",
       0, 0, ". . . .\n. . . .\n. . . .\n. . . . 1", "."},
      // White (5,3) has one liberty at (5,4): filling it would be captured at once.
      {"beside a plain stone in atari the cut is closed",
       ". . . . . .\n"
       ". . . . X .\n"
       ". . . X O X\n"
       ". . . X . X\n"
       ". . . O X .",
       0, 0, ".",
       ". . . . . .\n"
       ". . . 3200 . 3200\n"
       ". . . . . .\n"
       ". . . . 3200 ."},
      // The same stone with a recapture only marks the cut beside white (4,5).
      {"beside a stone with a recapture the cut is only marked",
       ". . . . . .\n"
       ". . . . X .\n"
       ". . . X O X\n"
       ". . . X . X\n"
       ". . . O X .",
       5, 3, ". . . . . .\n. . . . . .\n. . . . . .\n. . . . 1 .",
       ". . . . . .\n"
       ". . . 3200 . 3200"},
  };
  for (const PairCase& c : cases) {
    ForEachSymmetry(c.name, c.diagram, [&](GameRecord& r, int s) {
      PrepareShapePass(r);
      if (c.flagColumn != 0) r.snapbackPartner[ChainOf(r, TransformPoint(At(c.flagColumn, c.flagRow), s))] = 1;
      const RecordSnapshot before(r);
      RunOnEveryStone(r, MarkDiagonalPairCuts);
      EXPECT_EQ(MapDiagram(r.vitalPoints), Diagram(TransformDiagram(c.vital, s)));
      EXPECT_EQ(MapDiagram(r.groupLabel), Diagram(TransformDiagram(c.labels, s)));
      for (const std::string& part : ChangedParts(before, RecordSnapshot(r))) {
        EXPECT_TRUE(part == "vitalPoints" || part == "groupLabel" || part == "readingChainId" ||
                    part == "readingLiberties" || part == "moveList")
            << part;
      }
    });
  }
}

// ---------------------------------------------------------------------------
// One-point jumps.

struct JumpCase {
  const char* name;
  const char* diagram;
  const char* vital;
  const char* labels;
};

TEST(MarkOnePointJumpCuts, GapsAreClosedCutOrMarkedAsTakeableEnds) {
  const JumpCase cases[] = {
      // Two strong stones, both side points free, no strong opponent point around.
      {"an open jump is only closed",
       ". . . . . .\n"
       ". . . . . .\n"
       ". . . . . .\n"
       ". . . . . .\n"
       ". . X . X .",
       ".", ". . . .\n. . . .\n. . . .\n. . . .\n. . . 3200"},
      // Opponent stones on both side points cut; white's jump across the same
      // gap cuts too, and the second mark makes 3.
      {"a gap cut from both sides ends as 3",
       ". . . . . .\n"
       ". . . . . .\n"
       ". . . . . .\n"
       ". . . O . .\n"
       ". . X . X .\n"
       ". . . O . .",
       ". . . .\n. . . .\n. . . .\n. . . .\n. . . 3", "."},
      // Black (4,4) in atari on one side point: the other side point is closed
      // and the gap cut.
      {"an own side stone in atari lets the cut through",
       ". . . . . .\n"
       ". . . . . .\n"
       ". . . O . .\n"
       ". . O X O .\n"
       ". . X . X .",
       ". . . .\n. . . .\n. . . .\n. . . .\n. . . 1", ". . . .\n. . . .\n. . . .\n. . . .\n. . . .\n. . . 3200"},
      // Black (3,5) has two liberties and no own stone above or below it.
      {"a short stone with open side points is cut",
       ". . . . . .\n"
       ". . . . . .\n"
       ". . . . . .\n"
       ". . O . . .\n"
       ". O X . X .",
       ". . . .\n. . . .\n. . . .\n. . . .\n. . . 1", ". . . .\n. . . .\n. . . .\n. . . .\n. . . 3200"},
      // White (4,6) pushes at the gap and black cannot answer from (3,4) or (5,4).
      {"an unanswered push cuts",
       ". . . . . .\n"
       ". . . . . .\n"
       ". . . . . .\n"
       ". . . . . .\n"
       ". . X . X .\n"
       ". . . O . .",
       ". . . .\n. . . .\n. . . .\n. . . .\n. . . 1", ". . . .\n. . . .\n. . . .\n. . . 3200"},
      // The pushing stone has two liberties and black (3,4) answers on one end.
      {"an answered push does not cut",
       ". . . . . .\n"
       ". . . . . .\n"
       ". . . . . .\n"
       ". . X . . .\n"
       ". . X . X .\n"
       ". . X O . .\n"
       ". . . X . .",
       ".", ". . . .\n. . . .\n. . . .\n. . . 3200"},
      // Own side stone (4,4), opponent (4,6) strong, both ends free and both
      // jumping stones short of liberties: the ends can be taken.
      {"takeable ends mark 15",
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . X . . .\n"
       ". O X . X O .\n"
       ". . O O O . .",
       ". . . .\n. . . .\n. . . .\n. . . .\n. . . 15", "."},
  };
  for (const JumpCase& c : cases) {
    ForEachSymmetry(c.name, c.diagram, [&](GameRecord& r, int s) {
      if (!KeepsAnchor(At(3, 5), At(5, 5), s, {42, 2})) return;
      PrepareShapePass(r);
      RunOnEveryStone(r, MarkOnePointJumpCuts);
      EXPECT_EQ(MapDiagram(r.vitalPoints), Diagram(TransformDiagram(c.vital, s)));
      EXPECT_EQ(MapDiagram(r.groupLabel), Diagram(TransformDiagram(c.labels, s)));
    });
  }
}

// A cut found toward s+42 ends the jump rule of the stone: its jump toward
// s+2 is then not examined at all; a jump toward s+42 that ends without a stop
// leaves the one toward s+2 to be examined.
TEST(MarkOnePointJumpCuts, ACutTowardTheFirstJumpEndsTheRule) {
  const struct {
    const char* name;
    const char* diagram;
    const char* vital;
    const char* labels;
  } cases[] = {
      // White (3,2) and (2,3) leave black (3,3) two liberties: the gap (4,3)
      // is cut, and (3,4) toward black (3,5) stays as it is.
      {"the first jump cuts",
       ". . . . . .\n"
       ". . O . . .\n"
       ". O X . X .\n"
       ". . . . . .\n"
       ". . X . . .",
       ". . . .\n. . . .\n. . . 1", ". . . .\n. . . .\n. . . 3200"},
      {"the first jump is only closed",
       ". . . . . .\n"
       ". . . . . .\n"
       ". . X . X .\n"
       ". . . . . .\n"
       ". . X . . .",
       ".", ". . . .\n. . . .\n. . . 3200\n. . 3200"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = MakePosition(c.diagram);
    PrepareShapePass(*r);
    MarkOnePointJumpCuts(*r, At(3, 3));
    EXPECT_EQ(MapDiagram(r->vitalPoints), Diagram(TransformDiagram(c.vital, 0)));
    EXPECT_EQ(MapDiagram(r->groupLabel), Diagram(TransformDiagram(c.labels, 0)));
  }
}

// ---------------------------------------------------------------------------
// Knight's moves.

struct KnightCase {
  const char* name;
  const char* diagram;
  int presetColumn;  // a vital mark already on this point, 0 for none
  int presetRow;
  const char* vital;
  const char* labels;
};

TEST(MarkKnightsMoveCuts, TheCutGoesWhereTheOpponentBreaksThrough) {
  const KnightCase cases[] = {
      // White (5,4) with three liberties beside the move; white at (4,5) would escape.
      {"opponent on the corner next to the far stone",
       ". . . . . .\n"
       ". . . . . .\n"
       ". . . . . .\n"
       ". . X . O .\n"
       ". . . . X .",
       0, 0, ". . . .\n. . . .\n. . . .\n. . . .\n. . . 1", ". . . .\n. . . .\n. . . .\n. . . .\n. . . 3200"},
      // White (3,5) with three liberties under the near stone; white at (4,4) would escape.
      {"opponent on the corner next to the near stone",
       ". . . . . .\n"
       ". . . . . .\n"
       ". . . . . .\n"
       ". . X . . .\n"
       ". . O . X .",
       0, 0, ". . . .\n. . . .\n. . . .\n. . . 1", ". . . .\n. . . .\n. . . .\n. . . 3200"},
      // White (4,6) beside the pair: after black (4,4) white holds (5,4) or (4,5).
      {"an opponent that can hold the pair",
       ". . . . . .\n"
       ". . . . . .\n"
       ". . . . . .\n"
       ". . X . . .\n"
       ". . . . X .\n"
       ". . . O . .",
       0, 0, ". . . .\n. . . .\n. . . .\n. . . .\n. . . 1", ". . . .\n. . . .\n. . . .\n. . . 3200"},
      // A mark already on the gap: closed, but no new cut mark.
      {"a gap already marked gets no cut mark",
       ". . . . . .\n"
       ". . . . . .\n"
       ". . . . . .\n"
       ". . X . O .\n"
       ". . . . X .",
       4, 4, ". . . .\n. . . .\n. . . .\n. . . 45", ". . . .\n. . . .\n. . . .\n. . . .\n. . . 3200"},
  };
  for (const KnightCase& c : cases) {
    ForEachSymmetry(c.name, c.diagram, [&](GameRecord& r, int s) {
      if (!KeepsAnchor(At(3, 4), At(5, 5), s, {43, 41, 23, -19})) return;
      PrepareShapePass(r);
      if (c.presetColumn != 0) r.vitalPoints[TransformPoint(At(c.presetColumn, c.presetRow), s)] = otherSideShapeMark;
      RunOnEveryStone(r, MarkKnightsMoveCuts);
      EXPECT_EQ(MapDiagram(r.vitalPoints), Diagram(TransformDiagram(c.vital, s)));
      EXPECT_EQ(MapDiagram(r.groupLabel), Diagram(TransformDiagram(c.labels, s)));
    });
  }
}

// A cut mark set in one knight's move ends the rule: the later orientations
// of the stone are not examined; without it they are.
TEST(MarkKnightsMoveCuts, AMarkThatStopsEndsTheRuleForTheStone) {
  const struct {
    const char* name;
    const char* diagram;
    const char* vital;
    const char* labels;
  } cases[] = {
      // Black (3,4) toward (5,5) marks (4,5) against white (5,4); its move
      // toward black (2,6) is not examined, so (3,5) is not closed.
      {"the first move marks and stops",
       ". . . . . .\n"
       ". . . . . .\n"
       ". . . . . .\n"
       ". . X . O .\n"
       ". . . . X .\n"
       ". X . . . .",
       ". . . .\n. . . .\n. . . .\n. . . .\n. . . 1", ". . . .\n. . . .\n. . . .\n. . . .\n. . . 3200"},
      {"the first move only closes",
       ". . . . . .\n"
       ". . . . . .\n"
       ". . . . . .\n"
       ". . X . . .\n"
       ". . . . X .\n"
       ". X . . . .",
       ".", ". . . .\n. . . .\n. . . .\n. . . 3200\n. . 3200"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = MakePosition(c.diagram);
    PrepareShapePass(*r);
    MarkKnightsMoveCuts(*r, At(3, 4));
    EXPECT_EQ(MapDiagram(r->vitalPoints), Diagram(TransformDiagram(c.vital, 0)));
    EXPECT_EQ(MapDiagram(r->groupLabel), Diagram(TransformDiagram(c.labels, 0)));
  }
}

// ---------------------------------------------------------------------------
// Atari mouths.

// White (4,5) in atari between black (3,5) and (5,5), black (4,6) below it;
// (3,6) and (5,6) are free.
const char* mouthDiagram =
    ". . . . . .\n"
    ". . . . . .\n"
    ". . . . . .\n"
    ". . . . . .\n"
    ". . X O X .\n"
    ". . . X . .";

TEST(MarkAtariMouths, AnEscapingStoneInAnOpenMouthIsFlagged) {
  struct Case {
    const char* name;
    int labelColumn;  // an empty point labelled bordersBlack first, 0 for none
    int labelRow;
    bool noEscape;  // escapeLiberties of the white stone cleared
    int flag;
  };
  const Case cases[] = {
      {"open mouth", 0, 0, false, 1},
      {"a closed corner point keeps it shut", 3, 6, false, 0},
      {"a stone without escape is not flagged", 0, 0, true, 0},
  };
  for (const Case& c : cases) {
    ForEachSymmetry(c.name, mouthDiagram, [&](GameRecord& r, int s) {
      if (!KeepsAnchor(At(3, 5), At(5, 5), s, {42, 2})) return;
      PrepareShapePass(r);
      const int chain = ChainOf(r, TransformPoint(At(4, 5), s));
      ASSERT_NE(r.escapeLiberties[chain], 0);
      if (c.labelColumn != 0) r.groupLabel[TransformPoint(At(c.labelColumn, c.labelRow), s)] = bordersBlack;
      if (c.noEscape) r.escapeLiberties[chain] = 0;
      const RecordSnapshot before(r);
      MarkAtariMouths(r);
      EXPECT_EQ(r.eyeShapeFlag[chain], c.flag);
      EXPECT_EQ(ChangedParts(before, RecordSnapshot(r)), c.flag ? Parts{"eyeShapeFlag"} : Parts{});
    });
  }
}

// ---------------------------------------------------------------------------
// The small probes.

TEST(CutProbes, NeighbourCountsSeeTheEdgeAsFull) {
  auto r = MakePosition(
      ". X . .\n"
      "O . . .\n"
      ". . . .");
  EXPECT_EQ(CountEmptyNeighbours(*r, At(1, 1)), 0) << "two stones and two edges";
  EXPECT_EQ(CountEmptyNeighbours(*r, At(2, 2)), 2);
  EXPECT_EQ(CountEmptyNeighbours(*r, At(3, 3)), 4);
  EXPECT_FALSE(HasNoStoneAround(*r, white, At(2, 2))) << "white (1,2) beside it";
  EXPECT_FALSE(HasNoStoneAround(*r, white, At(2, 3))) << "white (1,2) diagonal";
  EXPECT_TRUE(HasNoStoneAround(*r, white, At(3, 2)));
  EXPECT_FALSE(HasNoStoneAround(*r, black, At(1, 1)));
  EXPECT_TRUE(HasNoStoneAround(*r, black, At(4, 3)));
}

TEST(CutProbes, GapDefenceShortCuts) {
  // Black (3,5) and (5,5) jump across (4,5); white stands at (6,5).
  auto r = MakePosition(
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . X . X O .");
  PrepareShapePass(*r);
  const RecordSnapshot before(*r);
  // An occupied gap point or an opponent stone on an end answers 0 at once.
  EXPECT_FALSE(IsGapDefended(*r, white, black, At(4, 4), At(4, 6), At(5, 5), At(4, 5)));
  EXPECT_FALSE(IsGapDefended(*r, white, black, At(6, 5), At(2, 5), At(4, 4), At(4, 5)));
  // Own stones on both ends defend.
  EXPECT_TRUE(IsGapDefended(*r, white, black, At(5, 5), At(3, 5), At(4, 4), At(4, 6)));
  EXPECT_EQ(ChangedParts(before, RecordSnapshot(*r)), Parts{});

  // Two second-line end points with three empty neighbours each defend.
  auto edge = MakePosition(
      ". . . . . .\n"
      ". . . . . .\n"
      ". . . . . .");
  EXPECT_FALSE(IsGapDefended(*edge, white, black, At(2, 2), At(4, 2), At(3, 1), At(3, 3)))
      << "four empty neighbours each off the first line";
  auto second = MakePosition(
      ". X . X .\n"
      ". . . . .\n"
      ". . . . .");
  EXPECT_TRUE(IsGapDefended(*second, white, black, At(2, 2), At(4, 2), At(3, 3), At(3, 4)));
}

TEST(CutProbes, FlankingChainAttacksNeedRoomAndShortLiberties) {
  // White (3,4) and (3,6) flank the black stone (3,5); L (4,4), R (4,6), G (4,5).
  auto r = MakePosition(
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . O . . . .\n"
      ". . X . X . .\n"
      ". X O . . . .");
  PrepareShapePass(*r);
  const RecordSnapshot before(*r);
  // White (3,6) has two liberties and black at (4,4) gets more than two.
  EXPECT_TRUE(CanAttackFlankingChain(*r, white, black, At(3, 4), At(3, 6), At(4, 6), At(4, 4), At(4, 5)));
  // A stone on one of the three points answers 0.
  EXPECT_FALSE(CanAttackFlankingChain(*r, white, black, At(3, 4), At(3, 6), At(4, 6), At(4, 4), At(3, 5)));
  // An empty flank point answers 0.
  EXPECT_FALSE(CanAttackFlankingChain(*r, white, black, At(3, 4), At(6, 6), At(4, 6), At(4, 4), At(4, 5)));
  EXPECT_EQ(ChangedParts(before, RecordSnapshot(*r)), Parts{});
}

TEST(CutProbes, OpponentCanHoldPairNeedsThreeFreePointsAndANeighbour) {
  auto r = MakePosition(
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . X . . . .\n"
      ". . . . X . .");
  PrepareShapePass(*r);
  const RecordSnapshot before(*r);
  // No white stone near either point of the pair.
  EXPECT_FALSE(OpponentCanHoldPair(*r, At(3, 4), At(4, 4), At(5, 4), At(4, 5)));
  // An occupied point.
  EXPECT_FALSE(OpponentCanHoldPair(*r, At(3, 4), At(5, 5), At(5, 4), At(4, 5)));
  EXPECT_EQ(ChangedParts(before, RecordSnapshot(*r)), Parts{});
}

// ---------------------------------------------------------------------------
// The whole pass on random games.

TEST(CutMarks, RandomGamesWriteOnlyTheMarksAndLeaveTheBoardAsFound) {
  for (unsigned seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::vector<int> moves = RandomLegalGame(seed, 70);
    auto r = std::make_unique<GameRecord>();
    for (size_t i = 0; i < moves.size(); ++i) {
      PlayMove(*r, moves[i]);
      if (i % 7 != 6) continue;
      r->moverIsBlack = static_cast<int>(i % 2);
      PrepareShapePass(*r);
      const RecordSnapshot before(*r);
      const std::vector<int> listed(r->moveList.begin(), r->moveList.begin() + r->moveCount + 1);
      const PointMap labels = r->groupLabel;
      const ChainTable flags = r->eyeShapeFlag;
      const int stackTop = r->captureStackTop;

      MarkDiagonalShapePoints(*r);
      RunOnEveryStone(*r, MarkCutPoints);
      MarkAtariMouths(*r);

      for (const std::string& part : ChangedParts(before, RecordSnapshot(*r))) {
        EXPECT_TRUE(part == "vitalPoints" || part == "groupLabel" || part == "eyeShapeFlag" ||
                    part == "readingChainId" || part == "readingLiberties" || part == "moveList")
            << part << " after move " << i + 1;
      }
      EXPECT_EQ(std::vector<int>(r->moveList.begin(), r->moveList.begin() + r->moveCount + 1), listed);
      EXPECT_EQ(r->captureStackTop, stackTop);
      for (int p = 0; p < gridSize; ++p) {
        const int v = r->vitalPoints[p];
        // The shape marks of the engine's side share the numbers of the cut marks.
        EXPECT_TRUE(v == 0 || v == blackCutMark || v == whiteCutMark || v == cutMarkBoth || v == cutMarkJumpEnds ||
                    v == otherSideShapeMark)
            << p << " " << v;
        if (v != 0) {
          EXPECT_EQ(r->boardColour[p], empty) << p;
        }
        if (r->groupLabel[p] != labels[p]) {
          EXPECT_EQ(r->boardColour[p], empty) << p;
          EXPECT_TRUE(r->groupLabel[p] == bordersBlack || r->groupLabel[p] == bordersWhite) << p;
        }
      }
      for (int c = 0; c < chainTableSize; ++c) {
        if (r->eyeShapeFlag[c] != flags[c]) {
          EXPECT_EQ(r->eyeShapeFlag[c], 1) << "chain " << c;
        }
      }
    }
  }
}

}  // namespace
}  // namespace go::test
