// Tests of the shape closure marks: the points that stones close toward the
// edge and between them, with the older stone's code kept where two close one.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/analysis/shape_closure.h"
#include "engine/core/chain_tactics.h"
#include "game/codes.h"
#include "support/board_diagram.h"
#include "support/record_snapshot.h"
#include "support/symmetry_check.h"

namespace go::test {
namespace {

// Stones as X and O, closure points of black as x and of white as o, any
// other label on the board as ?.
std::string ClosureDiagram(const GameRecord& r) {
  return PrintBoard([&r](int p) -> std::string {
    if (r.boardColour[p] == black) return "X";
    if (r.boardColour[p] == white) return "O";
    if (r.groupLabel[p] == bordersBlack) return "x";
    if (r.groupLabel[p] == bordersWhite) return "o";
    return r.groupLabel[p] == 0 ? "." : "?";
  });
}

// The state the territory pass leaves before it asks for the shape marks:
// chain tactics up to date, board labels and vital points cleared.
void PrepareForShapeMarks(GameRecord& r) {
  UpdateChainTactics(r);
  for (int p = 0; p < gridSize; ++p) {
    if (IsOnBoard(p)) r.groupLabel[p] = 0;
  }
  r.vitalPoints.fill(0);
}

std::string ClosuresOf(GameRecord& r) {
  PrepareForShapeMarks(r);
  MarkEdgeEyePoints(r);
  return ClosureDiagram(r);
}

struct ClosureCase {
  const char* name;
  const char* diagram;
  const char* expected;
  std::vector<int> order = {};
};

void ExpectClosures(const ClosureCase& c) {
  SCOPED_TRACE(c.name);
  auto r = MakePosition(c.diagram, c.order);
  EXPECT_EQ(ClosuresOf(*r), Diagram(TransformDiagram(c.expected, 0)));
}

// Positions whose closures look the same from every side of the board.
TEST(ShapeClosure, StonesCloseTowardTheNearEdgesFromEverySide) {
  const ClosureCase cases[] = {
      {"second line closes the first-line point", ". . .\n. . .\n. . .\n. . .\n. X .",
       ". . .\n. . .\n. . .\n. . .\nx X ."},
      {"third line closes the two points toward the edge", ". . . .\n. . . .\n. . . .\n. . . .\n. . X .",
       ". . . .\n. . . .\n. . . .\n. . . .\nx x X ."},
      {"fourth line closes three points", ". . . . .\n. . . . .\n. . . . .\n. . . . .\n. . . O .",
       ". . . . .\n. . . . .\n. . . . .\n. . . . .\no o o O ."},
      {"the 3-3 point closes toward both edges", ". . . .\n. . . .\n. . X .\n. . . .",
       ". . x .\n. . x .\nx x X .\n. . . ."},
      {"the 2-2 point closes toward both edges", ". . .\n. X .\n. . .", ". x .\nx X .\n. . ."},
      {"a second-line stone on the first line closes nothing", ". X . .\n. . . .", ". X . .\n. . . ."},
      {"a stone on the fifth line closes nothing", ". . . . .\n. . . . .\n. . . . .\n. . . . .\n. . . . X",
       ". . . . .\n. . . . .\n. . . . .\n. . . . .\n. . . . X"},
      {"a two-point jump closes the gap", ". . . . . .\n. . . . . .\n. . . . . .\n. . . . . .\n. X . . X .",
       ". . . . . .\n. . . . . .\n. . . . . .\n. . . . . .\nx X x x X ."},
  };
  for (const ClosureCase& c : cases) {
    ForEachSymmetry(c.name, c.diagram,
                    [&](GameRecord& r, int s) { EXPECT_EQ(ClosuresOf(r), Diagram(TransformDiagram(c.expected, s))); });
  }
}

TEST(ShapeClosure, SecondLineStoneTurnsAsideFromAStrongOpponent) {
  const ClosureCase cases[] = {
      {"opponent with three liberties: the diagonal point instead", ". . .\n. . .\n. . .\nO . .\n. X .\n. . .",
       ". . .\n. . .\n. . .\nO . .\n. X .\nx . ."},
      {"opponents on both sides: nothing closed", ". . .\n. . .\n. . .\nO . .\n. X .\nO . .",
       ". . .\n. . .\n. . .\nO . .\n. X .\nO . ."},
      {"opponent with two liberties does not turn it aside", ". . .\n. . .\n. . .\nO X .\n. X .\n. . .",
       ". x .\n. x .\n. x .\nO X .\nx X .\n. . ."},
  };
  for (const ClosureCase& c : cases) ExpectClosures(c);
}

TEST(ShapeClosure, ThirdLineStoneShiftsAwayFromANearbyOpponent) {
  const ClosureCase cases[] = {
      // Black's pair moves one row away from the white stone two rows up;
      // that white stone closes its own points toward both edges.
      {"opponent two rows away on the second line", ". . .\n. . .\n. O .\n. . .\n. . X\n. . .",
       ". o .\n. o .\no O .\n. . .\n. . X\nx x ."},
      // An opponent on the second line beside the stone: only the point
      // below it and the first-line point beyond.
      {"opponent diagonal toward the edge", ". . .\n. . .\n. . .\n. O .\n. . X\n. . .\n. . .\n. . .",
       ". o .\n. o .\n. o .\no O .\n. . X\nx x .\n. . .\n. . ."},
  };
  for (const ClosureCase& c : cases) ExpectClosures(c);
}

TEST(ShapeClosure, TwoPointJumpClosesTheSideAwayFromTheOpponent) {
  const ClosureCase cases[] = {
      // Each white stone also closes its own points toward the lower edge.
      {"opponent below the gap: the row above",
       ". . . . . .\n. . . . . .\n. . . . . .\n. . . . . .\n. X . . X .\n. . . O . .",
       ". . . . . .\n. . . . . .\n. . . . . .\n. . x x . .\nx X . . X .\n. . . O . .\n. . . o . .\n"
       ". . . o . .\n. . . o . ."},
      {"opponent above the gap: the row below",
       ". . . . . .\n. . . . . .\n. . . . . .\n. . . O . .\n. X . . X .\n. . . . . .",
       ". . . o . .\n. . . o . .\n. . . o . .\n. . . O . .\nx X . . X .\n. . x x . ."},
      {"the far stone with two liberties: nothing between",
       ". . . . . .\n. . . . . .\n. . . . . .\n. . . . O .\n. X . . X .\n. . . . O .",
       ". . . . o .\n. . . . o .\n. . . . o .\n. . . . O .\nx X . . X .\n. . . . O .\n. . . . o .\n"
       ". . . . o .\n. . . . o ."},
  };
  for (const ClosureCase& c : cases) ExpectClosures(c);
}

TEST(ShapeClosure, ExtensionsJumpsAndReachesCloseTheirGaps) {
  const ClosureCase cases[] = {
      {"extension to an own stone on the line ahead", ". . . . .\n. . . . .\n. . . . .\n. . . . X\n. X . . .",
       ". . . . x\n. . . . x\n. . . . x\n. . . x X\nx X x . ."},
      {"long knight's move closes the row toward it",
       ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . X . . .\n. X . . . . . . .",
       ". . . . . x . . .\n. . . . . x . . .\n. . . . . x . . .\n. . x x x X x x x\nx X . . . . . . ."},
      {"three-point jump beside an own stone",
       ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. X . . . X . . .\n"
       ". X . . . . . . .",
       ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\nx X x x x X x x x\n"
       "x X . . . . . . .\n. x . . . . . . .\n. x . . . . . . .\n. x . . . . . . ."},
      {"wide reach toward the low-x side",
       ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . X . . .\n"
       ". . . . . . . . .\n. . . X . . . . .\n. . . . . . . . .\n. . . . . . . . .",
       ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . X x x x\n"
       ". . . . x . . . .\nx x x X . . . . .\n. . . x . . . . .\n. . . x . . . . ."},
      {"wide reach toward the high-y side",
       ". . . . . . . . .\n. . . . . . . . .\n. . X . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
       ". . . . X . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .",
       ". . x . . . . . .\n. . x . . . . . .\nx x X . . . . . .\n. . . x . . . . .\n. . . x . . . . .\n"
       ". . . . X . . . .\n. . . . x . . . .\n. . . . x . . . .\n. . . . x . . . ."},
  };
  for (const ClosureCase& c : cases) ExpectClosures(c);
}

// The jump and extension rules of one stone alone, so that nothing the
// other stones close hides a case.
TEST(ShapeClosure, OneStonesJumpAndExtensionCases) {
  const struct {
    const char* name;
    const char* diagram;
    int stone;
    const char* expected;
  } cases[] = {
      {"two-point jump with an own stone on one side and behind",
       ". . . . .\n. . . . .\n. . . . .\n. . X . .\n. X . . X\n. X . . .", At(2, 5),
       ". . . . .\n. . . . .\n. . . . .\n. . X . .\n. X x . X\n. X . . ."},
      {"two-point jump with an own stone on the other side and in front",
       ". . . . .\n. . . . .\n. . . . .\n. X . . .\n. X . . X\n. . X . .", At(2, 5),
       ". . . . .\n. . . . .\n. . . . .\n. X . . .\n. X x . X\n. . X . ."},
      {"extension toward a diagonal own stone", ". . . . .\n. . . . .\n. . . . .\n. . . . X\n. X . . .\n. . X . .",
       At(2, 5), ". . . . .\n. . . . .\n. . . . .\n. . x x X\n. X . . .\n. . X . ."},
      {"an opponent behind the stone blocks that extension",
       ". . . . .\n. . . . .\n. . . . .\n. O . . X\n. X . . .\n. . X . .", At(2, 5),
       ". . . . .\n. . . . .\n. . . . .\n. O . . X\n. X . . .\n. . X . ."},
      // Along y the point behind the stone is not looked at; the far point
      // three rows ahead is.
      {"along y an opponent behind the stone does not block it",
       ". . . . . .\n. . . O X .\n. . . . . X\n. . . . . .\n. . . X . .", At(5, 2),
       ". . . . . .\n. . . O X .\n. . . x . X\n. . . x . .\n. . . X . ."},
      {"along y an opponent on the far point blocks it",
       ". . . . . .\n. . . . X .\n. . . . . X\n. . . . . .\n. . . X O .", At(5, 2),
       ". . . . . .\n. . . . X .\n. . . . . X\n. . . . . .\n. . . X O ."},
      {"long knight's move past an opponent", ". . . . . .\n. . . . . .\n. . . . O .\n. X . . . .\n. . . . . X",
       At(2, 4), ". . . . . .\n. . . . . .\n. . . . O .\n. X . . . .\n. . x . . X\n. . . x x ."},
      {"three-point jump with an own stone two rows back",
       ". . . . . .\n. . . . . .\n. X . . . .\n. . . . . .\n. X . . . X", At(2, 5),
       ". . . . . .\n. . . . . .\n. X . . . .\n. . x x x .\n. X . . . X"},
      {"wide reach to an own stone three columns back and two rows down",
       ". . . . . .\n. . . . . .\n. . . . . .\n. . . . . .\n. . . . . X\n. . . . . .\n. . X . . .", At(6, 5),
       ". . . . . .\n. . . . . .\n. . . . . .\n. . . . . .\n. . . . . X\n. . . x x .\n. . X . . ."},
      {"wide reach to an own stone three columns back and three rows down",
       ". . . . . .\n. . . . . .\n. . . . . .\n. . . . . .\n. . . . . X\n. . . . . .\n. . . . . .\n. . X . . .",
       At(6, 5),
       ". . . . . .\n. . . . . .\n. . . . . .\n. . . . . .\n. . . . . X\n. . . . x .\n. . . x . .\n. . X . . ."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = MakePosition(c.diagram);
    PrepareForShapeMarks(*r);
    MarkStoneClosuresAfterCuts(*r, c.stone);
    EXPECT_EQ(ClosureDiagram(*r), Diagram(TransformDiagram(c.expected, 0)));
  }
}

// White's third-line stone and black's both close the two points at the edge
// of row 5; the code of whichever stone was played first stays.
TEST(ShapeClosure, OlderStoneKeepsItsCodeOnAPointTwoStonesClose) {
  const char* diagram =
      ". . . . .\n. X . . .\n. . . . .\n. . O . .\n. . . . .\n. . X . .\n. . . . .\n. O . . .\n. . . . .";
  const struct {
    const char* name;
    std::vector<int> order;
    const char* edge;
  } cases[] = {
      {"white played before black", {At(2, 2), At(3, 4), At(3, 6), At(2, 8)}, "o o"},
      {"black played before white", {At(3, 6), At(2, 8), At(2, 2), At(3, 4)}, "x x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = MakePosition(diagram, c.order);
    const std::string expected = std::string(". x . . .\nx X . . .\n. . . . .\n. . O . .\n") + c.edge +
                                 " . . .\n. . X . .\n. . . . .\no O . . .\n. o . . .";
    EXPECT_EQ(ClosuresOf(*r), Diagram(TransformDiagram(expected, 0)));
  }
}

TEST(ShapeClosure, StoneInAtariClosesNothing) {
  // The black stone would close the first-line point beside it; the white
  // stones close toward both edges around it.
  auto r = MakePosition(". . .\n. . .\n. . .\n. O .\n. X O\n. O .\n. . .");
  EXPECT_EQ(ClosuresOf(*r),
            Diagram(TransformDiagram(". o .\n. o .\n. o .\no O .\n. X O\no O .\n. o .\n. o .\n. o .", 0)));
}

// The edge rules of one stone alone, as the cut rules see them between the
// two halves of a stone's work.
TEST(ShapeClosure, EachHalfOfAStonesRulesWritesItsOwnClosures) {
  auto r = MakePosition(". . . . . .\n. . . . . .\n. . . . . .\n. . . . . .\n. X . . X .");
  PrepareForShapeMarks(*r);
  MarkStoneClosuresBeforeCuts(*r, At(2, 5));
  EXPECT_EQ(ClosureDiagram(*r),
            Diagram(TransformDiagram(". . . . . .\n. . . . . .\n. . . . . .\n. . . . . .\nx X . . X .", 0)));
  PrepareForShapeMarks(*r);
  MarkStoneClosuresAfterCuts(*r, At(2, 5));
  EXPECT_EQ(ClosureDiagram(*r),
            Diagram(TransformDiagram(". . . . . .\n. . . . . .\n. . . . . .\n. . . . . .\n. X x x X .", 0)));
}

TEST(ShapeClosure, RandomGamesWriteClosureCodesOnEmptyPointsOnly) {
  for (unsigned seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::vector<int> game = RandomLegalGame(seed, 110, 3);
    auto r = std::make_unique<GameRecord>();
    for (size_t i = 0; i < game.size(); ++i) {
      PlayMove(*r, game[i]);
      if (i % 4 != 3) continue;
      SCOPED_TRACE("move " + std::to_string(r->moveCount));
      PrepareForShapeMarks(*r);
      const RecordSnapshot before(*r);

      // The closure rules alone write groupLabel and nothing else.
      for (int n = r->moveCount; n >= 1; --n) {
        const int s = r->moveList[n];
        if (!IsOnBoard(s) || r->boardColour[s] == empty || r->chainLiberties[s] <= 1) continue;
        MarkStoneClosuresBeforeCuts(*r, s);
        MarkStoneClosuresAfterCuts(*r, s);
      }
      for (const std::string& part : ChangedParts(before, RecordSnapshot(*r))) {
        EXPECT_EQ(part, "groupLabel") << part << " changed";
      }
      for (int p = 0; p < gridSize; ++p) {
        if (r->groupLabel[p] == before.parts()[3].second[p]) continue;
        EXPECT_TRUE(IsOnBoard(p) && r->boardColour[p] == empty) << "label written on " << p;
        EXPECT_TRUE(r->groupLabel[p] == bordersWhite || r->groupLabel[p] == bordersBlack) << p;
      }

      // The whole pass adds the cut marks' maps; the board, the move list and
      // the capture stack are as found, and stones keep their labels.
      PrepareForShapeMarks(*r);
      const RecordSnapshot start(*r);
      const std::vector<int> moves(r->moveList.begin(), r->moveList.begin() + r->moveCount + 1);
      MarkEdgeEyePoints(*r);
      for (const std::string& part : ChangedParts(start, RecordSnapshot(*r))) {
        EXPECT_TRUE(part == "groupLabel" || part == "vitalPoints" || part == "eyeShapeFlag" ||
                    part == "readingChainId" || part == "readingLiberties" || part == "moveList")
            << part << " changed";
      }
      EXPECT_EQ(std::vector<int>(r->moveList.begin(), r->moveList.begin() + r->moveCount + 1), moves);
      for (int p = 0; p < gridSize; ++p) {
        if (r->boardColour[p] != empty) {
          EXPECT_EQ(r->groupLabel[p], start.parts()[3].second[p]) << "stone " << p;
        }
      }
    }
  }
}

}  // namespace
}  // namespace go::test
