// Tests of the direct move finders: the checked atari, captures beside a
// chain, rescue threats, the best two-liberty attack, invasions and ataris in territory.
#include "engine/core/direct_moves.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/candidate_list.h"
#include "engine/core/chain_tactics.h"
#include "game/codes.h"
#include "tests/support/board_diagram.h"

namespace go::test {
namespace {

void DrainCandidateList() {
  auto scratch = std::make_unique<GameRecord>();
  scratch->depthLimit = 1;
  AddCandidate(*scratch, 0, 0, 0);
}

// Every empty board point gets the label, as the territory map would.
void LabelEmptyPoints(GameRecord& r, int label) {
  for (int p = firstPoint; p <= lastPoint; ++p) {
    if (IsOnBoard(p) && r.boardColour[p] == empty) r.groupLabel[p] = label;
  }
}

// White's atari at (6,5) on black (5,5): black's extension at (5,6) gets three
// liberties, and white's (6,6) then ataris it and black (7,6) at once.
const char* checkedAtariDiagram =
    ". . . . . . . .\n"
    ". . . . . . . .\n"
    ". . . . . . . .\n"
    ". . . . O . . .\n"
    ". . . O X . . .\n"
    ". . . O . . X O\n"
    ". . . . . . O .";

TEST(DirectMoves, AtariTwoLibertyChainProposesAnAtariThatHolds) {
  struct Case {
    const char* name;
    const char* diagram;
    int proposed;  // 0 for nothing
  };
  const Case cases[] = {
      {"the extension has three liberties and white has a double atari", checkedAtariDiagram, At(6, 5)},
      {"the extension would reach four liberties",
       ". . . . . . . .\n"
       ". . . . . . . .\n"
       ". . . . . . . .\n"
       ". . . . O . . .\n"
       ". . . O X . . .\n"
       ". . . . . . X O\n"
       ". . . . . . O .",
       0},
      {"no second black chain to threaten",
       ". . . . . . . .\n"
       ". . . . . . . .\n"
       ". . . . . . . .\n"
       ". . . . O . . .\n"
       ". . . O X . . .\n"
       ". . . O . . . O\n"
       ". . . . . . O .",
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DrainCandidateList();
    auto r = MakePosition(c.diagram);
    const auto before = r->boardColour;
    AtariTwoLibertyChain(*r, black, At(5, 5));
    EXPECT_EQ(r->boardColour, before);
    if (c.proposed == 0) {
      EXPECT_EQ(candidateCount, 0);
    } else {
      ASSERT_EQ(candidateCount, 1);
      EXPECT_EQ(r->candidatePoints[0], c.proposed);
      EXPECT_EQ(r->candidateScores[0], 1) << "the chain's size";
    }
  }
  DrainCandidateList();
}

TEST(DirectMoves, AtariHoldsIsZeroOnOccupiedPointsAndLeavesTheBoard) {
  auto r = MakePosition(checkedAtariDiagram);
  const auto colours = r->boardColour;
  const auto list = r->moveList;
  EXPECT_TRUE(AtariHolds(*r, white, black, At(5, 6), At(6, 5)));
  EXPECT_FALSE(AtariHolds(*r, white, black, At(5, 5), At(6, 5)));
  EXPECT_FALSE(AtariHolds(*r, white, black, At(5, 6), At(5, 4)));
  EXPECT_EQ(r->boardColour, colours);
  EXPECT_EQ(r->captureStackTop, 0);
  for (int i = 0; i <= r->moveCount; ++i) EXPECT_EQ(r->moveList[i], list[i]) << i;
}

TEST(DirectMoves, AtariHoldsWithoutRoomToReadFindsNoFollowUp) {
  auto r = MakePosition(checkedAtariDiagram);
  const auto colours = r->boardColour;
  r->captureStackTop = captureStackSize - 1;  // a full stack
  EXPECT_FALSE(AtariHolds(*r, white, black, At(5, 6), At(6, 5)));
  EXPECT_EQ(r->captureStackTop, captureStackSize - 1);
  EXPECT_EQ(r->boardColour, colours);
}

// Black's (3,3) has just taken the white stone at (2,3) in a ko and is in
// atari on the ko point.
std::unique_ptr<GameRecord> KoPosition() {
  auto r = MakePosition(
      ". . . . .\n"
      ". X O . .\n"
      "X O . O .\n"
      ". X O . .\n"
      ". . . . .");
  PlayStone(*r, black, At(3, 3));
  UpdateChainTactics(*r);
  return r;
}

TEST(DirectMoves, CapturableNeighbourChainIgnoresAChainInAtariOnAKoPoint) {
  auto r = KoPosition();
  ASSERT_EQ(r->chainId[At(2, 3)], koMark);
  const int whiteChain = ChainOf(*r, At(3, 2));
  EXPECT_EQ(FindCapturableNeighbourChain(*r, black, whiteChain), 0);

  // After a move elsewhere the ko point is free again.
  PlayMove(*r, 0);
  UpdateChainTactics(*r);
  ASSERT_EQ(r->chainId[At(2, 3)], 0);
  EXPECT_EQ(FindCapturableNeighbourChain(*r, black, ChainOf(*r, At(3, 2))), ChainOf(*r, At(3, 3)));
}

TEST(DirectMoves, CaptureAtariNeighbourOfAnswersTheLibertyOfAChainInAtariBesideIt) {
  auto r = MakePosition(
      ". O X O .\n"
      "X X X X .\n"
      ". . . . .");
  UpdateChainTactics(*r);
  const int blackChain = ChainOf(*r, At(3, 2));
  // The two white stones in atari touch the chain's newest stone (4,2) and (3,1);
  // the stones are walked newest first.
  const int answer = CaptureAtariNeighbourOfChain(*r, blackChain);
  EXPECT_TRUE(answer == At(1, 1) || answer == At(5, 1)) << answer;
  EXPECT_EQ(answer, CaptureAtariNeighbourOf(*r, blackChain, blackChain));
  EXPECT_EQ(CaptureAtariNeighbourOfChain(*r, ChainOf(*r, At(2, 1))), 0) << "no chain in atari beside white";

  // A liberty that carries a mark is not offered.
  r->chainId[At(1, 1)] = selfAtariMark;
  r->chainId[At(5, 1)] = selfAtariMark;
  EXPECT_EQ(CaptureAtariNeighbourOfChain(*r, blackChain), 0);
}

// Black (3,1) touches two white stones in atari: (4,1), met first in the
// neighbour order, with its liberty (5,1), and (2,1) with its liberty (1,1).
const char* twoAtariNeighboursDiagram =
    ". O X O . X .\n"
    ". X . X X . .";

TEST(DirectMoves, CaptureAtariNeighbourOfTriesOnlyTheFirstNeighbourInAtariWithAFreeLiberty) {
  struct Case {
    const char* name;
    bool openFarSide;     // (6,1) taken off: the liberty (5,1) gets an empty neighbour
    bool markFirstLiberty;  // (5,1) carries selfAtariMark
    int expected;
  };
  const Case cases[] = {
      {"the first neighbour's liberty is shut in: the stone gives nothing", false, false, 0},
      {"the first neighbour's liberty has room", true, false, At(5, 1)},
      {"a marked liberty passes on to the next neighbour", false, true, At(1, 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Black to move, so that no suicide mark for white shuts the liberty (5,1).
    auto r = MakePosition(c.openFarSide ? ". O X O . . .\n. X . X X . ." : twoAtariNeighboursDiagram, {},
                          black);
    UpdateChainTactics(*r);
    if (c.markFirstLiberty) r->chainId[At(5, 1)] = selfAtariMark;
    ASSERT_EQ(r->chainLiberties[At(4, 1)], 1);
    ASSERT_EQ(r->chainLiberties[At(2, 1)], 1);
    EXPECT_EQ(CaptureAtariNeighbourOfChain(*r, ChainOf(*r, At(3, 1))), c.expected);
  }
}

TEST(DirectMoves, DeadChainRescueThreatExtendsTheMostValuableDeadChain) {
  auto r = MakePosition(
      ". . . . . .\n"
      ". . O . . .\n"
      ". O X O . .\n"
      ". . . . . .\n"
      ". . . . . .");
  UpdateChainTactics(*r);
  EXPECT_EQ(DeadChainRescueThreat(*r, black), 0) << "no black chain is labelled dead";
  r->groupLabel[At(3, 3)] = -12;
  // Black (3,3) in atari at (3,4): the first point beside the liberty where a
  // black stone would have four liberties is (3,5); (4,4) gives three.
  const int threat = DeadChainRescueThreat(*r, black);
  EXPECT_EQ(threat, ExtensionForFour(*r, black, At(3, 4)));
  EXPECT_EQ(threat, At(3, 5));
  EXPECT_EQ(ExtensionForThree(*r, black, At(3, 4)), At(4, 4));
  r->groupLabel[At(3, 5)] = regionUnderEvaluation;  // eye space is not an extension
  EXPECT_EQ(ExtensionForFour(*r, black, At(3, 4)), 0);
  EXPECT_EQ(DeadChainRescueThreat(*r, black), 0);
}

TEST(DirectMoves, AttackBestTwoLibertyChainPrefersTheChainWhoseLibertiesLieInEyeSpace) {
  // Two single white stones with two liberties each.
  auto r = MakePosition(
      "X O . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . X O X");
  UpdateChainTactics(*r);
  const int a = At(2, 1);
  const int b = At(8, 4);
  r->groupLabel[a] = 5;
  r->groupLabel[b] = 5;
  // Equal values: the chain met first in the chain walk wins.
  const int firstChain = std::min(ChainOf(*r, a), ChainOf(*r, b));
  const int firstStone = firstChain == ChainOf(*r, a) ? a : b;
  const int secondStone = firstStone == a ? b : a;
  EXPECT_EQ(AttackBestTwoLibertyChain(*r, white), r->firstLiberty[firstChain]);
  // Both liberties of the other stone in eye space add 3.
  const int other = ChainOf(*r, secondStone);
  r->groupLabel[r->firstLiberty[other]] = whiteTerritory;
  r->groupLabel[r->secondLiberty[other]] = whiteTerritory;
  EXPECT_EQ(AttackBestTwoLibertyChain(*r, white), r->firstLiberty[other]);
  // One liberty in eye space is not enough.
  r->groupLabel[r->secondLiberty[other]] = 0;
  EXPECT_EQ(AttackBestTwoLibertyChain(*r, white), r->firstLiberty[firstChain]);
  // A chain beside the ko point is left alone.
  r->besideKo[firstChain] = 1;
  EXPECT_EQ(AttackBestTwoLibertyChain(*r, white), r->firstLiberty[other]);
}

TEST(DirectMoves, AttackBestTwoLibertyChainFallsBackToASelfAtariPointInEyeSpace) {
  struct Case {
    const char* name;
    int firstMark;
    int secondMark;
    int firstLabel;
    int secondLabel;
    bool neutralBesideFirst;
    const char* expected;  // "F", "S" or "0"
  };
  const Case cases[] = {
      {"a free first liberty", 0, 0, 0, 0, false, "F"},
      {"a marked first liberty, a free second", selfAtariMark, 0, 0, 0, false, "S"},
      {"both self-atari in eye space", selfAtariMark, selfAtariMark, whiteTerritory, whiteTerritory, false, "F"},
      {"a neutral point beside the first", selfAtariMark, selfAtariMark, whiteTerritory, whiteTerritory, true, "S"},
      {"the first not in eye space", selfAtariMark, selfAtariMark, regionUnderEvaluation, whiteTerritory, false, "S"},
      {"a ban is no self-atari", bannedMark, bannedMark, whiteTerritory, whiteTerritory, false, "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = MakePosition(
        ". . . . .\n"
        ". . . . .\n"
        ". X O . .\n"
        ". . X . .\n"
        ". . . . .");
    UpdateChainTactics(*r);
    const int chain = ChainOf(*r, At(3, 3));
    ASSERT_EQ(r->chainLiberties[At(3, 3)], 2);
    r->groupLabel[At(3, 3)] = 5;
    const int f = r->firstLiberty[chain];
    const int s = r->secondLiberty[chain];
    r->chainId[f] = c.firstMark;
    r->chainId[s] = c.secondMark;
    r->groupLabel[f] = c.firstLabel;
    r->groupLabel[s] = c.secondLabel;
    if (c.neutralBesideFirst) {
      for (int d : neighbourOffsets) {
        const int n = f + d;
        const bool besideSecond = n + 21 == s || n - 21 == s || n + 1 == s || n - 1 == s;
        if (r->boardColour[n] == empty && n != s && !besideSecond) r->groupLabel[n] = neutralRegion;
      }
    }
    const std::string expected = c.expected;
    EXPECT_EQ(AttackBestTwoLibertyChain(*r, white), expected == "F" ? f : expected == "S" ? s : 0);
  }
}

struct InvasionCase {
  const char* name;
  int territoryOnlyAt;  // 0: all empty points are white territory
  int markedPoint;      // a point given selfAtariMark, 0 for none
  int blackStone;       // 0 for none
  int expected;
};

TEST(DirectMoves, InvasionPointTakesTheCornerThenTheSecondLine) {
  const InvasionCase cases[] = {
      {"an empty corner: the 3-3 point", 0, 0, 0, At(3, 3)},
      {"a mark on the 3-3 point: the 2-2 point", 0, At(3, 3), 0, At(2, 2)},
      {"a mark on the 2-2 point: the next corner", 0, At(2, 2), 0, At(3, 7)},
      {"open second line in the middle of the top side", At(5, 2), 0, 0, At(5, 2)},
      {"open second line on the left side", At(2, 5), 0, 0, At(2, 5)},
      {"open second line on the bottom side", At(5, 8), 0, 0, At(5, 8)},
      {"open second line on the right side", At(8, 4), 0, 0, At(8, 4)},
      {"a stone three points along the line", At(5, 2), 0, At(8, 2), 0},
      {"the first line is not an invasion", At(5, 1), 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = std::make_unique<GameRecord>();
    if (c.blackStone) PlayStone(*r, black, c.blackStone);
    r->moverIsBlack = 1;  // white's territory is the one invaded
    if (c.territoryOnlyAt) {
      r->groupLabel[c.territoryOnlyAt] = whiteTerritory;
    } else {
      LabelEmptyPoints(*r, whiteTerritory);
    }
    if (c.markedPoint) r->chainId[c.markedPoint] = selfAtariMark;
    EXPECT_EQ(InvasionPoint(*r, white, black), c.expected);
  }
}

// Every corner asks for the same six points around its 2-2 point: a stone on
// any of them stops the invasion, a stone elsewhere nearby does not. Only the
// corner's own 2-2 point lies in white's territory, so no other corner answers.
// The lower left corner asks for (9, 11) empty where the mirror image of the
// other three would ask for (9, 13); it has a test of its own below.
bool IsLowerLeftCorner(int twoTwo) { return twoTwo == At(2, 8); }

TEST(DirectMoves, InvasionPointAsksTheSameOfTheOtherThreeCorners) {
  struct Case {
    const char* name;
    int blackStone;
    int expected;  // in the upper left frame; 0 for none
  };
  const Case cases[] = {
      {"open corner", 0, At(3, 3)},
      {"stone beside the 2-2 point along the side", At(2, 3), 0},
      {"stone beside the 2-2 point along the top", At(3, 2), 0},
      {"stone on the second line two from the 2-2 point", At(2, 4), 0},
      {"stone on the second line two along the top", At(4, 2), 0},
      {"stone on the 3-4 point", At(3, 4), 0},
      {"stone on the 4-3 point", At(4, 3), 0},
      {"stone on the 4-4 point does not matter", At(4, 4), At(3, 3)},
      {"stone on the first line does not matter", At(3, 1), At(3, 3)},
  };
  for (const auto& c : cases) {
    for (int s = 0; s < symmetryCount; ++s) {
      if (IsLowerLeftCorner(TransformPoint(At(2, 2), s))) continue;
      SCOPED_TRACE(std::string(c.name) + ", symmetry " + std::to_string(s));
      auto r = std::make_unique<GameRecord>();
      if (c.blackStone) PlayStone(*r, black, TransformPoint(c.blackStone, s));
      r->moverIsBlack = 1;
      r->groupLabel[TransformPoint(At(2, 2), s)] = whiteTerritory;
      EXPECT_EQ(InvasionPoint(*r, white, black), c.expected ? TransformPoint(c.expected, s) : 0);
    }
  }
}

TEST(DirectMoves, InvasionPointInTheLowerLeftCornerAsksForTheFourFourPointEmpty) {
  struct Case {
    const char* name;
    int blackStone;
    int expected;
  };
  const Case cases[] = {
      {"open corner", 0, At(3, 7)},
      {"stone on the 4-4 point", At(4, 6), 0},
      {"stone on the second line two along the bottom does not matter", At(4, 8), At(3, 7)},
      {"stone beside the 2-2 point along the bottom", At(3, 8), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = std::make_unique<GameRecord>();
    if (c.blackStone) PlayStone(*r, black, c.blackStone);
    r->moverIsBlack = 1;
    r->groupLabel[At(2, 8)] = whiteTerritory;
    EXPECT_EQ(InvasionPoint(*r, white, black), c.expected);
  }
}

TEST(DirectMoves, InvasionPointUsesTheTerritoryOfTheSideNotMoving) {
  auto r = std::make_unique<GameRecord>();
  LabelEmptyPoints(*r, whiteTerritory);
  r->moverIsBlack = 0;  // black's territory would be invaded: there is none
  EXPECT_EQ(InvasionPoint(*r, black, white), 0);
  r->moverIsBlack = 1;
  EXPECT_EQ(InvasionPoint(*r, white, black), At(3, 3));
}

TEST(DirectMoves, InvasionPointBesideAThinThreeLibertyStone) {
  // White (5,5) has three liberties and its two-liberty partner (6,4) stands
  // diagonally above: black invades below at (5,6).
  auto r = MakePosition(
      ". . . . . . . .\n"
      ". . . . . . . .\n"
      ". . . . . . . .\n"
      ". . . . X O X .\n"
      ". . . . O . . .\n"
      ". . . . . . . .");
  r->moverIsBlack = 1;
  r->groupLabel[At(5, 5)] = 7;
  r->groupLabel[At(5, 6)] = whiteTerritory;
  ASSERT_EQ(r->chainLiberties[At(5, 5)], 3);
  ASSERT_EQ(r->chainLiberties[At(6, 4)], 2);
  EXPECT_EQ(InvasionPoint(*r, white, black), At(5, 6));
  r->groupLabel[At(5, 5)] = 0;  // only stones with a positive label are examined
  EXPECT_EQ(InvasionPoint(*r, white, black), 0);
}

TEST(DirectMoves, InvasionPointInTheGapBetweenTwoWhiteStones) {
  // The gap (5,5) between white (4,5) and (6,5), with white's territory at
  // (5,4) above it and a weak black stone (5,6) below.
  auto r = MakePosition(
      ". . . . . . . .\n"
      ". . . . . . . .\n"
      ". . . . . . . .\n"
      ". . . . . . . .\n"
      ". . . O . O . .\n"
      ". . . . X . . .");
  r->moverIsBlack = 1;
  r->groupLabel[At(4, 5)] = 7;
  r->groupLabel[At(6, 5)] = 7;
  r->groupLabel[At(5, 6)] = -3;
  r->groupLabel[At(5, 4)] = whiteTerritory;
  EXPECT_EQ(InvasionPoint(*r, white, black), At(5, 5));
  r->groupLabel[At(5, 6)] = 3;  // a settled black stone is no reason to invade
  EXPECT_EQ(InvasionPoint(*r, white, black), 0);
}

TEST(DirectMoves, AtariInTerritoryOnATwoStoneChainNeedsALabelledNeighbour) {
  auto r = MakePosition(
      ". X X . .\n"
      "X O O X .\n"
      ". . . . .");
  r->moverIsBlack = 1;
  UpdateChainTactics(*r);
  const int chain = ChainOf(*r, At(2, 2));
  ASSERT_EQ(r->chainLiberties[At(2, 2)], 2);
  for (int p : {At(2, 2), At(3, 2)}) r->groupLabel[p] = 15;
  r->groupLabel[r->firstLiberty[chain]] = whiteTerritory;
  r->groupLabel[r->secondLiberty[chain]] = whiteTerritory;
  EXPECT_EQ(AtariInTerritory(*r, white, black), 0) << "two stones touching no labelled black stone";
  r->groupLabel[At(2, 1)] = 4;
  EXPECT_EQ(AtariInTerritory(*r, white, black), r->firstLiberty[chain]);
}

TEST(DirectMoves, AtariInTerritoryTakesAFreeLibertyOfABigChainInside) {
  auto r = MakePosition(
      ". . . . . .\n"
      ". X X X . .\n"
      ". O O O X .\n"
      ". X . X . .");
  r->moverIsBlack = 1;
  UpdateChainTactics(*r);
  const int chain = ChainOf(*r, At(2, 3));
  ASSERT_EQ(r->chainLiberties[At(2, 3)], 2);
  for (int p : {At(2, 3), At(3, 3), At(4, 3)}) r->groupLabel[p] = 15;
  EXPECT_EQ(AtariInTerritory(*r, white, black), 0) << "liberties outside the territory";
  r->groupLabel[r->firstLiberty[chain]] = whiteTerritory;
  r->groupLabel[r->secondLiberty[chain]] = whiteTerritory;
  EXPECT_EQ(AtariInTerritory(*r, white, black), r->firstLiberty[chain]);
  r->chainId[r->firstLiberty[chain]] = bannedMark;
  EXPECT_EQ(AtariInTerritory(*r, white, black), r->secondLiberty[chain]);
  for (int p : {At(2, 3), At(3, 3), At(4, 3)}) r->groupLabel[p] = 10;  // labels below 11 are not attacked
  EXPECT_EQ(AtariInTerritory(*r, white, black), 0);
}

TEST(DirectMoves, SmallNeighbourhoodTests) {
  auto r = MakePosition(
      "X . O\n"
      ". . .");
  r->groupLabel[At(2, 1)] = neutralRegion;
  EXPECT_FALSE(NoNeutralNeighbour(*r, At(2, 2)));
  EXPECT_TRUE(NoNeutralNeighbour(*r, At(1, 2)));
  EXPECT_FALSE(FirstLineFreePoint(*r, black, At(2, 1))) << "beside a black stone";
  EXPECT_TRUE(FirstLineFreePoint(*r, white, At(1, 2)));
  EXPECT_FALSE(FirstLineFreePoint(*r, white, At(2, 2))) << "second line";
  r->groupLabel[At(3, 1)] = 3;
  EXPECT_FALSE(ChainTouchesLabelledStone(*r, ChainOf(*r, At(1, 1)), white));
  PlayStone(*r, white, At(2, 1));
  r->groupLabel[At(2, 1)] = 3;
  EXPECT_TRUE(ChainTouchesLabelledStone(*r, ChainOf(*r, At(1, 1)), white));
}

}  // namespace
}  // namespace go::test
