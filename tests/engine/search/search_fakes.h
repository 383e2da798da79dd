// Fake trees for the search's tests: what each line of trial moves proposes
// and what it is worth, put in place of the node's proposals and leaf value,
// with the brute-force minimax over the same picks.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/candidate_list.h"
#include "engine/search/search_node.h"
#include "game/record.h"

namespace go::test {

struct Proposal {
  int point;
  int score;
};

// The moves played since the root of the search (0 for the pass probe's pass).
using Line = std::vector<int>;

class FakeTree {
 public:
  virtual ~FakeTree() = default;
  virtual std::vector<Proposal> Proposals(const Line& line) const = 0;
  // The value of the position after line, from the root mover's view.
  virtual int Leaf(const Line& line) const = 0;
};

// A tree written out line by line; a line not listed proposes nothing and is worth 0.
class TableTree : public FakeTree {
 public:
  std::map<Line, std::vector<Proposal>> proposals;
  std::map<Line, int> leaves;
  std::vector<Proposal> Proposals(const Line& line) const override {
    auto it = proposals.find(line);
    return it == proposals.end() ? std::vector<Proposal>{} : it->second;
  }
  int Leaf(const Line& line) const override {
    auto it = leaves.find(line);
    return it == leaves.end() ? 0 : it->second;
  }
};

// A tree drawn from a seed: each line proposes up to most points of pool that
// it has not played yet (the root at least one), with scores 1..20, and each
// line is worth -20..20.
class HashTree : public FakeTree {
 public:
  HashTree(unsigned seed, std::vector<int> pool, int most) : seed_(seed), pool_(std::move(pool)), most_(most) {}
  std::vector<Proposal> Proposals(const Line& line) const override {
    std::uint64_t h = Hash(line, 1);
    int count = static_cast<int>(h % static_cast<std::uint64_t>(most_ + 1));
    if (line.empty()) count = std::max(count, 1);
    std::vector<Proposal> out;
    for (int i = 0; i < static_cast<int>(pool_.size()) && static_cast<int>(out.size()) < count; ++i) {
      h = Mix(h + static_cast<std::uint64_t>(i));
      const int p = pool_[h % pool_.size()];
      const bool used = std::find(line.begin(), line.end(), p) != line.end() ||
                        std::any_of(out.begin(), out.end(), [&](const Proposal& q) { return q.point == p; });
      if (!used) out.push_back({p, static_cast<int>(Mix(h) % 20) + 1});
    }
    return out;
  }
  int Leaf(const Line& line) const override { return static_cast<int>(Hash(line, 2) % 41) - 20; }

 private:
  static std::uint64_t Mix(std::uint64_t x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    return x ^ (x >> 33);
  }
  std::uint64_t Hash(const Line& line, std::uint64_t salt) const {
    std::uint64_t h = Mix(seed_ * 1000003ULL + salt);
    for (int p : line) h = Mix(h ^ static_cast<std::uint64_t>(p + 1000));
    return h;
  }
  unsigned seed_;
  std::vector<int> pool_;
  int most_;
};

// The tree the seam reads and the move count of its root.
inline const FakeTree* activeTree = nullptr;
inline int fakeRootMoveCount = 0;
// Every line the fake was asked about, in the order asked.
inline std::vector<Line> linesProposed;
inline std::vector<Line> linesValued;

inline Line TrialLine(const GameRecord& r) {
  return Line(r.moveList.begin() + fakeRootMoveCount + 1, r.moveList.begin() + r.moveCount + 1);
}

inline void ProposeFromTree(GameRecord& r, int, int) {
  const Line line = TrialLine(r);
  linesProposed.push_back(line);
  for (const Proposal& p : activeTree->Proposals(line)) AddCandidate(r, p.point, p.score, 0);
}

inline int LeafFromTree(GameRecord& r, int) {
  const Line line = TrialLine(r);
  linesValued.push_back(line);
  return activeTree->Leaf(line);
}

// Puts a fake in the search's seam for the life of the guard; the real
// proposals and leaf come back when it ends.
class FakeSearch {
 public:
  FakeSearch() : saved_(searchSeam) {}
  FakeSearch(const FakeTree& tree, const GameRecord& root) : saved_(searchSeam) { Use(tree, root); }
  ~FakeSearch() {
    searchSeam = saved_;
    activeTree = nullptr;
  }
  void Use(const FakeTree& tree, const GameRecord& root) {
    activeTree = &tree;
    fakeRootMoveCount = root.moveCount;
    linesProposed.clear();
    linesValued.clear();
    searchSeam = {ProposeFromTree, LeafFromTree};
  }
  FakeSearch(const FakeSearch&) = delete;
  FakeSearch& operator=(const FakeSearch&) = delete;

 private:
  SearchSeam saved_;
};

// How many moves the selection takes at a depth.
inline int PickCap(int depth) { return depth <= 0 ? 5 : depth <= 3 ? 3 : 2; }

// The picks of a node as the candidate list selects them: the best scores
// first, the earlier proposal first among equal scores.
inline std::vector<int> Picks(const FakeTree& tree, const Line& line) {
  std::vector<Proposal> proposals = tree.Proposals(line);
  std::stable_sort(proposals.begin(), proposals.end(),
                   [](const Proposal& x, const Proposal& y) { return x.score > y.score; });
  std::vector<int> picks;
  for (int i = 0; i < static_cast<int>(proposals.size()) && i < PickCap(static_cast<int>(line.size())); ++i) {
    picks.push_back(proposals[i].point);
  }
  return picks;
}

struct MinimaxResult {
  int value;
  int move;   // the first pick of the root with the best value
  int nodes;  // trial moves of the whole tree
  std::vector<Line> lines;  // every line of the tree
};

// Plain minimax over the fake tree, the root maximising: a line at the depth
// limit, or below the root without picks, is worth its leaf value.
inline int Minimax(const FakeTree& tree, const Line& line, int depthLimit, MinimaxResult& out) {
  out.lines.push_back(line);
  const int depth = static_cast<int>(line.size());
  if (depth == depthLimit) return tree.Leaf(line);
  const std::vector<int> picks = Picks(tree, line);
  if (picks.empty()) return tree.Leaf(line);
  const bool maximising = depth % 2 == 0;
  int best = maximising ? -1000 : 1000;
  for (int p : picks) {
    Line next = line;
    next.push_back(p);
    out.nodes += 1;
    const int v = Minimax(tree, next, depthLimit, out);
    if (maximising ? v > best : v < best) {
      best = v;
      if (depth == 0) out.move = p;
    }
  }
  return best;
}

inline MinimaxResult BruteForce(const FakeTree& tree, int depthLimit) {
  MinimaxResult out{0, 0, 0, {}};
  out.value = Minimax(tree, {}, depthLimit, out);
  return out;
}

}  // namespace go::test
