// Tests of the defence of an own chain with two liberties: each rule on a
// small position with a near miss beside it, and the small tests it asks.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/analysis/analysis_pipeline.h"
#include "engine/search/two_liberty_fights.h"
#include "game/codes.h"
#include "tests/engine/search/chain_generator_case.h"
#include "tests/support/board_diagram.h"

namespace go::test {
namespace {

// Black's stone (5,5), to move, between white's (5,4) and (4,5) and
// diagonally against (6,6): its liberties (6,5) and (5,6). A black stone in
// the upper right breaks the ladder that white's atari at (5,6) starts; the
// one from (6,5), down to the lower left, works.
const char* ladderBrokenUpRight =
    ". . . . . . . . .\n"
    ". . . . . . . X .\n"
    ". . . . . . . . .\n"
    ". . . . O . . . .\n"
    ". . . O X . . . .\n"
    ". . . . . O . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .";

// Black's stone (5,1) on the top edge: black's extension at (6,1) gets three
// liberties, at (4,1), against white's pair (4,2)-(5,2), two.
const char* edgeStone =
    ". . . . X . .\n"
    ". . X O O . .\n"
    ". . . . . . .";

TEST(GuardTwoLibertyChain, ExtendsTheChainThatWouldOtherwiseBeLaddered) {
  const int last = At(5, 4);
  const int stone = At(5, 5);
  CheckChainCases(
      {
          {"the ladder down to the lower left works", ladderBrokenUpRight, last, stone, {{6, 5, 1}},
           caughtTwoLibertyLabel, At(6, 5)},
          {"both ladders are broken",
           ". . . . . . . . .\n"
           ". . . . . . . X .\n"
           ". . . . . . . . .\n"
           ". . . . O . . . .\n"
           ". . . O X . . . .\n"
           ". . . . . O . . .\n"
           ". . . . . . . . .\n"
           ". X . . . . . . .\n"
           ". . . . . . . . .",
           last, stone, {}, fixtureLabel},
      },
      GuardTwoLibertyChain, twoLibertyDefence);
}

TEST(GuardTwoLibertyChain, LeavesAChainWhoseLibertyIsTheChainTacticsMark) {
  // The ladder position with (6,5) the futile liberty of a chain in atari:
  // nothing is proposed and the chain keeps its label.
  CheckChainCases(
      {
          {"a futile liberty", ladderBrokenUpRight, At(5, 4), At(5, 5), {}, fixtureLabel, 0,
           [](GameRecord& r, int s) { r.chainId[TransformPoint(At(6, 5), s)] = tacticsMark; }},
      },
      GuardTwoLibertyChain, twoLibertyDefence);
}

TEST(GuardTwoLibertyChain, HanesOnTheEdgeBesideAWeakStone) {
  // White's pair (4,2)-(5,2), beside black's single stone (5,1), is a weak
  // group labelled alone with status digit 2, and black's (3,2) beyond it is
  // sound: black's hane at (4,1), worth one point. With digit 3 the pair is
  // not weak enough: white's atari at (6,1) leaves black's extension at (4,1)
  // two liberties, and black steps out to (6,2) beside the pair.
  const int last = At(4, 2);
  const int stone = At(5, 1);
  CheckChainCases(
      {
          {"a weak pair labelled alone", edgeStone, last, stone, {{4, 1, 1}}, fixtureLabel, 0,
           All({LabelChain(last, atariChainLabelBase + 12), StatusDigit(last, 2)})},
          {"a pair with status digit 3", edgeStone, last, stone, {{6, 2, 3}}, caughtTwoLibertyLabel, At(6, 1),
           All({LabelChain(last, atariChainLabelBase + 13), StatusDigit(last, 3)})},
      },
      GuardTwoLibertyChain, twoLibertyDefence);
}

TEST(GuardTwoLibertyChain, TakesAStoneInAtariThatBreaksTheAtari) {
  // White's (2,1) in the corner is in atari at (3,1): black's stone there
  // takes it and joins black's corner group, so white's atari at (6,1) no
  // longer catches black's (5,1). Both liberties on the first line make it
  // the counter-capture itself, besides the step out to (6,2).
  const int last = At(4, 2);
  const int stone = At(5, 1);
  CheckChainCases(
      {
          {"white's corner stone in atari",
           "X O . . X . .\n"
           "X X X O O . .\n"
           ". . . . . . .",
           last, stone, {{3, 1, 1}, {6, 2, 3}}, caughtTwoLibertyLabel, At(6, 1)},
          {"no white stone in atari", edgeStone, last, stone, {{6, 2, 3}}, caughtTwoLibertyLabel, At(6, 1)},
      },
      GuardTwoLibertyChain, twoLibertyDefence);
}

TEST(GuardTwoLibertyChain, LeavesAStoneShutInNearTheCorner) {
  // Black's (1,3) three points from the corner, with white on (2,3) and
  // (3,2) shutting the corner off: nothing. Without white's (3,2) white's
  // atari at (1,2) would leave black's extension at (1,4) two liberties
  // against white's (1,5): black steps out to (2,2).
  CheckChainCases(
      {
          {"white on both points",
           ". . . .\n"
           ". . O .\n"
           "X O . .\n"
           ". . . .\n"
           "O . . .",
           At(3, 2), At(1, 3), {}, fixtureLabel},
          {"white on one of them",
           ". . . .\n"
           ". . . .\n"
           "X O . .\n"
           ". . . .\n"
           "O . . .",
           At(2, 3), At(1, 3), {{2, 2, 3}}, caughtTwoLibertyLabel, At(1, 2)},
      },
      GuardTwoLibertyChain, twoLibertyDefence);
}

TEST(GuardTwoLibertyChain, ALoneStoneCaughtFromItsSecondLibertyIsGivenUp) {
  // Black's (2,1), a unit by itself with every diagonal point taken: white's
  // stone on (1,1) would have no liberty, and white's atari at (3,1) ladders
  // black along the edge. The stone alone is labelled caught, nothing
  // proposed. As part of a larger unit, with both liberties inside enclosed
  // regions, black connects at (1,1) instead.
  const char* closedShape =
      ". X . . .\n"
      "X O O . .\n"
      "X . . . .\n"
      ". . . . .";
  const int last = At(3, 2);
  const int stone = At(2, 1);
  CheckChainCases(
      {
          {"a unit by itself", closedShape, last, stone, {}, caughtTwoLibertyLabel, At(3, 1),
           [](GameRecord& r, int s) { r.unitSize[ChainOf(r, TransformPoint(stone, s))] = 1; }},
          {"part of a larger unit", closedShape, last, stone, {{1, 1, 1}}, caughtTwoLibertyLabel, At(3, 1),
           [](GameRecord& r, int s) {
             r.groupLabel[TransformPoint(At(1, 1), s)] = regionUnderEvaluation;
             r.groupLabel[TransformPoint(At(3, 1), s)] = regionUnderEvaluation;
           }},
      },
      GuardTwoLibertyChain, twoLibertyDefence);
}

TEST(GuardTwoLibertyChain, LeavesAChainThatCanTakeStonesInAtariFirst) {
  // Black's three stones with two liberties beside white's three in atari on
  // the edge: taking them comes first, and the defence leaves the chain.
  // When white's three have two liberties, white's atari at (3,3) would leave
  // black's extension at (5,3) two liberties: black extends at (3,3).
  CheckChainCases(
      {
          {"white's three stones in atari",
           ". . O O O X . .\n"
           ". O X X X O . .\n"
           ". . . O . O . .",
           At(4, 3), At(4, 2), {}, fixtureLabel},
          {"white's three stones with two liberties",
           ". . O O O . . .\n"
           ". O X X X O . .\n"
           ". . . O . O . .",
           At(4, 3), At(4, 2), {{3, 3, 3}}, caughtTwoLibertyLabel, At(3, 3)},
      },
      GuardTwoLibertyChain, twoLibertyDefence);
}

TEST(GuardTwoLibertyChain, EqualExtensionsReadTheAtariOnTheFirstLineLast) {
  // Black's (2,1) with the liberties (1,1) on the first line and (2,2) on
  // the second, black's extension at either two liberties: the atari read
  // first is at (2,2). It catches the stone, too small and too short of room
  // on the first line to be worth a move.
  CheckChainCases(
      {
          {"the second-line liberty first",
           ". X O . .\n"
           ". . O . .\n"
           ". O . . .",
           At(3, 1), At(2, 1), {}, caughtTwoLibertyLabel, At(2, 2)},
      },
      GuardTwoLibertyChain, twoLibertyDefence);
}

// ---- the small tests ----

TEST(SurroundedLibertyMove, FillsTheEyeWhoseStoneWouldBeCaughtAfterTheApproach) {
  // White's corner chain has its eye (2,1), crowded by black's (3,2) on the
  // first line, and the liberty (2,3); black's approach at (3,3) would leave
  // white's stone on the eye catchable.
  const char* corner =
      "O . O . .\n"
      "O O X . .\n"
      "X . . . .\n"
      ". X . . .";
  struct SurroundedCase {
    QueryCase position;
    int i;
    int h;
    int d;
    int e;
  };
  const std::vector<SurroundedCase> cases = {
      {{"black's stone on (2,3) would be in atari", corner, At(2, 4), At(2, 1), WithSearchMarks()}, 1, 2, At(2, 3),
       At(2, 1)},
      {{"the same with the liberties the other way round", corner, At(2, 4), At(2, 1), WithSearchMarks()}, 2, 1,
       At(2, 1), At(2, 3)},
      {{"black's stone on (2,3) would keep two liberties", corner, At(2, 4), 0, WithSearchMarks()}, 2, 2, At(2, 3),
       At(2, 1)},
  };
  for (const SurroundedCase& c : cases) {
    CheckQueries({c.position},
                 [&](GameRecord& r, int s) {
                   const int chain = ChainOf(r, TransformPoint(At(1, 1), s));
                   return SurroundedLibertyMove(r, black, white, chain, c.i, c.h, TransformPoint(c.d, s),
                                                TransformPoint(c.e, s));
                 },
                 true);
  }
}

TEST(ThirdLibertyPoint, TheLibertyWhiteCannotRunFromOnceTheFirstIsFilled) {
  // White's stone (5,5) with three liberties; q is (6,5). Of the other two,
  // (5,6) is taken: white's run at (5,4) between black's stones stays short,
  // while its run at (5,6) would reach five liberties.
  const char* shape =
      ". . . . . .\n"
      ". . . . . .\n"
      ". . . . . .\n"
      ". . . X . X\n"
      ". . . X O .\n"
      ". . . . . .";
  CheckQueries(
      {
          {"the run up short", shape, At(5, 5), At(5, 6)},
          {"both runs wide open",
           ". . . . . .\n"
           ". . . . . .\n"
           ". . . . . .\n"
           ". . . . . .\n"
           ". . . X O .\n"
           ". . . . . .",
           At(5, 5), 0},
          {"white's stone with two liberties",
           ". . . . . .\n"
           ". . . . . .\n"
           ". . . . . .\n"
           ". . . X . X\n"
           ". . . X O .\n"
           ". . . . X .",
           At(5, 5), 0},
      },
      [](GameRecord& r, int s) { return ThirdLibertyPoint(r, white, TransformPoint(At(6, 5), s)); }, true);
}

TEST(OtherTwoLibertyNeighbourPoint, TheRoomyOtherLibertyOfAnotherShortChain) {
  // Black's (5,5) beside q = (6,5) has the liberties (6,5) and (5,6); black's
  // (1,1) stands for the chain being defended.
  const char* shape =
      "X . . . . .\n"
      ". . . . . .\n"
      ". . . . . .\n"
      ". . . . O .\n"
      ". . . O X .\n"
      ". . . . . .";
  struct OtherCase {
    QueryCase position;
    int defended;
  };
  const std::vector<OtherCase> cases = {
      {{"another chain, room at (5,6)", shape, At(5, 4), At(5, 6)}, At(1, 1)},
      {{"the chain being defended itself", shape, At(5, 4), 0}, At(5, 5)},
      {{"no room at (5,6)",
        "X . . . . .\n"
        ". . . . . .\n"
        ". . . . . .\n"
        ". . . . O .\n"
        ". . . O X .\n"
        ". . . O . O",
        At(5, 4), 0},
       At(1, 1)},
  };
  for (const OtherCase& c : cases) {
    CheckQueries({c.position},
                 [&](GameRecord& r, int s) {
                   const int chain = ChainOf(r, TransformPoint(c.defended, s));
                   return OtherTwoLibertyNeighbourPoint(r, white, black, chain, TransformPoint(At(6, 5), s));
                 },
                 true);
  }
}

TEST(TwoStepBlockPoint, BlocksTheWayOfAShortWhiteStoneBesideTheLiberty) {
  // From black's liberty q = (5,5) the point (5,4) above it, beside white's
  // two-liberty stone (4,4), with the way beyond open.
  CheckQueries(
      {
          {"white's stone with two liberties, white's stone on q short",
           ". . . . . .\n"
           ". . . . . .\n"
           ". . . . . .\n"
           ". . X O . .\n"
           ". . . X . X",
           At(4, 4), At(5, 4)},
          {"white's stone with three liberties",
           ". . . . . .\n"
           ". . . . . .\n"
           ". . . . . .\n"
           ". . . O . .\n"
           ". . . X . X",
           At(4, 4), 0},
          {"white's stone on q with three liberties",
           ". . . . . .\n"
           ". . . . . .\n"
           ". . . . . .\n"
           ". . X O . .\n"
           ". . . X . .",
           At(4, 4), 0},
      },
      [](GameRecord& r, int s) { return TwoStepBlockPoint(r, white, TransformPoint(At(5, 5), s)); }, true);
}

TEST(ConnectingExtension, TheExtensionOfTheLabelledChainThatJoinsAnotherChain) {
  // Black's (5,4) beside p = (5,5), and black's (7,4) one point beyond it:
  // the extension (6,4) joins them.
  const char* shape =
      ". . . . . . . .\n"
      ". . . . . . . .\n"
      ". . . . . . . .\n"
      ". . . . X . X .\n"
      ". . . . . . . .\n"
      ". . . . . . . O";
  struct ConnectCase {
    QueryCase position;
    int label;
  };
  const std::vector<ConnectCase> cases = {
      {{"the label of (5,4)", shape, At(8, 6), At(6, 4)}, fixtureLabel},
      {{"another label", shape, At(8, 6), 0}, fixtureLabel + 1},
  };
  for (const ConnectCase& c : cases) {
    CheckQueries({c.position},
                 [&](GameRecord& r, int s) {
                   return ConnectingExtension(r, black, TransformPoint(At(5, 5), s), c.label,
                                              TransformPoint(At(5, 6), s));
                 },
                 true);
  }
}

TEST(SecondLinePairOpen, BothNeighboursOpenOnTheSecondLine) {
  // p = (4,2) and q as the case gives it.
  struct PairCase {
    QueryCase position;
    int q;
  };
  const char* open =
      ". . . . . . . .\n"
      ". . . . . . . .\n"
      ". . . . . . . .\n"
      ". . . . . . . O";
  const std::vector<PairCase> cases = {
      {{"side by side on the second row", open, At(8, 4), true}, At(5, 2)},
      {{"a black stone two points along",
        ". . . . . . . .\n"
        ". . . . . . X .\n"
        ". . . . . . . .\n"
        ". . . . . . . O",
        At(8, 4), false},
       At(5, 2)},
      {{"one point apart", open, At(8, 4), false}, At(6, 2)},
      {{"the second one on the third row", open, At(8, 4), false}, At(4, 3)},
  };
  for (const PairCase& c : cases) {
    CheckQueries(
        {c.position},
        [&](GameRecord& r, int s) {
          return SecondLinePairOpen(r, black, TransformPoint(At(4, 2), s), TransformPoint(c.q, s)) ? 1 : 0;
        },
        false);
  }
}

TEST(DefenceNeighbourTests, CaughtNeighboursAndCrowdingDiagonals) {
  // The point q = (6,5) beside black's (5,5), with white's (5,4) beside
  // black's stone and white's pair (7,5)-(7,6) beside q.
  const char* shape =
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . O . .\n"
      ". . . . X . O\n"
      ". . . . . . O";
  const int q = At(6, 5);
  const int stone = At(5, 5);
  const int pair = At(7, 5);
  const int last = At(5, 4);
  const auto at = [](int p, int s) { return TransformPoint(p, s); };
  CheckQueries(
      {
          {"no caught neighbour", shape, last, true},
          {"white's pair beside q caught", shape, last, false, LabelChain(pair, caughtTwoLibertyLabel)},
      },
      [&](GameRecord& r, int s) { return HasNoNegativeNeighbour(r, at(q, s)) ? 1 : 0; }, false);
  const auto caughtPair = [&](int attackPoint) {
    return [=](GameRecord& r, int s) {
      SetChainLabel(r, ChainOf(r, at(pair, s)), caughtTwoLibertyLabel);
      r.atariLiberty[ChainOf(r, at(pair, s))] = at(attackPoint, s);
    };
  };
  CheckQueries(
      {
          {"white's caught pair attacked at q", shape, last, true, caughtPair(q)},
          {"white's caught pair attacked elsewhere", shape, last, false, caughtPair(At(8, 5))},
      },
      [&](GameRecord& r, int s) { return IsAtariPointOfLostNeighbour(r, white, at(q, s)) ? 1 : 0; }, false);
  CheckQueries(
      {
          {"no lost white chain", shape, last, true},
          {"white's pair, away from black's stone, dead", shape, last, true, LabelChain(pair, deadTwoLibertyLabel)},
          {"white's stone beside black's dead", shape, last, false, LabelChain(last, deadTwoLibertyLabel)},
      },
      [&](GameRecord& r, int s) { return NoLostNeighbourChain(r, white, ChainOf(r, at(stone, s))) ? 1 : 0; }, false);
  CheckQueries(
      {
          {"white on both diagonals of q beside black's stone",
           ". . . . . . .\n"
           ". . . . . . .\n"
           ". . . . . . .\n"
           ". . . . O . .\n"
           ". . . . X . O\n"
           ". . . . O . O",
           last, true},
          {"white on one of them", shape, last, false},
      },
      [&](GameRecord& r, int s) { return DiagonalsHoldColour(r, white, at(q, s), ChainOf(r, at(stone, s))) ? 1 : 0; },
      false);
  struct CrowdCase {
    QueryCase position;
    int point;
  };
  const std::vector<CrowdCase> crowdCases = {
      {{"two white diagonals", shape, last, true}, q},
      {{"one white diagonal",
        ". . . . . . .\n"
        ". . . . . . .\n"
        ". . . . . . .\n"
        ". . . . O . .\n"
        ". . . . X . O",
        last, false},
       q},
      {{"one white diagonal on the first line",
        ". . . . . . .\n"
        ". . . . . O .",
        At(6, 2), true},
       At(7, 1)},
  };
  for (const CrowdCase& c : crowdCases) {
    CheckQueries(
        {c.position}, [&](GameRecord& r, int s) { return CrowdedByDiagonals(r, white, at(c.point, s)) ? 1 : 0; },
        false);
  }
}

// ---- on random games ----

// Both generators on every two-liberty chain of seeded random games, after
// the whole-board analysis: each proposes only points the candidate list takes,
// labels only the chain it examines and writes only its attacking point,
// and leaves the board, chainExcludeFlag and the real moves as it found them.
TEST(TwoLibertyGenerators, OnRandomGamesWriteOnlyTheChainTheyExamine) {
  int proposals = 0;
  int labelled = 0;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    const std::vector<int> game = RandomLegalGame(seed, 30 + 2 * static_cast<int>(seed), 3);
    auto r = std::make_unique<GameRecord>();
    PlayMoves(*r, game);
    if (r->moveCount == 0 || LastMove(*r) == 0) continue;
    const int a = r->boardColour[LastMove(*r)];
    const int b = Opponent(a);
    MarkSearchPoints(*r, a, b);
    AnalyseBoard(*r);
    r->opponentColour = a;
    r->moverColour = b;
    r->searchDepth = 0;
    std::vector<std::pair<int, int>> chains;
    WalkChains(*r, [&](int chain, int s) {
      if (r->chainLiberties[s] == 2) chains.emplace_back(chain, s);
      return false;
    });
    for (const auto& [chain, s] : chains) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", chain at " + PointName(s));
      r->traceLogCount = 0;
      const RecordSnapshot before(*r);
      const PointMap labels = r->groupLabel;
      const ChainTable attackPoints = r->atariLiberty;
      const std::vector<int> moves(r->moveList.begin(), r->moveList.begin() + r->moveCount + 1);
      if (r->boardColour[s] == a) {
        PressTwoLibertyChain(*r, a, b, s);
      } else {
        GuardTwoLibertyChain(*r, a, b, s);
      }
      for (int i = 0; i < r->traceLogCount; ++i) {
        const int point = r->traceLog[i] % 262144 / 512;
        EXPECT_TRUE(IsLegalMove(*r, point)) << PointName(point);
        ++proposals;
      }
      for (int p = 0; p < gridSize; ++p) {
        if (ChainOf(*r, p) != chain) {
          EXPECT_EQ(r->groupLabel[p], labels[p]) << "label at " << PointName(p);
        }
      }
      if (IsCaughtLabel(r->groupLabel[s]) && !IsCaughtLabel(labels[s])) ++labelled;
      for (int k = 0; k < chainTableSize; ++k) {
        if (k != chain) {
          EXPECT_EQ(r->atariLiberty[k], attackPoints[k]) << "attacking point of chain " << k;
        }
      }
      for (const std::string& part : ChangedParts(before, RecordSnapshot(*r))) {
        EXPECT_NE(std::find(labellingGeneratorWrites.begin(), labellingGeneratorWrites.end(), part),
                  labellingGeneratorWrites.end())
            << part << " changed";
      }
      EXPECT_TRUE(std::equal(moves.begin(), moves.end(), r->moveList.begin())) << "the moves played changed";
      DrainCandidateList();
    }
  }
  EXPECT_GT(proposals, 20);
  EXPECT_GT(labelled, 10);
}

}  // namespace
}  // namespace go::test
