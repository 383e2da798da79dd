// Property test on positions from seeded random games: every think, at every
// level, leaves the position and the search's own state as it found them,
// also when Back is pressed on any message pump of the search.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/analysis/score.h"
#include "engine/core/candidate_list.h"
#include "engine/search/search_node.h"
#include "engine/search/think_move.h"
#include "game/board_rules.h"
#include "game/codes.h"
#include "tests/engine/search/think_snapshot.h"
#include "tests/support/board_diagram.h"
#include "tests/support/recording_window.h"

namespace go::test {
namespace {

// Proposes up to three legal points drawn from a hash of the move list, with
// small scores, and makes the root's lead vary, so that the real trial moves, their
// captures, the pass probe and the refusals all run.
void ProposeLegalPoints(GameRecord& r, int, int) {
  unsigned h = 2166136261u;
  for (int i = 1; i <= r.moveCount; ++i) h = (h ^ static_cast<unsigned>(r.moveList[i] + 7)) * 16777619u;
  if (r.searchDepth == 0) {
    r.rootLead = static_cast<int>(h % 7) - 3;
    r.scoreDifference = r.rootLead;
  }
  std::vector<int> legal;
  for (int p = firstPoint; p <= lastPoint; ++p) {
    if (IsOnBoard(p) && IsEmpty(r, p) && (r.chainId[p] == 0 || r.chainId[p] == selfAtariMark)) legal.push_back(p);
  }
  for (int k = 0; k < 3 && !legal.empty(); ++k) {
    h = h * 1103515245u + 12345u;
    AddCandidate(r, legal[(h >> 8) % legal.size()], static_cast<int>((h >> 20) % 9) + 1, 0);
  }
}

struct Seam {
  const char* name;
  SearchSeam seam;
};

const Seam seams[] = {
    {"RealProposals", {ProposeNodeCandidates, ScoreForColour}},
    {"LegalPointProposals", {ProposeLegalPoints, ScoreForColour}},
};

// Positions of seeded random games, of 10 to 70 moves.
std::vector<std::vector<int>> Games() {
  std::vector<std::vector<int>> games;
  for (unsigned seed = 1; seed <= 6; ++seed) games.push_back(RandomLegalGame(seed, 10 + 12 * static_cast<int>(seed)));
  return games;
}

int ToMove(const GameRecord& r) { return IsBlackToMove(r) ? black : white; }

bool Think(GameRecord& r) { return ThinkMove(r, Opponent(ToMove(r)), ToMove(r)); }

// The game's part of a think: the level, the mover, the search marks.
std::unique_ptr<GameRecord> ReadyToThink(const std::vector<int>& moves, int level, WindowSeam& window) {
  auto r = std::make_unique<GameRecord>();
  PlayMoves(*r, moves);
  r->window = &window;
  r->depthLimit = level;
  r->moverIsBlack = ToMove(*r) == black ? 1 : 0;
  MarkSearchPoints(*r, Opponent(ToMove(*r)), ToMove(*r));
  return r;
}

class ThinkProperty : public ::testing::TestWithParam<Seam> {
 protected:
  void SetUp() override {
    saved_ = searchSeam;
    searchSeam = GetParam().seam;
  }
  void TearDown() override { searchSeam = saved_; }

 private:
  SearchSeam saved_{};
};

TEST_P(ThinkProperty, EveryThinkAtEveryLevelLeavesThePositionAndTheSearchStateAsFound) {
  for (const std::vector<int>& moves : Games()) {
    for (int level : {1, 4, 7}) {
      SCOPED_TRACE(std::to_string(moves.size()) + " moves, level " + std::to_string(level));
      RecordingWindow window;
      auto r = ReadyToThink(moves, level, window);
      const ThinkSnapshot before(*r);
      Think(*r);
      EXPECT_EQ(before.Differences(*r), "");
      EXPECT_EQ(window.Text(TextSlot::Label20).find("tansaku"), std::string::npos);
      EXPECT_EQ(window.endGameCount, 0);
    }
  }
}

TEST_P(ThinkProperty, BackOnTheKthMessagePumpLeavesThePositionAsFoundAndEndsNothing) {
  for (const std::vector<int>& moves : Games()) {
    RecordingWindow counting;
    {
      auto r = ReadyToThink(moves, 4, counting);
      Think(*r);
    }
    const int pumps = counting.processMessagesCount;
    for (int k = 1; k <= pumps; k += 1 + pumps / 8) {
      SCOPED_TRACE(std::to_string(moves.size()) + " moves, Back at pump " + std::to_string(k));
      RecordingWindow window;
      auto r = ReadyToThink(moves, 4, window);
      window.onProcessMessages = [&] {
        if (window.processMessagesCount == k) r->abortFlag = true;
      };
      r->chosenMove = -1;
      const ThinkSnapshot before(*r);
      EXPECT_TRUE(Think(*r));
      EXPECT_EQ(before.Differences(*r), "");
      EXPECT_EQ(window.processMessagesCount, k);
      EXPECT_NE(r->chosenMove, 0) << "no pass";
      EXPECT_EQ(window.endGameCount, 0);
      for (int p = firstPoint; p <= lastPoint; ++p) EXPECT_NE(r->chainId[p], bannedMark) << p;
    }
  }
}

// The seam's name, in the test names and in the parameter gtest prints.
std::string SeamName(const ::testing::TestParamInfo<Seam>& s) { return s.param.name; }
void PrintTo(const Seam& seam, std::ostream* os) { *os << seam.name; }

INSTANTIATE_TEST_SUITE_P(Seams, ThinkProperty, ::testing::ValuesIn(seams), SeamName);

}  // namespace
}  // namespace go::test
