// The rules on the real board: captures, ko and suicide marks, chain numbers
// and liberties after every move, the search's point marks and the take-back.
#pragma once

#include "game/record.h"

namespace go {

// Full bookkeeping after a move; expects the new stone already in boardColour
// and in moveList[moveCount] (0 for a pass). other is the colour to move next.
void UpdateAfterMove(GameRecord& r, int other, int moved);
void NumberChain(GameRecord& r, int p);
void WriteChainLiberties(GameRecord& r, int p);
void CheckCapture(GameRecord& r, int other, int moved, int s);
void CaptureSingleStone(GameRecord& r, int moved, int s);
int ChainHasNoLiberty(GameRecord& r, int p);
void RemoveChain(GameRecord& r, int p);
void RemoveStone(GameRecord& r, int p);
void MarkSuicidePoint(GameRecord& r, int other, int moved, int p);
void MarkSearchPoints(GameRecord& r, int justMoved, int toMove);
void MarkSearchPoint(GameRecord& r, int justMoved, int toMove, int p);
void ClearPointMarks(GameRecord& r);
void TakeBackMove(GameRecord& r);
void RestoreCapturedStone(GameRecord& r, int p);

}  // namespace go
