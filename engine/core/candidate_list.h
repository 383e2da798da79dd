// The candidate list: every move proposal of the computer player with its
// accumulated score, and the selection of the best few for the search.
#pragma once

#include "game/record.h"

namespace go {

constexpr int candidateListSize = 10;
constexpr int emptyListProbe = 500;  // AddCandidate(500, ...) asks whether nothing was proposed

// Entries of the candidate list in use, 0..10. One word for the whole program,
// outside the record; only AddCandidate changes it.
extern int candidateCount;

// Proposal (point != 500, (point, score) != (0, 0)): adds score to the point's
// entry or appends it; refused points show "ikura err! ". Returns 0.
// Empty-list probe (point 500): sets patternOnlyFlag when the list is empty. Returns 0.
// Selection (point 0, score 0): picks the best entries into pickedMoves (or
// chosenMove at level 1 and for a lone pattern-only root move), empties the
// list and returns how many were taken.
int AddCandidate(GameRecord& r, int point, int score, int reasonCode);

}  // namespace go
