// The rules on the real board: captures, ko and suicide marks, chain numbers
// and liberties after every move, the search's point marks and the take-back.
#pragma once

#include "game/record.h"

namespace go {

// Most stones one move can lift: every other point of the board.
constexpr int maxStonesLifted = 80;

// Moves a real game may reach. The entries of moveList above it stay free for
// the search's trial plies (at most 7 plus the pass probe) and the readers'
// trial stones (a ladder across the 9x9 board lays about 40), with room to spare.
constexpr int realGameMoveLimit = moveListSize - 1 - 60;

// The capture log holds one entry per captured stone, and a stone is captured
// at most once per placement, so it never outgrows the move list; the clock
// snapshots are read by move number.
static_assert(captureLogSize >= moveListSize);
static_assert(static_cast<int>(std::tuple_size_v<decltype(GameRecord::clockSnapshots)>) >= moveListSize);

// The prisoner count a captured stone of capturedColour goes to: white's for a
// black stone, black's for a white one.
inline int& PrisonersTakenOf(GameRecord& r, int capturedColour) {
  return capturedColour == black ? r.whitePrisoners : r.blackPrisoners;
}

// Shows the prisoners that the capture of a stone of capturedColour changed:
// white's count for a black stone, black's for a white one.
void ShowPrisoners(const GameRecord& r, int capturedColour);

// True when a trial stone may be listed at moveList[listTop + 1] and
// captureStack has room for every stone it could lift. A reader asks with its
// list top; a trial stone or move that fails this is not played.
bool HasTrialRoom(const GameRecord& r, int listTop);

// HasTrialRoom for the search's next trial move, listed at moveCount + 1.
bool CanPlayTrialMove(const GameRecord& r);

// True when the real game has used the moves it may; the game flow then ends
// the game as after two passes.
bool RealGameAtMoveLimit(const GameRecord& r);

// True when the side to move may play on p: an empty point of the board
// without a ko mark or a suicide mark.
bool IsLegalMove(const GameRecord& r, int p);

// Plays a stone of colour on p as every move of a game is played: the marks
// cleared, the stone and the move listed, then the full bookkeeping.
void PlayStoneMove(GameRecord& r, int colour, int p);

// Records a pass by colour: the marks cleared, move 0 listed, the bookkeeping
// for the other side to move.
void RecordPass(GameRecord& r, int colour);

// Full bookkeeping after a move; expects the new stone already in boardColour
// and in moveList[moveCount] (0 for a pass). other is the colour to move next.
void UpdateAfterMove(GameRecord& r, int other, int moved);
// Writes chain number floodParam into the chain through p, counting its stones
// in floodStones and its liberties (visit mark 1 on each) in floodCount.
void NumberChain(GameRecord& r, int p);
// Writes floodCount into chainLiberties of the chain through p and clears the liberty marks.
void WriteChainLiberties(GameRecord& r, int p);
// Removes the chain of the other stone s next to the last move when it has no liberty.
void CheckCapture(GameRecord& r, int other, int moved, int s);
// Removes the single captured stone s and sets the ko mark when it is a ko.
void CaptureSingleStone(GameRecord& r, int moved, int s);
// True when the chain through p has no liberty; leaves visit mark 1 on the stones visited.
bool ChainHasNoLiberty(GameRecord& r, int p);
// Removes every stone carrying a visit mark that is connected to p, starting at p.
void RemoveChain(GameRecord& r, int p);
// Prisoners, screen and capture log (or captureStack in a search) of one captured stone at p.
void RemoveStone(GameRecord& r, int p);
// suicideMark on the empty point p when a move of other there would be suicide.
void MarkSuicidePoint(GameRecord& r, int other, int moved, int p);
// searchSuicideMark and selfAtariMark around all stones, before a think.
void MarkSearchPoints(GameRecord& r, int justMoved, int toMove);
void MarkSearchPoint(GameRecord& r, int justMoved, int toMove, int p);
// chainId := 0 on every empty point next to a stone.
void ClearPointMarks(GameRecord& r);
// Takes back the last move (stone or pass) with its captures, ko mark and clocks.
void TakeBackMove(GameRecord& r);
// Puts back one stone captured by the move being taken back (still on the board).
void RestoreCapturedStone(GameRecord& r, int p);

}  // namespace go
