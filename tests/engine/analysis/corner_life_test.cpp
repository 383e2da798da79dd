// Tests of the corner life shapes and the small eye tests: which chains they
// settle, the marks they leave in vitalPoints and the status they add.
#include "engine/analysis/corner_life.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/analysis/group_labels.h"
#include "game/codes.h"
#include "tests/support/board_diagram.h"
#include "tests/support/record_snapshot.h"
#include "tests/support/symmetry_check.h"

namespace go::test {
namespace {

// The label every stone starts with: one weak group per chain, status digit 1.
int ChainLabel(int chain) { return atariOrClosedLabel + unitNumberStep * chain + 1; }

void LabelChains(GameRecord& r) {
  for (int p = 0; p < gridSize; ++p) {
    if (ChainOf(r, p) > 0) r.groupLabel[p] = ChainLabel(ChainOf(r, p));
  }
}

int DigitAt(const GameRecord& r, int p) { return statusDigit(r.groupLabel[p]); }

// The same position seen through a symmetry: the outcome as a 9x9 diagram.
std::string Expected(std::string_view outcome, int s) { return Diagram(TransformDiagram(outcome, s)); }

TEST(CornerFrames, TheFourCornersComeFromTheAnchorsInTheirFixedOrder) {
  GameRecord r;
  const auto frames = CornerFrames(r);
  const int corners[4][3] = {{132, 21, 1}, {140, 21, -1}, {300, -21, 1}, {308, -21, -1}};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE("corner " + std::to_string(k + 1));
    EXPECT_EQ(frames[k].origin, corners[k][0]);
    EXPECT_EQ(frames[k].u, corners[k][1]);
    EXPECT_EQ(frames[k].v, corners[k][2]);
  }
  // (i, j) counts i along the columns and j along the rows from the 1-1 point.
  EXPECT_EQ(frames[0].At(2, 3), At(2, 3));
  EXPECT_EQ(frames[3].At(2, 3), At(8, 7));
}

struct ShapeCase {
  const char* name;
  const char* diagram;
  const char* outcome;      // the diagram after the pass
  int digit;                // status digit of the 2-2 stone after the pass
  const char* labels = "";  // labels of empty points written before the pass
};

// The 2-2 point is black unless the case says otherwise; the stone beside the
// 1-1 point is the opponent's.
TEST(CornerLifeShapesA, AnOpponentStoneOnTheFirstLineThatCannotGetOutIsSettled) {
  const ShapeCase cases[] = {
      {"inside stone with an open path along the edge", ". . . .\nO X X .\n. X . .\n. . . .",
       "12 . . .\no X X .\n. X . .\n. . . .", 4},
      {"a strong opponent two points further keeps the path open", ". . . .\nO X X .\n. X . .\nO . . .\n. . . .",
       ". . . .\nO X X .\n. X . .\nO . . .\n. . . .", 1},
      {"an opponent further along with two liberties does not help", ". . . .\nO X X .\n. X . .\nO X . .\n. . . .",
       "12 . . .\no X X .\n. X . .\nO X . .\n. . . .", 4},
      {"two stones along the edge blocked by the own stone", ". . . .\nO X X .\nO X . .\n. X . .\n. . . .",
       "12 . . .\no X X .\no X . .\n. X . .\n. . . .", 4},
      {"two stones along the edge reaching a strong friend", ". . . .\nO X X .\nO X . .\n. X . .\nO . . .\n. . . .",
       ". . . .\nO X X .\nO X . .\n. X . .\nO . . .\n. . . .", 1},
      {"two stones along the edge reaching a friend with two liberties",
       ". . . .\nO X X .\nO X . .\n. X . .\nO X . .\n. . . .", "12 . . .\no X X .\no X . .\n. X . .\nO X . .\n. . . .",
       4},
      {"two stones along the edge with no own stone beyond", ". . . .\nO X X .\nO X . .\n. . . .",
       ". . . .\nO X X .\nO X . .\n. . . .", 1},
      {"no own stone on the 3-2 point", ". . . .\nO X . .\n. X . .\n. . . .", ". . . .\nO X . .\n. X . .\n. . . .", 1},
      {"opponent stones on both sides of the 1-1 point", ". O . .\nO X X .\n. X . .\n. . . .",
       ". O . .\nO X X .\n. X . .\n. . . .", 1},
      {"a white shape with a black stone inside", ". . . .\nX O O .\n. O . .\n. . . .",
       "12 . . .\nx O O .\n. O . .\n. . . .", 4},
  };
  for (const ShapeCase& c : cases) {
    ForEachSymmetry(c.name, c.diagram, [&](GameRecord& r, int s) {
      LabelChains(r);
      CornerLifeShapesA(r);
      EXPECT_EQ(OutcomeDiagram(r), Expected(c.outcome, s));
      EXPECT_EQ(DigitAt(r, TransformPoint(At(2, 2), s)), c.digit);
    });
  }
}

TEST(CornerLifeShapesA, EveryCornerIsTried) {
  const std::string corner = ". . . .\nO X X .\n. X . .\n. . . .";
  std::string board;
  {
    std::vector<std::string> rows(9, ". . . . . . . . .");
    for (int s : {0, 1, 2, 3}) {
      std::istringstream in(TransformDiagram(corner, s));
      std::string line;
      for (int row = 0; std::getline(in, line); ++row) {
        for (size_t k = 0; k < line.size(); k += 2) {
          if (line[k] != '.') rows[row][k] = line[k];
        }
      }
    }
    for (const std::string& row : rows) board += row + "\n";
  }
  auto r = MakePosition(board);
  LabelChains(*r);
  CornerLifeShapesA(*r);
  EXPECT_EQ(OutcomeDiagram(*r), Diagram(R"(
      12 . . . . . . . 12
      o  X X . . . X X o
      .  X . . . . . X .
      .  . . . . . . . .
      .  . . . . . . . .
      .  . . . . . . . .
      .  X . . . . . X .
      o  X X . . . X X o
      12 . . . . . . . 12)"));
  for (int p : {At(2, 2), At(8, 2), At(2, 8), At(8, 8)}) EXPECT_EQ(DigitAt(*r, p), 4);
}

TEST(CornerLifeShapesB, TheTwoTwoGroupWithItsWallSettlesTheStonesBesideTheCorner) {
  const ShapeCase cases[] = {
      {"opponent stones on both points beside the 1-1 point", ". O . X\nO X X X\n. X . .\nX X . .",
       ". o . X\no X X X\n. X . .\nX X . .", 3},
      {"one opponent stone: the other point becomes black's eye", ". . . X\nO X X X\n. X . .\nX X . .",
       ". 22 . X\no X X X\n. X . .\nX X . .", 2},
      {"one opponent stone in a white corner: white's eye mark", ". . . O\nX O O O\n. O . .\nO O . .",
       ". 24 . O\nx O O O\n. O . .\nO O . .", 2},
      {"empty wall points closed by the region labels", ". . . X\nO X X .\n. X . .\nX . . .",
       ". 22 . X\no X X .\n. X . .\nX . . .", 2, ". . . .\n. . . 3100\n. . . .\n. 3200 . ."},
      {"an empty wall point with a neutral label breaks the shape", ". . . X\nO X X .\n. X . .\nX . . .",
       ". . . X\nO X X .\n. X . .\nX . . .", 1, ". . . .\n. . . 3000\n. . . .\n. 3200 . ."},
      {"a stone on the 1-3 point breaks the shape", ". . . X\nO X X X\nO X . .\nX X . .",
       ". . . X\nO X X X\nO X . .\nX X . .", 1},
  };
  for (const ShapeCase& c : cases) {
    ForEachSymmetry(c.name, c.diagram, [&](GameRecord& r, int s) {
      LabelChains(r);
      if (*c.labels != '\0') WriteMap(r.groupLabel, TransformDiagram(c.labels, s));
      CornerLifeShapesB(r);
      EXPECT_EQ(OutcomeDiagram(r), Expected(c.outcome, s));
      EXPECT_EQ(DigitAt(r, TransformPoint(At(2, 2), s)), c.digit);
    });
  }
}

TEST(CornerLifeShapesB, TheFirstCornerWhoseShapeMatchesEndsThePass) {
  // Corner 1 (top left) matches without an opponent stone beside its 1-1
  // point: nothing is credited and corner 2 (bottom left) is not examined.
  auto r = MakePosition(R"(
      . . . X . . . . .
      . X X X . . . . .
      . X . . . . . . .
      X X . . . . . . .
      . . . . . . . . .
      X X . . . . . . .
      . X . . . . . . .
      O X X X . . . . .
      . O . X . . . . .)");
  LabelChains(*r);
  CornerLifeShapesB(*r);
  EXPECT_EQ(OutcomeDiagram(*r), ColourDiagram(*r));
  EXPECT_EQ(DigitAt(*r, At(2, 2)), 1);
  EXPECT_EQ(DigitAt(*r, At(2, 8)), 1);

  // With corner 1 empty, corner 2 is the first match and corner 3 (top
  // right) is not examined.
  auto r2 = MakePosition(R"(
      . . . . . X . O .
      . . . . . X X X O
      . . . . . . . X .
      . . . . . . . X X
      . . . . . . . . .
      X X . . . . . . .
      . X . . . . . . .
      O X X X . . . . .
      . O . X . . . . .)");
  LabelChains(*r2);
  CornerLifeShapesB(*r2);
  EXPECT_EQ(OutcomeDiagram(*r2), Diagram(R"(
      . . . . . X . O .
      . . . . . X X X O
      . . . . . . . X .
      . . . . . . . X X
      . . . . . . . . .
      X X . . . . . . .
      . X . . . . . . .
      o X X X . . . . .
      . o . X . . . . .)"));
  EXPECT_EQ(DigitAt(*r2, At(2, 8)), 3);
  EXPECT_EQ(DigitAt(*r2, At(8, 2)), 1);
}

// The group holding the 1-1 point is black (b), the stone beside it white (a).
TEST(CornerStatusShapes, TheCornerGroupGainsThreeWhenOpenAndTwoWhenShut) {
  const ShapeCase cases[] = {
      {"open on the first line with room to extend", "X O . . .\nX X X . .\nX X . . .\n. . . . .",
       "X O . . .\nX X X . .\nX X . . .\n. . . . .", 4},
      {"the point beyond is empty but the opponent stands behind it", "X O . . .\nX X X O .\nX X . . .\n. . . . .",
       "X O . . .\nX X X O .\nX X . . .\n. . . . .", 3},
      {"the opponent on the point beyond", "X O . O .\nX X X . .\nX X . . .\n. . . . .",
       "X O . O .\nX X X . .\nX X . . .\n. . . . .", 3},
      {"open but only two liberties after extending", "X O . . .\nX X X . .\nX X O . .\nO O . . .",
       "X O . . .\nX X X . .\nX X O . .\nO O . . .", 3},
      {"no own stone on the 1-3 point", "X O . . .\nX X X . .\n. X . . .\n. . . . .",
       "X O . . .\nX X X . .\n. X . . .\n. . . . .", 1},
      {"the 3-1 point is taken", "X O O . .\nX X X . .\nX X . . .\n. . . . .",
       "X O O . .\nX X X . .\nX X . . .\n. . . . .", 1},
  };
  for (const ShapeCase& c : cases) {
    ForEachSymmetry(c.name, c.diagram, [&](GameRecord& r, int s) {
      LabelChains(r);
      CornerStatusShapes(r, white, black);
      EXPECT_EQ(OutcomeDiagram(r), Expected(c.outcome, s));
      EXPECT_EQ(DigitAt(r, TransformPoint(At(2, 2), s)), c.digit);
      // Colours the other way round find no shape.
      auto other = MakePosition(TransformDiagram(c.diagram, s));
      LabelChains(*other);
      CornerStatusShapes(*other, black, white);
      EXPECT_EQ(DigitAt(*other, TransformPoint(At(2, 2), s)), 1);
    });
  }
}

TEST(CornerStatusShapes, AWhiteCornerGroupIsCreditedWhenAskedForWhite) {
  auto r = MakePosition("O X . . .\nO O O . .\nO O . . .\n. . . . .");
  LabelChains(*r);
  CornerStatusShapes(*r, black, white);
  EXPECT_EQ(DigitAt(*r, At(2, 2)), 4);
}

// A white stone on the 4-4 point in atari inside black's shape, with a black
// stone in atari beyond its one liberty: capturing it makes black's eye.
constexpr const char* kStoneInAtari = R"(
    . . . . . . . .
    . . . . . . . .
    . . X X . O . .
    . . X O . X O .
    . . X X . O . .)";

TEST(FalseEyeCheck, ALoneStoneInAtariBesideACaptureBackPointIsSettled) {
  const struct {
    const char* name;
    const char* diagram;
    const char* labels;
    const char* outcome;
    int digit;  // of the black chain around the stone
  } cases[] = {
      {"no strong diagonal", kStoneInAtari, "",
       ". . . . . . . .\n. . . . . . . .\n. . X X . O . .\n. . X o 12 X O .\n. . X X . O . .", 2},
      {"one weak diagonal does not count",
       ". . . . . . . .\n. . . . . . . .\n. . X X O O . .\n. . X O . X O .\n. . X X . O . .",
       ". . . . . . . .\n. . . . . . . .\n. . . . 2011 2011 . .",
       ". . . . . . . .\n. . . . . . . .\n. . X X O O . .\n. . X o 12 X O .\n. . X X . O . .", 2},
      {"one strong diagonal", ". . . . . . . .\n. . . . . . . .\n. . X X O O . .\n. . X O . X O .\n. . X X . O . .",
       ". . . . . . . .\n. . . . . . . .\n. . . . 2015 2015 . .",
       ". . . . . . . .\n. . . . . . . .\n. . X X O O . .\n. . X o 12 X O .\n. . X X . O . .", 2},
      {"one strong diagonal and a neutral empty diagonal",
       ". . . . . . . .\n. . . . . . . .\n. . X X O O . .\n. . X O . X O .\n. . X X . O . .",
       ". . . . . . . .\n. . . . . . . .\n. . . . 1500 1500 . .\n. . . . . . . .\n. . . . 3000 . . .",
       ". . . . . . . .\n. . . . . . . .\n. . X X O O . .\n. . X O . X O .\n. . X X . O . .", 1},
      {"two strong diagonals", ". . . . . . . .\n. . . . . . . .\n. . X X O O . .\n. . X O . X O .\n. . X X O O . .",
       ". . . . . . . .\n. . . . . . . .\n. . . . 1500 1500 . .\n. . . . . . . .\n. . . . 1500 1500 . .",
       ". . . . . . . .\n. . . . . . . .\n. . X X O O . .\n. . X O . X O .\n. . X X O O . .", 1},
      {"the stone beyond is not in atari", ". . . . . . . .\n. . . . . . . .\n. . X X . O . .\n. . X O . X O .", "",
       ". . . . . . . .\n. . . . . . . .\n. . X X . O . .\n. . X O . X O .", 1},
      {"on the first line with one strong diagonal", ". . X O . X O .\n. . X X O O . .",
       ". . . . . . . .\n. . . . 1500 1500 . .", ". . X O . X O .\n. . X X O O . .", 1},
      {"on the first line with no strong diagonal", ". . X O . X O .\n. . X X . O . .", "",
       ". . X o 12 X O .\n. . X X . O . .", 2},
  };
  for (const auto& c : cases) {
    ForEachSymmetry(c.name, c.diagram, [&](GameRecord& r, int s) {
      LabelChains(r);
      WriteMap(r.groupLabel, TransformDiagram(c.labels, s));
      const bool firstLine = std::string_view(c.diagram).substr(0, 8) == ". . X O ";
      const int stone = TransformPoint(firstLine ? At(4, 1) : At(4, 4), s);
      const int wall = TransformPoint(firstLine ? At(3, 1) : At(3, 4), s);
      FalseEyeCheck(r, black, white, stone);
      EXPECT_EQ(OutcomeDiagram(r), Expected(c.outcome, s));
      EXPECT_EQ(DigitAt(r, wall), c.digit);
    });
  }
}

struct PointCase {
  const char* name;
  const char* diagram;
  int q;
  int r;
  int result;
  const char* marks;               // vitalPoints afterwards
  std::vector<int> koStones = {};  // stones whose chain has the ko shape flag
};

// Black captures a white stone; q and r are the points beside it.
TEST(EyePairCheck, MarksThePointThatDecidesTheEyeOrJudgesThePair) {
  const PointCase cases[] = {
      {"both points occupied", ". . . .\n. X O .\n. . . .", At(2, 2), At(3, 2), 2, ". . . .\n. . . ."},
      {"the partner occupied: the open point is marked", ". . . .\n. X . .\n. . . .", At(3, 3), At(2, 2), 1,
       ". . . .\n. . . .\n. . 12 ."},
      {"the point occupied: the open partner is marked", ". . . .\n. X . .\n. . . .", At(2, 2), At(3, 3), 1,
       ". . . .\n. . . .\n. . 12 ."},
      {"black cannot play the point: beside a ko stone it is marked",
       ". O X .\nO X . .\n. . . .",
       At(1, 1),
       At(3, 3),
       1,
       "12 . . .\n. . . .",
       {At(2, 1)}},
      {"black cannot play the point and no ko: sure", ". O X .\nO X . .\n. . . .", At(1, 1), At(3, 3), 2,
       ". . . .\n. . . ."},
      {"black cannot play the partner beside a ko stone",
       ". O X .\nO X . .\n. . . .",
       At(3, 3),
       At(1, 1),
       1,
       "12 . . .\n. . . .",
       {At(2, 1)}},
      {"one liberty for black and white in atari there", ". . X .\nO X X .\n. . . .", At(1, 1), At(2, 2), 1,
       "12 . . .\n. . . ."},
      {"one liberty for black but white safe there", ". . . .\nO X X .\n. . . .", At(1, 1), At(2, 2), 0,
       ". . . .\n. . . ."},
      {"both open and white in atari on both", ". . X .\nX X X .\n. . . .", At(1, 1), At(2, 1), 1, "12 . . .\n. . . ."},
      {"both open and white free on the partner", ". . . .\nX X X .\n. . . .", At(1, 1), At(2, 1), 2,
       ". . . .\n. . . ."},
  };
  for (const PointCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = MakePosition(c.diagram);
    LabelChains(*r);
    for (int p : c.koStones) r->koShapeFlag[ChainOf(*r, p)] = 1;
    EXPECT_EQ(EyePairCheck(*r, black, white, c.r, c.q), c.result);
    EXPECT_EQ(MapDiagram(r->vitalPoints), Diagram(TransformDiagram(c.marks, 0)));
  }
}

TEST(OpponentSelfAtariAt, AsksWhetherTheFirstEmptyNeighbourIsASelfAtari) {
  const PointCase cases[] = {
      {"white alone in the corner between black stones", ". . X .\nO X X .\n. . . .", At(1, 1), 0, 1, ""},
      {"white has room beside it", ". . . .\nO X X .\n. . . .", At(1, 1), 0, 0, ""},
      {"a white stone beside the neighbour", ". . O .\nO X X .\n. . . .", At(1, 1), 0, 0, ""},
      {"a chain in atari beside the point", ". . X .\nO X X .\nX . . .", At(1, 1), 0, 0, ""},
      {"a chain in atari beside the neighbour", ". O X X\nO X O .\n. . . .", At(1, 1), 0, 0, ""},
      {"no empty neighbour", "X X .\nX . .\n. . .", At(1, 1), 0, 0, ""},
      // The first empty neighbour is the one at +21 (the next column); the
      // point below is not asked.
      {"only the first empty neighbour counts", ". . X .\n. X X .\n. . . .", At(1, 1), 0, 1, ""},
      {"the second empty neighbour is not asked", ". . . .\n. X . .\nX X . .", At(1, 1), 0, 0, ""},
  };
  for (const PointCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = MakePosition(c.diagram);
    EXPECT_EQ(OpponentSelfAtariAt(*r, white, c.q), c.result) << ColourDiagram(*r, 4, 4);
  }
}

// White would stand in atari on the 5-5 point; its diagonals decide whether
// the point is a real eye for black.
constexpr const char* kEyeDiagonals = R"(
    . . . . . . .
    . . . . . . .
    . . . . . . .
    . . . O X X .
    . . . . . X .
    . . . . X X .
    . . . . . . .)";

TEST(RealEyeCheck, CountsStrongDiagonalsAroundTheSelfAtariPoint) {
  const struct {
    const char* name;
    const char* diagram;
    const char* labels;
    bool result;
  } cases[] = {
      {"no strong diagonal", kEyeDiagonals, "", true},
      {"one strong diagonal and an empty diagonal of unsettled ground", kEyeDiagonals,
       ". . . .\n. . . .\n. . . .\n. . . 1500\n. . . .\n. . . 3000", false},
      {"one strong diagonal and an empty diagonal bordering white", kEyeDiagonals,
       ". . . .\n. . . .\n. . . .\n. . . 1500\n. . . .\n. . . 3100", true},
      {"one strong diagonal and the others occupied",
       ". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . O X X .\n. . . . . X .\n. . . X X X .",
       ". . . .\n. . . .\n. . . .\n. . . 1500", true},
      {"two strong diagonals",
       ". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . O X X .\n. . . . . X .\n. . . O X X .",
       ". . . .\n. . . .\n. . . .\n. . . 1500\n. . . .\n. . . 1500", false},
      {"white keeps two liberties there",
       ". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . O X X .\n. . . . . X .\n. . . . . X .", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = MakePosition(c.diagram);
    LabelChains(*r);
    WriteMap(r->groupLabel, c.labels);
    EXPECT_EQ(RealEyeCheck(*r, white, At(4, 5)), c.result);
  }
}

TEST(RealEyeCheck, OnTheFirstLineTheEdgeCountsAsAStrongDiagonal) {
  const struct {
    const char* name;
    const char* labels;
    bool result;
  } cases[] = {
      {"weak white beside the point: the edge alone, the rest occupied or off the board", "", true},
      {"strong white beside the point: two", ". .\n1500 .", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = MakePosition(". . X .\nO X X .\n. . . .");
    LabelChains(*r);
    WriteMap(r->groupLabel, c.labels);
    EXPECT_EQ(RealEyeCheck(*r, white, At(1, 1)), c.result);
  }
}

TEST(KoFlagNeighbour, AnswersForANeighbourInAtariWithTheKoShapeFlag) {
  auto r = MakePosition(". O X .\nO X . .\n. . . .");
  EXPECT_FALSE(KoFlagNeighbour(*r, At(1, 1)));
  r->koShapeFlag[ChainOf(*r, At(1, 2))] = 1;  // two liberties: not in atari
  EXPECT_FALSE(KoFlagNeighbour(*r, At(1, 1)));
  r->koShapeFlag[ChainOf(*r, At(2, 1))] = 1;  // in atari
  EXPECT_TRUE(KoFlagNeighbour(*r, At(1, 1)));
  EXPECT_FALSE(KoFlagNeighbour(*r, At(3, 3)));
}

TEST(FindSoleAtariNeighbourPoint, OneNeighbourInAtariAmongOwnStonesOrTheEdge) {
  const struct {
    const char* name;
    const char* diagram;
    int point;
    bool result;
  } cases[] = {
      {"corner point, one of the two white stones in atari", ". O X .\nO X . .\n. . . .", At(1, 1), true},
      {"corner point, both white stones in atari", ". O X .\nO X . .\nX . . .", At(1, 1), false},
      {"corner point, neither in atari", ". O . .\nO . . .\n. . . .", At(1, 1), false},
      {"an empty neighbour", ". O X .\n. X . .\n. . . .", At(1, 1), false},
      {"a black neighbour", ". O X .\nX . . .\n. . . .", At(1, 1), false},
      {"centre point, one of four white stones in atari", ". . X . .\n. X O X .\n. O . O .\n. . O . .\n. . . . .",
       At(3, 3), true},
  };
  for (const auto& c : cases) {
    ForEachSymmetry(c.name, c.diagram, [&](GameRecord& r, int s) {
      EXPECT_EQ(FindSoleAtariNeighbourPoint(r, white, TransformPoint(c.point, s)), c.result);
    });
  }
}

void ExpectOnlyChanged(const RecordSnapshot& before, const GameRecord& r, const std::vector<std::string>& maps,
                       const char* op) {
  for (const std::string& changed : ChangedParts(before, RecordSnapshot(r))) {
    bool allowed = false;
    for (const std::string& m : maps) allowed = allowed || m == changed;
    EXPECT_TRUE(allowed) << op << " wrote " << changed;
  }
}

TEST(CornerLife, OnRandomGamesTheShapesAndTestsWriteOnlyTheirMaps) {
  for (unsigned seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    auto r = std::make_unique<GameRecord>();
    PlayMoves(*r, RandomLegalGame(seed, 40 + 8 * seed, 3));
    // A mixture of weak and strong groups, and region codes on empty points.
    for (int p = 0; p < gridSize; ++p) {
      if (ChainOf(*r, p) > 0) {
        r->groupLabel[p] = ChainLabel(ChainOf(*r, p)) + (ChainOf(*r, p) % 3 == 0 ? 5 : 0);
      } else if (IsOnBoard(p) && r->boardColour[p] == empty) {
        r->groupLabel[p] = SampleRegionCode(p);
      }
    }
    for (int p = 0; p < gridSize; ++p) {
      if (ChainOf(*r, p) > 0 && r->chainLiberties[p] == 1 && (p * 7) % 5 == 0) {
        r->koShapeFlag[ChainOf(*r, p)] = 1;
      }
    }
    const RecordSnapshot found(*r);
    const GameRecord start = *r;

    CornerLifeShapesA(*r);
    CornerLifeShapesB(*r);
    ExpectOnlyChanged(found, *r, {"groupLabel", "vitalPoints", "chainSettledFlag"}, "corner life shapes");
    *r = start;
    CornerStatusShapes(*r, black, white);
    CornerStatusShapes(*r, white, black);
    ExpectOnlyChanged(found, *r, {"groupLabel"}, "CornerStatusShapes");
    *r = start;
    for (int p = firstPoint; p <= lastPoint; ++p) {
      if (!IsOnBoard(p)) continue;
      const int chain = ChainOf(*r, p);
      if (chain > 0 && r->chainSize[chain] == 1 && r->chainLiberties[p] == 1) {
        FalseEyeCheck(*r, Opponent(r->boardColour[p]), r->boardColour[p], p);
      }
    }
    ExpectOnlyChanged(found, *r, {"groupLabel", "vitalPoints", "chainSettledFlag"}, "FalseEyeCheck");
    *r = start;
    for (int p = firstPoint; p <= lastPoint; ++p) {
      if (!IsOnBoard(p)) continue;
      for (int colour : {black, white}) {
        if (IsOnBoard(p + 1)) EyePairCheck(*r, colour, Opponent(colour), p + 1, p);
        if (IsOnBoard(p + 21)) EyePairCheck(*r, colour, Opponent(colour), p, p + 21);
      }
    }
    ExpectOnlyChanged(found, *r, {"vitalPoints"}, "EyePairCheck");
    *r = start;
    for (int p = firstPoint; p <= lastPoint; ++p) {
      if (!IsOnBoard(p)) continue;
      for (int colour : {black, white}) {
        OpponentSelfAtariAt(*r, colour, p);
        RealEyeCheck(*r, colour, p);
        FindSoleAtariNeighbourPoint(*r, colour, p);
      }
      KoFlagNeighbour(*r, p);
    }
    ExpectOnlyChanged(found, *r, {}, "the eye tests");
  }
}

}  // namespace
}  // namespace go::test
