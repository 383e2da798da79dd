// The steps of a game that the window, the tests and the tools all take: a new
// game from its settings, the human's back, the computer's turn and the hint.
#pragma once

#include <filesystem>
#include <string>

#include "engine/patterns/pattern_loader.h"
#include "game/record.h"

namespace go {

// What the settings dialog chose for a new game.
struct GameSettings {
  int komiMode = 0;             // 0 komi 5.5, 1 no komi
  bool twoPlayers = false;      // two people on one board, else one against the computer
  bool computerIsBlack = false;
  int level = 1;                // 1 ひかる くん, 2 ゆかり ちゃん, 3 ぬね せんせい
  std::string humanName;        // against the computer; empty for the default name
  std::string blackName;        // two people; empty for the default names
  std::string whiteName;
};

// Plies the computer searches at a level: 1, 4 or 7.
int DepthOfLevel(int level);

// Carries the settings into the record of a game not yet begun: komi, depth,
// the kind of game, the colours and the names. When the computer has black its
// first stone from the opening blocks is put on the board, only as the stone
// and the move: the bookkeeping after the human's answer numbers it. Answers
// the point of that stone, or 0.
int StartNewGame(GameRecord& r, const GameSettings& settings);

// Reads the pattern files of a game start from folder and reports empty
// tables: the eye shapes always, the move tables only against the computer.
void LoadGamePatterns(GameRecord& r, const std::filesystem::path& folder = defaultPatternFolder);

// False when Back has nothing of the human's to take back: no move, or only
// the computer's first stone.
bool CanTakeBack(const GameRecord& r);

// Back: takes back the last move, and against the computer the one before it
// as well after a short pause, so the human's move and the answer both go.
void TakeBackTurn(GameRecord& r);

// How the computer's turn ended.
enum class TurnOutcome {
  Move,      // chosenMove holds the point to play
  Pass,      // the computer passes (chosenMove 0)
  Aborted,   // Back stopped the think: the human's move is taken back
  GameOver,  // the computer passed after the human's pass and the game ended
};

// The computer's think for computerColour after humanColour's move, up to the
// chosen move: the search marks, the think entry (or the fallback move when it
// finds nothing) and the self-checks. The move itself is played by the caller.
TurnOutcome ComputerTurn(GameRecord& r);

// Plays the point the computer chose (chosenMove) for its colour, or its pass.
void PlayComputerMove(GameRecord& r);

// The hint: a one-ply think for the human's colour. Answers the suggested
// point, 0 when passing is the advice, or -1 when Back stopped the think.
// The record's depth, mover and chosen move are as before afterwards.
int HintMove(GameRecord& r);

// The marking after the game: removes the chain through p as dead, counting
// its stones as prisoners of the other side, and keeps it on captureStack so
// it can be put back. False when p holds no stone.
bool MarkChainDead(GameRecord& r, int p);

// Puts the chain removed last back on the board with its prisoners taken off
// again. False when no chain was removed.
bool PutBackLastDeadChain(GameRecord& r);

// The count: territory of the regions one colour alone surrounds, prisoners
// and komi, with the territory and result texts in the labels.
void CountTheGame(GameRecord& r);

}  // namespace go
