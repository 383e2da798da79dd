// The group labels of stones in groupLabel and the small label operations
// that the analysis passes and the shape rule books share.
#include "engine/analysis/group_labels.h"

#include <algorithm>

#include "game/board_predicates.h"
#include "game/chain_walks.h"
#include "game/codes.h"
#include "game/geometry.h"

namespace go {

namespace {

// Every operation here walks the listed stones and sets a stone to a value
// that no longer matches what it looks for (or to the same value again), so a
// point listed twice changes once.

bool OfEitherChain(const GameRecord& r, int s, int chainA, int chainB) {
  const int chain = ChainOf(r, s);
  return chain != 0 && (chain == chainA || chain == chainB);
}

// True when some stone of chainA or chainB has a neighbour whose label passes touches.
template <class Touches>
bool AnyNeighbourOfChains(const GameRecord& r, int chainA, int chainB, Touches touches) {
  for (int i = r.moveCount; i >= 1; --i) {
    const int s = r.moveList[i];
    if (s <= 0 || !OfEitherChain(r, s, chainA, chainB)) continue;
    for (int offset : neighbourOffsets) {
      if (touches(r.groupLabel[s + offset])) return true;
    }
  }
  return false;
}

}  // namespace

void AddToGroupStatus(GameRecord& r, int label, int delta) {
  // A negative label (capturable or dead) has no status digit: adding to it
  // would carry a dead chain over into the capturable or the living labels.
  if (IsCaughtLabel(label)) return;
  const int digit = statusDigit(label);
  if (digit > 7) return;
  delta = std::clamp(delta, -digit, 8 - digit);
  if (delta == 0) return;
  ReplaceLabel(r, label, label + delta);
}

void ReplaceLabel(GameRecord& r, int from, int to) {
  WalkListedStones(r, [&](int s) {
    if (r.groupLabel[s] == from) r.groupLabel[s] = to;
  });
}

void RelabelGroup(GameRecord& r, int newLabel, int mark, int labelA, int labelB) {
  WalkListedStones(r, [&](int s) {
    if (r.groupLabel[s] != labelA && r.groupLabel[s] != labelB) return;
    r.groupLabel[s] = newLabel;
    r.vitalPoints[s] = mark;
  });
}

void SetGroupLabelOfChains(GameRecord& r, int newLabel, int mark, int chainA, int chainB) {
  WalkListedStones(r, [&](int s) {
    if (!OfEitherChain(r, s, chainA, chainB)) return;
    r.groupLabel[s] = newLabel;
    r.vitalPoints[s] = mark;
  });
}

bool ChainsTouchDeadMark(const GameRecord& r, int chainA, int chainB) {
  return AnyNeighbourOfChains(r, chainA, chainB, [](int neighbourLabel) { return IsCaughtLabel(neighbourLabel); });
}

bool ChainsTouchOtherRegion(const GameRecord& r, int chainA, int chainB, int label) {
  return AnyNeighbourOfChains(r, chainA, chainB, [label](int neighbourLabel) {
    return IsCaughtLabel(neighbourLabel) && neighbourLabel != label;
  });
}

}  // namespace go
