// The frame every shape rule is written in: copies [a, b] of a canonical shape, the lines
// they carry, read-only views of the board through them and the endings of a rule over its copies.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <initializer_list>
#include <type_traits>

#include "game/board_predicates.h"

namespace go {

// ---- copies ----

// One copy [a, b] of a shape written in its canonical frame: a and b are the
// images of the unit offsets (1, 0) and (0, 1), so that the canonical offset
// (dc, dr) from a point s is the point s + a·dc + b·dr. One of a, b is ±21 (a
// step along the columns), the other ±1 (a step along the rows).
struct Copy {
  int a = 21;
  int b = 1;

  constexpr int Offset(int dc, int dr) const { return a * dc + b * dr; }
  constexpr int At(int s, int dc, int dr) const { return s + Offset(dc, dr); }
  // The same copy with the canonical rows (dr becomes -dr), or the canonical
  // columns (dc becomes -dc), taken the other way.
  constexpr Copy RowsMirrored() const { return {a, -b}; }
  constexpr Copy ColumnsMirrored() const { return {-a, b}; }
  constexpr bool operator==(const Copy&) const = default;
};

// The canonical frame itself: (dc, dr) is s + 21·dc + dr.
inline constexpr Copy canonicalCopy{21, 1};

// The eight copies in the order the rule tables list them; taken two by two
// they are the mirror pairs [a, b] / [a, -b], and in this order they carry a
// canonical c = 7 to column 7, column 13, row 7 and row 13 in turn.
inline constexpr std::array<Copy, 8> allCopies{
    {{21, 1}, {21, -1}, {-21, 1}, {-21, -1}, {1, 21}, {1, -21}, {-1, 21}, {-1, -21}}};

// The four copies that turn the canonical (1, 0) towards +21, -21, +1 and -1
// in turn, the canonical (0, 1) along +1 or +21.
inline constexpr std::array<Copy, 4> sideCopies{{{21, 1}, {-21, 1}, {1, 21}, {-1, 21}}};

// The two copies along the axes: the canonical (1, 0) towards +21, then +1.
inline constexpr std::array<Copy, 2> axisCopies{{{21, 1}, {1, 21}}};

// ---- line conditions ----

// The line of p along the axis of the step (±21 the column, ±1 the row), as a
// canonical condition reads it: counted from the other edge (20 - v) when the
// step is negative, so that a comparison keeps its canonical sense.
inline int LineAlongStep(const GameRecord& r, int step, int p) {
  const int coordinate = step == 21 || step == -21 ? r.pointX[p] : r.pointY[p];
  return step > 0 ? coordinate : 20 - coordinate;
}

// The edge distance of p along the axis of the step: edgeDistanceX for ±21,
// edgeDistanceY for ±1.
inline int EdgeDistanceAlongStep(const GameRecord& r, int step, int p) {
  return step == 21 || step == -21 ? r.edgeDistanceX[p] : r.edgeDistanceY[p];
}

// A copy placed at the point s: the frame of one rule around one point.
struct CopyAt {
  int s = 0;
  Copy copy{};

  constexpr int At(int dc, int dr) const { return copy.At(s, dc, dr); }
  // The canonical column and row of s seen through the copy: a condition
  // c = 7 of the canonical rule is Column(r) == 7 in every copy, c < 9 is
  // Column(r) < 9. The values are the lineCoord constants (6 and 14 the first
  // line, 10 the centre).
  int Column(const GameRecord& r) const { return LineAlongStep(r, copy.a, s); }
  int Row(const GameRecord& r) const { return LineAlongStep(r, copy.b, s); }
  // True when s stands on the line-th line (1 the edge) counted from the edge
  // the canonical low rows face: Row(r) is that line's lineCoord constant.
  bool OnRowLine(const GameRecord& r, int line) const { return Row(r) == r.lineCoord[line - 1]; }
  // The same for any point p: the canonical column and row of p through the copy.
  int ColumnOf(const GameRecord& r, int p) const { return LineAlongStep(r, copy.a, p); }
  int RowOf(const GameRecord& r, int p) const { return LineAlongStep(r, copy.b, p); }
  // The edge distance of s along the canonical column axis (the one a runs
  // along) and along the canonical row axis (the one b runs along).
  int ColumnEdgeDistance(const GameRecord& r) const { return EdgeDistanceAlongStep(r, copy.a, s); }
  int RowEdgeDistance(const GameRecord& r) const { return EdgeDistanceAlongStep(r, copy.b, s); }
  constexpr CopyAt RowsMirrored() const { return {s, copy.RowsMirrored()}; }
  constexpr CopyAt ColumnsMirrored() const { return {s, copy.ColumnsMirrored()}; }
};

// The corner frame of the rules that address the four corners in turn: each
// corner's own copy placed at its 1-1 point (132, 140, 300 and 308, reached
// from the corner anchors), [21, 1], [21, -1], [1, -21] and [-1, -21], so that
// At(0, 0) is the 1-1 point and At(1, 1) the 2-2 point of every corner.
inline std::array<CopyAt, 4> CornerCopies(const GameRecord& r) {
  return {{{r.cornerAnchorA + 22, {21, 1}},
           {r.cornerAnchorB + 40, {21, -1}},
           {400 - r.cornerAnchorB, {1, -21}},
           {418 - r.cornerAnchorA, {-1, -21}}}};
}

// ---- views ----

// The board as a rule reads it at absolute points, for the colour X of its
// examined stone (O the other colour, X XOR 4). Read only: every per-chain
// value reads 0 at a point that holds no stone (an empty point with or
// without a mark, a probe block, a cell off the board).
class PointView {
 public:
  PointView(const GameRecord& record, int colour) : r(record), x(colour), o(Opponent(colour)) {}

  const GameRecord& r;
  const int x;  // the colour X
  const int o;  // the colour O

  // Point tests. X and O ask for a stone: when X is no stone colour (the
  // examined point is empty) neither ever holds.
  int Colour(int p) const { return r.boardColour[p]; }
  bool X(int p) const { return IsStone(r, p) && r.boardColour[p] == x; }
  bool O(int p) const { return IsStone(r, p) && r.boardColour[p] == o; }
  bool Is(int p, int colour) const { return Holds(r, p, colour); }
  bool Empty(int p) const { return IsEmpty(r, p); }
  // Empty and without any of the empty-point marks of chainId (chain number 0).
  bool Free(int p) const { return IsFree(r, p); }
  bool Off(int p) const { return IsOffBoard(r, p); }
  // Anything but a stone of X: empty, O, off the board (or a probe block).
  bool NotX(int p) const { return !X(p); }
  bool XOrOff(int p) const { return X(p) || Off(p); }
  // A black or a white stone.
  bool Stone(int p) const { return IsStone(r, p); }
  // A stone or a probe block (boardColour above 0).
  bool HoldsStone(int p) const { return IsStoneOrBlock(r, p); }

  // Values at a point.
  int Chain(int p) const { return ChainOf(r, p); }
  int Lib(int p) const { return LibertiesOf(r, p); }
  int Size(int p) const { return ChainValueOf(r, r.chainSize, p); }
  int Unit(int p) const { return ChainValueOf(r, r.unitSize, p); }
  int Digit(int p) const { return ChainValueOf(r, r.chainStatusDigit, p); }
  int Weak(int p) const { return ChainValueOf(r, r.weaknessLevel, p); }
  bool Settled(int p) const { return ChainValueOf(r, r.chainSettledFlag, p) != 0; }
  // Any other per-chain table, read for the chain of the stone at p.
  int OfChain(const ChainTable& table, int p) const { return ChainValueOf(r, table, p); }
  int Label(int p) const { return r.groupLabel[p]; }
  int Mark(int p) const { return r.vitalPoints[p]; }
  int Region(int p) const { return r.regionCode[p]; }
  // Labelled settled: a label above 0 or below -15, not one the analysis
  // marked as capturable (-15 to 0).
  bool LabelledSettled(int p) const { return IsLabelledSettled(r.groupLabel[p]); }
};

// The board around the point s seen through one copy: each test and value of
// PointView also takes a canonical offset (dc, dr), read at s + a·dc + b·dr.
// X is the colour of s unless the rule names another.
class CopyView : public PointView, public CopyAt {
 public:
  CopyView(const GameRecord& record, int s0, Copy c) : CopyView(record, s0, c, record.boardColour[s0]) {}
  CopyView(const GameRecord& record, int s0, Copy c, int colour) : PointView(record, colour), CopyAt{s0, c} {}

  using CopyAt::At;
  using PointView::Chain, PointView::Colour, PointView::Digit, PointView::Empty, PointView::Free,
      PointView::HoldsStone, PointView::Is, PointView::Label, PointView::LabelledSettled, PointView::Lib,
      PointView::Mark, PointView::NotX, PointView::O, PointView::OfChain, PointView::Off, PointView::Region,
      PointView::Settled, PointView::Size, PointView::Stone, PointView::Unit, PointView::Weak, PointView::X,
      PointView::XOrOff;

  int Colour(int dc, int dr) const { return Colour(At(dc, dr)); }
  bool X(int dc, int dr) const { return X(At(dc, dr)); }
  bool O(int dc, int dr) const { return O(At(dc, dr)); }
  bool Is(int dc, int dr, int colour) const { return Is(At(dc, dr), colour); }
  bool Empty(int dc, int dr) const { return Empty(At(dc, dr)); }
  bool Free(int dc, int dr) const { return Free(At(dc, dr)); }
  bool Off(int dc, int dr) const { return Off(At(dc, dr)); }
  bool NotX(int dc, int dr) const { return NotX(At(dc, dr)); }
  bool XOrOff(int dc, int dr) const { return XOrOff(At(dc, dr)); }
  bool Stone(int dc, int dr) const { return Stone(At(dc, dr)); }
  bool HoldsStone(int dc, int dr) const { return HoldsStone(At(dc, dr)); }
  int Chain(int dc, int dr) const { return Chain(At(dc, dr)); }
  int Lib(int dc, int dr) const { return Lib(At(dc, dr)); }
  int Size(int dc, int dr) const { return Size(At(dc, dr)); }
  int Unit(int dc, int dr) const { return Unit(At(dc, dr)); }
  int Digit(int dc, int dr) const { return Digit(At(dc, dr)); }
  int Weak(int dc, int dr) const { return Weak(At(dc, dr)); }
  bool Settled(int dc, int dr) const { return Settled(At(dc, dr)); }
  int OfChain(const ChainTable& table, int dc, int dr) const { return OfChain(table, At(dc, dr)); }
  int Label(int dc, int dr) const { return Label(At(dc, dr)); }
  int Mark(int dc, int dr) const { return Mark(At(dc, dr)); }
  int Region(int dc, int dr) const { return Region(At(dc, dr)); }
  bool LabelledSettled(int dc, int dr) const { return LabelledSettled(At(dc, dr)); }

  // True when every one of the offsets is empty, or free: the lists of points
  // that the rule tables test together, e.g. AllEmpty({{-1, 0}, {-2, 0}}).
  bool AllEmpty(std::initializer_list<std::array<int, 2>> offsets) const {
    for (const auto& [dc, dr] : offsets) {
      if (!Empty(dc, dr)) return false;
    }
    return true;
  }
  bool AllFree(std::initializer_list<std::array<int, 2>> offsets) const {
    for (const auto& [dc, dr] : offsets) {
      if (!Free(dc, dr)) return false;
    }
    return true;
  }

  // The lines of s through the copy, as the canonical conditions read them.
  int Column() const { return CopyAt::Column(r); }
  int Row() const { return CopyAt::Row(r); }
  int ColumnEdgeDistance() const { return CopyAt::ColumnEdgeDistance(r); }
  int RowEdgeDistance() const { return CopyAt::RowEdgeDistance(r); }
};

// ---- a rule over its copies ----

// What one copy of a rule came to: its shape tests failed, its shape held but
// its final test or probe did not fire, or it fired (proposed its point).
enum class CopyOutcome { noShape, shapeHeld, fired };

// What the rules after a rule are asked to do once it has fired.
enum class Then {
  goOn,         // the next rule
  nextSection,  // the rest of the section is skipped for this stone; the next section runs
  nextStone,    // every further rule for this stone is skipped; the walk takes the next stone
};

// The endings after a hit that the rule tables name.
enum class Ending {
  eachCopy,          // every copy is tried, whatever the others gave
  hitSkipsMirror,    // copies in pairs: a hit in the first copy of a pair skips the second
  shapeSkipsMirror,  // copies in pairs: when the first copy's shape holds, the second is not tried
  firstHit,          // the first copy that fires ends the rule
  firstShape,        // the first copy whose shape holds ends the rule, whether or not it fires
  nextSection,       // the first copy that fires ends the rule and the rest of its section
  nextStone,         // the first copy that fires ends the rule and every further rule for the stone
};

// What a rule came to over its copies.
struct RuleResult {
  int hits = 0;            // copies that fired
  bool shapeHeld = false;  // some copy's shape held (every copy that fired included)
  Then then = Then::goOn;  // what the rule asks of the rules after it

  explicit operator bool() const { return hits > 0; }
};

namespace rule_frame_detail {

constexpr bool IsPairEnding(Ending e) { return e == Ending::hitSkipsMirror || e == Ending::shapeSkipsMirror; }

// A body may answer a truth value (true: it fired; false: its shape failed) or a CopyOutcome.
template <class Body>
CopyOutcome OutcomeOf(Body& body, const CopyView& v) {
  if constexpr (std::is_same_v<std::invoke_result_t<Body&, const CopyView&>, bool>) {
    return body(v) ? CopyOutcome::fired : CopyOutcome::noShape;
  } else {
    return body(v);
  }
}

constexpr auto noSharedTests = [](const CopyView&) { return true; };

template <class Copies, class Shared, class Body>
RuleResult Try(const PointView& view, int s, const Copies& copies, Ending ending, bool paired, Shared& shared,
               Body& body) {
  const std::size_t n = std::size(copies);
  assert(!paired || n % 2 == 0);
  RuleResult result;
  const Copy* list = std::data(copies);
  for (std::size_t i = 0; i < n; ++i) {
    const bool firstOfPair = paired && i % 2 == 0;
    const CopyView v(view.r, s, list[i], view.x);
    if (firstOfPair && !shared(v)) {
      ++i;  // the shared tests fail for both copies of the pair
      continue;
    }
    const CopyOutcome outcome = OutcomeOf(body, v);
    const bool fired = outcome == CopyOutcome::fired;
    const bool shape = outcome != CopyOutcome::noShape;
    result.hits += fired ? 1 : 0;
    result.shapeHeld = result.shapeHeld || shape;
    switch (ending) {
      case Ending::eachCopy:
        break;
      case Ending::hitSkipsMirror:
        if (fired && firstOfPair) ++i;
        break;
      case Ending::shapeSkipsMirror:
        if (shape && firstOfPair) ++i;
        break;
      case Ending::firstHit:
        if (fired) return result;
        break;
      case Ending::firstShape:
        if (shape) return result;
        break;
      case Ending::nextSection:
      case Ending::nextStone:
        if (fired) {
          result.then = ending == Ending::nextStone ? Then::nextStone : Then::nextSection;
          return result;
        }
        break;
    }
  }
  return result;
}

}  // namespace rule_frame_detail

// Tries one rule, written once as body(const CopyView&) in its canonical
// frame, over its copies in their order around the point s, with X the
// colour of view, and ends it as ending says. The body answers whether the
// copy fired (or a CopyOutcome, for the endings that look at the shape);
// per-copy exceptions are tested in the body on v.copy. With a pair ending
// the copies are taken two by two.
template <class Copies, class Body>
RuleResult TryCopies(const PointView& view, int s, const Copies& copies, Ending ending, Body&& body) {
  auto shared = rule_frame_detail::noSharedTests;
  return rule_frame_detail::Try(view, s, copies, ending, rule_frame_detail::IsPairEnding(ending), shared, body);
}
template <class Body>
RuleResult TryCopies(const PointView& view, int s, std::initializer_list<Copy> copies, Ending ending, Body&& body) {
  auto shared = rule_frame_detail::noSharedTests;
  return rule_frame_detail::Try(view, s, copies, ending, rule_frame_detail::IsPairEnding(ending), shared, body);
}

// The same over copies taken two by two, with the tests both copies of a pair
// share: shared(v) is asked once per pair, through the pair's first copy, and
// when it fails neither copy is tried.
template <class Copies, class Shared, class Body>
RuleResult TryPairs(const PointView& view, int s, const Copies& copies, Ending ending, Shared&& shared, Body&& body) {
  return rule_frame_detail::Try(view, s, copies, ending, true, shared, body);
}
template <class Shared, class Body>
RuleResult TryPairs(const PointView& view, int s, std::initializer_list<Copy> copies, Ending ending, Shared&& shared,
                    Body&& body) {
  return rule_frame_detail::Try(view, s, copies, ending, true, shared, body);
}

}  // namespace go
