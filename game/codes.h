// Codes that the board maps and the chain number map carry on empty points.
// One place for every number that means something on the board.
#pragma once

namespace go {

// Colours in boardColour.
constexpr int empty = 0;
constexpr int black = 1;
constexpr int white = 5;
constexpr int probeMark = 2;    // a temporary block a query puts on an empty point
constexpr int offBoard = -50;   // every cell outside the 9x9 board, in boardColour and chainId

// The opponent of colour c.
constexpr int Opponent(int c) { return c ^ 4; }

// Marks on empty points in chainId.
constexpr int koMark = 600;              // a single stone was just taken in a ko here
constexpr int tacticsMark = 430;         // written by the chain-tactics pass (snapback point)
constexpr int searchSuicideMark = 1500;  // an own eye of the side to move
constexpr int suicideMark = 1501;        // a move here by the side to move would be suicide
constexpr int selfAtariMark = 1497;      // a move here by the side to move ends in atari
constexpr int bannedMark = 1498;         // refused by the search's root check

// Group label codes of empty points in groupLabel.
constexpr int neutralRegion = 3000;
constexpr int bordersWhite = 3100;
constexpr int bordersBlack = 3200;
constexpr int offBoardLabel = 3300;
constexpr int regionUnderEvaluation = 3900;
constexpr int whiteTerritory = 4000;
constexpr int blackTerritory = 5000;

// The status digit of a group label: its last decimal digit, 0 to 8 on a
// stone of a group that is not given up (above 5 the group lives).
constexpr int statusDigit(int label) { return label % 10; }

// Eye marks on empty points in vitalPoints, one per colour of the stones that make the eye.
constexpr int blackEyeMark = 22;
constexpr int whiteEyeMark = 24;

}  // namespace go
