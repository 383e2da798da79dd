// The search node and the alpha-beta step over fake trees: the value and the
// move of a brute-force minimax, the cut-off, each node's own picks, the leaf
// of a node without room, trial captures taken back, and the root's check of
// its move against the pass.
#include "engine/search/search_node.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/search/alpha_beta.h"
#include "engine/search/think_move.h"
#include "game/board_rules.h"
#include "game/codes.h"
#include "tests/engine/search/search_fakes.h"
#include "tests/support/board_diagram.h"

namespace go::test {
namespace {

// Four corner stones, black to move; the centre is open for the fake trees.
constexpr const char* fourCorners = R"(
X . . . . . . . O
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X . . . . . . . O
)";

// The same with a stone more for each side: six moves played, so the root
// checks its move against the pass.
constexpr const char* sixStones = R"(
X . . . . . . . O
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X . . . . . . . O
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X . . . . . . . O
)";

// The open centre: no four trial stones can capture there or make a point illegal.
std::vector<int> CentrePool() {
  std::vector<int> pool;
  // Columns and rows 3 to 7 give 25 points, so the corner and edge stones of the diagrams are
  // never proposed as trial moves.
  for (int column = 3; column <= 7; ++column) {
    for (int row = 3; row <= 7; ++row) pool.push_back(At(column, row));
  }
  return pool;
}

// The root of a think for black after white's move, as ThinkMove leaves it.
void PrepareRoot(GameRecord& r, int depthLimit) {
  r.depthLimit = depthLimit;
  r.moverIsBlack = 1;
  ResetThinkFields(r);
  MarkSearchPoints(r, white, black);
}

// A tree whose lines stop proposing after plies moves.
class ShallowHashTree : public HashTree {
 public:
  // Up to 4 proposals per line stays under the root's cap of 5 but exceeds the cap of 3 at depths
  // 1 to 3. A node there with 4 proposals must drop the one that sorts last, so the selection is
  // tested along with the search.
  ShallowHashTree(unsigned seed, int plies) : HashTree(seed, CentrePool(), 4), plies_(plies) {}
  std::vector<Proposal> Proposals(const Line& line) const override {
    // The test is on moves already played: with plies 2, the root and one-move lines propose and a
    // two-move line does not. Shorter lines may also end early, because below the root the hash
    // can give a count of 0.
    return static_cast<int>(line.size()) >= plies_ ? std::vector<Proposal>{} : HashTree::Proposals(line);
  }

 private:
  int plies_;
};

struct TreeShape {
  int plies;       // moves a line proposes up to
  int depthLimit;  // the level the search runs at
};

// The shape's name, in the test names and in the parameter gtest prints.
std::string ShapeText(const TreeShape& shape) {
  // gtest accepts only letters, digits and underscores in a parameter's test name and needs each
  // name to be unique, so the text has no separators.
  return std::to_string(shape.plies) + "PliesAtLevel" + std::to_string(shape.depthLimit);
}
std::string ShapeName(const ::testing::TestParamInfo<TreeShape>& info) { return ShapeText(info.param); }
void PrintTo(const TreeShape& shape, std::ostream* os) { *os << ShapeText(shape); }

class SearchAgainstMinimax : public ::testing::TestWithParam<TreeShape> {};

TEST_P(SearchAgainstMinimax, ValueAndMoveAreThoseOfTheBruteForceMinimaxAndEveryLinePlayedIsATreeLine) {
  const TreeShape shape = GetParam();
  // The tree ends at whichever limit comes first: {1, 4} is compared at depth 1, {2, 4} at depth
  // 2, {3, 3} at depth 3.
  const int depth = std::min(shape.plies, shape.depthLimit);
  bool someCutOff = false;
  for (unsigned seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    auto r = MakePosition(fourCorners);
    const ShallowHashTree tree(seed, shape.plies);
    // The guard keeps a pointer to the tree, so the tree is declared first and outlives it. It
    // also reads the root's move count here, which must happen before a trial move is played,
    // since trial lines are cut from the move list at that count.
    FakeSearch fake(tree, *r);
    PrepareRoot(*r, shape.depthLimit);
    // The brute force asks the tree directly and not through the seam, so its own visits do not
    // appear in linesProposed or linesValued.
    const MinimaxResult expected = BruteForce(tree, depth);

    EXPECT_EQ(GenerateAndSearchCandidates(*r, white, black), expected.value);
    EXPECT_EQ(r->chosenMove, expected.move);
    // The expected lines include the inner nodes and the empty root line as well as the leaves, so
    // both logs can be looked up in the same list. A stone left behind by an undone move, or a
    // pick taken from another node's list, would show up as an unknown line.
    for (const auto* lines : {&linesProposed, &linesValued}) {
      for (const Line& line : *lines) {
        EXPECT_NE(std::find(expected.lines.begin(), expected.lines.end(), line), expected.lines.end())
            << "a line outside the tree, of length " << line.size();
      }
    }
    EXPECT_LE(r->searchNodeCount, expected.nodes);
    // A single seed may give a tree with nothing to prune and equal counts, so the pruning is
    // asked of the 60 seeds together.
    someCutOff = someCutOff || r->searchNodeCount < expected.nodes;
  }
  // At depth 1 the root's moves lead straight to leaves, so no node below the root has replies to
  // skip.
  if (depth >= 2) {
    EXPECT_TRUE(someCutOff) << "the seeds should make the cut-off prune somewhere";
  }
}

// Shapes with fewer plies than the level end in nodes that propose nothing, such as {3, 4}; the
// others reach the depth limit itself.
INSTANTIATE_TEST_SUITE_P(TreeShapes, SearchAgainstMinimax,
                         ::testing::Values(TreeShape{1, 2}, TreeShape{1, 4}, TreeShape{2, 2}, TreeShape{2, 4},
                                           TreeShape{3, 3}, TreeShape{3, 4}, TreeShape{4, 4}),
                         ShapeName);

// Three root picks whose children all propose the same two points.
TableTree ThreeRootPicks() {
  const int a = At(4, 4), b = At(5, 5), c = At(6, 6), d = At(4, 6), e = At(6, 4);
  TableTree tree;
  tree.proposals[{}] = {{a, 9}, {b, 8}, {c, 7}};
  for (int p : {a, b, c}) tree.proposals[{p}] = {{d, 6}, {e, 5}};
  // The replies minimise, so a is worth min(1, 2) = 1, b min(3, 4) = 3 and c min(5, 6) = 5. Each
  // root pick improves on the one before, so no reply is cut off and the last pick wins.
  tree.leaves = {{{a, d}, 1}, {{a, e}, 2}, {{b, d}, 3}, {{b, e}, 4}, {{c, d}, 5}, {{c, e}, 6}};
  return tree;
}

TEST(SearchNode, EachNodeSearchesItsOwnPicksAfterTheNodesBelowHaveMadeTheirSelections) {
  auto r = MakePosition(fourCorners);
  const TableTree tree = ThreeRootPicks();
  FakeSearch fake(tree, *r);
  PrepareRoot(*r, 2);
  EXPECT_EQ(GenerateAndSearchCandidates(*r, white, black), 5);
  EXPECT_EQ(r->chosenMove, At(6, 6));
  // The root is asked once and its picks are then followed in score order. If a child's selection
  // overwrote the root's, the second or third line here would start with d or e. Two-move lines
  // are at the depth limit and are not asked for proposals.
  const std::vector<Line> expected{{}, {At(4, 4)}, {At(5, 5)}, {At(6, 6)}};
  EXPECT_EQ(linesProposed, expected);
}

TEST(SearchNode, AMinimisingNodeStopsOnceItsBoundFallsToTheParentsBest) {
  const int a = At(4, 4), b = At(5, 5), d = At(4, 6), e = At(6, 4);
  TableTree tree;
  tree.proposals[{}] = {{a, 9}, {b, 8}};
  tree.proposals[{a}] = {{d, 6}, {e, 5}};
  tree.proposals[{b}] = {{d, 6}, {e, 5}};
  // Pick a is worth min(5, 7) = 5. Reply d then brings b down to 5 as well, and equality is enough
  // to stop: a tie keeps the earlier move. The -9 behind b's reply e would lower b further without
  // changing the root's result.
  tree.leaves = {{{a, d}, 5}, {{a, e}, 7}, {{b, d}, 5}, {{b, e}, -9}};
  auto r = MakePosition(fourCorners);
  FakeSearch fake(tree, *r);
  PrepareRoot(*r, 2);
  EXPECT_EQ(GenerateAndSearchCandidates(*r, white, black), 5);
  EXPECT_EQ(r->chosenMove, a);
  const std::vector<Line> valued{{a, d}, {a, e}, {b, d}};
  EXPECT_EQ(linesValued, valued) << "b's reply e cannot make b better than a";
  EXPECT_EQ(r->cutoffFlag, 0);
}

TEST(SearchNode, ANodeWithoutRoomForItsTrialMoveIsValuedAsItStands) {
  struct Case {
    const char* name;
    int moveCount;
    int captureStackTop;
  };
  // Moves occupy the list from index 1, so a count of moveListSize - 1 leaves no index for another
  // one. The second case leaves exactly maxStonesLifted entries on the capture stack, and that
  // already counts as no room.
  const Case cases[] = {
      {"the move list is full", moveListSize - 1, 0},
      {"the capture stack could not hold a capture", 4, captureStackSize - maxStonesLifted},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = MakePosition(fourCorners);
    PrepareRoot(*r, 4);
    r->searchDepth = 1;  // a node below the root, after the root's selection
    r->pickedCount = 3;
    r->moveCount = c.moveCount;
    r->captureStackTop = c.captureStackTop;
    TableTree tree;
    // The node does have a move to propose, so its leaf value comes from the lack of room and not
    // from an empty selection.
    tree.proposals[{}] = {{At(5, 5), 4}};
    tree.leaves[{}] = 6;
    // Made after moveCount is overwritten, so that the fake root is this very node and its trial
    // line is empty, matching the leaf listed under {}.
    FakeSearch fake(tree, *r);
    const std::string board = ColourDiagram(*r);
    EXPECT_EQ(GenerateAndSearchCandidates(*r, black, white), 6 + leafWithoutCandidates);
    EXPECT_EQ(r->searchNodeCount, 0);
    EXPECT_EQ(ColourDiagram(*r), board);
    EXPECT_EQ(candidateCount, 0);
  }
}

// What the leaf saw of the position after the trial move.
std::string boardAtLeaf;
int blackPrisonersAtLeaf = 0;
// The leaf function is a free function with no test object to write to, so it leaves what it saw
// in the two globals above.
int RecordLeaf(GameRecord& r, int) {
  boardAtLeaf = ColourDiagram(r, 3, 5);
  blackPrisonersAtLeaf = r.blackPrisoners;
  return 0;
}

TEST(SearchNode, ATrialCaptureIsValuedWithTheStonesOffAndTakenBackWithItsPrisoners) {
  auto r = MakePosition(R"(
    . X O O .
    . . X X .
  )", {}, black);
  PrepareRoot(*r, 1);
  // The default guard only saves the seam and sets no active tree. The leaf alone is replaced
  // below, and the destructor puts the saved one back even though the test changed the seam
  // directly.
  FakeSearch fake;
  searchSeam.leafScore = RecordLeaf;
  const std::string before = ColourDiagram(*r, 3, 5);
  const int movesBefore = r->moveCount;
  // Black at column 5 of the top row fills the last liberty of the two white stones, whose other
  // neighbours are already black. With depth limit 1 the position after the move is valued at
  // once, and its 0 beats the starting bound of -1000.
  SearchNode(*r, white, black, At(5, 1), -1000, 1);
  EXPECT_EQ(boardAtLeaf, Diagram(R"(
    . X . . X
    . . X X .
    . . . . .
  )"));
  EXPECT_EQ(blackPrisonersAtLeaf, 2);
  EXPECT_EQ(ColourDiagram(*r, 3, 5), before);
  EXPECT_EQ(r->blackPrisoners, 0);
  EXPECT_EQ(r->captureStackTop, 0);
  EXPECT_EQ(r->moveCount, movesBefore);
  EXPECT_EQ(r->searchDepth, 0);
  EXPECT_EQ(r->moverIsBlack, 1);
  EXPECT_EQ(r->chosenMove, At(5, 1)) << "the root's first value beats its starting bound";
}

// The root's check of its move: black's two picks x and y are worth -5 and
// -6, the pass 3, and black leads by nothing; each case changes one thing.
struct RootCheckCase {
  const char* name;
  const char* diagram;
  // A plain function pointer takes only lambdas without captures; they can still name x and y
  // because those are constants at namespace scope.
  void (*change)(GameRecord& r, TableTree& tree);
  int result;
  int passProbe;
  bool banned;
};

constexpr int x = At(4, 4);
constexpr int y = At(6, 6);

TableTree RootCheckTree() {
  TableTree tree;
  tree.proposals[{}] = {{x, 5}, {y, 4}};
  // The line {0} is the pass. Its 3 beats the -5 of x, the better pick, so the unchanged case ends
  // in a refusal.
  tree.leaves = {{{x}, -5}, {{y}, -6}, {{0}, 3}};
  return tree;
}

// A passProbe of 0 means an earlier condition kept the move and the pass was not tried. In the
// last case the probe does run, but a pass worth -5 only equals x, so x stays without a ban.
const RootCheckCase rootCheckCases[] = {
    {"AMoveWorthLessThanTheLeadAndThanPassingIsRefused", sixStones, [](GameRecord&, TableTree&) {},
     rootMoveRejected, 1, true},
    {"InTheFirstFiveMovesTheMoveIsKept", fourCorners, [](GameRecord&, TableTree&) {}, -5, 0, false},
    {"FourPicksKeepTheMove", sixStones,
     [](GameRecord&, TableTree& tree) {
       tree.proposals[{}] = {{x, 5}, {y, 4}, {At(4, 6), 3}, {At(6, 4), 2}};
       // The extra picks need leaves worse than -5: an unlisted line is worth 0, which would make
       // one of them the chosen move instead of x.
       tree.leaves[{At(4, 6)}] = -7;
       tree.leaves[{At(6, 4)}] = -8;
     },
     -5, 0, false},
    {"APatternOnlyRootKeepsTheMove", sixStones, [](GameRecord& r, TableTree&) { r.patternOnlyFlag = 1; }, -5, 0,
     false},
    {"AMoveWorthTheLeadIsKept", sixStones, [](GameRecord& r, TableTree&) { r.rootLead = -5; }, -5, 0, false},
    {"TheMoveOfARootTableIsKept", sixStones, [](GameRecord& r, TableTree&) { r.rootDbMoves[1] = x; }, -5, 0, false},
    {"WellAheadAMoveWithinAPointOfTheLeadIsKept", sixStones,
     [](GameRecord& r, TableTree&) {
       // The move's -5 is one point below the lead of -4. A difference of 11 lets that pass, while
       // 10 in the next case, with the same lead, does not.
       r.scoreDifference = 11;
       r.rootLead = -4;
     },
     -5, 0, false},
    {"AheadByTenOnlyTheMoveIsCheckedAgainstThePass", sixStones,
     [](GameRecord& r, TableTree&) {
       r.scoreDifference = 10;
       r.rootLead = -4;
     },
     rootMoveRejected, 1, true},
    {"APassWorthNoMoreKeepsTheMove", sixStones, [](GameRecord&, TableTree& tree) { tree.leaves[{0}] = -5; }, -5, 1,
     false},
};

class RootCheck : public ::testing::TestWithParam<RootCheckCase> {};

TEST_P(RootCheck, KeepsOrRefusesTheSearchedMove) {
  const RootCheckCase& c = GetParam();
  auto r = MakePosition(c.diagram);
  PrepareRoot(*r, 4);
  r->rootLead = 0;
  r->scoreDifference = 0;
  TableTree tree = RootCheckTree();
  // Applied after the lead and the difference are zeroed, which would otherwise wipe out the
  // case's own values.
  c.change(*r, tree);
  FakeSearch fake(tree, *r);
  EXPECT_EQ(GenerateAndSearchCandidates(*r, white, black), c.result);
  // The searched value and the chosen move stay at -5 and x even when the move is refused; only
  // the return value and the ban on x tell the caller of the refusal.
  EXPECT_EQ(r->rootMoveValue, -5);
  EXPECT_EQ(r->passProbeFlag, c.passProbe);
  EXPECT_EQ(r->chainId[x] == bannedMark, c.banned);
  EXPECT_EQ(r->chosenMove, x);
  EXPECT_EQ(r->searchDepth, 0);
  EXPECT_EQ(r->cutoffFlag, 0);
}

std::string CaseName(const ::testing::TestParamInfo<RootCheckCase>& c) { return c.param.name; }
void PrintTo(const RootCheckCase& c, std::ostream* os) { *os << c.name; }

INSTANTIATE_TEST_SUITE_P(Cases, RootCheck, ::testing::ValuesIn(rootCheckCases), CaseName);

// Below the root the proposals write over the maps and chain tables, as the
// analysis of each trial position does.
void ScribbleThenPropose(GameRecord& r, int a, int b) {
  if (r.searchDepth > 0) {
    r.groupLabel[At(2, 2)] = 777;
    r.vitalPoints[At(2, 2)] = 7;
    r.chainStatusDigit[1] = 9;
    r.captureOption[2] = 3;
    // The count is shrunk too, so a restore that trusted the current count would miss the entries
    // above chain 1, such as captureOption[2].
    r.chainCount = 1;
    r.moverSideCode = 2;
    r.chainTableUsedBytes = 8;
  }
  ProposeFromTree(r, a, b);
}

TEST(RootCheck, ARefusedMoveIsBannedAndTheRootsMapsAndChainTablesComeBack) {
  auto r = MakePosition(sixStones);
  PrepareRoot(*r, 4);
  WriteMap(r->groupLabel, R"(
    2011 . . . . . . . 2022
    .    . . . . . . . .
    .    . . . . . . . .
    .    . . . . . . . .
    2011 . . . . . . . 2022
  )");
  WriteMap(r->vitalPoints, R"(
    . 3 .
    3 15 .
  )");
  // Status digits that vary from chain to chain (1, 2, 0, 1, ...) reveal entries put back in the
  // wrong place as well as lost ones.
  for (int chain = 1; chain <= r->chainCount; ++chain) {
    r->chainStatusDigit[chain] = chain % 3;
    r->unitSize[chain] = 2;
  }
  r->moverSideCode = 1;
  r->chainTableUsedBytes = (r->chainCount + 1) * 4;
  // A full copy taken once the maps and tables are filled and before the search, as the reference
  // for the comparisons below.
  const GameRecord before = *r;
  const TableTree tree = RootCheckTree();
  FakeSearch fake(tree, *r);
  // This must follow the guard's construction, which sets both seam functions and would replace
  // this one.
  searchSeam.proposeCandidates = ScribbleThenPropose;

  EXPECT_EQ(GenerateAndSearchCandidates(*r, white, black), rootMoveRejected);
  EXPECT_EQ(MarkDiagram(*r), Diagram(R"(
    X . . . . . . . O
    . . . . . . . . .
    . . . . . . . . .
    . . . b . . . . .
    X . . . . . . . O
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    X . . . . . . . O
  )"));
  // The ban on x is the one change that should remain, so its old mark is put back in a copy and
  // the rest of the map is compared whole.
  PointMap chainId = r->chainId;
  chainId[x] = before.chainId[x];
  EXPECT_EQ(chainId, before.chainId);
  EXPECT_EQ(MapDiagram(r->chainLiberties), MapDiagram(before.chainLiberties));
  EXPECT_EQ(MapDiagram(r->groupLabel), MapDiagram(before.groupLabel));
  EXPECT_EQ(MapDiagram(r->vitalPoints), MapDiagram(before.vitalPoints));
  EXPECT_EQ(r->chainCount, before.chainCount);
  EXPECT_EQ(r->moverSideCode, 1);
  EXPECT_EQ(r->chainTableUsedBytes, before.chainTableUsedBytes);
  // The bound is the saved count, so the chains above the scribbled count of 1 are compared as
  // well.
  for (int chain = 0; chain <= before.chainCount; ++chain) {
    SCOPED_TRACE("chain " + std::to_string(chain));
    EXPECT_EQ(r->chainSize[chain], before.chainSize[chain]);
    EXPECT_EQ(r->unitSize[chain], before.unitSize[chain]);
    EXPECT_EQ(r->chainStatusDigit[chain], before.chainStatusDigit[chain]);
    EXPECT_EQ(r->captureOption[chain], before.captureOption[chain]);
  }
}

}  // namespace
}  // namespace go::test
