// The two-liberty rule book's second walk: each two-liberty chain once, at
// its newest stone, with the throw-in, gap attack and adjacent-liberty rules.
#include <array>
#include <utility>

#include "engine/core/candidate_list.h"
#include "engine/core/direct_moves.h"
#include "engine/rulebooks/shape_predicates.h"
#include "engine/rulebooks/two_liberty_sections.h"
#include "game/board_primitives.h"
#include "game/chain_walks.h"

namespace go {
namespace {

// A two-liberty chain under examination: its number, its newest stone, its
// colour X (the view's x), its two stored liberties t and u, and the colour
// to move b.
struct TwoLibertyChain {
  TwoLibertyChain(GameRecord& record, int toMove, int chainNumber, int newest)
      : r(record),
        b(toMove),
        chain(chainNumber),
        s(newest),
        view(record, record.boardColour[newest]),
        t(record.firstLiberty[chainNumber]),
        u(record.secondLiberty[chainNumber]) {}

  GameRecord& r;
  int b;
  int chain;
  int s;
  PointView view;
  int t;
  int u;

  bool XIsMover() const { return view.x == b; }
  // The chain-number entry of an empty point, as the rules compare it with the marks.
  int MarkAt(int p) const { return r.chainId[p]; }
};

// A liberty that may be played into: its entry below bannedMark (free, or a
// futile-liberty, ko or self-atari mark).
bool BelowBanned(const TwoLibertyChain& c, int p) { return p > 0 && c.MarkAt(p) < bannedMark; }

// The throw-in beside a capturable two-liberty chain (value size(C)): at the
// first liberty when it may be played into, else at the second.
void Rule233(const TwoLibertyChain& c) {
  const int x = c.view.x;
  const int o = c.view.o;
  for (int liberty : {c.t, c.u}) {
    if (!BelowBanned(c, liberty)) continue;
    const int m = ThrowInMove(c.r, o, x, liberty);
    if (m > 0) AddCandidate(c.r, c.XIsMover() ? m : liberty, c.view.Size(c.s), 233);
    return;
  }
}

// The two liberties ordered so that the second lies one step further along
// the column (+21) or the row (+1) when they are neighbours.
std::pair<int, int> OrderedLiberties(const TwoLibertyChain& c) {
  if (c.u == c.t - 21 || c.u == c.t - 1) return {c.u, c.t};
  return {c.t, c.u};
}

// The attack on a weak O chain at the end of a two-point gap (value unit(w) +
// 5, w the weak O stone): the gap between the chain's two adjacent liberties
// p and q, closed by an O stone at each end.
void Rule224(const TwoLibertyChain& c, int p, int q) {
  // q = p + 21 is the canonical frame from p, q = p + 1 the same turned onto the rows.
  if (q != p + 21 && q != p + 1) return;
  const Copy copy = q == p + 21 ? Copy{21, 1} : Copy{1, 21};
  const CopyView v(c.r, p, copy, c.view.x);
  const auto holds = [&](int dc, int dr) { return v.Chain(dc, dr) == c.chain; };
  if (!(holds(0, 1) && holds(1, 1)) && !(holds(0, -1) && holds(1, -1))) return;
  // The first O stone at each end of the gap. Along the columns the near end
  // is read from the high row down, along the rows from the low column up.
  const std::array<int, 3> nearOrder = copy.a == 21 ? std::array{1, 0, -1} : std::array{-1, 0, 1};
  int r1 = 0;
  int r2 = 0;
  for (int dr : nearOrder) {
    if (r1 == 0 && v.O(-1, dr)) r1 = v.At(-1, dr);
  }
  for (int dr : {-1, 0, 1}) {
    if (r2 == 0 && v.O(2, dr)) r2 = v.At(2, dr);
  }
  if (r1 == 0 || r2 == 0) return;
  if (v.Lib(r1) <= 1 || v.Lib(r2) <= 1) return;
  const int w = v.Label(r1) < 0 ? r1 : v.Label(r2) < 0 ? r2 : 0;
  if (w == 0) return;
  if (v.Digit(r1) <= 1 && v.Digit(r2) <= 1) return;

  GameRecord& r = c.r;
  const auto playable = [&](int here, int there) {
    return v.Free(here) && (!c.XIsMover() || LibertiesAfterMove(r, v.o, here) >= 2) &&
           LibertiesAfterMove(r, v.x, there) < 3;
  };
  int point = playable(p, q) ? p : playable(q, p) ? q : 0;
  if (point == 0) return;
  if (c.XIsMover() && v.Free(p) && v.Free(q)) {
    const int m = CaptureAtariNeighbourOfChain(r, c.chain);
    if (m > 0) point = m;
  }
  AddCandidate(r, point, v.Unit(w) + 5, 224);
}

// The connection or atari at a pair of adjacent liberties p and q of a chain
// of two or more stones that can capture a neighbour (value unit(C) + 2).
void Rule240(const TwoLibertyChain& c, int p, int q) {
  GameRecord& r = c.r;
  const int capture = r.captureOption[c.chain];
  if (c.view.Size(c.s) < 2 || capture <= 0) return;
  if (!ArePointsAdjacent(p, q) || !HasNoAtariNeighbour(r, p) || !HasNoAtariNeighbour(r, q)) return;
  const int x = c.view.x;
  const int o = c.view.o;
  const int captureChain = ChainOf(r, capture);
  const int value = c.view.Unit(c.s) + 2;
  // here is the point tried, there the other liberty.
  for (const auto& [here, there] : {std::pair{p, q}, std::pair{q, p}}) {
    if (!HasNoNeighbourOfColour(r, o, here) || LibertiesAfterMove(r, o, here) != 1) continue;
    if (c.MarkAt(there) != selfAtariMark && LibertiesAfterMove(r, x, there) != 1) continue;
    if (TwoLibertyNeighbourApart(r, here, c.chain, captureChain) ||
        (LibertiesAfterMove(r, o, there) > 2 && LoneContactLadder(r, o, x, captureChain, c.chain, there, here))) {
      AddCandidate(r, here, value, 240);
    }
    return;
  }
}

}  // namespace

void SecondWalkOverTwoLibertyChains(GameRecord& r, int, int b) {
  WalkChains(r, [&](int chain, int s) {
    if (r.chainLiberties[s] != 2) return false;
    const TwoLibertyChain c(r, b, chain, s);
    const int label = c.view.Label(s);
    if (label < 0) {
      Rule233(c);
    } else if (label > 0) {
      if (c.t <= 0 || c.u <= 0) return false;  // no stored liberties
      if (c.MarkAt(c.t) != 0 && c.MarkAt(c.u) != 0) return false;
      // Rule 224 keeps its point to itself: rule 240 reads the two liberties as ordered.
      const auto [p, q] = OrderedLiberties(c);
      Rule224(c, p, q);
      Rule240(c, p, q);
    }
    return false;
  });
}

}  // namespace go
