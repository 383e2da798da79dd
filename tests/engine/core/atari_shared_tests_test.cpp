// Tests of the shape and neighbour tests the atari generators share: the
// retake after a capture, the block point, the weak-neighbour and corner tests,
// the cut bonus, the small-chain and diagonal-cut shapes, the diagonal two-liberty test.
#include "engine/core/atari_shared_tests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/chain_tactics.h"
#include "game/codes.h"
#include "tests/engine/core/reading_snapshot.h"
#include "tests/support/board_diagram.h"
#include "tests/support/symmetry_check.h"

namespace go::test {
namespace {

// A label, status digit or mark an earlier pass would have written at a diagram point.
struct Written {
  int column;
  int row;
  int value;
};

// The diagram point (column, row) seen through symmetry s.
int Seen(int column, int row, int s) { return TransformPoint(At(column, row), s); }

// Labels are kept per point, so each one must go through the same symmetry s as the diagram, or it
// would land on a point the case does not mean.
void WriteLabels(GameRecord& r, const std::vector<Written>& labels, int s) {
  for (const Written& w : labels) r.groupLabel[Seen(w.column, w.row, s)] = w.value;
}

// ---- CaptureInvitesRetake: black takes white's corner stone (1,1) at (2,1).

// After the capture black's stone at (2,1) keeps only (2,2); white's atari
// there leaves black's three stones one liberty when black connects at (1,1).
const char* retakeCorner =
    "O . O . .\n"
    "X . . . .\n"
    "O . . . .";

TEST(CaptureInvitesRetake, TheTakerCannotConnectAfterTheAtari) {
  struct Case {
    const char* name;
    const char* diagram;
    bool expected;
  };
  // Each false case changes one condition of the true one. Without white (3,1) the taker at (2,1)
  // keeps both (2,2) and (3,1). With black (3,2) a white stone on (2,2) would have (2,3) as its
  // sole liberty. Without white (1,3) the joined black chain gains (1,3).
  const Case cases[] = {
      {"atari at the one liberty, no connection", retakeCorner, true},
      {"the taker keeps two liberties", "O . . . .\nX . . . .\nO . . . .", false},
      {"the atari stone would be in atari itself", "O . O . .\nX . X . .\nO . . . .", false},
      {"the connection keeps two liberties", "O . O . .\nX . . . .\n. . . . .", false},
  };
  for (const Case& c : cases) {
    ForEachSymmetry(c.name, c.diagram, [&](GameRecord& r, int s) {
      const ReadingSnapshot before(r);
      EXPECT_EQ(CaptureInvitesRetake(r, white, black, Seen(1, 1, s), Seen(2, 1, s)), c.expected);
      EXPECT_EQ(before.Differences(r), "");
    });
  }
}

TEST(CaptureInvitesRetake, AsksOnlyAboutAStoneOfTheFirstColourAndAnEmptyLiberty) {
  auto r = MakePosition(retakeCorner);
  const ReadingSnapshot before(*r);
  EXPECT_FALSE(CaptureInvitesRetake(*r, black, white, At(1, 1), At(2, 1))) << "(1,1) holds white";
  EXPECT_FALSE(CaptureInvitesRetake(*r, white, black, At(1, 1), At(1, 2))) << "(1,2) holds a stone";
  EXPECT_EQ(before.Differences(*r), "");
}

// ---- FindBlockPointNearLiberty: the liberty (4,4), white the chain's colour.

TEST(FindBlockPointNearLiberty, AFreeNeighbourWithOneWhiteStoneBesideAndRoomBeyond) {
  // Black (4,2) keeps the answer independent of scan order: (4,3) also has white (5,3) on one
  // side, but its point beyond is taken, so (5,4) is the single match in each symmetry. In the
  // second case (5,4) has white on both sides, and (4,5) fails because black (4,6) stands beyond
  // it.
  struct Case {
    const char* name;
    const char* diagram;
    int column;  // the point expected, 0 for none
    int row;
  };
  // White (5,3) stands beside (5,4) and (4,3); black (4,2) fills the point beyond (4,3).
  const Case cases[] = {
      {"one white stone beside", ". . . . . . .\n. . . X . . .\n. . . . O . .", 5, 4},
      {"white on both sides",
       ". . . . . . .\n. . . X . . .\n. . . . O . .\n. . . . . . .\n. . . . O . .\n. . . X . . .", 0, 0},
      {"the point beyond taken", ". . . . . . .\n. . . X . . .\n. . . . O . .\n. . . . . X .", 0, 0},
      {"a black stone beside", ". . . . . . .\n. . . X . . .\n. . . . X . .", 0, 0},
  };
  for (const Case& c : cases) {
    ForEachSymmetry(c.name, c.diagram, [&](GameRecord& r, int s) {
      // 0 means no point, so it bypasses the transform; through Seen it would be treated as a
      // diagram coordinate.
      const int expected = c.column == 0 ? 0 : Seen(c.column, c.row, s);
      EXPECT_EQ(FindBlockPointNearLiberty(r, white, Seen(4, 4, s)), expected);
    });
  }
}

// Two points qualify here, so the result depends on the order of the scan. That order is fixed in
// board steps and does not turn with the diagram, so one orientation is tested.
TEST(FindBlockPointNearLiberty, TheFirstInNeighbourOrderAndNoMarkedPoint) {
  // White (5,5) stands beside both (5,4) and (4,5).
  auto r = MakePosition(". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . O . .");
  EXPECT_EQ(FindBlockPointNearLiberty(*r, white, At(4, 4)), At(5, 4)) << "+21 comes before +1";
  r->chainId[At(5, 4)] = selfAtariMark;
  EXPECT_EQ(FindBlockPointNearLiberty(*r, white, At(4, 4)), At(4, 5)) << "a marked point is not free";
}

// ---- The neighbour tests around the point (3,3) and the chain of (3,3).

// White (3,2) has two liberties, (2,2) and (4,2); black (3,3)-(3,4) touches it.
const char* twoLibertyNeighbour =
    ". . X . .\n"
    ". . O . .\n"
    ". . X . .\n"
    ". . X . .";

// The point (2,2) touches white (3,2), whose liberties are (2,2) itself and (4,2). The point (2,4)
// touches black (3,4), whose chain has (2,3), (4,3), (2,4), (4,4) and (3,5), so an occupied
// neighbour alone is not enough.
TEST(HasTwoLibertyNeighbour, ANeighbourChainWithExactlyTwoLiberties) {
  auto r = MakePosition(twoLibertyNeighbour);
  EXPECT_TRUE(HasTwoLibertyNeighbour(*r, At(2, 2))) << "beside white (3,2)";
  EXPECT_FALSE(HasTwoLibertyNeighbour(*r, At(2, 4))) << "black (3,3)-(3,4) has five liberties";
  EXPECT_FALSE(HasTwoLibertyNeighbour(*r, At(5, 5))) << "only empty points around";
}

TEST(ChainTouchesWeakTwoLibertyChain, AStoneOfTheChainBesideAWeakTwoLibertyStone) {
  struct Case {
    const char* name;
    int label;  // of white (3,2)
    bool expected;
  };
  const Case cases[] = {
      {"labelled above atariOrClosedLabel", atariOrClosedLabel + 5, true},
      {"labelled atariOrClosedLabel", atariOrClosedLabel, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = MakePosition(twoLibertyNeighbour);
    r->groupLabel[At(3, 2)] = c.label;
    // The chain is named through (3,4), but it is (3,3) that touches white (3,2), so the answer
    // needs the whole chain and not just the stone asked about.
    EXPECT_EQ(ChainTouchesWeakTwoLibertyChain(*r, ChainOf(*r, At(3, 4))), c.expected);
  }
  // Black (4,2) takes one of white's two liberties and leaves (2,2). The label is the one that
  // gave true above, so the liberty count alone turns the answer to false.
  auto r = MakePosition(". . X . .\n. . O X .\n. . X . .\n. . X . .");
  r->groupLabel[At(3, 2)] = atariOrClosedLabel + 5;
  EXPECT_FALSE(ChainTouchesWeakTwoLibertyChain(*r, ChainOf(*r, At(3, 4)))) << "white (3,2) has one liberty";
}

// Label and status are both needed, and each false case changes one of them: 2001 with status 2
// passes, 2000 with status 2 stops at the label, 2001 with status 3 stops at the status.
TEST(HasWeakLabelledNeighbour, AStoneLabelledAboveTheAtariClassWithAWeakChain) {
  struct Case {
    const char* name;
    int label;   // of white (3,2)
    int status;  // of its chain
    bool expected;
  };
  const Case cases[] = {
      {"label 2001, status 2", atariOrClosedLabel + 1, 2, true},
      {"label 2000", atariOrClosedLabel, 2, false},
      {"status 3", atariOrClosedLabel + 1, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = MakePosition(twoLibertyNeighbour);
    r->groupLabel[At(3, 2)] = c.label;
    r->chainStatusDigit[ChainOf(*r, At(3, 2))] = c.status;
    EXPECT_EQ(HasWeakLabelledNeighbour(*r, At(2, 2)), c.expected);
  }
  auto r = MakePosition(twoLibertyNeighbour);
  r->groupLabel[At(1, 2)] = blackTerritory;
  EXPECT_FALSE(HasWeakLabelledNeighbour(*r, At(2, 2))) << "an empty point's region code is no stone's label";
  // The block gets a colour and a label but no chain or status of its own, and that is enough to
  // count. The false answer just before, on the same record, rules out white (3,2) as the cause.
  r->boardColour[At(1, 2)] = probeMark;
  r->groupLabel[At(1, 2)] = atariOrClosedLabel + 1;
  EXPECT_TRUE(HasWeakLabelledNeighbour(*r, At(2, 2))) << "a probe block counts as occupied";
}

// ---- NoWeakGroupAtCorner: the black stone (3,3) between white stones.

TEST(NoWeakGroupAtCorner, FalseBetweenTwoGroupsWhenOneOfThemIsWeak) {
  // Size and last digit both count in these labels. 1003 and 1500 make a side weak and 2505 and
  // 1006 do not, while 900 beside 999 is not weak although it ends in 0. Two sides with the same
  // label 2501 are one group, so the answer is true.
  struct Case {
    const char* name;
    const char* diagram;
    std::vector<Written> labels;
    bool expected;
  };
  const char* plusSide = ". . . . .\n. . . . .\n. . X O .\n. . O . .";
  const char* minusSide = ". . . . .\n. . . . .\n. O X . .\n. . O . .";
  const Case cases[] = {
      {"+21 weak against +1", plusSide, {{4, 3, 2501}, {3, 4, 2600}}, false},
      {"+21 against a weak +1", plusSide, {{4, 3, 800}, {3, 4, 1003}}, false},
      {"two strong groups", plusSide, {{4, 3, 2505}, {3, 4, 1006}}, true},
      {"one weak group on both sides", plusSide, {{4, 3, 2501}, {3, 4, 2501}}, true},
      {"-21 weak against +1", minusSide, {{2, 3, 1500}, {3, 4, 900}}, false},
      {"-21 strong against +1", minusSide, {{2, 3, 999}, {3, 4, 900}}, true},
      {"an empty point's weak code counts", plusSide, {{4, 3, 900}, {3, 4, 800}, {3, 2, bordersWhite}}, false},
      {"no stone on the +21 or -21 side", ". . . . .\n. . O . .\n. . X . .\n. . O . .",
       {{3, 2, 2501}, {3, 4, 2600}}, true},
  };
  // The rule sets the +21 and -21 sides against the +1 and -1 sides: the
  // mirrors and the half turn keep the two axes, the other symmetries exchange them.
  for (const Case& c : cases) {
    for (int s : {0, 1, 2, 3}) {
      SCOPED_TRACE(std::string(c.name) + ", symmetry " + std::to_string(s));
      // This loop stops at four orientations, so the diagram is transformed here instead of
      // through ForEachSymmetry, and the labels and the tested point must follow the same s.
      auto r = MakePosition(TransformDiagram(c.diagram, s));
      WriteLabels(*r, c.labels, s);
      EXPECT_EQ(NoWeakGroupAtCorner(*r, Seen(3, 3, s)), c.expected);
    }
  }
}

// ---- CaptureCutBonus: white's chain (4,4) taken by black, which stands at
// (5,4) and (4,5) around white's (5,5).

const char* cutAroundWhite =
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . O X . .\n"
    ". . . X O . .";

TEST(CaptureCutBonus, FiveForTheMarkedPointAndFiveForTheCut) {
  // The two parts add up: 5 for the mark, 5 for the cut, 10 for both. A key point pays when its
  // colour is that of the chain taken, so keyPointBase + white gives 5 here and keyPointBase +
  // black gives 0.
  struct Case {
    const char* name;
    const char* diagram;
    int mark;  // at the point taken, (3,4)
    int expected;
  };
  const char* noCut = ". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . O X . .\n. . . X . . .";
  const Case cases[] = {
      {"no mark, no cut", noCut, 0, 0},
      {"an eye-deciding point", noCut, eyeDecidingMark, 5},
      {"white's key point", noCut, keyPointBase + white, 5},
      {"black's key point", noCut, keyPointBase + black, 0},
      {"a cut", cutAroundWhite, 0, 5},
      {"a cut at an eye-deciding point", cutAroundWhite, eyeDecidingMark, 10},
  };
  for (const Case& c : cases) {
    ForEachSymmetry(c.name, c.diagram, [&](GameRecord& r, int s) {
      const int q = Seen(3, 4, s);
      r.vitalPoints[q] = c.mark;
      EXPECT_EQ(CaptureCutBonus(r, black, white, q, ChainOf(r, Seen(4, 4, s))), c.expected);
    });
  }
}

TEST(CaptureCutBonus, NoCutWhenTheTwoStonesAreRatedWeakOrOfSafeGroups) {
  // The cut stops paying when both black stones meet the same condition. Weakness 21 and 12 give 0
  // while 21 and 0 still give 5; group digits 4 and 4 give 0 while 4 and 3 still give 5. Each pair
  // of rows holds the other measure at a value that leaves the 5 standing.
  struct Case {
    const char* name;
    int weaknessOfOne;
    int weaknessOfOther;
    int groupOfOne;
    int groupOfOther;
    int expected;
  };
  const Case cases[] = {
      {"one rated weak", 21, 0, 2501, 2501, 5},
      {"both rated weak", 21, 12, 2501, 2501, 0},
      {"one group with a digit below 4", 0, 0, 2504, 2503, 5},
      {"both groups with digit 4", 0, 0, 2504, 1004, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = MakePosition(cutAroundWhite);
    // The stones (5,4) and (4,5) touch only diagonally, so they are two chains with separate
    // entries in both arrays. No mark is set at (3,4), so an expected 5 comes from the cut alone.
    const int one = ChainOf(*r, At(5, 4));
    const int other = ChainOf(*r, At(4, 5));
    r->weaknessLevel[one] = c.weaknessOfOne;
    r->weaknessLevel[other] = c.weaknessOfOther;
    r->chainGroupLabel[one] = c.groupOfOne;
    r->chainGroupLabel[other] = c.groupOfOther;
    EXPECT_EQ(CaptureCutBonus(*r, black, white, At(3, 4), ChainOf(*r, At(4, 4))), c.expected);
  }
}

// ---- SmallAtariChainShape: black's stone (4,4) in atari at (4,5); white's
// (5,4) in atari at (6,4) between black's (5,3) and (5,5), white behind at (6,3).

const char* heldInAtari =
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . O X O .\n"
    ". . O X O . .\n"
    ". . . . X . .";

TEST(SmallAtariChainShape, OneSmallNeighbourInAtariHeldBetweenWeakStones) {
  struct Case {
    const char* name;
    const char* diagram;
    // One value serves for both diagonal stones, so the cases cover two weak or two strong
    // diagonals, not a mixed pair. 2501 counts as weak here; 1000 and 2504 do not.
    int diagonalLabel;  // of black's (5,3) and (5,5)
    bool expected;
  };
  const char* noneBehind =
      ". . . . . . .\n. . . . . . .\n. . . O X . .\n. . O X O . .\n. . . . X . .";
  const Case cases[] = {
      {"held between weak stones", heldInAtari, 2501, true},
      {"the diagonals are strong", heldInAtari, 1000, false},
      {"the diagonals are in a status-4 group", heldInAtari, 2504, false},
      {"held by the stones beside black", noneBehind, 2501, true},
  };
  for (const Case& c : cases) {
    ForEachSymmetry(c.name, c.diagram, [&](GameRecord& r, int s) {
      WriteLabels(r, {{5, 3, c.diagonalLabel}, {5, 5, c.diagonalLabel}}, s);
      EXPECT_EQ(SmallAtariChainShape(r, white, black, Seen(4, 4, s)), c.expected);
    });
  }
}

TEST(SmallAtariChainShape, OtherwiseTrueOnlyWithoutAWhiteNeighbourInAtariOrWeak) {
  // Black's (4,4) in atari at (4,5) among white stones with room.
  const char* surrounded = ". . . . . . .\n. . . . . . .\n. . . O . . .\n. . O X O . .";
  // White (5,4) has three liberties, (5,3), (6,4) and (5,5), so it is not in atari and the labels
  // decide. The point's label is 2505 in both later cases; the chain's label makes the difference,
  // 2502 giving false and 2503 true.
  struct Case {
    const char* name;
    int label;        // of white (5,4)
    int groupStatus;  // the digit of its chainGroupLabel
    bool expected;
  };
  const Case cases[] = {
      {"strong neighbours", 1, 5, true},
      {"a neighbour labelled above the atari class with group digit 2", 2505, 2, false},
      {"a neighbour labelled above the atari class with group digit 3", 2505, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = MakePosition(surrounded);
    r->groupLabel[At(5, 4)] = c.label;
    r->chainGroupLabel[ChainOf(*r, At(5, 4))] = 2500 + c.groupStatus;
    EXPECT_EQ(SmallAtariChainShape(*r, white, black, At(4, 4)), c.expected);
  }
}

// ---- DiagonalCutShape: black (4,4) and (5,5), white (5,4) and (4,5) between.

TEST(DiagonalCutShape, TwoShortWhiteChainsBetweenBlackDiagonalStones) {
  // Each false case departs from the true shape by one stone. Taking away black (5,5) also gives
  // both white stones a third liberty there. Adding white (6,4) raises the chain of (5,4) to
  // (5,3), (6,3), (7,4) and (6,5), while (4,5) keeps its two.
  struct Case {
    const char* name;
    const char* diagram;
    bool expected;
  };
  const Case cases[] = {
      {"two two-liberty stones", ". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . X O . .\n. . . O X . .", true},
      {"no black stone on the diagonal",
       ". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . X O . .\n. . . O . . .", false},
      {"one of them with four liberties",
       ". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . X O O .\n. . . O X . .", false},
      {"black between instead", ". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . X X . .\n. . . O X . .",
       false},
  };
  for (const Case& c : cases) {
    ForEachSymmetry(c.name, c.diagram, [&](GameRecord& r, int s) {
      EXPECT_EQ(DiagonalCutShape(r, black, white, Seen(4, 4, s)), c.expected);
    });
  }
}

// ---- FindDiagonalTwoLibertyNeighbour: around the empty point (4,4), black
// (5,5) on the diagonal.

TEST(FindDiagonalTwoLibertyNeighbour, AFreeNeighbourBesideATwoLibertyStone) {
  // Without white (5,6) the black stone has three liberties. In the last case it still has two,
  // (6,5) and (5,6), but (5,4) and (4,5), the points that touch both (4,4) and (5,5), are taken.
  struct Case {
    const char* name;
    const char* diagram;
    bool expected;
  };
  const Case cases[] = {
      {"two liberties", ". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . X O .\n. . . . O . .",
       true},
      {"three liberties", ". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . X O .", false},
      {"both neighbours between taken", ". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . O . .\n. . . O X . .",
       false},
  };
  for (const Case& c : cases) {
    ForEachSymmetry(c.name, c.diagram, [&](GameRecord& r, int s) {
      EXPECT_EQ(FindDiagonalTwoLibertyNeighbour(r, black, Seen(4, 4, s)), c.expected);
    });
  }
}

}  // namespace
}  // namespace go::test
