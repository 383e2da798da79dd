// Tests of the rule frame: the line conditions a copy carries, the views of a
// point through a copy, the endings of a rule over its copies and the probe blocks.
#include "game/rule_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/chain_walks.h"
#include "game/trial_stone.h"
#include "tests/support/board_diagram.h"

namespace go::test {
namespace {

std::string CopyName(Copy c) { return "[" + std::to_string(c.a) + ", " + std::to_string(c.b) + "]"; }

// A line condition: the column (or row) compared with a value.
struct LineTest {
  bool column;
  char op;  // '=', '<' or '>'
  int value;

  bool Holds(int line) const { return op == '=' ? line == value : op == '<' ? line < value : line > value; }
  std::string Name() const { return std::string(column ? "c " : "r ") + op + " " + std::to_string(value); }
};

// A canonical condition carried into a copy, and the test it becomes on the
// board's own columns (pointX) and rows (pointY).
struct CarriedLine {
  Copy copy;
  LineTest canonical;
  LineTest actual;
};

TEST(CopyLines, ACanonicalLineConditionBecomesTheLineTestOfItsCopy) {
  const std::vector<CarriedLine> cases = {
      {{21, 1}, {true, '=', 7}, {true, '=', 7}},
      {{21, -1}, {true, '=', 7}, {true, '=', 7}},
      {{-21, 1}, {true, '=', 7}, {true, '=', 13}},
      {{1, 21}, {true, '=', 7}, {false, '=', 7}},
      {{-1, 21}, {true, '=', 7}, {false, '=', 13}},
      {{-21, 1}, {true, '<', 9}, {true, '>', 11}},
      {{1, -21}, {true, '>', 7}, {false, '>', 7}},
      {{21, -1}, {false, '>', 7}, {false, '<', 13}},
      {{1, -21}, {false, '=', 8}, {true, '=', 12}},
      {{-1, -21}, {true, '=', 6}, {false, '=', 14}},
      {{-1, -21}, {false, '<', 9}, {true, '>', 11}},
      {{21, 1}, {false, '=', 12}, {false, '=', 12}},
  };
  const GameRecord r;
  for (const CarriedLine& c : cases) {
    SCOPED_TRACE(CopyName(c.copy) + ": " + c.canonical.Name() + " -> " + c.actual.Name());
    for (int s = firstPoint; s <= lastPoint; ++s) {
      if (!IsOnBoard(s)) continue;
      const CopyAt f{s, c.copy};
      const int canonicalLine = c.canonical.column ? f.Column(r) : f.Row(r);
      const int boardLine = c.actual.column ? r.pointX[s] : r.pointY[s];
      EXPECT_EQ(c.canonical.Holds(canonicalLine), c.actual.Holds(boardLine)) << "at " << s;
    }
  }
}

TEST(CopyLines, OffsetsAndEdgeDistancesFollowTheCopy) {
  const GameRecord r;
  const int s = At(2, 4);  // second column, fourth row
  EXPECT_EQ((CopyAt{s, {21, 1}}.At(2, -1)), s + 42 - 1);
  EXPECT_EQ((CopyAt{s, {-1, 21}}.At(2, -1)), s - 2 - 21);
  EXPECT_EQ((CopyAt{s, {21, 1}}.ColumnEdgeDistance(r)), 2);
  EXPECT_EQ((CopyAt{s, {21, 1}}.RowEdgeDistance(r)), 4);
  EXPECT_EQ((CopyAt{s, {1, -21}}.ColumnEdgeDistance(r)), 4);
  EXPECT_EQ((CopyAt{s, {1, -21}}.RowEdgeDistance(r)), 2);
  EXPECT_TRUE((CopyAt{s, {21, 1}}.OnRowLine(r, 4)));
  EXPECT_TRUE((CopyAt{s, {-1, 21}}.OnRowLine(r, 2)));
  EXPECT_TRUE((CopyAt{At(8, 4), {-1, -21}}.OnRowLine(r, 2)));
}

TEST(CornerCopies, EachCornerFrameStandsOnItsOneOnePointAndFacesTheBoard) {
  const GameRecord r;
  const std::vector<int> oneOne = {At(1, 1), At(1, 9), At(9, 1), At(9, 9)};
  const std::vector<int> twoTwo = {At(2, 2), At(2, 8), At(8, 2), At(8, 8)};
  const auto corners = CornerCopies(r);
  for (size_t k = 0; k < corners.size(); ++k) {
    EXPECT_EQ(corners[k].At(0, 0), oneOne[k]);
    EXPECT_EQ(corners[k].At(1, 1), twoTwo[k]);
    EXPECT_TRUE(IsOnBoard(corners[k].At(8, 8)));
  }
  EXPECT_EQ(corners[2].copy, (Copy{1, -21}));
}

// ---- views ----

constexpr const char* viewPosition = R"(
. . . . .
. X X O .
. . O . .
. . . . .
)";

TEST(PointView, PerChainValuesReadZeroWhereNoStoneStands) {
  auto r = MakePosition(viewPosition);
  const int stone = At(2, 2);
  r->chainSize[0] = 99;  // whatever entry 0 holds
  r->unitSize[ChainOf(*r, stone)] = 7;
  r->chainId[At(1, 1)] = koMark;  // a mark far outside the chain tables
  r->chainId[At(4, 3)] = tacticsMark;
  const PointView v(*r, black);
  EXPECT_EQ(v.Size(stone), 2);
  EXPECT_EQ(v.Unit(stone), 7);
  EXPECT_EQ(v.Lib(stone), 4);
  for (int p : {At(1, 1), At(4, 3), At(5, 5), 0, At(0, 3)}) {
    SCOPED_TRACE("point " + std::to_string(p));
    EXPECT_EQ(v.Size(p), 0);
    EXPECT_EQ(v.Unit(p), 0);
    EXPECT_EQ(v.Lib(p), 0);
    EXPECT_EQ(v.Digit(p), 0);
    EXPECT_EQ(v.Weak(p), 0);
    EXPECT_FALSE(v.Settled(p));
    EXPECT_EQ(v.OfChain(r->chainBonus, p), 0);
  }
  // A probe block counts as occupied, and still has no chain.
  const TrialStone block(*r, At(4, 4), probeMark);
  EXPECT_TRUE(v.HoldsStone(At(4, 4)));
  EXPECT_FALSE(v.Stone(At(4, 4)));
  EXPECT_EQ(v.Size(At(4, 4)), 0);
  EXPECT_FALSE(v.Empty(At(4, 4)));
}

TEST(PointView, PointTestsForTheExaminedColour) {
  auto r = MakePosition(viewPosition);
  r->chainId[At(1, 1)] = koMark;
  const PointView v(*r, black);
  EXPECT_TRUE(v.X(At(2, 2)));
  EXPECT_TRUE(v.O(At(4, 2)));
  EXPECT_FALSE(v.X(At(4, 2)));
  EXPECT_TRUE(v.Empty(At(1, 1)));
  EXPECT_FALSE(v.Free(At(1, 1)));
  EXPECT_TRUE(v.Free(At(1, 2)));
  EXPECT_TRUE(v.Off(At(0, 2)));
  EXPECT_TRUE(v.XOrOff(At(0, 2)));
  EXPECT_TRUE(v.NotX(At(4, 2)));
  EXPECT_TRUE(v.NotX(At(1, 1)));
  // An emptied point examined has no colour: no X test holds around it.
  const PointView empty(*r, r->boardColour[At(1, 1)]);
  EXPECT_FALSE(empty.X(At(1, 2)));
  EXPECT_FALSE(empty.O(At(1, 2)));
}

TEST(PointView, LabelledSettledLeavesOutTheCapturableLabels) {
  const std::vector<std::pair<int, bool>> labels = {{1, true},    {2033, true}, {0, false},  {-1, false},
                                                    {-12, false}, {-15, false}, {-16, true}, {-2031, true}};
  for (const auto& [label, settled] : labels) EXPECT_EQ(IsLabelledSettled(label), settled) << label;
}

TEST(StatusDigit, ANegativeLabelGivesTheTruncatingRemainder) {
  const std::vector<std::pair<int, int>> digits = {{1234, 4}, {20, 0}, {-1, -1}, {-12, -2}, {-2035, -5}, {-20, 0}};
  for (const auto& [label, digit] : digits) EXPECT_EQ(statusDigit(label), digit) << label;
}

TEST(CopyView, ReadsTheOffsetsThroughItsCopy) {
  auto r = MakePosition(viewPosition);
  // From (2,2): (1, 0) is (3,2) in [21, 1] and (2,3) in [1, 21]; (0, 1) the other way round.
  const CopyView along(*r, At(2, 2), {21, 1});
  const CopyView down(*r, At(2, 2), {1, 21});
  EXPECT_TRUE(along.X(1, 0));
  EXPECT_TRUE(along.O(2, 0));
  EXPECT_TRUE(along.Empty(0, 1));
  EXPECT_TRUE(down.Empty(1, 0));
  EXPECT_TRUE(down.X(0, 1));
  EXPECT_TRUE(down.O(1, 1));
  EXPECT_EQ(down.Size(0, 1), 2);
  EXPECT_EQ(down.Lib(1, 1), 3);
  EXPECT_TRUE(along.AllEmpty({{0, 1}, {-1, 1}, {0, -1}}));
  EXPECT_FALSE(along.AllEmpty({{0, 1}, {1, 1}}));
  EXPECT_TRUE(along.Off(-2, 0));
  EXPECT_EQ(along.Column(), 7);
  EXPECT_EQ(CopyView(*r, At(2, 2), {-1, 21}).Column(), 13);
}

// ---- endings ----

// The toy rule: X at (1, 0) is its shape, (1, 1) empty its final test; it
// proposes (1, 1), recorded as the copy and the point.
struct ToyRule {
  std::vector<std::string>* proposals;
  CopyOutcome operator()(const CopyView& v) const {
    if (!v.X(1, 0)) return CopyOutcome::noShape;
    if (!v.Empty(1, 1)) return CopyOutcome::shapeHeld;
    proposals->push_back(CopyName(v.copy) + " (" + std::to_string(v.At(1, 1) - v.s) + ")");
    return CopyOutcome::fired;
  }
};

// X stones beside s at +21 and +1: the shape holds in [21, ±1] and [1, ±21].
constexpr const char* toyOpen = R"(
. . . . . . .
. . . . . . .
. . . . . . .
. . . X X . .
. . . X . . .
. . . . . . .
)";
// The same with an O stone at s + 22: the final test fails in [21, 1] and
// [1, 21], the first copy of each pair, and holds in their mirrors.
constexpr const char* toyBlocked = R"(
. . . . . . .
. . . . . . .
. . . . . . .
. . . X X . .
. . . X O . .
. . . . . . .
)";

struct EndingCase {
  const char* name;
  const char* diagram;
  Ending ending;
  std::vector<std::string> proposals;
  int hits;
  bool shapeHeld;
};

TEST(TryCopies, EachEndingGivesItsSequenceOfProposalsWhereTwoCopiesHoldAtOnce) {
  const std::vector<EndingCase> cases = {
      {"each copy, open", toyOpen, Ending::eachCopy,
       {"[21, 1] (22)", "[21, -1] (20)", "[1, 21] (22)", "[1, -21] (-20)"}, 4, true},
      {"hit skips the mirror, open", toyOpen, Ending::hitSkipsMirror, {"[21, 1] (22)", "[1, 21] (22)"}, 2, true},
      {"shape skips the mirror, open", toyOpen, Ending::shapeSkipsMirror, {"[21, 1] (22)", "[1, 21] (22)"}, 2, true},
      {"first hit, open", toyOpen, Ending::firstHit, {"[21, 1] (22)"}, 1, true},
      {"first shape, open", toyOpen, Ending::firstShape, {"[21, 1] (22)"}, 1, true},
      {"each copy, blocked", toyBlocked, Ending::eachCopy, {"[21, -1] (20)", "[1, -21] (-20)"}, 2, true},
      {"hit skips the mirror, blocked", toyBlocked, Ending::hitSkipsMirror, {"[21, -1] (20)", "[1, -21] (-20)"}, 2,
       true},
      {"shape skips the mirror, blocked", toyBlocked, Ending::shapeSkipsMirror, {}, 0, true},
      {"first hit, blocked", toyBlocked, Ending::firstHit, {"[21, -1] (20)"}, 1, true},
      {"first shape, blocked", toyBlocked, Ending::firstShape, {}, 0, true},
      {"next section, blocked", toyBlocked, Ending::nextSection, {"[21, -1] (20)"}, 1, true},
  };
  for (const EndingCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = MakePosition(c.diagram);
    std::vector<std::string> proposals;
    const RuleResult result = TryCopies(PointView(*r, black), At(4, 4), allCopies, c.ending, ToyRule{&proposals});
    EXPECT_EQ(proposals, c.proposals);
    EXPECT_EQ(result.hits, c.hits);
    EXPECT_EQ(result.shapeHeld, c.shapeHeld);
    EXPECT_EQ(result.then, c.ending == Ending::nextSection && c.hits > 0 ? Then::nextSection : Then::goOn);
  }
}

TEST(TryCopies, ABodyAnsweringTrueOrFalseFiresOrHasNoShape) {
  auto r = MakePosition(toyBlocked);
  std::vector<std::string> fired;
  const auto rule = [&](const CopyView& v) {
    if (!v.X(1, 0) || !v.Empty(1, 1)) return false;
    fired.push_back(CopyName(v.copy));
    return true;
  };
  const RuleResult result = TryCopies(PointView(*r, black), At(4, 4), {Copy{21, 1}, Copy{1, -21}, Copy{21, -1}},
                                      Ending::firstHit, rule);
  EXPECT_EQ(fired, (std::vector<std::string>{"[1, -21]"}));
  EXPECT_TRUE(result);
}

TEST(TryPairs, TheSharedTestsAreAskedOncePerPairThroughItsFirstCopy) {
  auto r = MakePosition(toyOpen);
  std::vector<std::string> asked;
  std::vector<std::string> proposals;
  const auto shared = [&](const CopyView& v) {
    asked.push_back(CopyName(v.copy));
    return v.X(1, 0);
  };
  const RuleResult result =
      TryPairs(PointView(*r, black), At(4, 4), allCopies, Ending::eachCopy, shared, ToyRule{&proposals});
  EXPECT_EQ(asked, (std::vector<std::string>{"[21, 1]", "[-21, 1]", "[1, 21]", "[-1, 21]"}));
  EXPECT_EQ(proposals, (std::vector<std::string>{"[21, 1] (22)", "[21, -1] (20)", "[1, 21] (22)", "[1, -21] (-20)"}));
  EXPECT_EQ(result.hits, 4);
}

// A toy walk of one stone: section A holds the rule under test and a second
// rule, section B one rule; each rule records its name when it runs.
std::vector<std::string> ToyWalk(const GameRecord& r, Ending ending) {
  std::vector<std::string> ran;
  const PointView v(r, black);
  const int s = At(4, 4);
  const auto sectionA = [&]() {
    ran.push_back("A1");
    std::vector<std::string> proposals;
    const RuleResult a1 = TryCopies(v, s, allCopies, ending, ToyRule{&proposals});
    if (a1.then != Then::goOn) return a1.then;
    ran.push_back("A2");
    return Then::goOn;
  };
  if (sectionA() == Then::nextStone) return ran;
  ran.push_back("B1");
  return ran;
}

TEST(TryCopies, NextSectionAndNextStoneEndTheRulesAfterAHit) {
  auto r = MakePosition(toyOpen);
  EXPECT_EQ(ToyWalk(*r, Ending::firstHit), (std::vector<std::string>{"A1", "A2", "B1"}));
  EXPECT_EQ(ToyWalk(*r, Ending::nextSection), (std::vector<std::string>{"A1", "B1"}));
  EXPECT_EQ(ToyWalk(*r, Ending::nextStone), (std::vector<std::string>{"A1"}));
  // Without a hit neither ends anything.
  auto lone = MakePosition(". X");
  EXPECT_EQ(ToyWalk(*lone, Ending::nextStone), (std::vector<std::string>{"A1", "A2", "B1"}));
}

// ---- the stone walk ----

TEST(WalkMoveEntries, VisitsEveryEntryNewestFirstButThePasses) {
  auto r = MakePosition(". . .");
  // Black (2,1), white (1,1), black passes, white (3,1).
  PlayMoves(*r, {At(2, 1), At(1, 1), 0, At(3, 1)});
  std::vector<int> visited;
  WalkMoveEntries(*r, [&](int s) { visited.push_back(s); });
  EXPECT_EQ(visited, (std::vector<int>{At(3, 1), At(1, 1), At(2, 1)}));
  std::vector<int> first;
  WalkMoveEntries(*r, [&](int s) {
    first.push_back(s);
    return true;
  });
  EXPECT_EQ(first, (std::vector<int>{At(3, 1)}));
}

// ---- blocked points ----

// Blocks the points and answers early when the first is next to a stone, as
// a probe does on one of its ways out.
bool BlockAndAsk(GameRecord& r, int p, int q) {
  const BlockedPoints blocked(r, {p, q, p});
  if (!IsEmpty(r, p - 21) || !IsEmpty(r, p + 21)) return true;
  return r.boardColour[p] == probeMark && r.boardColour[q] == probeMark;
}

TEST(BlockedPoints, EveryBlockedPointGetsBackWhatStoodThereOnEveryWayOut) {
  auto r = MakePosition(". X . .\n. . . .");
  const PointMap before = r->boardColour;
  EXPECT_TRUE(BlockAndAsk(*r, At(1, 1), At(2, 1)));  // early way out, and a stone blocked
  EXPECT_EQ(r->boardColour, before);
  EXPECT_TRUE(BlockAndAsk(*r, At(4, 2), At(3, 2)));
  EXPECT_EQ(r->boardColour, before);
}

}  // namespace
}  // namespace go::test
