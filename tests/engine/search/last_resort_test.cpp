// Tests of the last-resort move chooser: each stage on a small position with
// the analysis maps it reads written in, and the computer's pass.
#include "engine/search/last_resort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/chain_tactics.h"
#include "game/board_rules.h"
#include "game/codes.h"
#include "tests/support/board_diagram.h"
#include "tests/support/recording_window.h"
#include "tests/support/symmetry_check.h"

namespace go::test {
namespace {

// The computer plays black in every position here; white has just moved.
constexpr int own = black;
constexpr int opp = white;

// The stone label of the prepared positions: a unit closed once with status
// digit 0, neither caught nor given up, which the chooser reads as living.
constexpr int livingLabel = 500;

// The maps the chooser reads as the think leaves them: the search marks for
// black to move, the chain tactics tables, every stone labelled stoneLabel and
// every empty point coded region, then the numbers of labels written over them.
void PrepareForChooser(GameRecord& r, int stoneLabel, int region, std::string_view labels = "") {
  r.moverIsBlack = 1;
  MarkSearchPoints(r, opp, own);
  UpdateChainTactics(r);
  for (int p = 0; p < gridSize; ++p) {
    if (IsOnBoard(p)) r.groupLabel[p] = IsStone(r, p) ? stoneLabel : region;
  }
  WriteMap(r.groupLabel, labels);
}

// The position of a diagram with black to move, prepared for the chooser.
std::unique_ptr<GameRecord> ChooserPosition(std::string_view diagram, int stoneLabel, int region,
                                            std::string_view labels = "") {
  auto r = MakePosition(diagram, {}, own);
  PrepareForChooser(*r, stoneLabel, region, labels);
  return r;
}

// Runs one question of the chooser and checks that every probe stone and
// block it laid is gone again, with no visit mark left behind.
template <class Question>
int LeavingTheBoardAsItWas(GameRecord& r, Question question) {
  const PointMap colours = r.boardColour;
  const PointMap marks = r.chainId;
  const std::string before = ColourDiagram(r);
  const int answer = question();
  EXPECT_EQ(ColourDiagram(r), before);
  EXPECT_TRUE(r.boardColour == colours) << "a cell off the board changed";
  EXPECT_TRUE(r.chainId == marks);
  EXPECT_TRUE(r.chainVisitMarks == PointMap{});
  return answer;
}

// The whole chooser; answers chosenMove.
int Choose(GameRecord& r) {
  return LeavingTheBoardAsItWas(r, [&] {
    ChoosePassDecisionMove(r, opp, own);
    return r.chosenMove;
  });
}

// ---------------------------------------------------------------------------
// Stage 1: the black stone at (3,3) has four liberties; the black stone at
// (4,2) beside its diagonal has two, (3,2) and (4,3). White cutting at (4,3)
// could run out to (5,3), so black connects there.
const char* diagonalConnection =
    ". . . O . . .\n"
    ". . . X O . .\n"
    ". . X . . . .\n"
    ". . . . . . .";

TEST(FindExtensionForChain, ConnectsTheDiagonalTwoLibertyChainWhereTheCutWouldRun) {
  struct Case {
    const char* name;
    std::vector<int> blackStones;  // played after the diagram
    int region;
    int expected;
  };
  const Case cases[] = {
      {"the cut at the first liberty runs", {}, neutralRegion, At(4, 3)},
      {"a cut that cannot run is left to the other liberty", {At(5, 3), At(4, 4)}, neutralRegion, At(3, 2)},
      {"a chain that touches only territory", {}, whiteTerritory, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = MakePosition(diagonalConnection, {}, own);
    for (int p : c.blackStones) {
      PlayStone(*r, own, p);
      PlayMove(*r, 0);
    }
    PrepareForChooser(*r, livingLabel, c.region);
    r->chosenMove = 0;
    const int chain = ChainOf(*r, At(3, 3));
    EXPECT_EQ(LeavingTheBoardAsItWas(*r, [&] { return FindExtensionForChain(*r, opp, own, chain); }), c.expected);
    EXPECT_EQ(r->chosenMove, c.expected);
  }
}

TEST(CanEscapeAfterAtari, TheCutRunsOnlyFromAnEmptyPointPastARecordedLiberty) {
  auto r = ChooserPosition(diagonalConnection, livingLabel, neutralRegion);
  const int diagonal = At(4, 2);
  EXPECT_TRUE(LeavingTheBoardAsItWas(*r, [&] { return CanEscapeAfterAtari(*r, opp, At(4, 3), diagonal); }));
  EXPECT_FALSE(LeavingTheBoardAsItWas(*r, [&] { return CanEscapeAfterAtari(*r, opp, At(3, 3), diagonal); }))
      << "the cutting point holds a stone";

  // Liberties the tactics pass could not find are 0: cell 0 lies off the
  // board, so the probe is never laid and nothing outside the grid is read.
  const int chain = ChainOf(*r, diagonal);
  r->firstLiberty[chain] = 0;
  r->secondLiberty[chain] = 0;
  EXPECT_FALSE(LeavingTheBoardAsItWas(*r, [&] { return CanEscapeAfterAtari(*r, opp, At(4, 3), diagonal); }));
}

TEST(ScanWeakOwnChains, TakesTheExtensionOfAnOwnChainWithALivingLabel) {
  auto r = ChooserPosition(diagonalConnection, livingLabel, neutralRegion);
  EXPECT_TRUE(LeavingTheBoardAsItWas(*r, [&] { return ScanWeakOwnChains(*r, opp, own); }));
  EXPECT_EQ(r->chosenMove, At(4, 3));

  auto unlabelled = ChooserPosition(diagonalConnection, 0, neutralRegion);
  EXPECT_FALSE(LeavingTheBoardAsItWas(*unlabelled, [&] { return ScanWeakOwnChains(*unlabelled, opp, own); }));
}

// ---------------------------------------------------------------------------
// Stage 2: the black pair in the corner has two liberties, (1,2) and (2,2);
// with (1,3) they form a bent three inside the black wall, and (1,2) is its
// vital point.
const char* bentThree =
    "X X O .\n"
    ". . X .\n"
    ". X X .\n"
    ". . . .";
const char* bentThreeSpace =
    ".    .    .\n"
    "5000 5000 .\n"
    "5000 .    .";

TEST(FindEyeShapeMove, TakesTheVitalPointOfABentThreeInEveryOrientation) {
  ForEachSymmetry(bentThree, [](GameRecord& r, int s) {
    PrepareForChooser(r, livingLabel, neutralRegion, TransformDiagram(bentThreeSpace, s));
    const int vital = TransformPoint(At(1, 2), s);
    EXPECT_EQ(LeavingTheBoardAsItWas(r, [&] { return FindEyeShapeMove(r, own); }), vital);
    EXPECT_EQ(r.chosenMove, vital);
    r.chosenMove = 0;
    EXPECT_EQ(Choose(r), vital);
    EXPECT_EQ(r.ruleNumber, 2);
  });
}

TEST(FindEyeShapeMove, LeavesTheBentThreeAloneWhenTheWallHasAnotherEye) {
  const char* otherEye =
      ".    .    .    .\n"
      "5000 5000 .    .\n"
      "5000 .    .    5000";
  ForEachSymmetry(bentThree, [&](GameRecord& r, int s) {
    PrepareForChooser(r, livingLabel, neutralRegion, TransformDiagram(otherEye, s));
    EXPECT_EQ(LeavingTheBoardAsItWas(r, [&] { return FindEyeShapeMove(r, own); }), 0);
  });
}

TEST(ChainTouchesNoEyeSpace, AnyEmptyNeighbourOfEyeSpaceOrTerritoryCounts) {
  auto r = ChooserPosition(bentThree, livingLabel, neutralRegion, bentThreeSpace);
  EXPECT_FALSE(ChainTouchesNoEyeSpace(*r, ChainOf(*r, At(3, 3)))) << "(1,3) and (2,2) are eye space";
  EXPECT_TRUE(ChainTouchesNoEyeSpace(*r, ChainOf(*r, At(3, 1)))) << "white's stone touches neutral points only";
}

// ---------------------------------------------------------------------------
// Stage 3: the black corner stone has two liberties inside black's eye space,
// (2,1) and (1,2). Black connecting at (1,2) and white filling (2,1) would
// leave the black wall (1,3)-(3,3) short of liberties at its outside point
// (4,3), so black plays (2,1).
const char* eyeSpaceCapture =
    "X . . . .\n"
    ". . . O .\n"
    "X X X . O\n"
    "O O O O .";
const char* eyeSpaceCaptureSpace =
    ".    5000 5000\n"
    "5000 5000 5000";

TEST(FindEyeSpaceCapture, SavesTheChainWhoseWallWouldBeShortAfterTheExchange) {
  auto r = ChooserPosition(eyeSpaceCapture, livingLabel, neutralRegion, eyeSpaceCaptureSpace);
  EXPECT_EQ(LeavingTheBoardAsItWas(*r, [&] { return FindEyeSpaceCapture(*r, opp, own); }), At(2, 1));
  EXPECT_EQ(r->chosenMove, At(2, 1));
}

TEST(FindEyeSpaceCapture, LeavesTheChainWhenTheWallKeepsLiberties) {
  const char* wallWithRoom =
      "X . . . .\n"
      ". . . . .\n"
      "X X X . O\n"
      "O O O O .";
  auto r = ChooserPosition(wallWithRoom, livingLabel, neutralRegion, eyeSpaceCaptureSpace);
  EXPECT_EQ(LeavingTheBoardAsItWas(*r, [&] { return FindEyeSpaceCapture(*r, opp, own); }), 0);
}

TEST(CaptureInEyeSpaceStep, FirstOutsidePointOfTheOtherOwnChainBesideTheLiberty) {
  auto r = ChooserPosition(eyeSpaceCapture, livingLabel, neutralRegion, eyeSpaceCaptureSpace);
  const int corner = ChainOf(*r, At(1, 1));
  const int wall = ChainOf(*r, At(1, 3));
  EXPECT_EQ(OtherNeighbourChain(*r, own, At(1, 2), corner), wall);
  EXPECT_EQ(CaptureInEyeSpaceStep(*r, own, At(1, 2), corner), At(4, 3));
  EXPECT_EQ(OtherNeighbourChain(*r, own, At(2, 1), corner), 0) << "(2,1) touches the corner stone only";
  EXPECT_EQ(CaptureInEyeSpaceStep(*r, own, At(2, 1), corner), 0);
}

// ---------------------------------------------------------------------------
// Stage 4: the black pair has two liberties; a black stone at (1,2) would be
// in atari (self-atari mark), so the finder looks around the pair.
const char* selfAtariPair =
    "X X O . .\n"
    ". . . . .\n"
    "O . . . .";

TEST(FindMoveNearSelfAtariMark, CatchesAPreyTakesAnAtariOrExtends) {
  struct Case {
    const char* name;
    std::vector<int> blackStones;  // played after the diagram
    const char* labels;
    int expected;
  };
  const Case cases[] = {
      {"the pair's other liberty", {}, "", At(2, 2)},
      {"the first liberty of a white two-liberty chain that can be caught", {}, ". . -2", At(4, 1)},
      {"the liberty of a white stone in atari beside the pair", {At(4, 1)}, "", At(3, 2)},
      {"no move when the other liberty carries no region code", {}, ". .\n. 0", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = MakePosition(selfAtariPair, {}, own);
    for (int p : c.blackStones) {
      PlayStone(*r, own, p);
      PlayMove(*r, 0);
    }
    PrepareForChooser(*r, livingLabel, neutralRegion, c.labels);
    ASSERT_EQ(r->chainId[At(1, 2)], selfAtariMark);
    r->chosenMove = 0;
    const int pair = ChainOf(*r, At(1, 1));
    EXPECT_EQ(LeavingTheBoardAsItWas(*r, [&] { return FindMoveNearSelfAtariMark(*r, opp, At(1, 2), pair); }),
              c.expected);
    EXPECT_EQ(r->chosenMove, c.expected);
  }
}

TEST(ChoosePassDecisionMove, OwnTwoLibertyChainBesideASelfAtariPointIsTheFourthStage) {
  auto r = ChooserPosition(selfAtariPair, 0, neutralRegion);
  EXPECT_EQ(Choose(*r), At(2, 2));
  EXPECT_EQ(r->ruleNumber, 4);
}

// ---------------------------------------------------------------------------
// Stage 5: the white stone at (4,4) can be caught (label -2) and touches the
// weak black stone at (4,3). White would get five liberties at (3,4) or
// (4,5), only four at (5,4) next to black's (6,4): black blocks at (3,4).
const char* weakWhiteStone =
    ". . . . . .\n"
    ". . . . . .\n"
    ". . . X . .\n"
    ". . . O . X\n"
    ". . . . . .";

std::unique_ptr<GameRecord> WeakWhiteStone(int blackLabel, int blackGroupLabel) {
  auto r = ChooserPosition(weakWhiteStone, 0, neutralRegion);
  r->groupLabel[At(4, 4)] = -2;
  r->groupLabel[At(4, 3)] = blackLabel;
  r->chainGroupLabel[ChainOf(*r, At(4, 3))] = blackGroupLabel;
  return r;
}

TEST(FindBestEscapeExtension, BlocksWhereTheWeakChainWouldGetTheMostLiberties) {
  struct Case {
    const char* name;
    int blackLabel;
    int blackGroupLabel;
    int expected;
  };
  const Case cases[] = {
      {"the first of the two points with five liberties", 1502, 1502, At(3, 4)},
      {"a black group with status 3 needs no help", 1503, 1503, 0},
      {"a black stone labelled 10 is no weak group", 10, 1502, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = WeakWhiteStone(c.blackLabel, c.blackGroupLabel);
    const int prey = ChainOf(*r, At(4, 4));
    EXPECT_EQ(LeavingTheBoardAsItWas(*r, [&] { return FindBestEscapeExtension(*r, opp, own, prey); }), c.expected);
  }
}

TEST(FindBestEscapeExtension, AWhiteStoneInAtariBesideTheBlackGroupComesFirstUntilAnswered) {
  const char* withAtari =
      ". . . . . .\n"
      ". . X O X .\n"
      ". . . X . .\n"
      ". . . O . X\n"
      ". . . . . .";
  auto r = ChooserPosition(withAtari, 0, neutralRegion);
  r->groupLabel[At(4, 4)] = -2;
  r->groupLabel[At(4, 3)] = 1502;
  const int black = ChainOf(*r, At(4, 3));
  r->chainGroupLabel[black] = 1502;
  const int prey = ChainOf(*r, At(4, 4));
  const int inAtari = ChainOf(*r, At(4, 2));
  EXPECT_TRUE(HasUnansweredAtariNeighbour(*r, black));
  EXPECT_EQ(LeavingTheBoardAsItWas(*r, [&] { return FindBestEscapeExtension(*r, opp, own, prey); }), 0);

  r->neighbourLabel[inAtari] = 1000;
  EXPECT_FALSE(HasUnansweredAtariNeighbour(*r, black));
  EXPECT_EQ(LeavingTheBoardAsItWas(*r, [&] { return FindBestEscapeExtension(*r, opp, own, prey); }), At(3, 4));
}

TEST(ChoosePassDecisionMove, WeakOpponentChainIsBlockedInTheFifthStage) {
  auto r = WeakWhiteStone(1502, 1502);
  EXPECT_EQ(Choose(*r), At(3, 4));
  EXPECT_EQ(r->ruleNumber, 5);

  auto watched = WeakWhiteStone(1502, 1502);
  watched->neighbourLabel[ChainOf(*watched, At(4, 4))] = 1000;
  Choose(*watched);
  EXPECT_GT(watched->ruleNumber, 5) << "a chain with a neighbour label is not the fifth stage's";
}

// ---------------------------------------------------------------------------
// Stages 6 and 7: only the centre point (5,5) is neutral, every other point
// lies on black's side. A shape value makes it the sixth stage's move;
// without one the seventh stage takes it all the same.

TEST(ChoosePassDecisionMove, ShapePointsAreTheSixthStageAndOtherNeutralPointsTheSeventh) {
  struct Case {
    const char* name;
    const char* diagram;
    const char* labels;  // over stones 0 and points 3200; the centre is 3000
    int stage;
    int otherNeutralPoint = 0;  // the seventh stage takes the lower of it and the centre
  };
  const char* neutralCentre =
      ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
      ". . . . 3000";
  const Case cases[] = {
      {"a cut between stones above and below", ". . . . .\n. . . . .\n. . . . .\n. . . . X\n. . . . .\n. . . . X",
       neutralCentre, 6},
      {"stones of one chain around the point", ". . . . .\n. . . . .\n. . . . .\n. . . X X\n. . . X .\n. . . X X",
       neutralCentre, 7},
      {"a diagonal cut through an opponent stone",
       ". . . . . .\n. . . . . .\n. . . . . .\n. . . . . .\n. . . . . X\n. . . . X O", neutralCentre, 6},
      {"a diagonal through an empty neutral point",
       ". . . . . .\n. . . . . .\n. . . . . .\n. . . . . .\n. . . . . X\n. . . . X .",
       ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
       ". . . . 3000\n. . . . . 3000",
       7, At(6, 6)},
      {"a diagonal through eye space",
       ". . . . . .\n. . . . . .\n. . . . . .\n. . . . . .\n. . . . . X\n. . . . X .",
       ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
       ". . . . 3000\n. . . . . 5000",
       6},
      {"a diagonal through eye space with a cutting stone beyond",
       ". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . . X .\n. . . . X . X",
       ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
       ". . . . 3000\n. . . . . 5000",
       7},
      {"a three-liberty stone beside the point next to eye space",
       ". . . . . .\n. . . . . .\n. . . . . .\n. . . . . O\n. . . . . X",
       ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
       ". . . . 3000 500 5000",
       6},
      {"the same stone without a living label",
       ". . . . . .\n. . . . . .\n. . . . . .\n. . . . . O\n. . . . . X",
       ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
       ". . . . 3000 . 5000",
       7},
  };
  for (const Case& c : cases) {
    ForEachSymmetry(c.name, c.diagram, [&](GameRecord& r, int s) {
      PrepareForChooser(r, 0, bordersBlack, TransformDiagram(c.labels, s));
      int expected = TransformPoint(At(5, 5), s);
      if (c.otherNeutralPoint != 0) expected = std::min(expected, TransformPoint(c.otherNeutralPoint, s));
      EXPECT_EQ(Choose(r), expected);
      EXPECT_EQ(r.ruleNumber, c.stage);
    });
  }
}

// Black's stone at (4,2) has three liberties; (4,1) is the only neutral point
// and black there would be caught. The extension (4,3) joins black's (3,3)
// past white's (3,2) into black's area.
const char* extensionPastWhite =
    ". . O . O .\n"
    ". . O X . O\n"
    ". . X . . .\n"
    ". . . . . .";
const char* extensionLabels =
    ". . . 3000\n"
    ". . . .\n"
    ". . . 5000";

TEST(FindChainExtensionForPass, JoinsAnotherOwnChainPastAnOpponentStone) {
  auto r = ChooserPosition(extensionPastWhite, 0, bordersBlack, extensionLabels);
  const int chain = ChainOf(*r, At(4, 2));
  EXPECT_EQ(LeavingTheBoardAsItWas(*r, [&] { return FindChainExtensionForPass(*r, opp, own, chain); }), At(4, 3));

  r->groupLabel[At(4, 3)] = bordersBlack;
  EXPECT_EQ(LeavingTheBoardAsItWas(*r, [&] { return FindChainExtensionForPass(*r, opp, own, chain); }), 0)
      << "the extension must lead into eye space or territory";
}

TEST(ChoosePassDecisionMove, AnUnsafeNeutralPointBesideAThreeLibertyChainGivesItsExtension) {
  auto r = ChooserPosition(extensionPastWhite, 0, bordersBlack, extensionLabels);
  EXPECT_EQ(Choose(*r), At(4, 3));
  EXPECT_EQ(r->ruleNumber, 7);
}

// ---------------------------------------------------------------------------
// Stages 7 and 8: the lowest safe point, neutral or, with no neutral point at
// all, in nobody's area.

// The seventh stage takes the lowest safe neutral point without shape value;
// without neutral points the eighth takes the lowest safe point in nobody's
// area. (4,1) is unsafe each time and (7,7) and (8,8) are safe; in the
// seventh stage's case the extension leads nowhere.
TEST(ChoosePassDecisionMove, TheLastTwoStagesTakeTheLowestSafePoint) {
  struct Case {
    const char* name;
    int region;          // the code of every other empty point
    const char* labels;  // the codes of (4,1), (7,7) and (8,8)
    int stage;
  };
  const Case cases[] = {
      {"the seventh stage: neutral points", bordersBlack,
       ". . . 3000\n"
       ". . . .\n"
       ". . . .\n. . . .\n. . . .\n. . . .\n"
       ". . . . . . 3000\n"
       ". . . . . . . 3000",
       7},
      {"the eighth stage: (4,1) on black's side, (7,7) on white's and (8,8) on black's", whiteTerritory,
       ". . . 3200\n"
       ". . . .\n"
       ". . . .\n. . . .\n. . . .\n. . . .\n"
       ". . . . . . 3100\n"
       ". . . . . . . 3200",
       8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = ChooserPosition(extensionPastWhite, 0, c.region, c.labels);
    EXPECT_EQ(Choose(*r), At(7, 7));
    EXPECT_EQ(r->ruleNumber, c.stage);
  }
}

// ---------------------------------------------------------------------------
// The pass: no point for any stage.

TEST(ChoosePassDecisionMove, ThePassEndsTheGameOnlyAfterTheHumansPassAndNeverDuringAHint) {
  struct Case {
    const char* name;
    const char* diagram;  // white passes last when black has the extra stone
    bool hint;
    std::vector<std::string> calls;
  };
  const std::vector<std::string> announcedPass = {
      "PlaySound pin.wav", "Wait 200",  "PlaySound pin.wav", "Wait 200",         "PlaySound pin.wav",
      "ShowText Label19   電脳もパスします",               "Wait 1000", "PlaySound pin.wav", "EndGame"};
  const Case cases[] = {
      {"after the human's pass the computer announces its pass and the game ends", "X . O . X", false,
       announcedPass},
      {"after the human's stone the computer passes quietly", "X . O . X . O", false, {}},
      {"during a hint after a pass it only answers the pass", "X . O . X", true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingWindow window;
    auto r = ChooserPosition(c.diagram, 0, whiteTerritory);
    r->window = &window;
    r->hintSearch = c.hint;
    r->chosenMove = At(9, 9);
    EXPECT_EQ(Choose(*r), 0);
    EXPECT_EQ(window.calls, c.calls);
    EXPECT_EQ(r->ruleNumber, 8);
  }
}

}  // namespace
}  // namespace go::test
