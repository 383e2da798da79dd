// The ladder, net and two-move capture readers: each plays trial stones on the
// reading board and answers whether the chased chain is captured (1) or escapes (0).
#pragma once

#include "game/record.h"

namespace go {

// The ladder against the chain of ladderTarget (colour ladderDefender) chased
// by ladderAttacker: the attacker gives atari at y, the defender extends at x;
// x and y are the chain's two liberties in the position listed up to listTop.
// True when the ladder captures, false when the chain escapes.
bool ReadLadder(GameRecord& r, int x, int y, int listTop);

// Aims ReadLadder at the chain of target, of colour defender, chased by attacker.
inline void AimLadder(GameRecord& r, int defender, int attacker, int target) {
  r.ladderDefender = defender;
  r.ladderAttacker = attacker;
  r.ladderTarget = target;
}

// The defender's extension at x gave the chain three liberties: true when the
// attacker still captures it with a two-move read.
bool LadderThreeLibertyCase(GameRecord& r, int defender, int attacker, int listTop, int x);

// The net: the attacker plays the point diagonal between the chain's liberties
// first and second; true when either extension of the defender still loses.
bool NetCaptures(GameRecord& r, int defender, int attacker, int listTop, int second, int first, int x);

// The attacker plays p1, the defender answers p2 and pz stays empty: true when the
// defender's chain through p2 is still captured; false when a point is occupied.
bool ReadTwoMoveCapture(GameRecord& r, int defender, int attacker, int listTop, int pz, int p2, int p1);

// True when the reading chain touches a stone in reading atari, or two attacker
// stones with two liberties each around an empty corner point (a counter-atari).
bool TargetHasCounterAtari(const GameRecord& r, int attacker, int chain, int listTop);

// The empty point adjacent to both p and the diagonal point q (the ±1 neighbour
// preferred), or 0.
int FindDiagonalLinkPoint(const GameRecord& r, int p, int q);

// True when a neighbour of p holds colour and touches no other stone of colour.
bool HasLoneNeighbour(const GameRecord& r, int colour, int p);

// True when a stone of reading chain a listed up to listTop touches reading chain b.
bool ReadingChainTouchesChain(const GameRecord& r, int a, int b, int listTop);

}  // namespace go
