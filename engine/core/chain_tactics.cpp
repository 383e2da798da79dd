// The per-chain tactics pass: chain walks over the real board that fill the
// tactical chain tables, with the snapback trial captures and the ladder check.
#include "engine/core/chain_tactics.h"

#include "game/board_predicates.h"
#include "game/board_primitives.h"
#include "game/chain_walks.h"
#include "engine/core/direct_moves.h"
#include "engine/core/ladder.h"
#include "engine/core/reading_board.h"
#include "game/codes.h"
#include "game/trial_stone.h"

namespace go {

namespace {

// The tables this pass owns or clears for the analysis that follows it.
void ClearChainTables(GameRecord& r) {
  r.chainTableUsedBytes = (r.chainCount + 1) * 4;
  for (ChainTable* table :
       {&r.atariLiberty, &r.koShapeFlag, &r.escapeLiberties, &r.snapbackPartner, &r.captureOption,
        &r.onePointEyeKeyPoint, &r.chainStatusDigit, &r.eyeShapeFlag, &r.racePartner,
        &r.eyeShapeUsed, &r.neighbourLabel}) {
    for (int k = 0; k <= r.chainCount && k < chainTableSize; ++k) (*table)[k] = 0;
  }
  r.blackBonus = 0;
  r.whiteBonus = 0;
  r.moverSideCode = ShapeMarkOf(MoverColour(r));  // the mark of the engine's own shape
}

// The two liberties of every two-liberty chain. A chain whose liberties cannot
// be found has inconsistent bookkeeping: its entries are zeroed rather than
// left from an older position, so that no rule reads them as liberties.
void RecordTwoLibertyChains(GameRecord& r) {
  WalkChains(r, [&](int chain, int s) {
    if (r.chainLiberties[s] != 2) return false;
    int first = 0;
    int second = 0;
    if (FindTwoLiberties(r, s, first, second)) {
      r.firstLiberty[chain] = first;
      r.secondLiberty[chain] = second;
    } else {
      r.window->ShowText(TextSlot::Label20, "teinfo err!");
      r.firstLiberty[chain] = 0;
      r.secondLiberty[chain] = 0;
    }
    return false;
  });
}

// Liberty, ko shape, snapback mark and escape of every chain in atari, in
// increasing chain number.
void RecordChainsInAtari(GameRecord& r) {
  WalkChains(r, [&](int chain, int s) {
    if (r.chainLiberties[s] != 1) return false;
    const int c = r.boardColour[s];
    const int o = Opponent(c);
    int liberty = 0;
    if (!FindOnlyLiberty(r, s, liberty)) return false;
    r.atariLiberty[chain] = liberty;
    if (r.chainSize[chain] > 1) {
      if (HasNoChainNumber(r, liberty) && DetectSnapback(r, liberty, s)) r.chainId[liberty] = tacticsMark;
    } else if (IsLibertySurroundedByOwn(r, c, liberty, s)) {
      r.koShapeFlag[chain] = 1;
    }
    const int e = LibertiesAfterMoveWithCaptures(r, c, o, liberty);
    if (e > 2 || (e == 2 && StoneSurvivesLadder(r, c, o, liberty))) r.escapeLiberties[chain] = e;
    return false;
  });
}

// Every stone in atari that is not a snapback offers its capture to the
// opponent chains beside it; an older stone overwrites a newer one.
void RecordCaptureOptions(GameRecord& r) {
  for (int i = r.moveCount; i >= 1; --i) {
    const int s = r.moveList[i];
    if (s <= 0 || r.chainLiberties[s] != 1 || r.snapbackPartner[ChainOf(r, s)] != 0) continue;
    const int other = Opponent(r.boardColour[s]);
    for (int d : neighbourOffsets) {
      if (r.boardColour[s + d] == other) r.captureOption[ChainOf(r, s + d)] = s;
    }
  }
}

}  // namespace

void UpdateChainTactics(GameRecord& r) {
  ClearChainTables(r);
  RecordTwoLibertyChains(r);
  RecordChainsInAtari(r);
  RecordCaptureOptions(r);
}

bool IsLibertySurroundedByOwn(const GameRecord& r, int c, int liberty, int s) {
  for (int d : neighbourOffsets) {
    const int n = liberty + d;
    if (r.boardColour[n] != c && !IsOffBoard(r, n)) return false;
  }
  for (int d : neighbourOffsets) {
    const int n = liberty + d;
    if (n != s && r.chainLiberties[n] == 1) return false;
  }
  return true;
}

bool DetectSnapback(GameRecord& r, int liberty, int s) {
  for (int d : neighbourOffsets) {
    if (IsEmpty(r, liberty + d)) return false;
  }
  const int c = r.boardColour[s];
  const int o = Opponent(c);
  int g = 0;
  int inAtari = 0;
  for (int d : neighbourOffsets) {
    const int n = liberty + d;
    if (r.boardColour[n] == c && r.chainLiberties[n] != 1) return false;
    if (r.boardColour[n] == o && r.chainLiberties[n] == 1) {
      if (g == 0) g = n;
      ++inAtari;
    }
  }
  if (inAtari != 1) return false;
  const int chain = ChainOf(r, s);
  bool touches = false;
  for (int d : neighbourOffsets) touches = touches || ChainOf(r, g + d) == chain;
  return touches && TestSnapback(r, o, c, s, liberty, g);
}

bool TestSnapback(GameRecord& r, int o, int c, int s, int liberty, int g) {
  const int size = r.chainSize[ChainOf(r, g)];
  if (size == 1) return TestSnapbackOneStone(r, o, c, s, liberty, g);
  if (size != 2) return false;
  for (int d : neighbourOffsets) {
    const int g2 = g + d;
    if (r.boardColour[g2] == o && TestSnapbackTwoStones(r, o, c, s, liberty, g2, g)) return true;
  }
  return false;
}

bool TestSnapbackOneStone(GameRecord& r, int o, int c, int s, int liberty, int g) {
  if (r.boardColour[g] != o) return false;
  const int captured = ChainOf(r, g);
  const int chain = ChainOf(r, s);
  bool snapback = false;
  {
    TrialStone lifted(r, g, empty);
    snapback = LibertiesAfterMove(r, c, liberty) == 1 &&
               (c == MoverColour(r) || FindCapturableNeighbourChain(r, o, chain) == 0);
  }
  if (!snapback) return false;
  r.snapbackPartner[captured] = chain;
  return true;
}

bool TestSnapbackTwoStones(GameRecord& r, int o, int c, int s, int liberty, int g2, int g) {
  if (!IsEmpty(r, liberty) || r.boardColour[g] != o || r.boardColour[g2] != o) return false;
  const int captured = ChainOf(r, g);
  const int chain = ChainOf(r, s);
  bool snapback = false;
  {
    TrialStone filled(r, liberty, c);
    TrialStone lifted(r, g, empty);
    TrialStone liftedToo(r, g2, empty);
    // Filling the first captured point as well would leave one liberty.
    snapback = LibertiesAfterMove(r, c, g) == 1 && FindCapturableNeighbourChain(r, o, chain) == 0;
  }
  if (!snapback) return false;
  r.snapbackPartner[captured] = chain;
  return true;
}

bool StoneSurvivesLadder(GameRecord& r, int c, int o, int p) {
  if (!IsEmpty(r, p)) return false;
  const int top = r.moveCount + 1;
  if (!HasReadingRoom(r, r.moveCount, 1)) return true;  // no room to read: the stone escapes
  ReadingStone stone(r, p, c, top);
  LiftedStones lifted(r, o, RebuildReadingChains(r, top, o));
  const int k = r.readingLiberties[p];
  if (k <= 1) return false;
  if (k >= 3) return true;
  int l1 = 0;
  int l2 = 0;
  FindTwoLiberties(r, p, l1, l2);
  const int d = ReadingLibertiesIfPlayed(r, o, c, l2);
  const int e = ReadingLibertiesIfPlayed(r, o, c, l1);
  if (d >= 2 || e >= 2 || (d == 1 && e == 1 && ReadingLibertyPairHolds(r, o, l1, l2, l1 - l2))) {
    AimLadder(r, c, o, p);
    const bool caught = (d >= 1 && ReadLadder(r, l1, l2, top)) || (e >= 1 && ReadLadder(r, l2, l1, top));
    return !caught;
  }
  return true;  // the opponent cannot approach
}

}  // namespace go
