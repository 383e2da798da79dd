// Eye value from captures: the groups that enclose a weak enemy chain they can
// take are credited with the eyes the capture gives, and races are judged.
#pragma once

#include "game/record.h"

namespace go {

// Raises the status of every group that encloses a capturable weak enemy
// chain by the eye value of the capture, and settles the chains it decides:
// clears chainSettledFlag, runs the corner life shapes and the capture-back
// test, judges the races of weakest chains, credits the captures by the size
// of the chain taken, clears chainExcludeFlag and marks the shape points of
// the stones of digit 3 or less.
void CreditCapturedChains(GameRecord& r);

// The label of the enemy group that captures the weak chain through p, once
// all the enemy groups around its group are merged into one (the smallest
// label, its digit raised by the digits of the others, at most by 5, when it
// is below 4); 0 when the weak group reaches a strong friend, when an enemy
// chain around it is in atari itself, is a weakest stone of its own or does
// not win the race, or when no enemy group with a unit label encloses it.
int FindCapturingGroup(GameRecord& r, int p);

// The race of the weakest chain with `liberties` liberties against the first
// opponent chain near it that has no more liberties and whose weak group has
// digit 2: that chain's liberties and the liberties the two share against
// `liberties`. More: the opponent's group wins (raceWonLabel) and its chain is
// settled; as many: both chains are settled as race partners; fewer: nothing.
// True when an opponent chain was judged.
bool CountRaceLiberties(GameRecord& r, int opponent, int chain, int liberties);

// True when no stone of chain has a diagonal stone of colour with a group
// label other than label.
bool HasNoForeignDiagonal(const GameRecord& r, int chain, int label, int colour);

// In a race of even extension liberties between the weak chain through p and
// the enemy chain: true when the enemy wins it, by a single shared liberty
// that the weak side cannot fill without losing one (with fewer than three
// shared), or by one shared liberty and fewer safe outside liberties for the
// weak side than for the enemy.
bool EnemyWinsEvenRace(GameRecord& r, int weakChain, int enemyChain, int p);

// True when a stone of the weak chain has an empty neighbour flanked by a
// stone of the enemy chain on which a weak stone would have `target`
// liberties; that point gets mark 31 when it carries none.
bool CanReachLibertiesBeside(GameRecord& r, int weakColour, int weakChain, int target, int enemyChain);

}  // namespace go
