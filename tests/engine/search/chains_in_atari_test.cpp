// Tests of the generators for chains in atari: the captures of the opponent's
// chains and the rescues of the mover's own, with the labels they leave.
#include "engine/search/chains_in_atari.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/analysis/analysis_pipeline.h"
#include "engine/core/chain_tactics.h"
#include "game/board_rules.h"
#include "game/chain_walks.h"
#include "game/codes.h"
#include "tests/engine/search/chain_generator_case.h"
#include "tests/support/board_diagram.h"
#include "tests/support/record_snapshot.h"
#include "tests/support/recording_window.h"
#include "tests/support/symmetry_check.h"

namespace go::test {
namespace {

// Writes value into groupLabel at the diagram points, seen through symmetry s.
std::function<void(GameRecord&, int)> Labels(std::vector<std::array<int, 3>> points) {
  return [points](GameRecord& r, int s) {
    for (const auto& [column, row, label] : points) r.groupLabel[Seen(column, row, s)] = label;
  };
}

// ---- TakeChainInAtari: white has just moved, black takes.

// White's cutting stone (4,4) in atari at (4,5), cutting black (4,3) from
// (5,4) with white (5,3) behind.
const char* cuttingStone =
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . X O . .\n"
    ". . X O X . .\n"
    ". . . . . . .";

// White's stone (4,4) in atari whose extension to (4,5) gets two liberties
// that survive the ladder; white (5,6) makes (4,6) the block point.
const char* escapeOfTwo =
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . X . . .\n"
    ". . X O X . .\n"
    ". . X . . . .\n"
    ". . . . O . .";

// White's corner pair (1,1)-(2,1) and black's stone (2,2) in atari at (1,2)
// together, after white's (2,3).
const char* mutualAtari =
    "O O X X .\n"
    ". X O . .\n"
    ". O . . .";

// The same with black (1,3): white filling (1,2) would be taken back in a
// snapback, so the chain-tactics pass marks (1,2) futile.
const char* snapbackShape =
    "O O X X .\n"
    ". X O . .\n"
    "X O . . .";

// Black's (4,3) has just taken white's (3,3) in a ko.
const char* koJustTaken =
    ". . O . . . .\n"
    ". . X O . . .\n"
    "O X O X O . .\n"
    ". . X O . . .\n"
    ". . O . . . .";

// White's stone (4,3) in a ko shape with its liberty (3,3) among white stones.
const char* koShape =
    ". . . . . . .\n"
    ". . O X . . .\n"
    ". O . O X . .\n"
    ". . O X . . .";

TEST(TakeChainInAtari, FactsOfGoInEveryOrientation) {
  const std::vector<ChainCase> cases = {
      {"the cutting stone in atari is taken, with the cut bonus", cuttingStone, At(4, 4), At(4, 4), {{4, 5, 6}},
       Relabel::chain, capturableAtariLabel},
      {"a cutting stone that cannot get out is left dead",
       ". . . . . . .\n. . . . . . .\n. . . X O . .\n. . X O X . .\n. . X . X . .", At(4, 4), At(4, 4), {},
       Relabel::chain, deadAtariLabel},
      {"in a mutual atari the chain is taken first", mutualAtari, At(2, 3), At(1, 1), {{1, 2, 4}}, Relabel::chain,
       capturableAtariLabel},
  };
  CheckChainCases(cases, TakeChainInAtari, takeAtariChain);
}

TEST(TakeChainInAtari, EachRuleWithANearMiss) {
  const std::vector<ChainCase> cases = {
      {"an escape of two: the block point beside the liberty", escapeOfTwo, At(4, 4), At(4, 4), {{4, 6, 1}},
       Relabel::chain, capturableAtariLabel},
      {"an escape of two without a block point: the liberty",
       ". . . . . . .\n. . . . . . .\n. . . X . . .\n. . X O X . .\n. . X . . . .\n. . . . O . .\n. . . X . . .",
       At(4, 4), At(4, 4), {{4, 5, 1}}, Relabel::chain, capturableAtariLabel},
      {"a futile liberty: neither a capture nor a label", snapbackShape, At(2, 3), At(1, 1), {}, Relabel::none, 0},
      {"a ko-shaped stone is only labelled capturable", koShape, At(2, 3), At(4, 3), {}, Relabel::stone,
       capturableAtariLabel},
      {"a ko-shaped stone with a two-liberty chain at its liberty is taken",
       ". . . . . . .\n. . O X . . .\n. O . O X . .\n. . O X . . .\n. . X . . . .", At(2, 3), At(4, 3),
       {{3, 3, 1}}, Relabel::chain, capturableAtariLabel},
      {"a first-line stone flanked along the edge, its liberty on the second line, is dead",
       ". . X O X . .\n. . . . . . .", At(4, 1), At(4, 1), {}, Relabel::stone, deadAtariLabel},
      {"the same on the second line, its liberty on the third: taken",
       ". . . X . . .\n. . X O X . .\n. . . . . . .", At(4, 2), At(4, 2), {{4, 3, 1}}, Relabel::chain,
       capturableAtariLabel},
      {"a hopeless stone among black's stones, labelled alone: nothing",
       ". . . . . . .\n. . . . . . .\n. . X X X . .\n. . X O X . .\n. . X . X . .", At(4, 4), At(4, 4), {},
       Relabel::none, 0, Labels({{4, 4, 2501}})},
      {"the same stone labelled 2000: dead",
       ". . . . . . .\n. . . . . . .\n. . X X X . .\n. . X O X . .\n. . X . X . .", At(4, 4), At(4, 4), {},
       Relabel::chain, deadAtariLabel, Labels({{4, 4, atariOrClosedLabel}})},
      {"a capture that white answers by a retake: nothing", "O . O . .\nX . . . .\nO . . . .", At(3, 1),
       At(1, 1), {}, Relabel::none, 0},
      {"a capture black can connect after: taken", "O . O . .\nX . . . .\n. . . . .", At(3, 1), At(1, 1),
       {{2, 1, 1}}, Relabel::chain, capturableAtariLabel},
  };
  CheckChainCases(cases, TakeChainInAtari, takeAtariChain);
}

// The ko point decides by the first two-liberty chain beside it, in the
// neighbour order: these positions are checked as they stand.
TEST(TakeChainInAtari, TheStoneThatTookAKoIsAnsweredBesideTheKo) {
  const std::vector<ChainCase> cases = {
      {"the two-liberty chain beside the ko point is put in atari", koJustTaken, At(4, 3), At(4, 3), {{2, 4, 3}},
       Relabel::none, 0},
      {"not when black connecting at the ko would have three liberties",
       ". . O . . . .\n. . X O . . .\nO X O X O . .\n. . X O . . .\n. . . . . . .", At(4, 3), At(4, 3), {},
       Relabel::none, 0},
  };
  CheckChainCases(cases, TakeChainInAtari, takeAtariChain, {0});
}

// White's (4,4) in atari away from the last move, with room at its liberty
// and black's stones beyond it: black may leave it for now.
const char* leftAlone =
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . X . . . . .\n"
    ". . X O X . . . .\n"
    ". . . . . . . . .\n"
    ". . X . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . O .";

// Every black chain in a group of the given status digit.
std::function<void(GameRecord&, int)> BlackStatus(int digit) {
  return [digit](GameRecord& r, int) {
    for (int k = 1; k <= r.chainCount; ++k) r.chainStatusDigit[k] = 0;
    WalkChains(r, [&](int chain, int stone) {
      if (Holds(r, stone, black)) r.chainStatusDigit[chain] = digit;
      return false;
    });
  };
}

TEST(TakeChainInAtari, AChainThatMayBeLeftAloneKeepsItsCapturableLabel) {
  const std::vector<ChainCase> cases = {
      {"black's stones settled: no capture, the label stays", leftAlone, At(8, 8), At(4, 4), {}, Relabel::chain,
       capturableAtariLabel, BlackStatus(5)},
      {"black's stone beyond the liberty weak: taken", leftAlone, At(8, 8), At(4, 4), {{4, 5, 1}}, Relabel::chain,
       capturableAtariLabel, BlackStatus(0)},
  };
  CheckChainCases(cases, TakeChainInAtari, takeAtariChain);
}

// ---- RescueChainInAtari: white has just moved, black rescues.

// Black's (4,4) in atari at (4,5) after white's (5,4); black's (5,3) stands
// between white's (4,3) and (5,4).
const char* stoneThatCanEscape =
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . O X . .\n"
    ". . O X O . .\n"
    ". . . . . . .";

// Black's (3,4) in atari at (4,4) after white's (3,5); the extension is
// caught in a ladder towards the lower right corner.
const char* stoneInALadder =
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . O O . . . . .\n"
    ". O X . . . . . .\n"
    ". . O . . . . . .";

// Black's (4,4) in atari at (4,5), whose extension gets one liberty; white's
// (3,4) beside it is in atari at (3,5).
const char* lostBesideAtari =
    ". . . . . .\n"
    ". . . . . .\n"
    ". . X O . .\n"
    ". X O X O .\n"
    ". . . . O .\n"
    ". . . O . .";

// Black's corner pair (1,1)-(1,2) in atari at (1,3) cannot escape; black's
// friend (2,3) beside the liberty can take white's (2,4) at (1,4). White's
// (2,1)-(2,2) is labelled as a settled group of status 4.
const char* lostOnTheEdge =
    "X O . . .\n"
    "X O . . .\n"
    ". X O . .\n"
    ". O X . .\n"
    ". X . . .";

std::function<void(GameRecord&, int)> SettledEnemyBesideTheLiberty(int digit) {
  return [digit](GameRecord& r, int s) {
    for (const int p : {Seen(2, 1, s), Seen(2, 2, s)}) r.groupLabel[p] = 2500 + digit;
    r.chainStatusDigit[ChainOf(r, Seen(2, 2, s))] = digit;
  };
}

// White's (4,3) has just taken black's (3,3) in a ko, putting black's (5,3)
// in atari at (5,2).
const char* koBesideTheStone =
    ". . . . . . .\n"
    ". . O X . . .\n"
    ". O X O X O .\n"
    ". . O X O . .\n"
    ". . . X . . .";

// Black's pair (4,3)-(4,4) in atari at (4,5), whose neighbours are all
// black: an own eye. White's (4,2) beside the pair is in atari at (4,1).
const char* extensionIntoOwnEye =
    ". . . . . . .\n"
    ". . X O X . .\n"
    ". . O X O . .\n"
    ". . O X O . .\n"
    ". . X . X . .\n"
    ". . . X . . .";

// Black's single stone (4,4) in atari at (4,5) among black stones: a ko shape
// of its own.
const char* stoneBesideOwnEye =
    ". . . . . . .\n"
    ". . X . X . .\n"
    ". . X O X . .\n"
    ". O O X O O .\n"
    ". . X . X . .\n"
    ". . . X . . .";

// White's corner stone (2,1) in atari at (1,1) after black's (2,2); black's
// (3,1) and (2,2) have two liberties each and share (3,2).
const char* netInTheCorner =
    ". O X . .\n"
    ". X . . .\n"
    ". O . . .";

TEST(RescueChainInAtari, FactsOfGoInEveryOrientation) {
  const std::vector<ChainCase> cases = {
      {"the stone that can escape extends, with the cut bonus", stoneThatCanEscape, At(5, 4), At(4, 4),
       {{4, 5, 6}}, Relabel::chain, capturableAtariLabel},
      {"the stone caught in a ladder is given up", stoneInALadder, At(3, 5), At(3, 4), {}, Relabel::chain,
       deadAtariLabel},
      {"a lost stone takes the stone in atari beside it", lostBesideAtari, At(4, 3), At(4, 4), {{3, 5, 1}},
       Relabel::chain, capturableAtariLabel},
  };
  CheckChainCases(cases, RescueChainInAtari, rescueAtariChain);
}

TEST(RescueChainInAtari, EachRuleWithANearMiss) {
  const std::vector<ChainCase> cases = {
      {"the ladder broken: the extension",
       ". . . . . . . . .\n. . . . . . . . .\n. . O O . . . . .\n. O X . . . . . .\n. . O . . . . . .\n"
       ". . . . . . . . .\n. . . . . . X . .",
       At(3, 5), At(3, 4), {{4, 4, 1}}, Relabel::chain, capturableAtariLabel},
      {"a lost stone with nothing to take is given up",
       ". . . . . .\n. . . . . .\n. . X O . .\n. . O X O .\n. . . . O .\n. . . O . .", At(4, 3), At(4, 4), {},
       Relabel::stone, deadAtariLabel},
      {"a lost pair on the edge: the friend's capture beside its liberty", lostOnTheEdge, At(2, 1), At(1, 1),
       {{1, 4, 5}}, Relabel::chain, deadAtariLabel, SettledEnemyBesideTheLiberty(4)},
      {"the enemy beside the liberty not settled: no rescue", lostOnTheEdge, At(2, 1), At(1, 1), {},
       Relabel::chain, deadAtariLabel, SettledEnemyBesideTheLiberty(3)},
      {"the enemy's liberty is the ko point: the extension scores two more", koBesideTheStone, At(4, 3), At(5, 3),
       {{5, 2, 8}}, Relabel::chain, capturableAtariLabel},
      {"an extension into an own eye: the capture instead", extensionIntoOwnEye, At(5, 4), At(4, 4), {{4, 1, 7}},
       Relabel::chain, capturableAtariLabel},
      {"an extension into open ground while white cannot extend: the extension",
       ". . . . . . .\n. . X O X . .\n. . O X O . .\n. . O X O . .\n. . X . X . .", At(5, 4), At(4, 4),
       {{4, 5, 9}}, Relabel::chain, capturableAtariLabel},
      {"a single stone beside its own eye is only labelled capturable", stoneBesideOwnEye, At(5, 4), At(4, 4), {},
       Relabel::stone, capturableAtariLabel},
      {"the net against white's two stones", netInTheCorner, At(2, 2), At(2, 1), {{3, 2, 1}}, Relabel::stone,
       capturableAtariLabel, [](GameRecord& r, int s) {
         r.groupLabel[Seen(3, 1, s)] = 2505;
         r.chainGroupLabel[ChainOf(r, Seen(3, 1, s))] = 2502;
       }},
      {"without a weak black neighbour the stone is given up first", netInTheCorner, At(2, 2), At(2, 1), {},
       Relabel::stone, deadAtariLabel},
      {"a third-line stone pushed to white's second line is given up",
       ". . . . . . .\n. . . . . . .\n. . O X O . .\n. . . O . . .", At(4, 4), At(4, 3), {}, Relabel::stone,
       deadAtariLabel, Labels({{3, 2, bordersWhite}, {5, 2, bordersWhite}})},
      {"the same stone with open ground beside its liberty extends",
       ". . . . . . .\n. . . . . . .\n. . O X O . .\n. . . O . . .", At(4, 4), At(4, 3), {{4, 2, 1}},
       Relabel::chain, capturableAtariLabel},
      {"a futile liberty: nothing", snapbackShape, At(2, 3), At(2, 2), {}, Relabel::none, 0},
      {"a liberty on the ko point: nothing", stoneThatCanEscape, At(5, 4), At(4, 4), {}, Relabel::none, 0,
       [](GameRecord& r, int s) { r.chainId[Seen(4, 5, s)] = koMark; }},
  };
  CheckChainCases(cases, RescueChainInAtari, rescueAtariChain);
}

// Black's own ko-shaped stone (4,4) beside its eye (4,5): stopped by the
// labels around it before it is only labelled.
TEST(RescueChainInAtari, AKoShapedStoneAmongDeadOrWeakStonesIsLeftAsItIs) {
  const std::vector<ChainCase> cases = {
      {"every white neighbour dead: nothing", stoneBesideOwnEye, At(5, 4), At(4, 4), {}, Relabel::none, 0,
       Labels({{4, 3, deadAtariLabel}, {3, 4, deadAtariLabel}, {5, 4, deadAtariLabel}})},
      {"one white neighbour alive: only labelled", stoneBesideOwnEye, At(5, 4), At(4, 4), {}, Relabel::stone,
       capturableAtariLabel, Labels({{4, 3, deadAtariLabel}, {3, 4, deadAtariLabel}})},
      {"a weak black group around the eye: nothing", stoneBesideOwnEye, At(5, 4), At(4, 4), {}, Relabel::none, 0,
       Labels({{3, 5, 2501}, {5, 5, 2501}, {4, 6, 2501}})},
  };
  CheckChainCases(cases, RescueChainInAtari, rescueAtariChain);
}

// Black's (4,4) in atari at (4,5) beside white's (4,3), itself in atari at
// (4,2) where white could not extend; black's (3,2)-(3,3) on the diagonal is in
// atari at (4,2) too.
const char* linkedThroughCapture =
    ". . O . . . .\n"
    ". O X . X . .\n"
    ". O X O X . .\n"
    ". O O X O O .\n"
    ". . . . . . .";

TEST(RescueChainInAtari, TheCaptureThatAlsoSavesADiagonalFriendComesBeforeTheExtension) {
  const std::vector<ChainCase> cases = {
      {"the diagonal friend in atari beside the enemy stone: the capture", linkedThroughCapture, At(5, 4),
       At(4, 4), {{4, 2, 6}}, Relabel::chain, capturableAtariLabel},
      {"the friend with room: the extension",
       ". . . . . . .\n. . X . X . .\n. . X O X . .\n. O O X O O .\n. . . . . . .", At(5, 4), At(4, 4),
       {{4, 5, 8}}, Relabel::chain, capturableAtariLabel},
  };
  CheckChainCases(cases, RescueChainInAtari, rescueAtariChain);
}

// Black's (5,5) in atari at (5,6): the extension gets two liberties that the
// ladder cannot take, but black's (2,1) of the same group is caught in a
// ladder along the edge once black has connected. White's stones are of
// another group.
const char* laddersAnotherChainOfTheGroup =
    ". X . . . . . . .\n"
    ". O . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . O . . . .\n"
    ". . . O X O . . .\n"
    ". . . O . X O . .\n"
    ". . . X . . X . .";

void LabelWhiteAnotherGroup(GameRecord& r, int) {
  for (int p = 0; p < gridSize; ++p) {
    if (Holds(r, p, white)) r.groupLabel[p] = fixtureLabel + unitNumberStep;
  }
}

TEST(RescueChainInAtari, AnEscapeOfTwoIsLostWhenAChainOfTheGroupIsLaddered) {
  const std::vector<ChainCase> cases = {
      {"another chain of the group laddered: given up", laddersAnotherChainOfTheGroup, At(6, 5), At(5, 5), {},
       Relabel::chain, deadAtariLabel, LabelWhiteAnotherGroup},
      {"no chain laddered: the extension",
       ". X . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . O . . . .\n. . . O X O . . .\n"
       ". . . O . X O . .\n. . . X . . X . .",
       At(6, 5), At(5, 5), {{5, 6, 1}}, Relabel::chain, capturableAtariLabel, LabelWhiteAnotherGroup},
  };
  CheckChainCases(cases, RescueChainInAtari, rescueAtariChain);
}

// The ko-shaped white stone (4,3) beside black's (5,3): with its liberty free
// the capture depends on whether white could live at black's extension point.
TEST(RescueChainInAtari, BesideAKoShapedStoneTheCaptureWaitsForWhitesWeakness) {
  const char* koShapedNeighbour =
      ". . . . . . .\n. . O X . . .\n. O . O X O .\n. . O X O . .\n. . . X . . .";
  const char* extensionPointNarrow =
      ". . . . . . .\n. . O X . X .\n. O . O X O .\n. . O X O . .\n. . . X . . .";
  const std::vector<ChainCase> cases = {
      {"white at the extension point would have two liberties: extend", koShapedNeighbour, At(4, 3), At(5, 3),
       {{5, 2, 8}}, Relabel::chain, capturableAtariLabel},
      {"white there would have one: take the stone", extensionPointNarrow, At(4, 3), At(5, 3), {{3, 3, 6}},
       Relabel::chain, capturableAtariLabel},
  };
  CheckChainCases(cases, RescueChainInAtari, rescueAtariChain);
}

TEST(RescueChainInAtari, AChainWithoutALibertyOnTheBoardIsLeftAsItIs) {
  for (ChainGenerator generator : {TakeChainInAtari, RescueChainInAtari}) {
    auto r = NodePosition(stoneThatCanEscape, At(5, 4));
    const int s = At(4, 4);
    r->atariLiberty[ChainOf(*r, s)] = 0;
    const RecordSnapshot before(*r);
    generator(*r, white, black, s);
    generator(*r, black, white, s);
    EXPECT_EQ(ChangedParts(before, RecordSnapshot(*r)), std::vector<std::string>{});
    EXPECT_EQ(Traced(*r), std::vector<std::string>{});
  }
}

// Black's (4,4) and white's (5,4) in atari at once, with white's liberty (5,5)
// beside black's (4,5).
const char* mutualAtariInTheOpen =
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . O X . .\n"
    ". . O X O X .\n"
    ". . . . . . .";

TEST(RescueChainInAtari, TheCaptureBesideTheExtensionPointWhenNoFriendTouchesIt) {
  const std::vector<ChainCase> cases = {
      {"white's liberty beside black's: the capture", mutualAtariInTheOpen, At(4, 3), At(4, 4), {{5, 5, 6}},
       Relabel::chain, capturableAtariLabel},
      {"black stones around white's liberty, where white's extension would be in atari: the extension",
       ". . . . . . .\n. . . . . . .\n. . . O X . .\n. . O X O X .\n. . . . . X .\n. . . . X . .", At(4, 3),
       At(4, 4), {{4, 5, 8}}, Relabel::chain, capturableAtariLabel},
  };
  CheckChainCases(cases, RescueChainInAtari, rescueAtariChain);
}

// ---- The rescue's own shape tests.

TEST(IsOwnEyePoint, EveryNeighbourAStoneOfTheColourOrTheEdgeAndNoneOfThemInAtari) {
  struct Case {
    const char* name;
    const char* diagram;
    int column;  // the point asked about
    int row;
    bool expected;
  };
  const Case cases[] = {
      {"four black neighbours", ". . . . .\n. . X . .\n. X . X .\n. . X . .", 3, 3, true},
      {"a white neighbour", ". . . . .\n. . X . .\n. X . O .\n. . X . .", 3, 3, false},
      {"an empty neighbour", ". . . . .\n. . X . .\n. X . . .\n. . X . .", 3, 3, false},
      {"the corner between two black stones", ". X . . .\nX . . . .", 1, 1, true},
      {"a black neighbour in atari of another chain", "X O . . .\n. X . . .\nX . . . .", 1, 2, false},
  };
  for (const Case& c : cases) {
    ForEachSymmetry(c.name, c.diagram, [&](GameRecord& r, int s) {
      EXPECT_EQ(IsOwnEyePoint(r, black, Seen(c.column, c.row, s), 0), c.expected);
    });
  }
  // The chain in question may be in atari itself.
  auto r = MakePosition("X O . . .\n. X . . .\nX . . . .");
  EXPECT_TRUE(IsOwnEyePoint(*r, black, At(1, 2), ChainOf(*r, At(1, 1))));
}

// Black's corner stone (1,1) with its liberty (1,2), beside white's (2,1)
// labelled alone in a weak group and rated weak by the node.
const char* cornerStoneBesideWeakWhite = "X O . . .\n. . . . .\n. . . . .";

struct CornerStoneCase {
  const char* name;
  const char* diagram;
  int whiteLabel;
  int whiteStatus;
  int whiteWeakness;
  bool expected;
};

TEST(CutOrFalseEyeShape, TheCornerStoneBesideAWeakWhiteStoneIsGivenUp) {
  const CornerStoneCase cases[] = {
      {"weak white beside", cornerStoneBesideWeakWhite, 2501, 1, 21, true},
      {"white not rated weak", cornerStoneBesideWeakWhite, 2501, 1, 0, false},
      {"white labelled below the atari class", cornerStoneBesideWeakWhite, 1501, 1, 21, false},
      {"white of status 4", cornerStoneBesideWeakWhite, 2504, 4, 21, false},
      {"white of status 3 with an empty point beside it", cornerStoneBesideWeakWhite, 2503, 3, 21, false},
      {"white of status 3 closed in by black", "X O . . .\n. X . . .\n. . . . .", 2503, 3, 21, true},
      {"an unrated white stone a knight's move from the liberty", "X O . . .\n. . . . .\n. . O . .", 2501, 1, 21,
       false},
  };
  for (const CornerStoneCase& c : cases) {
    ForEachSymmetry(c.name, c.diagram, [&](GameRecord& r, int s) {
      const int w = Seen(2, 1, s);
      r.groupLabel[w] = c.whiteLabel;
      r.chainStatusDigit[ChainOf(r, w)] = c.whiteStatus;
      r.weaknessLevel[ChainOf(r, w)] = c.whiteWeakness;
      EXPECT_EQ(CutOrFalseEyeShape(r, white, black, Seen(1, 2, s), Seen(1, 1, s)), c.expected);
    });
  }
}

// Black's (2,5) on the second line with its liberty (3,5) on the third,
// white's (1,5) outside it.
TEST(EdgeLineGeometry, ASecondLineStoneWithALivelyStoneOutsideAndRoomBesideIt) {
  struct Case {
    const char* name;
    const char* diagram;
    int status;  // of white (1,5)
    int libertyColumn;
    int libertyRow;
    bool expected;
  };
  const char* outside = ". . . . .\n. . . . .\n. . . . .\n. . . . .\nO X . . .\n. . . . .";
  const Case cases[] = {
      {"a status digit other than 0 outside", outside, 2, 3, 5, true},
      {"status digit 0 outside", outside, 0, 3, 5, false},
      {"a stone beside the outside stone", ". . . . .\n. . . . .\n. . . . .\nX . . . .\nO X . . .", 2, 3, 5,
       false},
      {"the liberty along the line", outside, 2, 2, 6, false},
  };
  for (const Case& c : cases) {
    ForEachSymmetry(c.name, c.diagram, [&](GameRecord& r, int s) {
      r.chainStatusDigit[ChainOf(r, Seen(1, 5, s))] = c.status;
      EXPECT_EQ(EdgeLineGeometry(r, Seen(2, 5, s), Seen(c.libertyColumn, c.libertyRow, s)), c.expected);
    });
  }
  auto r = MakePosition(". . . . .\n. . . . .\n. . . . .\n. . . . .\n. X . . .");
  EXPECT_FALSE(EdgeLineGeometry(*r, At(2, 5), At(3, 5))) << "an empty point outside counts as status 0";
}

TEST(FindEdgeRescueMove, TheFriendBesideTheLibertyTakesOrGetsRoom) {
  // White's (2,1)-(2,2) of a settled group of status 4 beside the liberty (1,3).
  const auto settle = [](GameRecord& r, int s) {
    UpdateChainTactics(r);
    SettledEnemyBesideTheLiberty(4)(r, s);
  };
  ForEachSymmetry("the friend's capture", lostOnTheEdge, [&](GameRecord& r, int s) {
    settle(r, s);
    EXPECT_EQ(FindEdgeRescueMove(r, white, black, ChainOf(r, Seen(1, 1, s)), Seen(1, 3, s)), Seen(1, 4, s));
  });
  ForEachSymmetry("the friend's roomy neighbour", "X O . . .\nX O . . .\n. X O . .", [&](GameRecord& r, int s) {
    settle(r, s);
    EXPECT_EQ(FindEdgeRescueMove(r, white, black, ChainOf(r, Seen(1, 1, s)), Seen(1, 3, s)), Seen(2, 4, s));
  });
  ForEachSymmetry("no friend beside the liberty", "X O . . .\nX O . . .\n. . . . .", [&](GameRecord& r, int s) {
    settle(r, s);
    EXPECT_EQ(FindEdgeRescueMove(r, white, black, ChainOf(r, Seen(1, 1, s)), Seen(1, 3, s)), 0);
  });
}

// Away from the corner the point beyond white's stone decides: above 3000
// (a side code) where the pair lies towards the lower rows, above 2000 where
// it lies towards the higher ones. The friend (2,5) then gets room at (3,5).
TEST(FindEdgeRescueMove, ThePointBeyondTheEnemyStoneOnEitherSide) {
  struct Case {
    const char* name;
    const char* diagram;
    int chainRow;   // a stone of the lost pair, column 1
    int enemyRow;   // white's stone beside the liberty (1,5), column 2
    int beyondRow;  // the point beyond it, column 2
    int beyondLabel;
    bool found;
  };
  const char* pairAbove = ". . . . .\n. . . . .\nX O . . .\nX O . . .\n. X . . .";
  const char* pairBelow = ". . . . .\n. . . . .\n. . . . .\n. . . . .\n. X . . .\nX O . . .\nX O . . .";
  const Case cases[] = {
      {"pair above, a side code beyond", pairAbove, 3, 4, 2, bordersWhite, true},
      {"pair above, 2500 beyond", pairAbove, 3, 4, 2, 2500, false},
      {"pair below, 2500 beyond", pairBelow, 6, 6, 8, 2500, true},
      {"pair below, 2000 beyond", pairBelow, 6, 6, 8, atariOrClosedLabel, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = MakePosition(c.diagram);
    UpdateChainTactics(*r);
    const int enemy = At(2, c.enemyRow);
    r->groupLabel[enemy] = 2504;
    r->chainStatusDigit[ChainOf(*r, enemy)] = 4;
    r->groupLabel[At(2, c.beyondRow)] = c.beyondLabel;
    EXPECT_EQ(FindEdgeRescueMove(*r, white, black, ChainOf(*r, At(1, c.chainRow)), At(1, 5)), c.found ? At(3, 5) : 0);
  }
}

// White's (2,1) of the weak group labelled 2501 (status 1), rated weak by the
// node when weakness is not 0.
std::function<void(GameRecord&, int)> WeakWhiteBesideTheCorner(int weakness) {
  return [weakness](GameRecord& r, int s) {
    const int w = Seen(2, 1, s);
    r.groupLabel[w] = 2501;
    r.chainStatusDigit[ChainOf(r, w)] = 1;
    r.weaknessLevel[ChainOf(r, w)] = weakness;
  };
}

TEST(RescueChainInAtari, TheCornerStoneInACutOrFalseEyeShapeIsGivenUpAtOnce) {
  const std::vector<ChainCase> cases = {
      {"beside a rated white stone: given up at once", cornerStoneBesideWeakWhite, At(2, 1), At(1, 1), {},
       Relabel::stone, deadAtariLabel, WeakWhiteBesideTheCorner(21)},
      {"beside an unrated one: the ladder decides, and the chain is dead", cornerStoneBesideWeakWhite, At(2, 1),
       At(1, 1), {}, Relabel::chain, deadAtariLabel, WeakWhiteBesideTheCorner(0)},
  };
  CheckChainCases(cases, RescueChainInAtari, rescueAtariChain);
}

// ---- Both generators on the positions of seeded random games.

// Runs the generator the node would run on every chain in atari of the
// position, as the node passes them, and checks that it changed only labels,
// weakness levels and the probes' scratch, showed no text and proposed only
// legal points. Counts the chains examined and the proposals made.
void CheckEveryChainInAtari(GameRecord& r, RecordingWindow& window, int& chains, int& proposals) {
  const int b = IsBlackToMove(r) ? black : white;
  const int a = Opponent(b);
  r.moverIsBlack = b == black ? 1 : 0;
  r.traceLogCount = 0;
  window.Clear();
  WalkChains(r, [&](int, int s) {
    if (r.chainLiberties[s] != 1 || r.vitalPoints[s] == givenUpMark) return false;
    ++chains;
    const RecordSnapshot before(r);
    const std::vector<int> moves(r.moveList.begin(), r.moveList.begin() + r.moveCount + 1);
    if (Holds(r, s, a)) TakeChainInAtari(r, a, b, s);
    if (Holds(r, s, b)) RescueChainInAtari(r, a, b, s);
    for (const std::string& part : ChangedParts(before, RecordSnapshot(r))) {
      const bool allowed = part == "groupLabel" || part == "weaknessLevel" || part == "moveList" ||
                           part == "readingChainId" || part == "readingLiberties";
      EXPECT_TRUE(allowed) << part << " changed at stone " << s;
    }
    EXPECT_TRUE(std::equal(moves.begin(), moves.end(), r.moveList.begin())) << "moveList changed at stone " << s;
    return false;
  });
  EXPECT_EQ(window.Count("ShowText"), 0) << "a diagnostic was shown";
  proposals += r.traceLogCount;
  DrainCandidateList();
}

TEST(ChainsInAtari, EveryChainInAtariOfRandomGamesLeavesTheBoardAndTheTablesAsItFoundThem) {
  int chains = 0;
  int proposals = 0;
  for (unsigned seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::vector<int> moves = RandomLegalGame(seed, 20 + 5 * static_cast<int>(seed));
    std::mt19937 rng(seed);
    for (size_t n = 8; n <= moves.size(); n += 4) {
      auto r = std::make_unique<GameRecord>();
      RecordingWindow window;
      r->window = &window;
      PlayMoves(*r, std::vector<int>(moves.begin(), moves.begin() + static_cast<long>(n)));
      const int b = IsBlackToMove(*r) ? black : white;
      MarkSearchPoints(*r, Opponent(b), b);
      AnalyseBoard(*r);
      for (int k = 0; k < chainTableSize; ++k) r->chainExcludeFlag[k] = static_cast<int>(rng() % 2);
      CheckEveryChainInAtari(*r, window, chains, proposals);
    }
  }
  // The seeds reach a few hundred chains in atari, most of them proposing.
  EXPECT_GT(chains, 200);
  EXPECT_GT(proposals, 100);
}

}  // namespace
}  // namespace go::test
