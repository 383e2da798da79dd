// Property test on positions from seeded random games: the chain-tactics pass,
// the direct finders, the liberty and shape probes and the shape services leave
// the board, the marks, the move list and the capture stack as they found them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/candidate_list.h"
#include "engine/core/chain_tactics.h"
#include "engine/core/direct_moves.h"
#include "engine/core/shape_probes.h"
#include "engine/rulebooks/shape_services.h"
#include "game/board_predicates.h"
#include "game/codes.h"
#include "tests/engine/core/reading_snapshot.h"
#include "tests/support/board_diagram.h"

namespace go {
namespace {

// Analysis maps as a later analysis would leave them, drawn at random so that
// the finders that read them have something to find.
void DrawAnalysisMaps(GameRecord& r, std::mt19937& rng) {
  // Labels are drawn point by point, so stones of one chain can carry different labels and a
  // region code need not match the real size of its region. The finders must leave the position
  // alone even on such inconsistent maps.
  const int stoneLabels[] = {-12, -2, 0, 5, 15, 2005};
  const int emptyLabels[] = {0, neutralRegion, regionUnderEvaluation, whiteTerritory, blackTerritory};
  const int regions[] = {0, RegionCode(black, 2), RegionCode(white, 2), RegionCode(white, 5)};
  for (int p = firstPoint; p <= lastPoint; ++p) {
    if (!IsOnBoard(p)) continue;
    if (r.boardColour[p] == empty) {
      // The remainder of a raw mt19937 draw is the same for a given seed with any standard
      // library, which a distribution object would not ensure.
      r.groupLabel[p] = emptyLabels[rng() % std::size(emptyLabels)];
      r.regionCode[p] = regions[rng() % std::size(regions)];
    } else {
      r.groupLabel[p] = stoneLabels[rng() % std::size(stoneLabels)];
    }
  }
  for (int k = 1; k <= r.chainCount; ++k) {
    r.chainBonus[k] = static_cast<int>(rng() % 3);
    r.besideKo[k] = rng() % 5 == 0 ? 1 : 0;
  }
}

// The list is one word for the program: a level-1 selection on a scratch record empties it.
void DrainCandidateList() {
  // The scratch record is built on the first call and kept, so emptying the list never touches the
  // record under test.
  static const auto scratch = [] {
    auto fresh = std::make_unique<GameRecord>();
    fresh->depthLimit = 1;
    return fresh;
  }();
  AddCandidate(*scratch, 0, 0, 0);
}

// Runs op and reports what it changed, naming it.
void ExpectUnchanged(GameRecord& r, const std::string& name, const std::function<void()>& op) {
  // A fresh snapshot for each group of calls ties a change to the group named in the message. The
  // snapshot does not cover regionCode or the tables kept per chain, so writes to those go
  // unreported.
  const test::ReadingSnapshot before(r);
  op();
  const std::string changed = before.Differences(r);
  EXPECT_EQ(changed, "") << name << " at move " << r.moveCount;
}

void CheckPosition(GameRecord& r) {
  // The pass runs before the first snapshot, so the marks it writes into chainId count as part of
  // the position.
  UpdateChainTactics(r);
  for (int c : {black, white}) {
    const int o = Opponent(c);
    for (int k = 1; k <= r.chainCount; ++k) {
      ExpectUnchanged(r, "chain finders", [&] {
        FindCapturableNeighbourChain(r, c, k);
        // The second chain is the next number, wrapping at the end: with 5 chains, 4 pairs with 5
        // and 5 with 1. A single chain pairs with itself.
        CaptureAtariNeighbourOf(r, k, k % r.chainCount + 1);
        FindTwoLibertyAttackPoint(r, c, o, k);
        CountLibertyGainPoints(r, c, k);
        TwoLibertyPairShape(r, c, k);
        FindDiagonalMoveForChain(r, c, o, k);
      });
    }
    ExpectUnchanged(r, "whole-board finders", [&] {
      DeadChainRescueThreat(r, c);
      AttackBestTwoLibertyChain(r, c);
      InvasionPoint(r, o, c);
      AtariInTerritory(r, o, c);
    });
    for (int i = r.moveCount; i >= 1; --i) {
      const int s = r.moveList[i];
      // Entries that name no point and stones since captured are skipped. A point played again
      // after a capture is visited once for each entry.
      if (s <= 0 || r.boardColour[s] == empty) continue;
      const int chain = ChainOf(r, s);
      ExpectUnchanged(r, "stone probes", [&] {
        if (r.boardColour[s] == c && r.chainLiberties[s] == 2) AtariTwoLibertyChain(r, c, s);
        BestExtensionLiberties(r, s);
        FindPressableTwoLibertyNeighbour(r, c, s);
        FindTwoPointEyeKill(r, c, o, r.moveCount, chain, s);
        // The liberty tables are read only for chains with the matching count: atariLiberty at one
        // liberty, firstLiberty at two.
        if (r.chainLiberties[s] == 1) DetectSnapback(r, r.atariLiberty[chain], s);
        if (r.chainLiberties[s] == 2) {
          FindTwoPointEyeKillAfterMoves(r, c, o, chain, chain, s, r.firstLiberty[chain]);
        }
      });
      // The snapshot does not cover the candidate list, so it is emptied by hand before the next
      // stone.
      DrainCandidateList();
    }
    for (int p = firstPoint; p <= lastPoint; ++p) {
      if (!IsOnBoard(p) || r.boardColour[p] != empty) continue;
      // q and far may hold a stone, and q may lie off the board, so the probes are also asked
      // about blocks that cannot be laid.
      const int q = p + 1;
      const int far = IsOnBoard(p + 42) ? p + 42 : p - 42;
      // When the last move names no point the one before it is used. The caller's minimum of two
      // moves keeps that index at 1 or more.
      const int cp = r.moveList[r.moveCount] > 0 ? r.moveList[r.moveCount] : r.moveList[r.moveCount - 1];
      ExpectUnchanged(r, "point probes", [&] {
        StoneSurvivesLadder(r, c, o, p);
        AtariHolds(r, o, c, p, q);
        ExtensionForFour(r, c, p);
        ExtensionForThree(r, c, p);
        IsRealEye(r, c, p);
        IsCornerPoint(r, p);
        if (cp > 0 && IsStone(r, cp)) {
          EscapeWithCaptureAfterBlocks(r, o, c, p, far, cp);
          CanEscapeAfterTwoBlocks(r, c, cp, p, far);
          FindUnladderedLiberty(r, o, c, p, far, cp);
          AttackAfterTwoBlocks(r, c, o, p, far, ChainOf(r, cp));
        }
      });
    }
  }
}

TEST(TacticsProbesState, EveryProbeLeavesThePositionOfARandomGameAsItFoundIt) {
  for (unsigned seed : {11u, 29u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    auto r = std::make_unique<GameRecord>();
    std::mt19937 rng(seed);
    int moves = 0;
    test::PlayRandomGame(*r, rng, 100, [&] {
      // The counter advances before either test can return, so every tenth callback is checked.
      // The mover is set to 0 at 10, 30 and 50 and to 1 at 20 and 40, which covers both sides.
      if (++moves % 10 != 0 || r->moveCount < 2) return;
      r->moverIsBlack = moves % 20 == 0 ? 1 : 0;
      DrawAnalysisMaps(*r, rng);
      CheckPosition(*r);
    });
  }
}

TEST(TacticsProbesState, TheTacticsPassChangesOnlyItsTablesAndThe430Marks) {
  for (unsigned seed : {5u, 17u, 23u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    auto r = std::make_unique<GameRecord>();
    std::mt19937 rng(seed);
    test::PlayRandomGame(*r, rng, 120, [&] {
      const test::ReadingSnapshot before(*r);
      const auto chainIds = r->chainId;
      UpdateChainTactics(*r);
      // Put back the marks the pass may write, then nothing else may differ.
      for (int p = 0; p < gridSize; ++p) {
        // A changed chainId entry is accepted only as tacticsMark written over 0 on an empty
        // point. It is then put back, so that the comparison below reports any other change.
        if (r->chainId[p] != chainIds[p]) {
          EXPECT_EQ(r->chainId[p], tacticsMark) << p;
          EXPECT_EQ(chainIds[p], 0) << p;
          EXPECT_EQ(r->boardColour[p], empty) << p;
          r->chainId[p] = chainIds[p];
        }
      }
      EXPECT_EQ(before.Differences(*r), "") << "move " << r->moveCount;
      r->chainId = chainIds;
    });
  }
}

}  // namespace
}  // namespace go
