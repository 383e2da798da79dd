// Liberty and shape probes: a chain's last liberty once two points are
// blocked, two-liberty attack points, two-point eye kills, extension liberties.
#pragma once

#include "game/record.h"

namespace go {

// True when, with q1 and q2 blocked, a stone of b on the remaining liberty of the
// chain through chainPoint gets more than one liberty, captures included.
bool EscapeWithCaptureAfterBlocks(GameRecord& r, int a, int b, int q1, int q2, int chainPoint);

// True when, with q1 and q2 blocked, a stone of a on the remaining liberty of the
// chain through chainPoint gets more than one liberty, no captures counted.
bool CanEscapeAfterTwoBlocks(GameRecord& r, int a, int chainPoint, int q1, int q2);

// The remaining liberty of the chain through chainPoint with q1 and q2 blocked,
// when it is unmarked, the chain has no capture and a stone of b there holds; else 0.
int FindUnladderedLiberty(GameRecord& r, int a, int b, int q1, int q2, int chainPoint);

// FindTwoLibertyAttackPoint(a, b, chain) with q1 and q2 blocked; 0 if either is occupied.
int AttackAfterTwoBlocks(GameRecord& r, int a, int b, int q1, int q2, int chain);

// A point next to chain from which a presses a two-liberty chain of v; 0 when none.
int FindTwoLibertyAttackPoint(GameRecord& r, int a, int v, int chain);

// u × 1000 + d when b, playing u, kills a's two-point eye at d beside stone s
// of chain (list top as given); else 0.
int FindTwoPointEyeKill(GameRecord& r, int a, int b, int listTop, int chain, int s);

// True when, after b at p and a at the other liberty of libertyChain,
// FindTwoPointEyeKill(a, b, ..., eyeChain, s) finds a kill.
bool FindTwoPointEyeKillAfterMoves(GameRecord& r, int a, int b, int libertyChain, int eyeChain,
                                  int s, int p);

// The liberties of chain that v cannot fill without self-atari, one less when
// two of them touch. Expects regionMarks all zero and leaves it so.
int CountLibertyGainPoints(GameRecord& r, int v, int chain);

// The best liberty count the chain through p reaches by one extension, plus
// its gain points above one.
int BestExtensionLiberties(GameRecord& r, int p);

// True when p is an eye of a by its neighbours and diagonals.
bool IsRealEye(const GameRecord& r, int a, int p);

// 50 when a stone of chain touches two two-liberty stones of v on
// perpendicular sides with the point between them empty; else 0.
int TwoLibertyPairShape(const GameRecord& r, int v, int chain);

}  // namespace go
