// Property tests of the board primitives on positions of seeded random games:
// answers against brute-force counts, and every map left as it was found.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include "game/board_primitives.h"
#include "game/board_rules.h"
#include "game/codes.h"
#include "tests/support/board_diagram.h"
#include "tests/support/record_snapshot.h"

namespace go::test {
namespace {

using Parts = std::vector<std::string>;

std::vector<int> ChainPoints(const PointMap& b, int s) {
  std::vector<int> chain{s};
  for (size_t i = 0; i < chain.size(); ++i) {
    for (int d : {21, -21, 1, -1}) {
      const int n = chain[i] + d;
      if (b[n] == b[s] && std::find(chain.begin(), chain.end(), n) == chain.end()) chain.push_back(n);
    }
  }
  return chain;
}

std::set<int> Liberties(const PointMap& b, const std::vector<int>& chain) {
  std::set<int> libs;
  for (int s : chain) {
    for (int d : {21, -21, 1, -1}) {
      if (b[s + d] == empty) libs.insert(s + d);
    }
  }
  return libs;
}

// Liberties of a stone of colour at p, after lifting the opponent chains beside
// it that the real board has in atari when liftAtari is set.
int BruteLibertiesAfterMove(const GameRecord& r, int colour, int p, bool liftAtari) {
  PointMap b = r.boardColour;
  if (liftAtari) {
    for (int d : {21, -21, 1, -1}) {
      if (b[p + d] == Opponent(colour) && r.chainLiberties[p + d] == 1) {
        for (int s : ChainPoints(b, p + d)) b[s] = empty;
      }
    }
  }
  b[p] = colour;
  return static_cast<int>(Liberties(b, ChainPoints(b, p)).size());
}

// Chain a touches chain b directly, across one empty point in a line, or
// across a diagonal whose two points between are empty.
bool BruteNear(const PointMap& b, const std::vector<int>& a, const std::vector<int>& target) {
  auto in = [&](int p) { return std::find(target.begin(), target.end(), p) != target.end(); };
  for (int p : a) {
    for (int d : {21, -21, 1, -1}) {
      if (in(p + d)) return true;
      if (b[p + d] == empty && in(p + 2 * d)) return true;
    }
    for (int dx : {21, -21}) {
      for (int dy : {1, -1}) {
        if (b[p + dx] == empty && b[p + dy] == empty && in(p + dx + dy)) return true;
      }
    }
  }
  return false;
}

// Random labels on the stones, so that the label tests meet every class.
void ScatterLabels(GameRecord& r, std::mt19937& rng) {
  static constexpr int labels[] = {-12, -11, -2, -1, 5, 16, 1503, 1506, 2007};
  for (int p = firstPoint; p <= lastPoint; ++p) {
    if (IsStone(r, p)) r.groupLabel[p] = labels[rng() % 9];
  }
}

void CheckPosition(GameRecord& r) {
  const RecordSnapshot before(r);
  std::vector<int> chainStone(r.chainCount + 1, 0);  // a stone of each chain
  for (int p = firstPoint; p <= lastPoint; ++p) {
    if (ChainOf(r, p) > 0) chainStone[ChainOf(r, p)] = p;
  }
  for (int p = firstPoint; p <= lastPoint; ++p) {
    if (!IsOnBoard(p)) continue;
    for (int colour : {black, white}) {
      const int expected = r.boardColour[p] == empty ? BruteLibertiesAfterMove(r, colour, p, false) : 0;
      const int expectedWithCaptures = r.boardColour[p] == empty ? BruteLibertiesAfterMove(r, colour, p, true) : 0;
      ASSERT_EQ(LibertiesAfterMove(r, colour, p), expected) << "point " << p << "\n" << ColourDiagram(r);
      ASSERT_EQ(LibertiesAfterMoveWithCaptures(r, colour, Opponent(colour), p), expectedWithCaptures) << p;
      IsSafeExtension(r, colour, p, 1);
      HasNoNeighbourOfColour(r, colour, p);
      FirstNeighbourOfColour(r, colour, p);
      HasNoAtariNeighbourOfColour(r, colour, p);
      HasOtherTwoLibertyNeighbour(r, colour, p, 1);
      HasDiagonalLostTwoLibertyChain(r, colour, p);
      HasShortNeighbourOfColour(r, colour, p);
      FirstRoomyEmptyNeighbour(r, colour, p);
      NeighboursShareLabel(r, colour, p);
      HasNoCapturableNeighbourChain(r, colour, p, 3);
      for (int c = 1; c <= r.chainCount; c += 3) HasNoWeakNeighbourChain(r, colour, c, p);
    }
    HasNoAtariNeighbour(r, p);
    HasNoReadingAtariNeighbour(r, p);
    FirstEmptyNeighbour(r, p);
    HasDeadNeighbour(r, p);
    AllNeighboursEmpty(r, p);
    CountNeighboursInChain(r, p, 1);
  }
  for (int c = 1; c <= r.chainCount; ++c) {
    const int s = chainStone[c];
    const auto chain = ChainPoints(r.boardColour, s);
    const auto libs = Liberties(r.boardColour, chain);
    const int n = static_cast<int>(libs.size());
    int a = -1, b = -1, d = -1, only = -1;
    ASSERT_EQ(FindOnlyLiberty(r, s, only), n >= 1 ? 1 : 0);
    ASSERT_EQ(FindTwoLiberties(r, s, a, b), n >= 2 ? 1 : 0);
    ASSERT_EQ(a, only) << "both floods meet the first liberty first";
    ASSERT_TRUE(libs.count(a));
    ASSERT_EQ(n >= 2, b != 0);
    ASSERT_TRUE(b == 0 || (libs.count(b) && b != a));
    ASSERT_EQ(FindThreeLiberties(r, s, a, b, d), n >= 3 ? 1 : 0);
    ASSERT_EQ(a, only);
    ASSERT_EQ(n >= 3, d != 0);
    ASSERT_TRUE(d == 0 || (libs.count(d) && d != a && d != b));
    for (int t = 1; t <= r.chainCount; ++t) {
      if (t == c) continue;
      const bool near = BruteNear(r.boardColour, chain, ChainPoints(r.boardColour, chainStone[t]));
      ASSERT_EQ(IsChainNearChain(r, t, s), near) << "chain " << c << " to " << t << "\n"
                                                       << MapDiagram(r.chainId);
    }
    for (int label : {-12, -2, 5, 16, 3000}) ChainTouchesGroup(r, c, label);
  }
  ASSERT_EQ(ChangedParts(before, RecordSnapshot(r)), Parts{});

  // The writers write only their own maps.
  if (r.chainCount >= 1) {
    const ChainTable bonus = r.chainBonus;
    const auto target = ChainPoints(r.boardColour, chainStone[1]);
    r.floodCount = 1;
    r.floodOtherColour = Opponent(r.boardColour[chainStone[1]]);
    r.floodParam = 2;
    AccumulateNearChains(r);
    for (int c = 1; c <= r.chainCount; ++c) {
      const bool credited = r.boardColour[chainStone[c]] == r.floodOtherColour &&
                            BruteNear(r.boardColour, ChainPoints(r.boardColour, chainStone[c]), target);
      ASSERT_EQ(r.chainBonus[c], bonus[c] + (credited ? 2 : 0)) << "chain " << c;
    }
    r.chainBonus = bonus;
    ASSERT_EQ(ChangedParts(before, RecordSnapshot(r)), Parts{});
  }
  MarkGroupStones(r, 16);
  // Every point of the move list, a stone or not, with the label.
  const auto listed = [&](int p) {
    return std::find(r.moveList.begin() + 1, r.moveList.begin() + 1 + r.moveCount, p) !=
           r.moveList.begin() + 1 + r.moveCount;
  };
  for (int p = 0; p < gridSize; ++p) {
    ASSERT_EQ(r.regionMarks[p], r.groupLabel[p] == 16 && listed(p) ? 99 : 0) << p;
  }
  r.regionMarks = PointMap{};
  const PointMap labels = r.groupLabel;
  SetChainLabel(r, 1, 77);
  for (int p = 0; p < gridSize; ++p) {
    ASSERT_EQ(r.groupLabel[p], ChainOf(r, p) == 1 ? 77 : labels[p]) << p;
  }
  r.groupLabel = labels;
  ASSERT_EQ(ChangedParts(before, RecordSnapshot(r)), Parts{});
}

TEST(PrimitivesProperties, AnswersMatchBruteForceAndLeaveTheRecordAsFound) {
  int positions = 0;
  for (unsigned seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    auto r = std::make_unique<GameRecord>();
    std::mt19937 rng(seed);
    while (!RealGameAtMoveLimit(*r) && PlayRandomGame(*r, rng, 7) == 7) {
      ScatterLabels(*r, rng);
      ASSERT_NO_FATAL_FAILURE(CheckPosition(*r));
      ++positions;
    }
  }
  EXPECT_GT(positions, 60);
}

}  // namespace
}  // namespace go::test
