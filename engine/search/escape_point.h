// The escape point chooser of the defending generators: local shape rules
// around a chain in danger that find a better move than the plain extension.
#pragma once

#include "game/record.h"

namespace go {

// A better point than b's plain extension at the liberty q of the chain of
// b's stone s, a having just moved: the first point its shape rules propose,
// tried in a fixed order (pressing a short chain of a beside s, diagonal
// extensions, second-line steps, hanes, turns towards friends, diagonal jumps,
// the side step, the threat to a two-liberty chain of a, the free diagonal);
// 0 when none does, and the caller extends at q. Leaves the board as it was.
int ChooseEscapePoint(GameRecord& r, int a, int b, int s, int q);

// True when b's extension at q presses a: exactly one neighbour of q holds b,
// some neighbour holds a with two or three liberties, and b's stone at q would
// have more than two liberties.
bool ExtensionPressesEnemy(GameRecord& r, int a, int b, int q);

// The free diagonal of q on the far side from a neighbour where a's stone
// would stand in atari, when those two diagonals hold one stone of a and one
// empty point; 0 when no neighbour gives one.
int FreeDiagonalBesideSelfAtari(GameRecord& r, int a, int q);

// The first neighbour of q, in neighbour order, that b can step to beside a
// stone of a: free, outside both territories, with neither diagonal of q
// beside it in chain c and a stone of a on one of them, neither neighbour of
// q across the step a self-atari point, and more than two liberties for b's
// stone there; 0 when none.
int SideStepPoint(GameRecord& r, int a, int b, int c, int q);

}  // namespace go
