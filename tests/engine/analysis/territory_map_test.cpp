// Tests of the territory map: region floods from the stones, the breaks of a
// region, the closure of points shut inside one colour's walls, and the reset.
#include "engine/analysis/territory_map.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/chain_tactics.h"
#include "game/codes.h"
#include "support/board_diagram.h"
#include "support/record_snapshot.h"

namespace go::test {
namespace {

// The territory map as a diagram: X and O for stones still labelled 0,
// . unclassified, n neutral, w and b closure points of white and black,
// W and B white and black territory, v visited by the flood in progress,
// ? anything else.
std::string TerritoryDiagram(const GameRecord& r, int rows = 9, int columns = 9) {
  return PrintBoard(
      [&](int p) -> std::string {
        const int label = r.groupLabel[p];
        if (r.boardColour[p] == black) return label == 0 ? "X" : "?";
        if (r.boardColour[p] == white) return label == 0 ? "O" : "?";
        switch (label) {
          case 0: return ".";
          case neutralRegion: return "n";
          case bordersWhite: return "w";
          case bordersBlack: return "b";
          case whiteTerritory: return "W";
          case blackTerritory: return "B";
          case regionFloodMark: return "v";
          default: return "?";
        }
      },
      rows, columns);
}

// A position from a diagram whose empty points may carry the closure points
// that the shape pass would write: w white, b black. The board points are
// labelled as the reset leaves them, with the closure points written over.
std::unique_ptr<GameRecord> PositionWithClosurePoints(std::string_view diagram, const std::vector<int>& order = {}) {
  std::string stones(diagram);
  for (char& c : stones) {
    if (c == 'w' || c == 'b') c = '.';
  }
  auto r = MakePosition(stones, order);
  for (int p = firstPoint; p <= lastPoint; ++p) {
    if (IsOnBoard(p)) r->groupLabel[p] = 0;
  }
  const std::string cells = Diagram(diagram);
  int row = 1;
  int column = 1;
  for (char c : cells) {
    if (c == '\n') {
      ++row;
      column = 1;
    } else if (c != ' ') {
      if (c == 'w') r->groupLabel[At(column, row)] = bordersWhite;
      if (c == 'b') r->groupLabel[At(column, row)] = bordersBlack;
      ++column;
    }
  }
  return r;
}

// The same diagram with the colours exchanged: stones, closure points and territory.
std::string SwapColours(std::string_view diagram) {
  std::string swapped(diagram);
  for (char& c : swapped) {
    switch (c) {
      case 'X': c = 'O'; break;
      case 'O': c = 'X'; break;
      case 'w': c = 'b'; break;
      case 'b': c = 'w'; break;
      case 'W': c = 'B'; break;
      case 'B': c = 'W'; break;
      default: break;
    }
  }
  return swapped;
}

// Two walls across the board: white's on column 3, black's on column 5. The
// strip left of white's wall is where the cases differ.
struct StripCase {
  const char* name;
  const char* diagram;
  const char* expected;
};

TEST(RegionFlood, StripBesideAWallFollowsWhatItTouches) {
  const StripCase cases[] = {
      {"walls and the edge only",
       R"(
        . . O . X
        . . O . X
        . . O . X
        . . O . X
        . . O . X
        . . O . X
        . . O . X
        . . O . X
        . . O . X)",
       R"(
        W W O n X B B B B
        W W O n X B B B B
        W W O n X B B B B
        W W O n X B B B B
        W W O n X B B B B
        W W O n X B B B B
        W W O n X B B B B
        W W O n X B B B B
        W W O n X B B B B)"},
      // The flood from the white stone at the foot of the wall turns the
      // points it visited before meeting the black stone neutral; the others
      // fail on those neutral points, and the top of the edge column, which
      // no flood reaches, stays unclassified.
      {"one black stone in the strip",
       R"(
        . . O . X
        . . O . X
        . . O . X
        . . O . X
        X . O . X
        . . O . X
        . . O . X
        . . O . X
        . . O . X)",
       R"(
        . n O n X B B B B
        . n O n X B B B B
        . n O n X B B B B
        n n O n X B B B B
        X n O n X B B B B
        n n O n X B B B B
        n n O n X B B B B
        n n O n X B B B B
        n n O n X B B B B)"},
      // Black's closure point breaks white's region as a black stone would,
      // and keeps its code.
      {"one black closure point in the strip",
       R"(
        . . O . X
        . . O . X
        . . O . X
        . . O . X
        b . O . X
        . . O . X
        . . O . X
        . . O . X
        . . O . X)",
       R"(
        . n O n X B B B B
        . n O n X B B B B
        . n O n X B B B B
        . n O n X B B B B
        b n O n X B B B B
        n n O n X B B B B
        n n O n X B B B B
        n n O n X B B B B
        n n O n X B B B B)"},
      // White's own closure points bound both halves of the strip, and the
      // closure pass then turns them into territory too.
      {"white closure points across the strip",
       R"(
        . . O . X
        . . O . X
        . . O . X
        . . O . X
        w w O . X
        . . O . X
        . . O . X
        . . O . X
        . . O . X)",
       R"(
        W W O n X B B B B
        W W O n X B B B B
        W W O n X B B B B
        W W O n X B B B B
        W W O n X B B B B
        W W O n X B B B B
        W W O n X B B B B
        W W O n X B B B B
        W W O n X B B B B)"},
  };
  for (const StripCase& c : cases) {
    auto r = PositionWithClosurePoints(c.diagram);
    LabelRegionsFromClosurePoints(*r);
    EXPECT_EQ(TerritoryDiagram(*r), Diagram(c.expected)) << c.name;
    // With the colours exchanged black floods the strip, in the same order.
    auto swapped = PositionWithClosurePoints(SwapColours(c.diagram));
    LabelRegionsFromClosurePoints(*swapped);
    EXPECT_EQ(TerritoryDiagram(*swapped), Diagram(SwapColours(c.expected))) << c.name << ", colours exchanged";
  }
}

TEST(RegionFlood, FailedFloodTurnsOnlyTheVisitedPointsNeutral) {
  // The newest stone, at (5,3), floods the corridor above white's wall from
  // (5,2): toward +21 first, it reaches (8,2) beside the black stone before it has
  // looked left. The later floods from the wall fail on the neutral points
  // beside them, and the first line left of the black stone, which touches no
  // stone, is never reached.
  const std::vector<int> order{At(8, 1), At(1, 3), At(2, 3), At(3, 3), At(4, 3),
                               At(6, 3), At(7, 3), At(8, 3), At(9, 3), At(5, 3)};
  auto r = PositionWithClosurePoints(R"(
    . . . . . . . X .
    . . . . . . . . .
    O O O O O O O O O)",
                                     order);
  LabelRegionsFromClosurePoints(*r);
  EXPECT_EQ(TerritoryDiagram(*r), Diagram(R"(
    . . . . . . n X n
    n n n n n n n n n
    O O O O O O O O O
    W W W W W W W W W
    W W W W W W W W W
    W W W W W W W W W
    W W W W W W W W W
    W W W W W W W W W
    W W W W W W W W W)"));
}

TEST(RegionFlood, RegionTestMarksTheVisitedPointsAndTheFillWritesExactlyThose) {
  // A white corner region, flooded for white from the corner point: the test
  // goes toward +21 first and stops at the first break, so the visit marks
  // show how far it came; the fill then writes its code over exactly those.
  struct Case {
    const char* name;
    const char* diagram;
    bool enclosed;
    const char* visited;
    const char* filled;
  };
  const Case cases[] = {
      {"a black stone inside ends the test beside it",
       ". . . O .\n"
       ". . . O .\n"
       ". X . O .\n"
       "O O O O .\n",
       false,
       "v v v O .\n"
       ". v v O .\n"
       ". X . O .\n"
       "O O O O .\n",
       "n n n O .\n"
       ". n n O .\n"
       ". X . O .\n"
       "O O O O .\n"},
      {"a black closure point ends it before the test goes on",
       ". . . O .\n"
       ". b . O .\n"
       ". . . O .\n"
       "O O O O .\n",
       false,
       "v v . O .\n"
       ". b . O .\n"
       ". . . O .\n"
       "O O O O .\n",
       "n n . O .\n"
       ". b . O .\n"
       ". . . O .\n"
       "O O O O .\n"},
      {"white's own closure points bound it and keep their code",
       ". . . O .\n"
       "w w . O .\n"
       ". . . O .\n"
       "O O O O .\n",
       true,
       "v v v O .\n"
       "w w v O .\n"
       "v v v O .\n"
       "O O O O .\n",
       "W W W O .\n"
       "w w W O .\n"
       "W W W O .\n"
       "O O O O .\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = PositionWithClosurePoints(c.diagram);
    r->floodOtherColour = black;
    r->floodParam = bordersBlack;
    r->floodColour = whiteTerritory;
    EXPECT_EQ(IsRegionEnclosed(*r, At(1, 1)), c.enclosed);
    EXPECT_EQ(TerritoryDiagram(*r, 4, 5), Diagram(c.visited));
    r->floodCount = c.enclosed ? whiteTerritory : neutralRegion;
    FillRegionCode(*r, At(1, 1));
    EXPECT_EQ(TerritoryDiagram(*r, 4, 5), Diagram(c.filled));
  }
}

// A three-point corner bounded by the white stones at (3,1), (2,2) and (1,3).
// Black's stones around (3,1) take its second liberty away in some cases.
struct CornerCase {
  const char* name;
  const char* diagram;
  const char* expected;  // the top-left two rows and three columns
};

TEST(RegionFlood, StoneInAtariOnTheWallBreaksTheRegion) {
  const CornerCase cases[] = {
      {"the wall stone has two liberties",
       R"(
        . . O . .
        . O X . .
        O X . . .)",
       R"(
        W W O
        W O X)"},
      {"the wall stone is in atari",
       R"(
        . . O X .
        . O X . .
        O X . . .)",
       R"(
        n n O
        n O X)"},
      // The closure point beside a stone with two liberties closes with the
      // region; beside a stone in atari it keeps its code.
      {"closure point beside the wall stone with two liberties",
       R"(
        . w O . .
        . O X . .
        O X . . .)",
       R"(
        W W O
        W O X)"},
      {"closure point beside the wall stone in atari",
       R"(
        . w O X .
        . O X . .
        O X . . .)",
       R"(
        W w O
        W O X)"},
  };
  for (const CornerCase& c : cases) {
    auto r = PositionWithClosurePoints(c.diagram);
    LabelRegionsFromClosurePoints(*r);
    EXPECT_EQ(TerritoryDiagram(*r, 2, 3), Diagram(c.expected)) << c.name;
    auto swapped = PositionWithClosurePoints(SwapColours(c.diagram));
    LabelRegionsFromClosurePoints(*swapped);
    EXPECT_EQ(TerritoryDiagram(*swapped, 2, 3), Diagram(SwapColours(c.expected))) << c.name << ", colours exchanged";
  }
}

TEST(RegionFlood, StoneInAtariStartsNoFlood) {
  // The corner point touches only the two black stones in atari: no flood
  // starts from them, and the white stone at (2,2) may not reach it
  // diagonally across them, so it stays unclassified.
  auto r = PositionWithClosurePoints(R"(
    . X O . .
    X O . . .
    O . . . .)");
  LabelRegionsFromClosurePoints(*r);
  EXPECT_EQ(TerritoryDiagram(*r, 2, 2), Diagram(R"(
    . X
    X O)"));
}

TEST(RegionFlood, DiagonalStartBetweenClosurePoints) {
  // (2,2) touches no stone; the white stones at (3,1) and (3,3) reach it
  // diagonally across the empty closure points, and black's closure point at
  // (1,2) breaks it. The corner point, reached by no flood and between
  // closure points of both colours, stays unclassified.
  auto r = PositionWithClosurePoints(R"(
    . w O . .
    b . w . .
    . w O . .)");
  LabelRegionsFromClosurePoints(*r);
  EXPECT_EQ(TerritoryDiagram(*r, 2, 3), Diagram(R"(
    . w O
    b n w)"));
}

TEST(RegionFlood, PointsNoFloodReachesCloseBetweenOneColoursClosurePoints) {
  // The corner point touches no stone and lies diagonal to none, so no flood
  // reaches it; the rest of the board touches both colours and is neutral.
  struct Case {
    const char* name;
    const char* diagram;
    const char* expected;  // the top-left two rows and two columns
  };
  const Case cases[] = {
      {"between white's closure points and the edge", ". w . . . . . . X\nw . . O", "W w\nw n"},
      {"between black's closure points and the edge", ". b . . . . . . X\nb . . O", "B b\nb n"},
      {"between closure points of both colours", ". w . . . . . . X\nb . . O", ". w\nb n"},
  };
  for (const Case& c : cases) {
    auto r = PositionWithClosurePoints(c.diagram);
    LabelRegionsFromClosurePoints(*r);
    EXPECT_EQ(TerritoryDiagram(*r, 2, 2), Diagram(c.expected)) << c.name;
  }
}

TEST(ClassifyEmptyRegions, EmptyBoardLeavesEveryPointUnclassifiedAndTheMarksClear) {
  auto r = std::make_unique<GameRecord>();
  ResetGame(*r);
  const PointMap offBoardLabels = r->groupLabel;
  // What the analysis of an earlier position left behind.
  for (int p = 0; p < gridSize; ++p) {
    if (IsOnBoard(p)) r->groupLabel[p] = regionUnderEvaluation;
  }
  for (int p = 0; p < r->mapCopyBytes; ++p) {
    r->vitalPoints[p] = 45;
    r->regionCode[p] = 5003;
  }
  ClassifyEmptyRegions(*r);
  EXPECT_EQ(MapDiagram(r->groupLabel), MapDiagram(PointMap{}));
  EXPECT_EQ(r->groupLabel, offBoardLabels);
  EXPECT_EQ(r->vitalPoints, PointMap{});
  EXPECT_EQ(r->regionCode, PointMap{});
}

TEST(ClassifyEmptyRegions, MapIsRebuiltFromNothing) {
  // Two walls cut the board into strips whose owners no closure point can
  // change: the strip left of white's wall, the strip between the walls and
  // the four columns right of black's.
  const char* walls = R"(
    . . O . X
    . . O . X
    . . O . X
    . . O . X
    . . O . X
    . . O . X
    . . O . X
    . . O . X
    . . O . X)";
  auto fresh = MakePosition(walls);
  UpdateChainTactics(*fresh);
  ClassifyEmptyRegions(*fresh);
  // White's third-line stones close points of the left strip, which turn
  // into territory with it.
  EXPECT_EQ(TerritoryDiagram(*fresh), Diagram(R"(
    W W O n X B B B B
    W W O n X B B B B
    W W O n X B B B B
    W W O n X B B B B
    W W O n X B B B B
    W W O n X B B B B
    W W O n X B B B B
    W W O n X B B B B
    W W O n X B B B B)"));

  // The same position after a whole analysis had labelled its stones and
  // regions, and after an earlier map had been left behind.
  auto used = MakePosition(walls);
  UpdateChainTactics(*used);
  for (int p = firstPoint; p <= lastPoint; ++p) {
    if (!IsOnBoard(p)) continue;
    used->groupLabel[p] = used->boardColour[p] == empty ? (p % 2 == 0 ? regionUnderEvaluation : blackTerritory) : 27;
  }
  for (int p = 0; p < used->mapCopyBytes; ++p) {
    used->vitalPoints[p] = 1;
    used->regionCode[p] = 5002;
  }
  ClassifyEmptyRegions(*used);
  EXPECT_EQ(TerritoryDiagram(*used), TerritoryDiagram(*fresh));
  EXPECT_EQ(used->groupLabel, fresh->groupLabel);
  EXPECT_EQ(used->vitalPoints, fresh->vitalPoints);
  EXPECT_EQ(used->regionCode, fresh->regionCode);
}

// A point next to a stone of colour, or to a stone in atari.
bool TouchesStoneOrAtari(const GameRecord& r, int p, int colour) {
  for (int d : neighbourOffsets) {
    const int q = p + d;
    if (r.boardColour[q] == colour) return true;
    if (IsStone(r, q) && r.chainLiberties[q] == 1) return true;
  }
  return false;
}

TEST(ClassifyEmptyRegions, RandomGamesChangeOnlyTheMapsAndLeaveSoundCodes) {
  for (unsigned seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::vector<int> game = RandomLegalGame(seed, 90, 3);
    auto r = std::make_unique<GameRecord>();
    for (size_t i = 0; i < game.size(); ++i) {
      PlayMove(*r, game[i]);
      if (i % 5 != 4) continue;
      SCOPED_TRACE("move " + std::to_string(r->moveCount));
      UpdateChainTactics(*r);
      const RecordSnapshot before(*r);
      const std::vector<int> moves(r->moveList.begin(), r->moveList.begin() + r->moveCount + 1);
      ClassifyEmptyRegions(*r);
      // The shape marks' probes leave their trial stones' reading entries and
      // move-list entries above moveCount behind, as every probe does: scratch.
      for (const std::string& part : ChangedParts(before, RecordSnapshot(*r))) {
        EXPECT_TRUE(part == "groupLabel" || part == "vitalPoints" || part == "regionCode" || part == "eyeShapeFlag" ||
                    part == "readingChainId" || part == "readingLiberties" || part == "moveList")
            << part << " changed";
      }
      EXPECT_EQ(std::vector<int>(r->moveList.begin(), r->moveList.begin() + r->moveCount + 1), moves);
      for (int p = 0; p < gridSize; ++p) {
        const int label = r->groupLabel[p];
        if (!IsOnBoard(p)) {
          EXPECT_EQ(label, offBoardLabel) << p;
        } else if (r->boardColour[p] != empty) {
          EXPECT_EQ(label, 0) << "stone " << p;
        } else if (label == whiteTerritory) {
          EXPECT_FALSE(TouchesStoneOrAtari(*r, p, black)) << "white territory " << p;
        } else if (label == blackTerritory) {
          EXPECT_FALSE(TouchesStoneOrAtari(*r, p, white)) << "black territory " << p;
        } else {
          EXPECT_TRUE(label == 0 || label == neutralRegion || label == bordersWhite || label == bordersBlack)
              << label << " at " << p;
        }
      }
      // A second run finds the same map.
      const PointMap labels = r->groupLabel;
      const PointMap marks = r->vitalPoints;
      const ChainTable flags = r->eyeShapeFlag;
      ClassifyEmptyRegions(*r);
      EXPECT_EQ(MapDiagram(r->groupLabel), MapDiagram(labels));
      EXPECT_EQ(r->groupLabel, labels);
      EXPECT_EQ(r->vitalPoints, marks);
      EXPECT_EQ(r->eyeShapeFlag, flags);
      if (HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace go::test
