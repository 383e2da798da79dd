// Tests of the eye values of captured one- and two-stone chains: the value,
// the key points they leave in vitalPoints and the maps they may write.
#include "engine/analysis/captured_chain_eyes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/analysis/corner_life.h"
#include "engine/analysis/group_labels.h"
#include "game/codes.h"
#include "tests/support/board_diagram.h"
#include "tests/support/record_snapshot.h"

namespace go::test {
namespace {

constexpr int strongLabel = 1005;

// Every stone gets a weak label of its own chain (status digit 1); the listed
// stones belong to a strong group.
void LabelStones(GameRecord& r, const std::vector<int>& strong = {}) {
  for (int p = 0; p < gridSize; ++p) {
    if (ChainOf(r, p) > 0) r.groupLabel[p] = atariOrClosedLabel + unitNumberStep * ChainOf(r, p) + 1;
  }
  for (int p : strong) r.groupLabel[p] = strongLabel;
}

std::string Vital(const GameRecord& r) { return MapDiagram(r.vitalPoints, 7, 7); }

// The marks expected in the top-left 7x7 corner: one mark at a point, or none.
std::string OneMark(int p, int mark) {
  GameRecord blank;
  if (p != 0) blank.vitalPoints[p] = mark;
  return Vital(blank);
}

TEST(EvalCapturedStone, FirstLineStoneMarksTheInwardDiagonalInEveryOrientation) {
  // White on the left edge, the point inward empty, black two points inward,
  // below on the edge and on the upper inward diagonal.
  const char* diagram =
      ". . . . . . . . .\n"
      ". X . . . . . . .\n"
      "O . X . . . . . .\n"
      "X . . . . . . . .\n";
  for (int s = 0; s < symmetryCount; ++s) {
    SCOPED_TRACE("symmetry " + std::to_string(s));
    auto r = MakePosition(TransformDiagram(diagram, s));
    LabelStones(*r);
    EXPECT_EQ(EvalCapturedStone(*r, TransformPoint(At(1, 3), s)), 1);
    GameRecord blank;
    blank.vitalPoints[TransformPoint(At(2, 4), s)] = blackEyeMark;
    EXPECT_EQ(MapDiagram(r->vitalPoints), MapDiagram(blank.vitalPoints));
  }
}

TEST(EvalCapturedStone, SecondLineApproachCountsTheShutDirections) {
  // White at the centre with black two points away right and left; the points
  // beside each black stone are strong white stones unless left out.
  const std::string diagram =
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . O . . . O . .\n"
      ". . X . O . X . .\n"
      ". . O . . . O . .\n";
  struct Case {
    const char* name;
    std::vector<int> strong;
    int value;
    int markAt;
  };
  const std::vector<Case> cases{
      {"both directions shut", {At(3, 4), At(3, 6), At(7, 4), At(7, 6)}, 0, 0},
      {"only the right shut", {At(7, 4), At(7, 6)}, 1, At(6, 5)},
      {"only the left shut", {At(3, 4), At(3, 6)}, 1, At(4, 5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = MakePosition(diagram);
    LabelStones(*r, c.strong);
    EXPECT_EQ(EvalCapturedStone(*r, At(5, 5)), c.value);
    EXPECT_EQ(Vital(*r), OneMark(c.markAt, blackEyeMark));
  }
}

TEST(EvalCapturedStone, SecondLineApproachAgainstTheEdgeCountsOffBoardAsShut) {
  // Black on the first line two points below the white stone, its one side off
  // the board and the other a strong white stone.
  auto r = MakePosition(
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n"
      "O . . . . . .\n"
      ". . . . . . .\n"
      "X O . . . . .\n");
  LabelStones(*r, {At(2, 9)});
  EXPECT_EQ(EvalCapturedStone(*r, At(1, 7)), 1);
  GameRecord blank;
  blank.vitalPoints[At(1, 8)] = blackEyeMark;
  EXPECT_EQ(MapDiagram(r->vitalPoints), MapDiagram(blank.vitalPoints));
}

TEST(EvalCapturedStone, StoneInAtariCountsItsStrongDiagonals) {
  // White at the centre in atari, liberty below; strong white diagonals.
  const std::string free =
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . O X . .\n"
      ". . . X O X .\n"
      ". . . . . O .\n"
      ". . . . . . .\n";
  // The lower right diagonal stands in atari itself, its liberty the same point.
  const std::string inAtari =
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . O X . .\n"
      ". . . X O X .\n"
      ". . . . . O X\n"
      ". . . . . X .\n";
  {
    SCOPED_TRACE("two strong diagonals, none in atari");
    auto r = MakePosition(free);
    LabelStones(*r, {At(4, 4), At(6, 6)});
    EXPECT_EQ(EvalCapturedStone(*r, At(5, 5)), 0);
    EXPECT_EQ(Vital(*r), OneMark(0, 0));
  }
  {
    SCOPED_TRACE("one strong diagonal in atari");
    auto r = MakePosition(inAtari);
    LabelStones(*r, {At(4, 4), At(6, 6)});
    ASSERT_EQ(r->chainLiberties[At(6, 6)], 1);
    r->atariLiberty[ChainOf(*r, At(6, 6))] = At(5, 6);
    EXPECT_EQ(EvalCapturedStone(*r, At(5, 5)), 1);
    EXPECT_EQ(Vital(*r), OneMark(At(5, 6), blackEyeMark));
  }
  {
    SCOPED_TRACE("the liberty of the diagonal carries a mark");
    auto r = MakePosition(inAtari);
    LabelStones(*r, {At(4, 4), At(6, 6)});
    r->atariLiberty[ChainOf(*r, At(6, 6))] = At(5, 6);
    r->chainId[At(5, 6)] = koMark;
    EXPECT_EQ(EvalCapturedStone(*r, At(5, 5)), 0);
    EXPECT_EQ(Vital(*r), OneMark(0, 0));
  }
  {
    SCOPED_TRACE("three strong diagonals");
    auto r = MakePosition(inAtari);
    LabelStones(*r, {At(4, 4), At(6, 6)});
    r->atariLiberty[ChainOf(*r, At(6, 6))] = At(5, 6);
    // A third strong white diagonal at the lower left, played on the real board.
    PlayStone(*r, white, At(4, 6));
    LabelStones(*r, {At(4, 4), At(4, 6), At(6, 6)});
    r->atariLiberty[ChainOf(*r, At(6, 6))] = At(5, 6);
    EXPECT_EQ(EvalCapturedStone(*r, At(5, 5)), 0);
    EXPECT_EQ(Vital(*r), OneMark(0, 0));
  }
}

TEST(EvalCapturedStone, TheFirstLineCountsAsAStrongDiagonal) {
  // White on the top edge in atari with one strong white diagonal: two in all,
  // and no diagonal in atari, so no eye. Off the edge the same stone sees one
  // strong diagonal and marks the first open empty diagonal.
  struct Case {
    const char* name;
    const char* diagram;
    int stone;
    int strong;
    int value;
    int markAt;
  };
  const std::vector<Case> cases{
      {"on the first line",
       ". . . X O X .\n"
       ". . . . . O .\n",
       At(5, 1), At(6, 2), 0, 0},
      {"on the second line",
       ". . . . X . .\n"
       ". . . X O X .\n"
       ". . . . . O .\n",
       At(5, 2), At(6, 3), 1, At(4, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = MakePosition(c.diagram);
    LabelStones(*r, {c.strong});
    ASSERT_EQ(r->chainLiberties[c.stone], 1);
    EXPECT_EQ(EvalCapturedStone(*r, c.stone), c.value);
    EXPECT_EQ(Vital(*r), OneMark(c.markAt, blackEyeMark));
  }
}

TEST(EvalCapturedStone, OuterPointOfAClosedDiagonalGoesByTheMoverSide) {
  // White at the centre in atari with one strong diagonal; every empty point
  // is closed eye space, so the outer points of the empty diagonals decide.
  // Black on the outer point left of the lower left diagonal keeps exactly
  // two liberties and white there more than two.
  const char* diagram =
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . X . .\n"
      ". . . X O X .\n"
      ". O . . . O .\n"
      ". . O . . . .\n";
  struct Case {
    int moverIsBlack;
    int markAt;
  };
  for (const Case& c : {Case{0, At(4, 6)}, Case{1, At(3, 6)}}) {
    SCOPED_TRACE("moverIsBlack " + std::to_string(c.moverIsBlack));
    auto r = MakePosition(diagram);
    LabelStones(*r, {At(6, 6)});
    for (int p = 0; p < gridSize; ++p) {
      if (IsOnBoard(p) && r->boardColour[p] == empty) r->groupLabel[p] = bordersBlack;
    }
    r->moverIsBlack = c.moverIsBlack;
    ASSERT_EQ(r->chainLiberties[At(5, 5)], 1);
    EXPECT_EQ(EvalCapturedStone(*r, At(5, 5)), 1);
    EXPECT_EQ(Vital(*r), OneMark(c.markAt, blackEyeMark));
  }
}

TEST(EvalCapturedStone, ExtensionBetweenOwnStonesThatStandsInAtari) {
  // White in atari could run right between two white stones, but the first
  // step would stand in atari.
  struct Case {
    const char* name;
    const char* diagram;
    int moverIsBlack;
    int value;
    int markAt;
  };
  const std::vector<Case> cases{
      {"mover's own stone: the first step",
       ". . . . . . .\n"
       ". . . . X X O\n"
       ". . . X O . .\n"
       ". . . . X X O\n",
       0, 1, At(6, 3)},
      {"opponent's stone: the point two steps out",
       ". . . . . . .\n"
       ". . . . X X O\n"
       ". . . X O . .\n"
       ". . . . X X O\n",
       1, 1, At(7, 3)},
      {"a side stone with two liberties and open ground beyond",
       ". . . . . . . .\n"
       ". . . . X X O X\n"
       ". . . X O . . .\n"
       ". . . . X X O .\n",
       0, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = MakePosition(c.diagram);
    LabelStones(*r);
    r->moverIsBlack = c.moverIsBlack;
    ASSERT_EQ(r->chainLiberties[At(5, 3)], 1);
    EXPECT_EQ(EvalCapturedStone(*r, At(5, 3)), c.value);
    EXPECT_EQ(Vital(*r), OneMark(c.markAt, blackEyeMark));
  }
}

TEST(EvalCapturedStone, TheUnitSizeDecidesTheLastStage) {
  // A lone white stone that no shape rule decides.
  for (int unit : {3, 4}) {
    SCOPED_TRACE("unit size " + std::to_string(unit));
    auto r = MakePosition(
        ". . . . . . .\n"
        ". . . . . . .\n"
        ". . . . . . .\n"
        ". . . . O . .\n");
    LabelStones(*r);
    const int chain = ChainOf(*r, At(5, 4));
    r->unitSize[chain] = unit;
    EXPECT_EQ(EvalCapturedStone(*r, At(5, 4)), 2);
    EXPECT_EQ(r->chainExcludeFlag[chain], unit >= 4 ? 0 : 1);
    EXPECT_EQ(Vital(*r), OneMark(0, 0));
  }
}

TEST(EvalCapturedStone, TwoWeakStonesAroundOneEmptyPoint) {
  // Two white stones on a diagonal share the empty point below the first. The
  // first one evaluated is flagged; the second sees it.
  struct Case {
    const char* name;
    const char* diagram;
    int first;
    int second;
    int value;
    int markAt;
  };
  const std::vector<Case> cases{
      {"neither in atari: the pair check finds a sure eye",
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . O . .\n"
       ". . . . . O .\n",
       At(5, 5), At(6, 6), 2, 0},
      {"the second in atari: the shared point decides",
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . O X .\n"
       ". . . . . O X\n"
       ". . . . . X .\n",
       At(5, 5), At(6, 6), 1, At(5, 6)},
      {"the flagged stone beyond the shared point",
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . O . O .\n",
       At(4, 6), At(6, 6), 1, At(5, 6)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = MakePosition(c.diagram);
    LabelStones(*r);
    EXPECT_EQ(EvalCapturedStone(*r, c.first), 2);
    EXPECT_EQ(r->chainExcludeFlag[ChainOf(*r, c.first)], 1);
    EXPECT_EQ(EvalCapturedStone(*r, c.second), c.value);
    EXPECT_EQ(Vital(*r), OneMark(c.markAt, eyeDecidingMark));
  }
}

TEST(EvalCapturedStone, TwoFlaggedStonesAroundOneEmptyPointGiveNoEye) {
  auto r = MakePosition(
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . O . .\n"
      ". . . . . O .\n"
      ". . . . O . .\n");
  LabelStones(*r);
  r->chainExcludeFlag[ChainOf(*r, At(5, 4))] = 1;
  r->chainExcludeFlag[ChainOf(*r, At(5, 6))] = 1;
  EXPECT_EQ(EvalCapturedStone(*r, At(6, 5)), 0);
  EXPECT_EQ(Vital(*r), OneMark(0, 0));
}

// A white pair down the middle column: its lower end pinched by black on both
// sides and closed by black at its far end, its upper end open at the sides
// (no end shape, so sound); the lower far diagonals are open.
constexpr const char* pairShape =
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . X . .\n"
    ". . . . O . .\n"
    ". . . X O X .\n"
    ". . . . X . .\n"
    ". . . . . . .\n";

TEST(EvalCapturedPair, TheTwoEndsDecideTheValue) {
  struct Case {
    const char* name;
    std::vector<int> extra;  // white stones added on far diagonals
    std::vector<int> strong;
    int value;
    int markAt;
  };
  const std::vector<Case> cases{
      {"both ends sound", {}, {}, 2, 0},
      {"one end half shut", {At(6, 6)}, {At(6, 6)}, 1, At(4, 6)},
      {"one end shut by strong stones", {At(4, 6), At(6, 6)}, {At(4, 6), At(6, 6)}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = MakePosition(pairShape);
    for (int p : c.extra) PlayStone(*r, white, p);
    LabelStones(*r, c.strong);
    ASSERT_EQ(r->chainSize[ChainOf(*r, At(5, 5))], 2);
    for (int p : {At(5, 4), At(5, 5)}) {
      SCOPED_TRACE("from " + std::to_string(p));
      GameRecord copy = *r;
      EXPECT_EQ(EvalCapturedPair(copy, p), c.value);
      EXPECT_EQ(Vital(copy), OneMark(c.markAt, blackEyeMark));
    }
  }
}

TEST(EvalCapturedPair, APairInAtariBesideItsOwnStonesMakesNoEye) {
  // A white pair on the left edge in atari at the corner point. With a white
  // stone beside the corner the pair's liberty is its own eye-like point and
  // the capture gives no eye; with black there the lower end decides.
  struct Case {
    const char* name;
    const char* diagram;
    int value;
    int markAt;
  };
  const std::vector<Case> cases{
      {"white beside the corner",
       ". O . .\n"
       "O X . .\n"
       "O X . .\n"
       "X . . .\n",
       0, 0},
      {"black beside the corner",
       ". X . .\n"
       "O X . .\n"
       "O X . .\n"
       "X . . .\n",
       1, At(2, 4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = MakePosition(c.diagram);
    LabelStones(*r, {At(2, 1)});
    ASSERT_EQ(r->chainLiberties[At(1, 2)], 1);
    for (int p : {At(1, 2), At(1, 3)}) {
      GameRecord copy = *r;
      EXPECT_EQ(EvalCapturedPair(copy, p), c.value);
      EXPECT_EQ(Vital(copy), OneMark(c.markAt, blackEyeMark));
    }
  }
}

TEST(PairStoneKeyPoint, AnswersForOneEnd) {
  struct Case {
    const char* name;
    std::vector<int> whites;
    std::vector<int> blacks;
    std::vector<int> strong;
    int answer;
  };
  const std::vector<Case> cases{
      {"open far diagonals", {}, {}, {}, soundPairEnd},
      {"a black far diagonal", {At(6, 6)}, {At(4, 6)}, {At(6, 6)}, soundPairEnd},
      {"one strong diagonal", {At(6, 6)}, {}, {At(6, 6)}, At(4, 6)},
      {"the open diagonal beside a weak white stone", {At(6, 6), At(3, 6)}, {}, {At(6, 6)}, soundPairEnd},
      {"both strong", {At(4, 6), At(6, 6)}, {}, {At(4, 6), At(6, 6)}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = MakePosition(pairShape);
    for (int p : c.whites) PlayStone(*r, white, p);
    for (int p : c.blacks) PlayStone(*r, black, p);
    LabelStones(*r, c.strong);
    EXPECT_EQ(PairStoneKeyPoint(*r, white, black, At(5, 5)), c.answer);
  }
}

TEST(PairStoneKeyPoint, BothStrongDiagonalsWithOneInAtariAnswerItsLiberty) {
  auto r = MakePosition(
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . X . .\n"
      ". . . . O . .\n"
      ". . . X O X .\n"
      ". . . O X O .\n"
      ". . . . . . .\n");
  // The left far diagonal has lost all but one liberty.
  PlayStone(*r, black, At(3, 6));
  LabelStones(*r, {At(4, 6), At(6, 6)});
  ASSERT_EQ(r->chainLiberties[At(4, 6)], 1);
  r->atariLiberty[ChainOf(*r, At(4, 6))] = At(4, 7);
  EXPECT_EQ(PairStoneKeyPoint(*r, white, black, At(5, 5)), r->atariLiberty[ChainOf(*r, At(4, 6))]);
}

TEST(CapturedChainEyes, OnRandomGamesOnlyVitalPointsAndTheExcludeFlagsChange) {
  for (unsigned seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    auto r = std::make_unique<GameRecord>();
    PlayMoves(*r, RandomLegalGame(seed, 40 + 8 * seed, 3));
    r->moverIsBlack = static_cast<int>(seed % 2);
    for (int p = 0; p < gridSize; ++p) {
      if (ChainOf(*r, p) > 0) {
        r->groupLabel[p] = atariOrClosedLabel + unitNumberStep * ChainOf(*r, p) + (ChainOf(*r, p) % 3 == 0 ? 6 : 1);
      } else if (IsOnBoard(p) && r->boardColour[p] == empty) {
        r->groupLabel[p] = SampleRegionCode(p);
      }
    }
    for (int p = 0; p < gridSize; ++p) {
      const int chain = ChainOf(*r, p);
      if (chain > 0 && r->chainLiberties[p] == 1) {
        for (int d : {21, -21, 1, -1}) {
          if (r->boardColour[p + d] == empty) r->atariLiberty[chain] = p + d;
        }
        if (chain % 4 == 0) r->koShapeFlag[chain] = 1;
      }
    }
    const RecordSnapshot found(*r);
    for (int p = firstPoint; p <= lastPoint; ++p) {
      const int chain = ChainOf(*r, p);
      if (chain == 0 || statusDigit(r->groupLabel[p]) > 2) continue;
      if (r->chainSize[chain] == 1) {
        const int v = EvalCapturedStone(*r, p);
        EXPECT_TRUE(v >= 0 && v <= 2);
      } else if (r->chainSize[chain] == 2) {
        const int v = EvalCapturedPair(*r, p);
        EXPECT_TRUE(v >= 0 && v <= 2);
      }
    }
    for (const std::string& changed : ChangedParts(found, RecordSnapshot(*r))) {
      EXPECT_TRUE(changed == "vitalPoints" || changed == "chainExcludeFlag") << changed;
    }
  }
}

}  // namespace
}  // namespace go::test
