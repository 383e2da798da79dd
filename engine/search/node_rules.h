// The shape rules every search node runs: the diagonal answer to a stone in
// atari, ko threats, the colour-mark clean-up, cuts and squeezes.
#pragma once

#include "game/record.h"

namespace go {

// Rule 20: the diagonal answer for a single stone of b in atari.
void ProposeDiagonalAtariAnswer(GameRecord& r, int a, int b);

// The ko point beside the last move (koBesideLastMove, besideKo) and rule 21's ko threats.
void ProposeKoThreats(GameRecord& r, int a, int b);

// Clears the colour marks 1 and 2 (and 15) in vitalPoints beside weak neighbours.
void ClearColourMarks(GameRecord& r);

// Rule 6: the cut between two two-liberty chains.
void ProposeTwoLibertyCuts(GameRecord& r, int a, int b);

// Rule 7: the squeeze of a three-liberty chain.
void ProposeThreeLibertySqueezes(GameRecord& r, int a, int b);

}  // namespace go
