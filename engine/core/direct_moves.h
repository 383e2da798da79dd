// Direct move finders: the checked atari on a two-liberty chain, captures of
// chains in atari beside a chain, rescue threats, invasions and territory ataris.
#pragma once

#include "game/record.h"

namespace go {

// Proposes (reason 8) the atari on the two-liberty chain of colour c through
// stone when the atari holds after the defender's extension.
void AtariTwoLibertyChain(GameRecord& r, int c, int stone);

// True when attacker x, after its atari at t and defender y's extension at
// e, has a follow-up against a two-liberty chain of y. Board left unchanged.
bool AtariHolds(GameRecord& r, int x, int y, int e, int t);

// The chain number of a chain of colour in atari beside chain, not a snapback
// and not on a ko point; 0 when none.
int FindCapturableNeighbourChain(const GameRecord& r, int colour, int chain);

// The liberty of a chain in atari beside chain1 or chain2 that has an empty
// neighbour; 0 when none. The second form is the same for one chain.
int CaptureAtariNeighbourOf(const GameRecord& r, int chain1, int chain2);
int CaptureAtariNeighbourOfChain(const GameRecord& r, int chain);

// The extension that best threatens to rescue a dead chain of colour c; 0 when none.
int DeadChainRescueThreat(GameRecord& r, int c);

// The first unmarked empty neighbour n of q outside eye space where a stone of
// c gets more than 3 (ExtensionForFour) or 2 (ExtensionForThree) liberties; 0 when none.
int ExtensionForFour(GameRecord& r, int c, int q);
int ExtensionForThree(GameRecord& r, int c, int q);

// The atari point on the most valuable two-liberty chain of colour c; 0 when none.
int AttackBestTwoLibertyChain(const GameRecord& r, int c);

// True unless a neighbour of p carries the neutral region label.
bool NoNeutralNeighbour(const GameRecord& r, int p);

// An invasion point of mover m in the territory of o: the corners first, then
// beside o's thin stones, then an open point on the second line; 0 when none.
int InvasionPoint(GameRecord& r, int o, int m);

// An atari by m on a two-liberty chain of o inside o's territory; 0 when none.
int AtariInTerritory(const GameRecord& r, int o, int m);

// True when a stone of chain has a neighbour of colour with a positive label.
bool ChainTouchesLabelledStone(const GameRecord& r, int chain, int colour);

// True when p is on the first line and no neighbour of p holds colour.
bool FirstLineFreePoint(const GameRecord& r, int colour, int p);

}  // namespace go
