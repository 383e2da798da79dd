// The sections of the two-liberty shape rule book: the stone under examination
// and one function per group of rules, called by the book's walks in their order.
#pragma once

#include "engine/core/candidate_list.h"
#include "game/record.h"
#include "game/rule_frame.h"

namespace go {

// A stone of a two-liberty chain under examination in the first walk: s, its
// colour X (the view's x) and the other colour O, and the two colours of the
// node, a the colour that has just moved and b the colour to move.
struct TwoLibertyStone {
  TwoLibertyStone(GameRecord& record, int lastMover, int toMove, int stone)
      : r(record), a(lastMover), b(toMove), s(stone), view(record, record.boardColour[stone]) {}

  GameRecord& r;
  int a;
  int b;
  int s;
  PointView view;

  // True when s belongs to the colour to move.
  bool XIsMover() const { return view.x == b; }
  // The point P when s belongs to the colour to move, else Q.
  int ByMover(int p, int q) const { return XIsMover() ? p : q; }
  // The copy of a rule placed at s, read with X the colour of s.
  CopyView Through(Copy c) const { return CopyView(r, s, c, view.x); }
  // Proposes point with the rule's value and reason code.
  void Propose(int point, int value, int reason) const { AddCandidate(r, point, value, reason); }
};

// Two colours: one of the points holds a black stone and the other a white one.
inline bool OfTwoColours(const PointView& v, int p, int q) {
  return v.Stone(p) && v.Stone(q) && v.Colour(p) + v.Colour(q) == black + white;
}

// The rules of the labelled-stone section after the first-line and edge rules:
// contact and eye-space rules 201, 242, 229, 230 (first use), 237, 238, 202,
// 203, and for the colour that has just moved 204 and 225.
Then ContactAndEyeSpaceRules(const TwoLibertyStone& t);

// Third-line and connection rules 205, 206, 207, 208, 210, 211, 212, 213, 214.
Then ThirdLineAndConnectionRules(const TwoLibertyStone& t);

// Eye, fourth-line and single-stone rules 215, 216, 230 (second use), 231, 234,
// 235, 236, 239, 241: the end of the labelled-stone section.
Then EyeFourthLineAndSingleStoneRules(const TwoLibertyStone& t);

// The rules after the labelled-stone section, each with its own opening test:
// 228 (its own section), then 227, 226, 217, 218, 219.
Then AfterLabelledStoneRules(const TwoLibertyStone& t);

// First-line, jump and last-move rules 220, 221, 222, 223, 232.
Then FirstLineJumpAndLastMoveRules(const TwoLibertyStone& t);

// The second walk: each two-liberty chain once, at its newest stone, with rules
// 233, 224 and 240 chosen by the sign of its label.
void SecondWalkOverTwoLibertyChains(GameRecord& r, int a, int b);

}  // namespace go
