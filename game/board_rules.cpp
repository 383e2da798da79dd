// The rules on the real board: captures, ko and suicide marks, chain numbers
// and liberties after every move, the search's point marks and the take-back.
#include "game/board_rules.h"

#include <string>

#include "game/board_predicates.h"
#include "game/board_primitives.h"
#include "game/codes.h"

namespace go {

void ShowPrisoners(const GameRecord& r, int capturedColour) {
  if (capturedColour == black) {
    r.window->ShowText(TextSlot::Memo6, std::to_string(r.whitePrisoners));
  } else {
    r.window->ShowText(TextSlot::Memo3, std::to_string(r.blackPrisoners));
  }
}

bool HasTrialRoom(const GameRecord& r, int listTop) {
  return listTop + 1 < moveListSize && r.captureStackTop + maxStonesLifted < captureStackSize;
}

bool CanPlayTrialMove(const GameRecord& r) { return HasTrialRoom(r, r.moveCount); }

bool RealGameAtMoveLimit(const GameRecord& r) { return r.moveCount >= realGameMoveLimit; }

bool IsLegalMove(const GameRecord& r, int p) {
  if (!IsOnBoard(p)) return false;
  return IsEmpty(r, p) && r.chainId[p] != koMark && r.chainId[p] != suicideMark;
}

void PlayStoneMove(GameRecord& r, int colour, int p) {
  ClearPointMarks(r);
  r.boardColour[p] = colour;
  r.moveCount += 1;
  r.moveList[r.moveCount] = p;
  UpdateAfterMove(r, Opponent(colour), colour);
}

void RecordPass(GameRecord& r, int colour) {
  ClearPointMarks(r);
  r.moveCount += 1;
  r.chosenMove = 0;
  r.moveList[r.moveCount] = 0;
  UpdateAfterMove(r, Opponent(colour), colour);
}

void UpdateAfterMove(GameRecord& r, int other, int moved) {
  const int q = r.moveList[r.moveCount];
  if (q > 0) {
    for (int d : neighbourOffsets) {
      // A chain removed through an earlier neighbour is empty by now.
      if (r.boardColour[q + d] == other) CheckCapture(r, other, moved, q + d);
    }
  }
  for (int i = r.moveCount; i >= 1; --i) {
    const int p = r.moveList[i];
    if (IsStoneOrBlock(r, p)) {
      r.chainLiberties[p] = 0;
      r.chainId[p] = 0;
    }
  }
  r.floodParam = 0;
  for (int i = r.moveCount; i >= 1; --i) {
    const int p = r.moveList[i];
    if (IsStoneOrBlock(r, p) && r.chainId[p] == 0) {
      r.floodParam += 1;
      r.floodColour = r.boardColour[p];
      r.floodStones = 0;
      r.floodCount = 0;
      NumberChain(r, p);
      if (r.floodCount > 0) WriteChainLiberties(r, p);
      r.chainSize[r.floodParam] = r.floodStones;
    }
  }
  r.chainCount = r.floodParam;
  for (int i = r.moveCount; i >= 1; --i) {
    const int p = r.moveList[i];
    if (!IsStoneOrBlock(r, p)) continue;
    for (int d : neighbourOffsets) {
      if (r.chainId[p + d] == 0) MarkSuicidePoint(r, other, moved, p + d);
    }
  }
}

void NumberChain(GameRecord& r, int p) {
  r.chainId[p] = r.floodParam;
  r.floodStones += 1;
  // Every liberty of this stone is counted before the flood goes deeper.
  for (int d : neighbourOffsets) {
    const int n = p + d;
    if (IsEmpty(r, n) && r.chainVisitMarks[n] == 0) {
      r.chainVisitMarks[n] = 1;
      r.floodCount += 1;
    }
  }
  for (int d : neighbourOffsets) {
    const int n = p + d;
    if (r.chainId[n] == 0 && r.boardColour[n] == r.floodColour) NumberChain(r, n);
  }
}

void WriteChainLiberties(GameRecord& r, int p) {
  r.chainLiberties[p] = r.floodCount;
  for (int d : neighbourOffsets) r.chainVisitMarks[p + d] = 0;
  for (int d : neighbourOffsets) {
    const int n = p + d;
    if (r.chainLiberties[n] == 0 && r.boardColour[n] == r.floodColour) WriteChainLiberties(r, n);
  }
}

void CheckCapture(GameRecord& r, int other, int moved, int s) {
  bool single = true;
  bool surrounded = true;
  for (int d : neighbourOffsets) {
    if (r.boardColour[s + d] == other) single = false;
    if (IsEmpty(r, s + d)) surrounded = false;
  }
  if (single) {
    if (surrounded) CaptureSingleStone(r, moved, s);
    return;
  }
  if (ChainHasNoLiberty(r, s)) {
    RemoveChain(r, s);
  } else {
    ClearChainMarks(r, s);
  }
}

bool ChainHasNoLiberty(GameRecord& r, int p) {
  r.chainVisitMarks[p] = 1;
  for (int d : neighbourOffsets) {
    if (IsEmpty(r, p + d)) return false;
  }
  for (int d : neighbourOffsets) {
    const int n = p + d;
    if (r.chainVisitMarks[n] == 0 && r.boardColour[n] == r.boardColour[p] && !ChainHasNoLiberty(r, n)) return false;
  }
  return true;
}

void RemoveChain(GameRecord& r, int p) {
  RemoveStone(r, p);
  r.readingLiberties[p] = 0;
  r.readingChainId[p] = 0;
  r.chainId[p] = 0;
  r.chainLiberties[p] = 0;
  r.boardColour[p] = empty;
  r.chainVisitMarks[p] = 0;
  for (int d : neighbourOffsets) {
    if (r.chainVisitMarks[p + d] != 0) RemoveChain(r, p + d);
  }
}

void RemoveStone(GameRecord& r, int p) {
  const int colour = r.boardColour[p];
  PrisonersTakenOf(r, colour) += 1;
  if (r.searchDepth > 0) {
    // Room for the lifted stones is checked before the trial move (CanPlayTrialMove).
    r.captureStackTop += 1;
    r.captureStack[r.captureStackTop] = p;
    return;
  }
  r.window->ErasePoint(PointToX(p), PointToY(p));
  r.captureLogCount += 1;
  r.captureLog[r.captureLogCount] = r.moveCount * 10000 + p * 10;
  if (r.gameMode == againstComputer || r.gameMode == twoHumans) ShowPrisoners(r, colour);
}

void CaptureSingleStone(GameRecord& r, int moved, int s) {
  RemoveStone(r, s);
  r.readingLiberties[s] = 0;
  r.readingChainId[s] = 0;
  r.chainId[s] = 0;
  r.chainLiberties[s] = 0;
  // A ko when the capturing stone stands alone and the captured point is its only
  // liberty. The captured stone is still on the board with 0 liberties here; the
  // other neighbours carry the liberty counts from before this move, so a chain
  // in atari that the same move captures spoils the ko.
  const int q = r.moveList[r.moveCount];
  bool ko = true;
  for (int d : neighbourOffsets) {
    const int n = q + d;
    if (IsEmpty(r, n) || r.boardColour[n] == moved || r.chainLiberties[n] == 1) ko = false;
  }
  if (ko) {
    r.chainId[s] = koMark;
    if (r.searchDepth == 0) r.captureLog[r.captureLogCount] += 1;
  }
  r.boardColour[s] = empty;
}

void MarkSuicidePoint(GameRecord& r, int other, int moved, int p) {
  for (int d : neighbourOffsets) {
    const int n = p + d;
    const int colour = r.boardColour[n];
    if (colour == empty) return;
    if (colour == moved && r.chainLiberties[n] == 1) return;  // the move would capture
    if (colour == other && r.chainLiberties[n] > 1) return;   // it joins a chain with another liberty
  }
  r.chainId[p] = suicideMark;
}

void MarkSearchPoints(GameRecord& r, int justMoved, int toMove) {
  for (int i = r.moveCount; i >= 1; --i) {
    const int p = r.moveList[i];
    if (!IsStoneOrBlock(r, p)) continue;
    for (int d : neighbourOffsets) {
      if (r.chainId[p + d] == 0) MarkSearchPoint(r, justMoved, toMove, p + d);
    }
  }
}

void MarkSearchPoint(GameRecord& r, int justMoved, int toMove, int p) {
  bool allOccupied = true;
  bool touchesJustMoved = false;
  bool ownInAtari = false;
  bool capturesSomething = false;
  for (int d : neighbourOffsets) {
    const int n = p + d;
    const int colour = r.boardColour[n];
    if (colour == empty) allOccupied = false;
    if (colour == justMoved) {
      touchesJustMoved = true;
      if (r.chainLiberties[n] == 1) capturesSomething = true;
    }
    if (colour == toMove && r.chainLiberties[n] == 1) ownInAtari = true;
  }
  if (allOccupied && !touchesJustMoved && !ownInAtari) {
    r.chainId[p] = searchSuicideMark;
    return;
  }
  if (!capturesSomething && LibertiesAfterMove(r, toMove, p) == 1) r.chainId[p] = selfAtariMark;
}

void ClearPointMarks(GameRecord& r) {
  for (int i = r.moveCount; i >= 1; --i) {
    const int p = r.moveList[i];
    if (!IsStoneOrBlock(r, p)) continue;
    for (int d : neighbourOffsets) {
      if (IsEmpty(r, p + d)) r.chainId[p + d] = 0;
    }
  }
}

void TakeBackMove(GameRecord& r) {
  if (r.moveCount == 0) return;
  r.window->PlaySound("pin.wav");
  const int q = r.moveList[r.moveCount];
  ClearPointMarks(r);
  if (q > 0) {
    if (r.captureLogCount > 0 && r.captureLog[r.captureLogCount] / 10000 == r.moveCount) {
      const int entries = r.captureLogCount;
      for (int k = 1; k <= entries; ++k) {
        if (r.captureLog[k] / 10000 == r.moveCount) RestoreCapturedStone(r, r.captureLog[k] % 10000 / 10);
      }
    }
    r.readingLiberties[q] = 0;
    r.readingChainId[q] = 0;
    r.chainId[q] = 0;
    r.chainLiberties[q] = 0;
    r.boardColour[q] = empty;
    r.window->ErasePoint(PointToX(q), PointToY(q));
    r.window->ShowText(TextSlot::Label20, "");
  }
  r.moveCount -= 1;
  const int last = r.moveList[r.moveCount];
  r.chosenMove = 0;

  // The ko the move now last made is in force again.
  if (r.captureLogCount > 0) {
    const int e = r.captureLog[r.captureLogCount];
    const int koPoint = e % 10000 / 10;
    if (e / 10000 == r.moveCount && e % 10 != 0 && IsEmpty(r, koPoint)) r.chainId[koPoint] = koMark;
  }

  // The move now last was black's when an odd number of moves is left, stone
  // or pass alike, so the board is rebuilt for the other side to move. Reading
  // the colour of the move before a pass would fail after two passes in a row.
  const int lastColour = last > 0 ? r.boardColour[last] : empty;
  if (r.moveCount >= 1) {
    const int moved = r.moveCount % 2 == 1 ? black : white;
    UpdateAfterMove(r, Opponent(moved), moved);
  }

  if (last > 0 && IsStoneColour(lastColour)) {
    const int x = PointToX(last);
    const int y = PointToY(last);
    if (r.showMoveNumbers == 1) r.window->DrawStone(x, y, lastColour == black);
    if (lastColour == black) {
      r.window->DrawWhiteDot(x, y);
    } else {
      r.window->DrawBlackDot(x, y);
    }
  }
  r.window->ShowText(TextSlot::Label7, std::to_string(r.moveCount));

  if (r.gameMode == againstComputer && r.clockRunning == 1) {
    const int t = r.moveCount > 0 ? r.clockSnapshots[r.moveCount - 1] : 0;
    r.clockText = FormatClock(t);
    const bool computerToMove = IsBlackToMove(r) == (r.moverIsBlack != 0);
    const bool computerIsBlackSide = r.moverIsBlack != 0;
    if (computerToMove) {
      r.computerTime = t;
      r.window->ShowText(computerIsBlackSide ? TextSlot::Memo2 : TextSlot::Memo5, r.clockText);
    } else {
      r.humanTime = t;
      r.window->ShowText(computerIsBlackSide ? TextSlot::Memo5 : TextSlot::Memo2, r.clockText);
    }
  }
}

void RestoreCapturedStone(GameRecord& r, int p) {
  const int q = r.moveList[r.moveCount];
  const int x = PointToX(p);
  const int y = PointToY(p);
  // The stone put back is of the colour the last move did not play.
  const int colour = r.boardColour[q] == black ? white : black;
  r.boardColour[p] = colour;
  r.window->DrawStone(x, y, colour == black);
  PrisonersTakenOf(r, colour) -= 1;
  ShowPrisoners(r, colour);
  if (r.showMoveNumbers == 1) r.window->RedrawMoveNumberAt(p);
  r.captureLogCount -= 1;
}

}  // namespace go
