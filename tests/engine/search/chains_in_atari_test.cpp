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
#include "game/chain_walks.h"
#include "game/codes.h"
#include "tests/engine/search/chain_generator_case.h"
#include "tests/support/board_diagram.h"
#include "tests/support/record_snapshot.h"
#include "tests/support/recording_window.h"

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

// ---- Both generators on the positions of seeded random games.

// Runs the generator the node would run on every chain in atari of the
// position, as the node passes them, and checks that it changed only labels,
// weakness levels and the probes' scratch, showed no text and proposed only
// legal points.
void CheckEveryChainInAtari(GameRecord& r, RecordingWindow& window) {
  const int b = IsBlackToMove(r) ? black : white;
  const int a = Opponent(b);
  r.moverIsBlack = b == black ? 1 : 0;
  r.traceLogCount = 0;
  window.Clear();
  WalkChains(r, [&](int, int s) {
    if (r.chainLiberties[s] != 1 || r.vitalPoints[s] == givenUpMark) return false;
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
  DrainCandidateList();
}

TEST(ChainsInAtari, EveryChainInAtariOfRandomGamesLeavesTheBoardAndTheTablesAsItFoundThem) {
  for (unsigned seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::vector<int> moves = RandomLegalGame(seed, 20 + 5 * static_cast<int>(seed));
    std::mt19937 rng(seed);
    for (size_t n = 8; n <= moves.size(); n += 4) {
      auto r = std::make_unique<GameRecord>();
      RecordingWindow window;
      r->window = &window;
      PlayMoves(*r, std::vector<int>(moves.begin(), moves.begin() + static_cast<long>(n)));
      AnalyseBoard(*r);
      for (int k = 0; k < chainTableSize; ++k) r->chainExcludeFlag[k] = static_cast<int>(rng() % 2);
      CheckEveryChainInAtari(*r, window);
    }
  }
}

}  // namespace
}  // namespace go::test
