// Test positions from small ASCII diagrams, played through the real move
// bookkeeping, and point maps printed back as diagrams for whole-board compares.
#pragma once

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "game/board_predicates.h"

namespace go::test {

// The point at column and row 1..9, counted from the top-left corner of a
// diagram (column = p / 21 - 5, row = p % 21 - 5).
constexpr int At(int column, int row) { return PointAt(column + 5, row + 5); }

// Plays a move for the side to move exactly as the game does: ClearPointMarks,
// the stone into boardColour, moveCount and moveList, then UpdateAfterMove.
// p = 0 passes. The point is not checked for legality.
void PlayMove(GameRecord& r, int p);

// Plays a stone of colour at p, passing first when colour is not to move.
void PlayStone(GameRecord& r, int colour, int p);

// Plays each point in turn through PlayMove (0 = pass).
void PlayMoves(GameRecord& r, const std::vector<int>& points);

// Builds the position of a diagram on r (which should hold no game yet) through
// PlayStone. A diagram is 1 to 9 rows of 'X' (black), 'O' (white) and '.'
// (empty), blanks between cells optional; a smaller diagram is the top-left
// corner of an otherwise empty board. The stones listed in order are played
// first, in that order; the others follow in reading order, black and white
// taking turns, with a pass where one colour has no stone left. Every chain of
// the diagram needs a liberty. When toMove is black or white and another colour
// is to move at the end, that side passes once.
void SetUpPosition(GameRecord& r, std::string_view diagram, const std::vector<int>& order = {}, int toMove = 0);

// A fresh record holding the diagram's position, as SetUpPosition builds it.
std::unique_ptr<GameRecord> MakePosition(std::string_view diagram, const std::vector<int>& order = {},
                                         int toMove = 0);

// The stones of a diagram as points, in reading order (top row first).
std::vector<int> DiagramStones(std::string_view diagram, int colour);

// A diagram in canonical form, so that any spacing of the same cells compares
// equal: blank lines dropped, one blank between cells. Cells without a digit
// ("XO..", "k") are single characters; numbers ("12", "-2") are whole cells.
std::string Diagram(std::string_view text);

// The top-left rows x columns of the board, one cell per point from cell(p).
std::string PrintBoard(const std::function<std::string(int)>& cell, int rows = 9, int columns = 9);

// Colours: X black, O white, . empty, # a probe block.
std::string ColourDiagram(const GameRecord& r, int rows = 9, int columns = 9);

// Any point map: its numbers, with . for 0.
std::string MapDiagram(const PointMap& map, int rows = 9, int columns = 9);

// Stones and the marks of chainId on empty points: X, O, . (no mark), k koMark,
// s suicideMark, e searchSuicideMark, a selfAtariMark, b bannedMark,
// t the chain-tactics mark 430, ? anything else.
std::string MarkDiagram(const GameRecord& r, int rows = 9, int columns = 9);

// Stones as X and O, or x and o when their chain is settled (chainSettledFlag);
// an empty point shows its mark in vitalPoints, or '.'.
std::string OutcomeDiagram(const GameRecord& r, int rows = 9, int columns = 9);

// The eight symmetries of the board, 0 the identity: 1 mirrors left-right,
// 2 top-bottom, 3 turns half round, 4 reflects in the main diagonal, 5 and 6
// turn a quarter, 7 reflects in the other diagonal. Points off the board
// (0 for a pass) stay as they are.
constexpr int symmetryCount = 8;
int TransformPoint(int p, int symmetry);
std::vector<int> TransformPoints(const std::vector<int>& points, int symmetry);

// A 9x9 diagram (a corner diagram is filled out with '.') seen through one
// symmetry; cells may be numbers, so printed maps transform the same way.
std::string TransformDiagram(std::string_view diagram, int symmetry);

// Plays up to `moves` random legal moves (empty point without a ko or suicide
// mark) for the side to move, passing with passPercent percent or when no
// point is legal, calling afterMove after each move. Never passes twice in a
// row: a game with nothing legal after a pass is over. Stops early then and at
// the real game's move limit. Answers the number of moves played.
int PlayRandomGame(GameRecord& r, std::mt19937& rng, int moves, const std::function<void()>& afterMove = {},
                   int passPercent = 2);

// The moves of a random legal game from a fresh record, for replaying with PlayMoves.
std::vector<int> RandomLegalGame(unsigned seed, int moves, int passPercent = 2);

// One of the region codes of open ground, picked by k for the random
// positions: neutralRegion, bordersWhite or bordersBlack.
constexpr int SampleRegionCode(int k) {
  constexpr int codes[] = {neutralRegion, bordersWhite, bordersBlack};
  return codes[k % 3];
}

// Writes the numbers of a diagram into map at their points, as an earlier pass
// would have written them; a '.' leaves its point as it is.
void WriteMap(PointMap& map, std::string_view diagram);

}  // namespace go::test
