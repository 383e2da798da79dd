// Tests of the eye patterns around a stone: the edge and corner shapes, their
// eye marks, the cap of two and the record left as found elsewhere.
#include "engine/analysis/stone_eye_patterns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/codes.h"
#include "game/geometry.h"
#include "support/board_diagram.h"
#include "support/record_snapshot.h"

namespace go::test {
namespace {

// White (O) is the stone's colour throughout, black (X) the opponent.
struct PatternCase {
  const char* name;
  const char* diagram;
  // Both count from 1 at the top left, column first: 2, 5 is the second stone place in the fifth
  // diagram row.
  int column, row;  // the stone tried
  // Expected return value, 0 to 2. It is not a count of the marks: one case below expects 2 with a
  // single mark, another expects 2 with three marks.
  int result;
  const char* marks;              // expected vitalPoints, "." for none
  // When null, every label is 0. Rows or points left out of the diagram stay 0 as well.
  const char* labels = nullptr;   // groupLabel numbers written before the call
  // As the stone tried is white, 0 stands for the stone's own side to move and 1 for the
  // opponent's.
  int moverIsBlack = 0;
  // Column 0 can mean "none" because board columns start at 1; the row is then ignored.
  int regionMarkColumn = 0, regionMarkRow = 0;  // a regionMarks entry of 1, none when 0
};

// A vitalPoints diagram in the form MapDiagram prints it.
std::string Expected(const char* diagram) {
  // The map starts at zero, so a diagram may stop after its last marked row, and "." alone expects
  // no mark anywhere.
  PointMap map{};
  WriteMap(map, diagram);
  return MapDiagram(map);
}

// Builds a fresh record for each case, so cases cannot affect one another. The three maps are
// cleared after the stones are placed and before the case's own labels and region mark go in,
// which leaves those as the only entries the call can find there.
void RunCase(const PatternCase& c) {
  SCOPED_TRACE(c.name);
  auto r = MakePosition(c.diagram);
  r->groupLabel = PointMap{};
  if (c.labels != nullptr) WriteMap(r->groupLabel, c.labels);
  r->vitalPoints = PointMap{};
  r->regionMarks = PointMap{};
  if (c.regionMarkColumn != 0) r->regionMarks[At(c.regionMarkColumn, c.regionMarkRow)] = 1;
  r->moverIsBlack = c.moverIsBlack;
  // The opponent's colour comes before the stone's own colour; swapping them would still compile.
  EXPECT_EQ(EvalStoneEyePatterns(*r, black, white, At(c.column, c.row)), c.result);
  // The maps are compared as whole diagrams, so an extra mark fails the case just as a missing one
  // does.
  EXPECT_EQ(MapDiagram(r->vitalPoints), Expected(c.marks));
}

// The stone tried is the lower white one at 3, 5, with the opponent three rows on at 3, 8. Two
// cases share the position and differ only in the side to move: with white to move the eye is
// expected at 2, 7, with black to move one row nearer at 2, 6.
constexpr const char* kThirdLineRun = R"(
. . . . . . . . .
. . . . . . . . .
. . O . . . . . .
. . . . . . . . .
. . O . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X . . . . . .
)";

// The white stone at 1, 5 has two liberties, 1, 4 and 1, 6, and the expected eyes lie diagonally
// at 2, 4 and 2, 6. Setting regionMarks on the black stone at 2, 5 must take both away.
constexpr const char* kFirstLinePressed = R"(
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O X . . . . . . .
)";

// Where shapes look symmetrical the expected marks need not be: the second-line stone could have
// its eye at 2, 4 or 2, 6, but only 2, 4 is written and the result is 1. In the corner cases a
// label of 3200 on a point is what shuts it.
TEST(EvalStoneEyePatterns, EachShapeMarksItsEyePoint) {
  const std::vector<PatternCase> cases = {
      {"a centre stone fits no shape", R"(
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . O . . . .
)",
       5, 5, 0, "."},
      {"second-line stone with first-line eyes on both sides: one mark, the low side", R"(
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O X . . . . . .
)",
       2, 5, 1, R"(
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. 24 . . . . . . .
)"},
      {"third-line run towards an opponent stone, side to move", kThirdLineRun, 3, 5, 1, R"(
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. 24 . . . . . . .
)"},
      {"third-line run towards an opponent stone, side not to move", kThirdLineRun, 3, 5, 1, R"(
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. 24 . . . . . . .
)",
       nullptr, 1},
      {"third line before three empty points", R"(
. . . . . . . . .
. . . . . . . . .
. . O . . . . . .
. . . . . . . . .
. . O . . . . . .
)",
       3, 5, 1, R"(
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . 24 . . . . . .
)"},
      {"third line before three empty points, the edge behind it above 3800, alone reaches 2", R"(
. . . . . . . . .
. . . . . . . . .
. . O . . . . . .
. . . . . . . . .
. . O . . . . . .
)",
       3, 5, 2, R"(
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . 24 . . . . . .
)",
       R"(
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. 3900 . . . . . . .
)"},
      {"first-line stone pressed inward, fewer than three liberties: both sides", kFirstLinePressed, 1, 5, 2, R"(
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. 24 . . . . . . .
. . . . . . . . .
. 24 . . . . . . .
)"},
      {"first-line stone pressed by a stone marked in regionMarks", kFirstLinePressed, 1, 5, 0, ".", nullptr, 0, 2,
       5},
      {"2-2 stone, the point towards the column edge shut: the eye towards the row edge", R"(
. . . . . . . . .
. O . . . . . . .
)",
       2, 2, 1, R"(
. 24 . . . . . . .
)",
       R"(
. . . . . . . . .
3200 . . . . . . . .
)"},
      {"2-2 stone, the point towards the row edge shut: the eye towards the column edge", R"(
. . . . . . . . .
. O . . . . . . .
)",
       2, 2, 1, R"(
. . . . . . . . .
24 . . . . . . . .
)",
       R"(
. 3200 . . . . . . .
)"},
      {"2-2 stone, the corner point shut", R"(
. . . . . . . . .
. O . . . . . . .
)",
       2, 2, 0, ".", R"(
3200 . . . . . . . .
. . . . . . . . .
)"},
      {"2-2 stone, an own two-liberty stone on the edge below and nothing beside", R"(
. . . . . . . . .
. O . . . . . . .
. . . . . . . . .
O . . . . . . . .
X . . . . . . . .
)",
       2, 2, 0, ".", R"(
. . . . . . . . .
3200 . . . . . . . .
)"},
      {"corner 3-3 shape with the stone on the 1-3 point", R"(
. . . . . . . . .
. . . . . . . . .
O . X . . . . . .
)",
       1, 3, 1, R"(
. . . . . . . . .
. 24 . . . . . . .
)"},
      {"three shapes: the result is capped at 2, every mark written", R"(
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O X . . . . . .
. . O . . . . . .
. . . . . . . . .
. . X . . . . . .
)",
       2, 5, 2, R"(
. . . . . . . . .
. . . . . . . . .
. 24 . . . . . . .
. 24 . . . . . . .
. . . . . . . . .
. . . . . . . . .
. 24 . . . . . . .
)"},
  };
  for (const PatternCase& c : cases) RunCase(c);
}

TEST(EvalStoneEyePatterns, ThirdLineStonesBesideAnOpponentChain) {
  // An own stone two points up keeps the run towards the top edge closed.
  constexpr const char* threeLiberties = R"(
. . . . . . . . .
. . . . . . . . .
. . O . . . . . .
. . . . . . . . .
. . O . . . . . .
. . X . . . . . .
)";
  // Differs from the position above only by the black stone at 3, 8, which must turn the result
  // from 1 to 0.
  constexpr const char* threeLibertiesBlockedBeyond = R"(
. . . . . . . . .
. . . . . . . . .
. . O . . . . . .
. . . . . . . . .
. . O . . . . . .
. . X . . . . . .
. . . . . . . . .
. . X . . . . . .
)";
  // The white stone at 4, 6 takes one liberty from the black stone at 3, 6, leaving 2, 6 and 3, 7.
  constexpr const char* twoLiberties = R"(
. . . . . . . . .
. . . . . . . . .
. . O . . . . . .
. . . . . . . . .
. . O . . . . . .
. . X O . . . . .
)";
  // Here the black pair has four liberties, so neither the two-liberty nor the three-liberty case
  // applies. The own stone behind is at 3, 4, and a label of exactly 3800 at 2, 4 is already
  // enough to remove the eye.
  constexpr const char* emptyStrip = R"(
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . . . . . .
. . O . . . . . .
. . X X . . . . .
)";
  // The mark at 2, 6 lies between the black chain and the edge; the three successful cases share
  // it.
  constexpr const char* eyeBeside = R"(
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. 24 . . . . . . .
)";
  const std::vector<PatternCase> cases = {
      {"opponent chain with three liberties", threeLiberties, 3, 5, 1, eyeBeside},
      {"three liberties, an opponent stone two points beyond", threeLibertiesBlockedBeyond, 3, 5, 0, "."},
      {"opponent chain with two liberties", twoLiberties, 3, 5, 1, eyeBeside},
      {"two liberties, the chain marked in regionMarks", twoLiberties, 3, 5, 0, ".", nullptr, 0, 3, 6},
      {"empty strip to the edge, own stone behind", emptyStrip, 3, 5, 1, eyeBeside},
      {"empty strip, the edge point behind labelled 3800", emptyStrip, 3, 5, 0, ".", R"(
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. 3800 . . . . . . .
)"},
  };
  for (const PatternCase& c : cases) RunCase(c);
}

TEST(EvalStoneEyePatterns, SecondLineStoneWithAnOwnStoneOnTheEdge) {
  constexpr const char* position = R"(
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O . . . . . . .
)";
  // The stone at 2, 5 finds eyes at 2, 3 and 2, 7, one result point each. The label 3700 at 2, 6
  // closes the way to 2, 7 only, so the second case keeps 2, 3 and drops to 1.
  const std::vector<PatternCase> cases = {
      {"eyes two points along on both sides", position, 2, 5, 2, R"(
. . . . . . . . .
. . . . . . . . .
. 24 . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. 24 . . . . . . .
)"},
      {"the point next along labelled 3700", position, 2, 5, 1, R"(
. . . . . . . . .
. . . . . . . . .
. 24 . . . . . . .
)",
       R"(
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. 3700 . . . . . . .
)"},
  };
  for (const PatternCase& c : cases) RunCase(c);
}

TEST(EvalStoneEyePatterns, SecondLineRunTowardsHigherColumnsOnTheLowRowsNeedsTheCloserPressure) {
  // Along the second row an opponent stone at p+I+3t is enough towards -21,
  // not towards +21, where it must come with one on p+3t.
  constexpr const char* position = R"(
. . . . . . . . .
. . . . O . . . .
. . . . . O . X .
)";
  RunCase({"towards +21", position, 5, 2, 0, "."});
  // The case holds a bare pointer into this string, so the string has to outlive the call. Column
  // 5 is its own mirror image on nine columns, which is why both calls try 5, 2.
  const std::string mirrored = TransformDiagram(position, 1);
  RunCase({"towards -21", mirrored.c_str(), 5, 2, 1, R"(
. . . . . . . . .
. . 24 . . . . . .
)"});
}

TEST(EvalStoneEyePatterns, FirstLinePressedStoneMarksByTheSideToMoveOnceItHasThreeLiberties) {
  // The two-stone chain has three liberties; only the side towards +1 is open.
  constexpr const char* position = R"(
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O . . . . . . . .
O X . . . . . . .
)";
  // The liberties are 1, 3, 1, 6 and 2, 4. Unlike the lone pressed stone, which marks both sides,
  // this one marks a single point: 2, 7 with white to move, 2, 6 with black to move.
  const std::vector<PatternCase> cases = {
      {"side to move: two points along", position, 1, 5, 1, R"(
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. 24 . . . . . . .
)"},
      {"side not to move: the point beside", position, 1, 5, 1, R"(
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. 24 . . . . . . .
)",
       nullptr, 1},
  };
  for (const PatternCase& c : cases) RunCase(c);
}

TEST(EvalStoneEyePatterns, OwnStoneThreeAwayIsLookedForTowardsHigherColumnsOnly) {
  // The stone on the fourth line, its own stone three columns on, the eye
  // point above the two empty points.
  constexpr const char* position = R"(
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . . O . .
. . . . O O . . .
)";
  // The label lies on the very point where the eye is expected, 5, 4, so it has to be transformed
  // together with the stones.
  const char* labels = R"(
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . 3000 . . . .
)";
  RunCase({"towards +21", position, 4, 5, 1, R"(
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . 24 . . . .
)",
           labels});
  // Seen in the mirror the same shape lies towards -21: nothing is found.
  const std::string mirrored = TransformDiagram(position, 1);
  // The stone's column 4 becomes 10 - 4 = 6, and the label stays in column 5.
  const std::string mirroredLabels = TransformDiagram(labels, 1);
  RunCase({"towards -21", mirrored.c_str(), 6, 5, 0, ".", mirroredLabels.c_str()});
  // Upside down the own stones lie on the other side of the run.
  const std::string flipped = TransformDiagram(position, 2);
  // Row 5 maps to itself, so the stone is still tried at 4, 5, while the eye point moves from row
  // 4 to row 6.
  const std::string flippedLabels = TransformDiagram(labels, 2);
  RunCase({"towards +21, the eye on the other side", flipped.c_str(), 4, 5, 1, R"(
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . 24 . . . .
)",
           flippedLabels.c_str()});
}

// Checks rules that hold for any position instead of exact marks, for stones of both colours and
// with either side to move.
TEST(EvalStoneEyePatterns, OnRandomGamesOnlyEyeMarksAreWrittenAndTheResultIsCapped) {
  int stonesWithShapes = 0;
  for (unsigned seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    auto r = std::make_unique<GameRecord>();
    PlayMoves(*r, RandomLegalGame(seed, 30 + 8 * seed, 3));
    // Seeding with the game's seed makes a failure repeatable from the seed in the trace.
    std::mt19937 rng(seed);
    for (int p = 0; p < gridSize; ++p) {
      // Labels run from 2900 to 3999, so they fall on both sides of the values 3000, 3200, 3700
      // and 3800 used in the cases above. Stones are left out.
      if (IsOnBoard(p) && r->boardColour[p] == empty) r->groupLabel[p] = 2900 + static_cast<int>(rng() % 1100);
    }
    r->moverIsBlack = static_cast<int>(seed % 2);
    for (int p = firstPoint; p <= lastPoint; ++p) {
      const int own = r->boardColour[p];
      // Stones in atari are skipped; the checks below say nothing about them.
      if (!IsStoneColour(own) || r->chainLiberties[p] < 2) continue;
      // Must be cleared for every stone, or the scan below would count marks left by the previous
      // one, possibly in the other colour.
      r->vitalPoints = PointMap{};
      const RecordSnapshot found(*r);
      const int result = EvalStoneEyePatterns(*r, Opponent(own), own, p);
      EXPECT_GE(result, 0);
      EXPECT_LE(result, 2);
      for (const std::string& changed : ChangedParts(found, RecordSnapshot(*r))) {
        EXPECT_EQ(changed, "vitalPoints") << "point " << p;
      }
      const int mark = EyeMarkOf(own);
      int marks = 0;
      for (int q = 0; q < gridSize; ++q) {
        if (r->vitalPoints[q] == 0) continue;
        ++marks;
        EXPECT_EQ(r->vitalPoints[q], mark) << "point " << p << " mark at " << q;
        EXPECT_EQ(r->boardColour[q], empty) << "point " << p << " mark at " << q;
      }
      // The check goes one way only: a positive result needs at least one mark, but the numbers
      // need not agree, because the result is capped and one shape alone can give 2.
      if (result > 0) {
        ++stonesWithShapes;
        EXPECT_GT(marks, 0) << "point " << p;
      }
    }
  }
  // Without this, a function that found no shape at all would pass every check in the loop.
  EXPECT_GT(stonesWithShapes, 0);
}

}  // namespace
}  // namespace go::test
