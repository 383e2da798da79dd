// Nakade shapes of small chains: killing shapes of three to six stones inside
// a weak enemy group, their liberty tests, kill points and the seki join.
#pragma once

#include "game/record.h"

namespace go {

// The pass over the board: tests every not yet examined stone of a weakest
// group (label above 2000 ending in 0, chain not used in an eye shape),
// newest first, then clears the examined marks of every stone whose label was
// not raised by a join.
void CheckEnclosedChains(GameRecord& r);

// Tests the chain through the stone on p and joins it with its enclosing
// group when that group is the single weakest one around it and the chain has
// a killing shape.
void TestEnclosedChain(GameRecord& r, int p);

// Marks the chain of p examined and answers the single weakest label of the
// enemy stones around it, or 0 when its enemy neighbours carry two labels or
// the enclosing group also touches another weakest group of colour own.
int SurroundingLabel(GameRecord& r, int p, int own, int opp);

// True when the chain through the stone on p has a killing shape for its size.
bool IsDeadShape(GameRecord& r, int p);

// Raises the labels of groups inner and outer by 5, marks their shared
// liberties sharedLibertyLabel and clears the other low codes next to them.
void JoinGroupsAsSeki(GameRecord& r, int inner, int outer);

// Shape tests on colours only; p is any stone of the shape, a its colour.
bool IsSquareFour(const GameRecord& r, int p, int a);
int FindPyramidCentre(const GameRecord& r, int p, int a);
bool IsFourPointDeadShape(const GameRecord& r, int p);
bool IsCrossFive(const GameRecord& r, int p, int a);
int FindBulkyFiveCorner(const GameRecord& r, int p, int a);
bool IsFivePointDeadShape(const GameRecord& r, int p);
bool IsFlowerSix(const GameRecord& r, int p);
// The empty fourth point of the square of an L of colour a bent at p, or 0.
int FindLCorner(const GameRecord& r, int a, int p);
// FindLCorner at p, then at each own neighbour of p.
int FindLCornerNear(const GameRecord& r, int a, int p);
// FindLCorner at p, then at each own neighbour of p and the own points around it.
int FindLCornerWide(const GameRecord& r, int a, int p);

// Liberty tests of a shape whose liberties are few: true when it still kills.
bool SquareFourLibertyTest(const GameRecord& r, int p, int a);
bool CrossFiveLibertyTest(const GameRecord& r, int p, int a);
bool BulkyFiveLibertyTest(const GameRecord& r, int c, int a);

// Three stones of colour a inside colour b: true when they are dead as they
// stand; otherwise the points where b should play to kill may be marked.
bool IsDeadThree(GameRecord& r, int p, int a, int b);
bool IsDeadPyramid(GameRecord& r, int p, int a, int b);
bool MarkThreeStoneVitalPoints(GameRecord& r, int m, int a, int b);
void MarkThreeStoneKillPoints(GameRecord& r, int m, int a, int value, int b);

}  // namespace go
