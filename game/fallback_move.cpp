// The computer's move when its think found nothing: the mirror of the last
// move through the centre, or a random free point, or a pass.
#include "game/fallback_move.h"

#include "game/board_predicates.h"
#include "game/codes.h"
#include "game/draws.h"
#include "game/geometry.h"

namespace go {

namespace {

// A free point (IsFree) is empty and unmarked: a cell off the board carries
// offBoard and is never free, and the computer's first stone, which has no
// chain number until the human answers, is not empty.
bool AnyFreePoint(const GameRecord& r) {
  for (int p = firstPoint; p <= lastPoint; ++p) {
    if (IsOnBoard(p) && IsFree(r, p)) return true;
  }
  return false;
}

}  // namespace

void FallbackMove(GameRecord& r) {
  // After a pass the mirror is 440, off the board, so it is never taken.
  const int mirror = centrePoint * 2 - r.moveList[r.moveCount];
  if (IsFree(r, mirror)) {
    r.chosenMove = mirror;
    return;
  }
  // Without this check the random draw below would never end on a board with
  // no free point.
  if (!AnyFreePoint(r)) {
    PassAsLastResort(r);
    return;
  }
  do {
    r.chosenMove = Draw() % lastPoint + 1;
  } while (!IsFree(r, r.chosenMove));
}

void PassAsLastResort(GameRecord& r) {
  if (r.moveList[r.moveCount] == 0 && !r.hintSearch) {
    WindowSeam& w = *r.window;
    w.PlaySound("pin.wav");
    w.Wait(200);
    w.PlaySound("pin.wav");
    w.Wait(200);
    w.PlaySound("pin.wav");
    w.ShowText(TextSlot::Label19, "  電脳もパスします");
    w.Wait(1000);
    w.PlaySound("pin.wav");
    w.EndGame();
  }
  r.chosenMove = 0;
}

}  // namespace go
