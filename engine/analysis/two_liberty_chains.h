// Weak two-liberty groups that neither side can attack without self-atari:
// mutual atari, shared liberties and seki pairs, and the stones given up.
#pragma once

#include "game/record.h"

namespace go {

// The one label carried by every colour stone next to the stones labelled
// label; 0 at the first second label, or when there is none.
int CommonNeighbourLabel(const GameRecord& r, int colour, int label);

// Settles the weakest two-liberty groups by shared liberties, then the
// two-liberty groups of digit 2 by mutual atari, then clears the visited
// marks of every stone whose digit is still 0.
void ResolveTwoLibertyGroups(GameRecord& r);

// Makes a seki pair of every two-liberty chain and its single neighbouring
// group when IsSekiPair holds for them.
void DetectSeki(GameRecord& r);

// The groups on both sides of the two liberties of the stone's chain join as
// seki when filling either liberty is self-atari for both colours.
bool TestSharedLiberties(GameRecord& r, int stone);

// The stone's group and the opponent group on one shared liberty become a
// seki pair when that liberty is self-atari for both and nothing around can
// be captured.
bool TestMutualAtari(GameRecord& r, int stone);

// Gives up an own chain of one or two stones in atari on the opponent chain's
// other liberty, crediting the opponent, when that settles the shared liberty.
bool TestLibertyShortage(GameRecord& r, int colour, int chain, int shared);

// True when the groups labelled own and neighbour form a seki: every stone
// has two liberties and one of them reaches a small region the other group
// also touches.
bool IsSekiPair(GameRecord& r, int neighbour, int own, int chain);

// Every empty neighbour of every stone labelled a or b becomes neutral.
void MarkSekiNeutral(GameRecord& r, int a, int b);

// True when every stone next to point carries labelA or labelB.
bool OnlyPairNeighbours(const GameRecord& r, int point, int labelA, int labelB);

}  // namespace go
