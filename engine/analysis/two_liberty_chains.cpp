// Weak two-liberty groups that neither side can attack without self-atari:
// mutual atari, shared liberties and seki pairs, and the stones given up.
#include "engine/analysis/two_liberty_chains.h"

#include "engine/analysis/corner_life.h"
#include "engine/analysis/group_labels.h"
#include "engine/analysis/nakade.h"
#include "game/board_predicates.h"
#include "game/board_primitives.h"
#include "game/chain_walks.h"
#include "engine/core/direct_moves.h"
#include "game/codes.h"
#include "game/geometry.h"

namespace go {

namespace {

// The outer liberty of a mutual-atari pair leaves its region; a liberty
// table that was never filled names no point.
void ClearOuterLiberty(GameRecord& r, int p) {
  if (IsOnBoard(p)) r.groupLabel[p] = 0;
}

void MarkLabel(GameRecord& r, int label, int mark) {
  WalkListedStones(r, [&](int s) {
    if (r.groupLabel[s] == label) r.vitalPoints[s] = mark;
  });
}

// The chain size test of a shared-liberty join: a small chain that touches
// an enemy group must be a dead shape.
bool SmallChainBlocksJoin(GameRecord& r, int stone) {
  const int chain = ChainOf(r, stone);
  if (r.neighbourLabel[chain] == 0 || r.chainSize[chain] >= 7) return false;
  return r.chainSize[chain] < 3 || !IsDeadShape(r, stone);
}

}  // namespace

int CommonNeighbourLabel(const GameRecord& r, int colour, int label) {
  int found = 0;
  for (int i = r.moveCount; i >= 1; --i) {
    const int s = r.moveList[i];
    if (s <= 0 || !IsStone(r, s) || r.groupLabel[s] != label) continue;
    for (int d : neighbourOffsets) {
      const int n = s + d;
      if (r.boardColour[n] != colour) continue;
      if (found == 0) {
        found = r.groupLabel[n];
      } else if (r.groupLabel[n] != found) {
        return 0;
      }
    }
  }
  return found;
}

void ResolveTwoLibertyGroups(GameRecord& r) {
  WalkListedStones(r, [&](int s) {
    const int chain = ChainOf(r, s);
    if (r.chainLiberties[s] != 2 || r.vitalPoints[s] != 0 || !IsWeakestLabel(r.groupLabel[s])) return;
    if (r.chainSize[chain] <= 1) return;
    TestSharedLiberties(r, s);
  });
  WalkChains(r, [&](int, int s) {
    if (r.chainLiberties[s] == 2 && r.vitalPoints[s] == 0 && IsWeakLabelWithDigit(r.groupLabel[s], 2)) {
      TestMutualAtari(r, s);
    }
    return false;
  });
  WalkListedStones(r, [&](int s) {
    if (statusDigit(r.groupLabel[s]) == 0) r.vitalPoints[s] = 0;
  });
}

bool TestSharedLiberties(GameRecord& r, int s) {
  const int c = r.boardColour[s];
  const int opp = Opponent(c);
  const int labelA = r.groupLabel[s];
  const int k = ChainOf(r, s);
  MarkLabel(r, labelA, sharedLibertyVisitMark);

  const int l1 = r.firstLiberty[k];
  const int l2 = r.secondLiberty[k];
  // A chain whose liberty table was never filled has nothing to share.
  if (!IsOnBoard(l1) || !IsOnBoard(l2)) return false;
  for (int d : neighbourOffsets) {
    if (IsStone(r, l1 + d) && r.chainLiberties[l1 + d] != 2) return false;
  }
  int labelB = 0;
  int q = 0;
  for (int d : neighbourOffsets) {
    const int n = l1 + d;
    if (r.boardColour[n] != opp || r.chainLiberties[n] != 2 || !IsWeakestLabel(r.groupLabel[n])) continue;
    if (r.chainSize[ChainOf(r, n)] < 2) continue;
    if (labelB == 0) {
      labelB = r.groupLabel[n];
      q = n;
    } else if (r.groupLabel[n] != labelB) {
      return false;
    }
  }
  if (labelB == 0) return false;
  MarkLabel(r, labelB, sharedLibertyVisitMark);

  if (LibertiesAfterMove(r, c, l1) != 1 || LibertiesAfterMove(r, opp, l1) != 1) return false;
  for (int d : neighbourOffsets) {
    const int n = l2 + d;
    if (r.boardColour[n] == opp && (r.chainLiberties[n] != 2 || r.groupLabel[n] != labelB)) return false;
  }
  if (LibertiesAfterMove(r, c, l2) != 1 || LibertiesAfterMove(r, opp, l2) != 1) return false;
  if (SmallChainBlocksJoin(r, s) || SmallChainBlocksJoin(r, q)) return false;
  JoinGroupsAsSeki(r, labelA, labelB);
  return true;
}

bool TestMutualAtari(GameRecord& r, int s) {
  const int c = r.boardColour[s];
  const int opp = Opponent(c);
  const int k = ChainOf(r, s);
  const int labelA = r.groupLabel[s];

  int a = r.firstLiberty[k];
  if (r.groupLabel[a] >= regionUnderEvaluation) {
    a = r.secondLiberty[k];
    if (r.groupLabel[a] >= regionUnderEvaluation) return false;
  }
  // A chain whose liberty table was never filled has no shared liberty.
  if (!IsOnBoard(a)) return false;
  for (int d : neighbourOffsets) {
    if (IsStone(r, a + d) && r.chainLiberties[a + d] != 2) return false;
  }
  if (LibertiesAfterMove(r, c, a) != 1 || LibertiesAfterMove(r, opp, a) != 1) return false;
  if (FindCapturableNeighbourChain(r, opp, k) != 0) return false;

  int labelB = 0;
  int other = 0;
  for (int d : neighbourOffsets) {
    const int n = a + d;
    if (r.boardColour[n] != opp || r.chainLiberties[n] != 2 || r.groupLabel[n] <= atariOrClosedLabel) continue;
    if (labelB == 0) {
      labelB = r.groupLabel[n];
      other = ChainOf(r, n);
    } else if (r.groupLabel[n] != labelB) {
      return false;
    }
  }
  if (labelB == 0 || statusDigit(labelB) == 1 || statusDigit(labelB) > 2) return false;

  if (statusDigit(labelB) == 2) {
    if (FindCapturableNeighbourChain(r, c, other) != 0) return false;
    ClearOuterLiberty(r, OtherLiberty(r, other, a));
  } else if (!TestLibertyShortage(r, c, other, a)) {
    return false;
  }
  ClearOuterLiberty(r, OtherLiberty(r, k, a));
  RelabelGroup(r, sekiPairLabel, sekiPairMark, labelB, labelA);
  return true;
}

bool TestLibertyShortage(GameRecord& r, int c, int chain, int shared) {
  const int opp = Opponent(c);
  const int l = OtherLiberty(r, chain, shared);
  if (!IsOnBoard(l)) return false;
  int stoneA = 0;
  for (int d : neighbourOffsets) {
    if (r.boardColour[l + d] == c && r.chainLiberties[l + d] == 1) {
      stoneA = l + d;
      break;
    }
  }
  if (stoneA == 0) return false;
  for (int d : neighbourOffsets) {
    const int n = l + d;
    if (n == stoneA) continue;
    if (IsEmpty(r, n) || r.boardColour[n] == c) return false;
    if (r.boardColour[n] == opp && r.chainLiberties[n] != 2) return false;
  }

  const int chainA = ChainOf(r, stoneA);
  const int size = r.chainSize[chainA];
  if (size != 1 && size != 2) return false;
  int e = stoneA;
  int step = stoneA - l;
  if (size == 2) {
    for (int d : neighbourOffsets) {
      if (stoneA + d != l && ChainOf(r, stoneA + d) == chainA) {
        e = stoneA + d;
        step = d;
      }
    }
  }
  int holding = 0;
  for (int side : {AcrossStep(step), -AcrossStep(step)}) {
    const int p = e + step + side;
    if (r.boardColour[p] == c && r.chainLiberties[p] > 1) ++holding;
  }
  if (holding >= (r.edgeDistance[e] == 1 ? 1 : 2)) return false;

  const int savedA = r.chainLiberties[stoneA];
  const int savedE = r.chainLiberties[e];
  r.chainLiberties[stoneA] = 0;
  r.chainLiberties[e] = 0;
  const int capturable = FindCapturableNeighbourChain(r, c, chain);
  r.chainLiberties[stoneA] = savedA;
  r.chainLiberties[e] = savedE;
  if (capturable != 0) return false;

  r.groupLabel[stoneA] = givenUpLabel;
  r.vitalPoints[stoneA] = givenUpMark;
  r.groupLabel[e] = givenUpLabel;
  r.vitalPoints[e] = givenUpMark;
  int& bonus = c == black ? r.whiteBonus : r.blackBonus;
  bonus += size == 1 ? 1 : 3;
  return true;
}

void DetectSeki(GameRecord& r) {
  WalkChains(r, [&](int k, int s) {
    const int labelA = r.groupLabel[s];
    const int labelB = r.neighbourLabel[k];
    if (r.chainLiberties[s] == 2 && labelA > atariOrClosedLabel && labelB > atariOrClosedLabel &&
        IsSekiPair(r, labelB, labelA, k)) {
      MarkSekiNeutral(r, labelB, labelA);
      RelabelGroup(r, sekiPairLabel, sekiPairMark, labelA, labelB);
    }
    return false;
  });
}

bool IsSekiPair(GameRecord& r, int labelB, int labelA, int k) {
  int colourA = 0;
  WalkChainStones(r, k, [&](int s) {
    colourA = r.boardColour[s];
    return true;
  });
  bool metRegion = false;
  for (int i = r.moveCount; i >= 1; --i) {
    const int s = r.moveList[i];
    if (s <= 0 || !IsStone(r, s)) continue;
    const int label = r.groupLabel[s];
    if (label != labelA && label != labelB) continue;
    const int chain = ChainOf(r, s);
    const int colour = r.boardColour[s];
    const int otherLabel = label == labelA ? labelB : labelA;
    if (r.chainLiberties[s] != 2) return false;
    if (r.neighbourLabel[chain] != 0 && (chain < k || label == labelB)) return false;
    if (label == labelB) {
      for (int d : neighbourOffsets) {
        const int n = s + d;
        const int nl = r.groupLabel[n];
        if (r.boardColour[n] == colourA && nl != labelA && IsWeakLabel(nl)) return false;
      }
    }
    for (int d : neighbourOffsets) {
      const int n = s + d;
      if (!IsEmpty(r, n)) continue;
      if (r.groupLabel[n] >= regionUnderEvaluation) {
        if (RegionSize(r.regionCode[n]) > 2) return false;
        const int q = AcrossStep(d);
        bool touches = false;
        for (int p : {s + q, s - q, n + d - q, n + d + q}) {
          if (IsStone(r, p) && r.groupLabel[p] == otherLabel) touches = true;
        }
        if (!touches || LibertiesAfterMove(r, colour, n) != 2) return false;
        metRegion = true;
      } else {
        if (!OnlyPairNeighbours(r, n, labelA, labelB)) return false;
        const int libs = LibertiesAfterMove(r, colour, n);
        if (libs != 1 && !(libs == 2 && OpponentSelfAtariAt(r, colour, n))) return false;
      }
    }
  }
  return metRegion;
}

void MarkSekiNeutral(GameRecord& r, int a, int b) {
  WalkListedStones(r, [&](int s) {
    if (r.groupLabel[s] != a && r.groupLabel[s] != b) return;
    for (int d : neighbourOffsets) {
      if (IsEmpty(r, s + d)) r.groupLabel[s + d] = neutralRegion;
    }
  });
}

bool OnlyPairNeighbours(const GameRecord& r, int point, int labelA, int labelB) {
  for (int d : neighbourOffsets) {
    const int n = point + d;
    if (IsStone(r, n) && r.groupLabel[n] != labelA && r.groupLabel[n] != labelB) return false;
  }
  return true;
}

}  // namespace go
