// Tests of the attack on an opponent chain with two liberties: each rule on a
// small position with a near miss beside it, and the small tests it shares.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/chain_tactics.h"
#include "engine/search/two_liberty_fights.h"
#include "game/codes.h"
#include "tests/engine/search/chain_generator_case.h"
#include "tests/support/board_diagram.h"
#include "tests/support/symmetry_check.h"

namespace go::test {
namespace {

// White's stone (5,5) has just moved between black's (5,4) and (4,5) and
// diagonally against (6,6): its liberties (6,5) and (5,6), each extension
// three liberties. A white stone in the upper right breaks the ladder that
// drives white up there; black's atari from the other side drives it down
// to the lower left.
const char* ladderBrokenUpRight =
    ". . . . . . . . .\n"
    ". . . . . . . O .\n"
    ". . . . . . . . .\n"
    ". . . . X . . . .\n"
    ". . . X O . . . .\n"
    ". . . . . X . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .";

// White's chain on the top edge has its two liberties (2,1) and (3,1); black
// on (3,1) is a throw-in that white takes from (2,1) into a snapback, since
// black's corner stones keep white's capturing stone short.
const char* snapback =
    "X . . O X\n"
    "X O O O X\n"
    ". X X X X";

// White's pair (3,3)-(4,3), boxed in by black, with its liberties (3,4) and
// (4,4) side by side; either extension leaves two liberties.
const char* boxedPair =
    ". . . . . . .\n"
    ". . X X . . .\n"
    ". X O O X . .\n"
    ". X . . X . .\n"
    ". . . . . . .";

// White's single stone (5,1) on the top edge: its extension at (4,1) leaves
// one liberty, at (6,1) two.
const char* edgeStone =
    ". . X . O . X . .\n"
    ". . . X X . . . .\n"
    ". . . . . . . . .";

TEST(PressTwoLibertyChain, AtarisFromTheSideThatDrivesIntoALadder) {
  const int last = At(5, 5);
  CheckChainCases(
      {
          {"the ladder up to the right is broken", ladderBrokenUpRight, last, last, {{6, 5, 1}},
           caughtTwoLibertyLabel, At(6, 5)},
          {"both ladders are broken",
           ". . . . . . . . .\n"
           ". . . . . . . O .\n"
           ". . . . . . . . .\n"
           ". . . . X . . . .\n"
           ". . . X O . . . .\n"
           ". . . . . X . . .\n"
           ". . . . . . . . .\n"
           ". O . . . . . . .\n"
           ". . . . . . . . .",
           last, last, {}, fixtureLabel},
          // Black's (6,5) stands between white's stone and white's (7,5):
          // after the ladder reads out, the diagonal (6,6) keeps the two apart,
          // worth two more than the stone's value as the first ladder's move.
          {"a white stone behind black's wall gives the diagonal move",
           ". . . . . . . . .\n"
           ". . . . . . . . .\n"
           ". . . . . X . . .\n"
           ". . . X . . . . .\n"
           ". . . X O X O . .\n"
           ". . . . . . . . .\n"
           ". . . . . . . . .\n"
           ". . . . . . . . .\n"
           ". . . . . . . . .",
           last, last, {{6, 6, 3}}, caughtTwoLibertyLabel, At(5, 6)},
          {"without it the atari itself",
           ". . . . . . . . .\n"
           ". . . . . . . . .\n"
           ". . . . . X . . .\n"
           ". . . X . . . . .\n"
           ". . . X O X . . .\n"
           ". . . . . . . . .\n"
           ". . . . . . . . .\n"
           ". . . . . . . . .\n"
           ". . . . . . . . .",
           last, last, {{5, 6, 1}}, caughtTwoLibertyLabel, At(5, 6)},
      },
      PressTwoLibertyChain, twoLibertyAttack);
}

TEST(PressTwoLibertyChain, TheDiagonalMoveAfterTheSecondLadderGetsNoBonus) {
  // The liberties (6,5) and (5,6) leave three liberties each, so they keep
  // their order: the first ladder, with black's atari at (5,6), is broken up
  // to the right, the second one, at (6,5), works. White's (5,3) behind
  // black's (5,4) gives the diagonal (6,4), at the stone's value alone.
  const ChainCase c{"the second ladder works",
                    ". . . . . . . . .\n"
                    ". . . . . . . O .\n"
                    ". . . . O . . . .\n"
                    ". . . . X . . . .\n"
                    ". . . X O . . . .\n"
                    ". . . . . X . . .\n"
                    ". . . . . . . . .\n"
                    ". . . . . . . . .\n"
                    ". . . . . . . . .",
                    At(5, 5),
                    At(5, 5),
                    {{6, 4, 1}},
                    caughtTwoLibertyLabel,
                    At(6, 5)};
  CheckChainCase(c, 0, PressTwoLibertyChain, twoLibertyAttack);
}

TEST(PressTwoLibertyChain, ThrowsInForTheSnapback) {
  const int last = At(4, 1);
  CheckChainCases(
      {
          {"black's corner stones make the throw-in a snapback", snapback, last, last, {{3, 1, 4}},
           caughtTwoLibertyLabel, At(3, 1)},
          // Without black's (1,1) white's extension at (2,1) keeps two
          // liberties: black ataris from (2,1) instead, leaving white's
          // extension at (3,1) none.
          {"without the corner stone the atari from the open side",
           ". . . O X\n"
           "X O O O X\n"
           ". X X X X",
           last, last, {{2, 1, 4}}, caughtTwoLibertyLabel, At(2, 1)},
          // With white's (1,3) black's corner pair is in atari at (2,1) as
          // well: both liberties are self-atari points for black, and black's
          // pair in atari beside one of them means the pair does not hold.
          {"both liberties self-atari points for black beside black's pair in atari",
           "X . . O X\n"
           "X O O O X\n"
           "O X X X X",
           last, last, {}, fixtureLabel},
      },
      PressTwoLibertyChain, twoLibertyAttack);
}

TEST(PressTwoLibertyChain, PlaysTheKeyPointTheAnalysisMarked) {
  // A key-point mark beside a liberty is proposed at the stones' value, and
  // the marked liberty itself, which is beside the other liberty too, once more.
  const int last = At(4, 3);
  CheckChainCases(
      {
          {"the liberty marked for both colours", boxedPair, last, last, {{4, 4, 2}, {4, 4, 2}},
           caughtTwoLibertyLabel, At(4, 4), VitalMark(At(4, 4), keyPointBoth)},
          {"the other liberty marked for white's unit, not black's",
           boxedPair,
           last,
           last,
           {{3, 4, 2}, {3, 4, 2}},
           caughtTwoLibertyLabel,
           At(3, 4),
           All({VitalMark(At(4, 4), keyPointBase + black), VitalMark(At(3, 4), keyPointBase + white)})},
      },
      PressTwoLibertyChain, twoLibertyAttack);
}

TEST(PressTwoLibertyChain, AtarisTowardsAShortExtension) {
  // White's extension at (5,3) would leave two liberties, at (3,3) three:
  // black ataris at (3,3). In the near miss white's (6,1) puts black's three
  // stones on the edge in atari at (2,1), which white's chain could take:
  // black leaves the chain alone.
  const int last = At(4, 2);
  CheckChainCases(
      {
          {"the short extension is (5,3)",
           ". . X X X . . .\n"
           ". X O O O X . .\n"
           ". . . X . X . .\n"
           ". . . . . . . .",
           last, last, {{3, 3, 3}}, caughtTwoLibertyLabel, At(3, 3)},
          {"white can take black's three stones in atari",
           ". . X X X O . .\n"
           ". X O O O X . .\n"
           ". . . X . X . .\n"
           ". . . . . . . .",
           last, last, {}, fixtureLabel},
      },
      PressTwoLibertyChain, twoLibertyAttack);
}

TEST(PressTwoLibertyChain, GivesUpAWeakChainCaughtOnTheEdge) {
  // White's stone labelled as a weak group alone, both extensions short on
  // the first line: dead; black's atari point (6,1) is recorded, nothing proposed.
  const int last = At(5, 1);
  CheckChainCases(
      {
          {"labelled as a weak group alone", edgeStone, last, last, {}, deadTwoLibertyLabel, At(6, 1),
           LabelChain(At(5, 1), atariChainLabelBase + 10)},
          {"labelled as part of a group", edgeStone, last, last, {{6, 1, 1}}, caughtTwoLibertyLabel, At(6, 1)},
      },
      PressTwoLibertyChain, twoLibertyAttack);
}

TEST(PressTwoLibertyChain, ALoneStoneWhoseLibertyDecidesAnEyeIsDead) {
  const int last = At(5, 5);
  CheckChainCases(
      {
          {"the liberty (6,5) decides an eye", ladderBrokenUpRight, last, last, {}, deadTwoLibertyLabel, 0,
           VitalMark(At(6, 5), eyeDecidingMark)},
          {"the point beyond it does", ladderBrokenUpRight, last, last, {{6, 5, 1}}, caughtTwoLibertyLabel, At(6, 5),
           VitalMark(At(7, 5), eyeDecidingMark)},
      },
      PressTwoLibertyChain, twoLibertyAttack);
}

TEST(PressTwoLibertyChain, LeavesALoneStoneBesideItsOwnEyeAlone) {
  // White's (2,1) beside its eye (1,1), a suicide point for black: with every
  // diagonal point of the stone taken it is left alone; with (3,2) open black
  // ataris at (3,1), and white's connection at (1,1) would still be in atari.
  const int last = At(2, 1);
  CheckChainCases(
      {
          {"every diagonal point taken",
           ". O . X .\n"
           "O X X . .\n"
           ". . . . .",
           last, last, {}, fixtureLabel},
          {"a diagonal point open",
           ". O . X .\n"
           "O X . . .\n"
           ". . X . .",
           last, last, {{3, 1, 1}}, caughtTwoLibertyLabel, At(3, 1)},
      },
      PressTwoLibertyChain, twoLibertyAttack);
}

TEST(PressTwoLibertyChain, ApproachesTheSelfAtariLibertyBesideASuicidePoint) {
  // White's three stones on the top edge: (1,1), between white stones, is a
  // suicide point for black, and black on (5,1) would stand in atari beside
  // its own stone in atari. Black's (5,2) first: white's stone on (1,1)
  // would then be caught. No label. Without white's (7,1) black's (6,1) is
  // no longer in atari, (5,1) is open, and black simply ataris there.
  const int last = At(2, 1);
  CheckChainCases(
      {
          {"black's (5,1) would be self-atari",
           ". O O O . X O\n"
           "O X X X . O .\n"
           ". . . . . . .",
           last, last, {{5, 2, 3}}, fixtureLabel},
          {"black's (6,1) has two liberties",
           ". O O O . X .\n"
           "O X X X . O .\n"
           ". . . . . . .",
           last, last, {{5, 1, 3}}, caughtTwoLibertyLabel, At(5, 1)},
      },
      PressTwoLibertyChain, twoLibertyAttack);
}

// ---- the small tests ----

TEST(LibertyPairHolds, ThePairOfOneLibertyPointsStillWorksForTheColour) {
  // Black is the colour asked about; p is (3,3) and q the point named.
  struct PairCase {
    QueryCase position;
    int q;
  };
  const std::vector<PairCase> cases = {
      {{"neighbours, no stone in atari beside them", "X", At(1, 1), true}, At(3, 4)},
      {{"neighbours, a single black stone in atari beside p",
        ". . . .\n"
        ". O . .\n"
        "O X . .\n"
        ". O . .",
        At(1, 3), true},
       At(3, 4)},
      {{"neighbours, a black pair in atari beside p",
        ". . . .\n"
        "O O . .\n"
        "X X . .\n"
        "O O . .",
        At(1, 4), false},
       At(3, 4)},
      {{"neighbours, two black stones in atari beside p",
        ". . O .\n"
        ". O X O\n"
        "O X . .\n"
        ". O . .",
        At(1, 3), false},
       At(3, 4)},
      {{"one apart, a lone black stone with just these two liberties between",
        ". . . . .\n"
        ". . . . .\n"
        ". . . . .\n"
        ". O X O .",
        At(4, 4), true},
       At(3, 5)},
      {{"one apart, the stone between with three liberties",
        ". . . . .\n"
        ". . . . .\n"
        ". . . . .\n"
        ". O X . .",
        At(2, 4), false},
       At(3, 5)},
      {{"one apart, a stone in atari beside q",
        ". . . . .\n"
        ". . . . .\n"
        ". . . . .\n"
        ". O X O .\n"
        ". . . . .\n"
        ". O X O .\n"
        ". . O . .",
        At(4, 4), false},
       At(3, 5)},
      {{"one apart diagonally, the lone stone beside both",
        ". . . . .\n"
        ". . . . .\n"
        ". . . . .\n"
        ". O X . .\n"
        ". . O . .",
        At(2, 4), true},
       At(4, 4)},
      {{"further apart", "X", At(1, 1), false}, At(3, 6)},
  };
  for (const PairCase& c : cases) {
    CheckQueries({c.position},
                 [&](GameRecord& r, int s) {
                   const int p = TransformPoint(At(3, 3), s);
                   const int q = TransformPoint(c.q, s);
                   return LibertyPairHolds(r, black, p, q, p - q) ? 1 : 0;
                 },
                 false);
  }
}

TEST(WeakChainTouches, AShortCaughtOrWeakStoneBesideTheChain) {
  // Black's (4,5) beside white's chain (5,5), with two liberties unless
  // white's (3,5) is gone; the black stone's label decides.
  const char* twoLiberties =
      ". . . . . .\n"
      ". . . . . .\n"
      ". . . . . .\n"
      ". . . . . .\n"
      ". . O X O .";
  const char* threeLiberties =
      ". . . . . .\n"
      ". . . . . .\n"
      ". . . . . .\n"
      ". . . . . .\n"
      ". . . X O .";
  const int last = At(5, 5);
  const int stone = At(4, 5);
  // A black stone on the second line above an empty first line, beside
  // white's (3,5): dead there when labelled so.
  const char* secondLine =
      ". . . . . .\n"
      ". . . . . .\n"
      ". O . . . .\n"
      ". X O . . .\n"
      ". . . . . .";
  const char* secondLineBlocked =
      ". . . . . .\n"
      ". . . . . .\n"
      ". O . . . .\n"
      ". X O . . .\n"
      ". . . . . .\n"
      "X . . . . .";
  CheckQueries(
      {
          {"capturable in atari, two liberties", twoLiberties, last, true, LabelChain(stone, capturableAtariLabel)},
          {"caught with two liberties", twoLiberties, last, true, LabelChain(stone, caughtTwoLibertyLabel)},
          {"caught with three liberties", threeLiberties, last, false, LabelChain(stone, caughtTwoLibertyLabel)},
          {"standing", twoLiberties, last, false},
          {"a weak group labelled alone, three liberties", threeLiberties, last, true,
           LabelChain(stone, atariChainLabelBase + 10)},
          {"a settled group labelled alone", threeLiberties, last, false, LabelChain(stone, atariChainLabelBase + 14)},
          {"dead on the second line", secondLine, At(3, 4), true, LabelChain(At(2, 4), deadAtariLabel)},
          {"dead on the second line above a stone", secondLineBlocked, At(3, 4), false,
           LabelChain(At(2, 4), deadAtariLabel)},
      },
      [](GameRecord& r, int) { return WeakChainTouches(r, black, ChainOf(r, LastMove(r))) ? 1 : 0; }, false);
}

TEST(SecondLineDeadStone, ADeadStoneOnTheSecondLineAboveAnEmptyEdge) {
  // Black's stone q, beside white's last stone, labelled as each case says.
  struct StoneCase {
    QueryCase position;
    int q;
  };
  const char* secondLine =
      ". . . . . .\n"
      ". . . . . .\n"
      ". O . . . .\n"
      ". X O . . .\n"
      ". . . . . .";
  const int stone = At(2, 4);
  const std::vector<StoneCase> cases = {
      {{"dead, the five points below empty", secondLine, At(3, 4), true, LabelChain(stone, deadAtariLabel)}, stone},
      {{"capturable, not dead", secondLine, At(3, 4), false, LabelChain(stone, capturableAtariLabel)}, stone},
      {{"dead, a stone two points along the edge",
        ". . . . . .\n"
        ". . . . . .\n"
        ". O . . . .\n"
        ". X O . . .\n"
        ". . . . . .\n"
        "O . . . . .",
        At(3, 4), false, LabelChain(stone, deadAtariLabel)},
       stone},
      {{"dead on the third line",
        ". . . . . .\n"
        ". . . . . .\n"
        ". . O . . .\n"
        ". . X O . .\n"
        ". . . . . .",
        At(4, 4), false, LabelChain(At(3, 4), deadAtariLabel)},
       At(3, 4)},
  };
  for (const StoneCase& c : cases) {
    CheckQueries(
        {c.position}, [&](GameRecord& r, int s) { return SecondLineDeadStone(r, TransformPoint(c.q, s)) ? 1 : 0; },
        false);
  }
}

TEST(EdgeFollowUpPoint, BlocksTheRunAlongTheEdgeBetweenTheWallAndTheRunner) {
  // b's atari at (4,1) on the top edge; black's wall (5,2) with three
  // liberties and white's runner (6,2) with two or more.
  CheckQueries(
      {
          {"room beyond: one point along",
           ". . . . . . . . .\n"
           ". . . . X O . . .\n"
           ". . . . . . . . .",
           At(6, 2), At(5, 1)},
          {"white's stone beyond would be short: two points along",
           ". . . . . . . X .\n"
           ". . . . X O X . .\n"
           ". . . . . . . . .",
           At(6, 2), At(6, 1)},
          {"black's wall with two liberties",
           ". . . . . . . . .\n"
           ". . . . X O . . .\n"
           ". . . . O . . . .",
           At(6, 2), 0},
          {"a stone beside the atari point towards the wall",
           ". . . . . . . . .\n"
           ". . . X X O . . .\n"
           ". . . . . . . . .",
           At(6, 2), 0},
      },
      [](GameRecord& r, int s) { return EdgeFollowUpPoint(r, white, black, TransformPoint(At(4, 1), s)); }, true);
}

TEST(ExtensionPointForLadder, WhereWhiteRunsOnFromItsStoneOnTheLiberty) {
  // White's stone on the liberty q runs on to q's first empty neighbour; the
  // chain's other liberty, white's liberty count there (n) and the chain's
  // size (k) as each case gives them. Mostly white's (2,1) beside the
  // corner, whose stone on (1,1) runs on to (1,2).
  struct ExtensionCase {
    QueryCase position;
    int q;
    int n;
    int other;
    int k;
  };
  const int corner = At(1, 1);
  const std::vector<ExtensionCase> cases = {
      {{"runs on to (1,2)",
        ". O . .\n"
        ". X . .\n"
        ". . . .",
        At(2, 1), At(1, 2)},
       corner, 3, At(3, 1), 1},
      {{"no empty point beside (1,1)",
        ". O . .\n"
        "X O . .\n"
        ". . . .",
        At(2, 1), shutInExtension},
       corner, 3, At(3, 1), 1},
      {{"black's pair beside (1,1)",
        ". O . .\n"
        "X X . .\n"
        ". . . .",
        At(2, 1), 0},
       corner, 3, At(3, 1), 1},
      {{"a black stone in atari beside (1,2)",
        ". O . .\n"
        ". X . .\n"
        "X O . .\n"
        "O . . .",
        At(2, 1), 0},
       corner, 3, At(3, 1), 1},
      {{"a lone stone's run beside another white stone",
        ". O . .\n"
        ". X . .\n"
        "O . . .",
        At(2, 1), 0},
       corner, 3, At(3, 1), 1},
      {{"a larger chain's run beside another white stone",
        ". O . .\n"
        ". X . .\n"
        "O . . .",
        At(2, 1), At(1, 2)},
       corner, 3, At(3, 1), 2},
      {{"room for four liberties in the open",
        ". . . . . .\n"
        ". . . . . .\n"
        ". . . . . .\n"
        ". . . . O .\n"
        ". . . . . .",
        At(5, 4), 0},
       At(5, 5), 3, At(5, 3), 1},
      {{"the run fills the other liberty and leaves (1,3)",
        ". O . .\n"
        ". X . .\n"
        ". . . .",
        At(2, 1), At(1, 2)},
       corner, 2, At(1, 2), 1},
      // No rebuild of this position would mark (1,3) as black's own eye;
      // the case writes the mark to see it refused.
      {{"the run fills the other liberty and leaves a point marked as black's eye",
        ". O . .\n"
        ". X . .\n"
        ". . . .",
        At(2, 1), 0,
        [](GameRecord& r, int s) { r.chainId[TransformPoint(At(1, 3), s)] = searchSuicideMark; }},
       corner, 2, At(1, 2), 1},
  };
  for (const ExtensionCase& c : cases) {
    CheckQueries({c.position},
                 [&](GameRecord& r, int s) {
                   return ExtensionPointForLadder(r, white, TransformPoint(c.q, s), c.n, TransformPoint(c.other, s),
                                                  c.k);
                 },
                 true, 1);
  }
}

TEST(ExtensionStaysShort, WhitesRunFromTheLibertyKeepsFewerThanThreeLiberties) {
  // White's stone on (1,1) would run on to (2,1), its first empty neighbour.
  CheckQueries(
      {
          {"black's pair beyond (2,1) keeps the run to two liberties",
           ". . X X .\n"
           ". . . . .\n"
           ". . . . .\n"
           ". . . . O",
           At(5, 4), true},
          {"black's stone beyond (2,1) is short itself",
           ". . X O .\n"
           ". . . . .\n"
           ". . . . .\n"
           ". . . . O",
           At(5, 4), false},
          {"black's answer at (2,2) would be short",
           ". . X X .\n"
           "O . . . .\n"
           ". O . . .\n"
           ". . . . O",
           At(5, 4), false},
          {"an open corner",
           ". . . . .\n"
           ". . . . .\n"
           ". . . . .\n"
           ". . . . O",
           At(5, 4), false},
      },
      [](GameRecord& r, int s) { return ExtensionStaysShort(r, white, black, TransformPoint(At(1, 1), s)) ? 1 : 0; },
      false, 1);
}

TEST(CornerTwoTwoShape, TheTwoThreePointBesideTheThreeThreeChain) {
  // Black (to move) on the 2-2 point with three liberties, white's
  // three-stone chain through the 3-3 point, white beside the 2-3 point on
  // the edge and one line further in, the 4-4 point empty.
  const char* shape =
      ". . . . .\n"
      ". X O . .\n"
      "O . O O .\n"
      ". O . . .\n"
      ". . . . .";
  CheckQueries(
      {
          {"the shape", shape, At(3, 3), true},
          {"the 4-4 point taken",
           ". . . . .\n"
           ". X O . .\n"
           "O . O O .\n"
           ". O . X .\n"
           ". . . . .",
           At(3, 3), false},
          {"white's chain of four",
           ". . . . .\n"
           ". X O . .\n"
           "O . O O O\n"
           ". O . . .\n"
           ". . . . .",
           At(3, 3), false},
          {"no white stone one line further in",
           ". . . . .\n"
           ". X O . .\n"
           "O . O O .\n"
           ". . . . .\n"
           ". . . . .",
           At(3, 3), false},
      },
      [](GameRecord& r, int s) { return CornerTwoTwoShape(r, TransformPoint(At(2, 3), s)) ? 1 : 0; }, false);
}

TEST(DiagonalSupportBonus, AStrongDiagonalStoneWithAWayThrough) {
  // White's diagonal stone (3,3) beside black's (2,2).
  CheckQueries(
      {
          {"four liberties, both points between empty",
           ". . .\n"
           ". X .\n"
           ". . O",
           At(3, 3), 1},
          {"both points between taken",
           ". . . . .\n"
           ". X X . .\n"
           ". X O O .",
           At(3, 3), 0},
          {"two liberties",
           ". . . .\n"
           ". X . .\n"
           ". . O X\n"
           ". . X .",
           At(3, 3), 0},
      },
      [](GameRecord& r, int s) { return DiagonalSupportBonus(r, white, TransformPoint(At(2, 2), s)); }, false);
}

}  // namespace
}  // namespace go::test
