// The two-liberty shape rule book: attacking and defending moves around
// chains with exactly two liberties, proposed as candidates.
#include "engine/rulebooks/two_liberty_rules.h"

#include "engine/rulebooks/two_liberty_sections.h"
#include "game/chain_walks.h"
#include "game/codes.h"

namespace go {
namespace {

// The edge-line rules of the book's first sections; each proposes nothing
// until its rule is written.
void Rule257(const TwoLibertyStone&) {}
void Rule254(const TwoLibertyStone&) {}
void Rule256(const TwoLibertyStone&) {}
void Rule255(const TwoLibertyStone&) {}
void Rule253(const TwoLibertyStone&) {}
void Rule252(const TwoLibertyStone&) {}
void Rule251(const TwoLibertyStone&) {}

// The section for a stone of a labelled unit: the edge-line rules, then the
// contact, third-line and eye rules. False when a rule ended the stone's walk.
bool LabelledStoneSection(const TwoLibertyStone& t) {
  const int label = t.view.Label(t.s);
  if (label > 2000 && t.view.Digit(t.s) == 4) Rule256(t);
  Rule255(t);
  Rule253(t);
  if (label > 1500 && statusDigit(t.view.OfChain(t.r.chainGroupLabel, t.s)) < 2) Rule252(t);
  Rule251(t);
  for (Then (*rules)(const TwoLibertyStone&) :
       {ContactAndEyeSpaceRules, ThirdLineAndConnectionRules, EyeFourthLineAndSingleStoneRules}) {
    const Then then = rules(t);
    if (then == Then::nextStone) return false;
    if (then == Then::nextSection) break;
  }
  return true;
}

}  // namespace

void AddTwoLibertyShapeCandidates(GameRecord& r, int a, int b) {
  WalkMoveEntries(r, [&](int s) {
    if (r.chainLiberties[s] != 2) return;
    const TwoLibertyStone t(r, a, b, s);
    const int label = t.view.Label(s);
    if (label == -2 && t.XIsMover()) Rule257(t);
    Rule254(t);
    if (label > 1 && !LabelledStoneSection(t)) return;
    if (AfterLabelledStoneRules(t) == Then::nextStone) return;
    FirstLineJumpAndLastMoveRules(t);
  });
  SecondWalkOverTwoLibertyChains(r, a, b);
}

}  // namespace go
