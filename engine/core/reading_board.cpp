// The reading board: trial stones, the rebuilt reading maps and the questions
// the readers ask of them.

#include "engine/core/reading_board.h"

#include <algorithm>

#include "game/board_predicates.h"
#include "game/board_primitives.h"
#include "game/board_rules.h"
#include "game/codes.h"

namespace go {

namespace {

constexpr int libertyCounterMark = 100;  // stones and liberties met by CountReadingLiberties
constexpr int liftedStoneMark = 50;      // stones lifted by LiftAdjacentAtariStones

// Marks connected to p that are not 0, counted; the marks are flipped negative
// on the way and flipped back by RestoreMarks.
int CountMarked(GameRecord& r, int p) {
  r.chainVisitMarks[p] = -r.chainVisitMarks[p];
  int n = 1;
  for (int d : neighbourOffsets) {
    if (r.chainVisitMarks[p + d] > 0) n += CountMarked(r, p + d);
  }
  return n;
}

void RestoreMarks(GameRecord& r, int p) {
  r.chainVisitMarks[p] = -r.chainVisitMarks[p];
  for (int d : neighbourOffsets) {
    if (r.chainVisitMarks[p + d] < 0) RestoreMarks(r, p + d);
  }
}

void LiftMarkedStones(GameRecord& r, int p) {
  r.captureStackTop += 1;
  r.captureStack[r.captureStackTop] = p;
  r.boardColour[p] = empty;
  r.chainVisitMarks[p] = 0;
  for (int d : neighbourOffsets) {
    if (r.chainVisitMarks[p + d] != 0) LiftMarkedStones(r, p + d);
  }
}

// Lifts one opponent stone in reading atari for LiftAdjacentAtariStones.
void LiftIfInAtari(GameRecord& r, int q, int opponent) {
  if (r.boardColour[q] == opponent && r.readingLiberties[q] == 1) {
    r.boardColour[q] = empty;
    r.chainVisitMarks[q] = liftedStoneMark;
  }
}

void RestoreIfLifted(GameRecord& r, int q, int opponent) {
  if (r.chainVisitMarks[q] == liftedStoneMark) {
    r.boardColour[q] = opponent;
    r.chainVisitMarks[q] = 0;
    r.readingLiberties[q] = 1;
  }
}

// Whether the point listed at some entry moveCount + 1 .. listTop is p.
bool IsListedTrialStone(const GameRecord& r, int p, int listTop) {
  for (int i = r.moveCount + 1; i <= listTop; ++i) {
    if (r.moveList[i] == p) return true;
  }
  return false;
}

}  // namespace

bool HasReadingRoom(const GameRecord& r, int listTop, int stones) {
  // The last of the stones goes at listTop + stones, the room the real board's trial moves need too.
  return listTop >= 0 && r.captureStackTop >= 0 && HasTrialRoom(r, listTop + stones - 1);
}

int RebuildReadingChains(GameRecord& r, int listTop, int capturedColour) {
  const int cells = std::clamp(r.mapCopyBytes, 0, gridSize);
  std::fill_n(r.readingChainId.begin(), cells, 0);
  std::fill_n(r.readingLiberties.begin(), cells, 0);

  const int stackTopBefore = r.captureStackTop;
  const int s = r.moveList[listTop];
  if (s > 0) {
    for (int d : neighbourOffsets) {
      const int n = s + d;
      if (r.boardColour[n] != capturedColour) continue;
      if (ChainHasNoLiberty(r, n)) {
        LiftMarkedChain(r, n);
      } else {
        ClearChainMarks(r, n);
      }
    }
  }

  r.floodParam = 0;
  for (int i = listTop; i >= 1; --i) {
    const int p = r.moveList[i];
    if (!IsStone(r, p) || r.readingChainId[p] != 0) continue;
    r.floodParam += 1;
    r.floodCount = 0;
    r.floodColour = r.boardColour[p];
    FloodReadingChainId(r, p);
    if (r.floodCount > 0) FloodReadingLiberties(r, p);
  }
  return r.captureStackTop - stackTopBefore;
}

void LiftMarkedChain(GameRecord& r, int p) {
  // Room for the whole chain or nothing: a half-lifted chain would be worse
  // than one left standing without liberties.
  const int stones = CountMarked(r, p);
  RestoreMarks(r, p);
  if (r.captureStackTop < 0 || r.captureStackTop + stones >= captureStackSize) {
    ClearChainMarks(r, p);
    return;
  }
  LiftMarkedStones(r, p);
}

void FloodReadingChainId(GameRecord& r, int p) {
  r.readingChainId[p] = r.floodParam;
  for (int d : neighbourOffsets) {
    const int q = p + d;
    if (IsEmpty(r, q) && r.chainVisitMarks[q] == 0) {
      r.chainVisitMarks[q] = 1;
      r.floodCount += 1;
    }
  }
  for (int d : neighbourOffsets) {
    const int q = p + d;
    if (r.boardColour[q] == r.floodColour && r.readingChainId[q] == 0) FloodReadingChainId(r, q);
  }
}

void FloodReadingLiberties(GameRecord& r, int p) {
  r.readingLiberties[p] = r.floodCount;
  for (int d : neighbourOffsets) r.chainVisitMarks[p + d] = 0;
  for (int d : neighbourOffsets) {
    const int q = p + d;
    if (r.boardColour[q] == r.floodColour && r.readingLiberties[q] == 0) FloodReadingLiberties(r, q);
  }
}

int ReadingLibertiesIfPlayed(GameRecord& r, int colour, int opponent, int p) {
  if (!IsEmpty(r, p)) return 0;
  LiftAdjacentAtariStones(r, p, opponent);
  r.boardColour[p] = colour;
  int counter = 0;
  CountReadingLiberties(r, p, counter);
  ClearReadingLibertyMarks(r, p);
  r.boardColour[p] = empty;
  RestoreLiftedStones(r, p, opponent);
  return counter;
}

void LiftAdjacentAtariStones(GameRecord& r, int p, int opponent) {
  for (int d : neighbourOffsets) {
    const int n = p + d;
    if (r.boardColour[n] != opponent || r.readingLiberties[n] != 1) continue;
    r.boardColour[n] = empty;
    r.chainVisitMarks[n] = liftedStoneMark;
    // Two steps deep only: the stones beside n, then the one beyond it.
    LiftIfInAtari(r, n - AcrossStep(d), opponent);
    LiftIfInAtari(r, n + AcrossStep(d), opponent);
    LiftIfInAtari(r, n + d, opponent);
  }
}

void RestoreLiftedStones(GameRecord& r, int p, int opponent) {
  for (int d : neighbourOffsets) {
    const int n = p + d;
    if (r.chainVisitMarks[n] != liftedStoneMark) continue;
    RestoreIfLifted(r, n, opponent);
    RestoreIfLifted(r, n - AcrossStep(d), opponent);
    RestoreIfLifted(r, n + AcrossStep(d), opponent);
    RestoreIfLifted(r, n + d, opponent);
  }
}

void CountReadingLiberties(GameRecord& r, int s, int& counter) {
  r.chainVisitMarks[s] = libertyCounterMark;
  for (int d : neighbourOffsets) {
    const int q = s + d;
    if (IsEmpty(r, q) && r.readingLiberties[q] != libertyCounterMark) {
      r.readingLiberties[q] = libertyCounterMark;
      counter += 1;
    }
  }
  for (int d : neighbourOffsets) {
    if (counter > 3) return;
    const int q = s + d;
    if (r.boardColour[q] == r.boardColour[s] && r.chainVisitMarks[q] != libertyCounterMark) {
      CountReadingLiberties(r, q, counter);
    }
  }
}

void ClearReadingLibertyMarks(GameRecord& r, int s) {
  r.chainVisitMarks[s] = 0;
  for (int d : neighbourOffsets) {
    if (IsEmpty(r, s + d)) r.readingLiberties[s + d] = 0;
  }
  for (int d : neighbourOffsets) {
    if (r.chainVisitMarks[s + d] == libertyCounterMark) ClearReadingLibertyMarks(r, s + d);
  }
}

bool ReadingLibertyPairHolds(const GameRecord& r, int colour, int p, int q, int diff) {
  switch (diff) {
    case 1: case -1: case 21: case -21:
      return ReadingAtMostOneSingleAtariNeighbour(r, colour, p) &&
                     ReadingAtMostOneSingleAtariNeighbour(r, colour, q)
                 ? 1
                 : 0;
    case 2: case 20: case 22: case 42: case -42: case -22: case -20: case -2:
      return ReadingOnePointGapHolds(r, colour, p, q);
    default:
      return false;
  }
}

bool ReadingAtMostOneSingleAtariNeighbour(const GameRecord& r, int colour, int x) {
  int found = 0;
  for (int d : neighbourOffsets) {
    const int n = x + d;
    if (r.boardColour[n] != colour || r.readingLiberties[n] != 1) continue;
    if (++found == 2) return false;
    for (int o : {n - AcrossStep(d), n + AcrossStep(d), n + d}) {
      if (r.boardColour[o] == colour) return false;
    }
  }
  return true;
}

bool ReadingOnePointGapHolds(const GameRecord& r, int colour, int p, int q) {
  for (int d : neighbourOffsets) {
    if (r.readingLiberties[p + d] == 1 || r.readingLiberties[q + d] == 1) return false;
  }
  for (int d : neighbourOffsets) {
    const int s = p + d;
    if (r.boardColour[s] != colour) continue;
    const int others[3] = {s - AcrossStep(d), s + AcrossStep(d), s + d};
    if (std::none_of(std::begin(others), std::end(others), [&](int o) { return r.boardColour[o] == colour; }) &&
        std::find(std::begin(others), std::end(others), q) != std::end(others) && IsEmpty(r, q)) {
      return true;
    }
  }
  return false;
}

bool FewShortNeighboursInReading(const GameRecord& r, int colour, int chain, int listTop, int threshold) {
  int contacts = 0;
  for (int i = listTop; i >= 1; --i) {
    const int s = r.moveList[i];
    if (s <= 0 || r.readingChainId[s] != chain) continue;  // a pass has no neighbours
    for (int d : neighbourOffsets) {
      const int n = s + d;
      if (r.boardColour[n] != colour || r.readingLiberties[n] >= threshold) continue;
      if (IsCaughtLabel(r.groupLabel[n]) || IsListedTrialStone(r, n, listTop)) return false;
      contacts += 1;
    }
  }
  return contacts < 2;
}

ReadingStone::ReadingStone(GameRecord& r, int p, int colour, int entry) : r_(r), p_(p), before_(r.boardColour[p]) {
  r_.boardColour[p_] = colour;
  r_.moveList[entry] = p_;
}

void ReadingStone::TakeBack() {
  if (!onBoard_) return;
  onBoard_ = false;
  r_.boardColour[p_] = before_;
  r_.readingLiberties[p_] = 0;
  r_.readingChainId[p_] = 0;
}

bool ReadingStones::Push(int colour, int p) {
  if (count_ >= static_cast<int>(stones_.size()) || !HasReadingRoom(r_, Top(), 1)) return false;
  stones_[count_].emplace(r_, p, colour, Top() + 1);
  ++count_;
  return true;
}

void ReadingStones::Replace(int k, int colour, int p) {
  std::optional<ReadingStone>& stone = stones_[k - 1];
  stone.reset();
  stone.emplace(r_, p, colour, listTop_ + k);
}

void LiftedStones::PutBack() {
  for (; count_ > 0; --count_) {
    r_.boardColour[r_.captureStack[r_.captureStackTop]] = colour_;
    r_.captureStackTop -= 1;
  }
}

}  // namespace go
