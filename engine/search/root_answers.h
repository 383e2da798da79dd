// The root's direct answers to the opponent's last move: taking the stone
// that ataried, extending out of atari, first- and second-line blocks.
#pragma once

#include "game/record.h"

namespace go {

// Reason codes of the root's answers, as the trace log records them.
constexpr int takeTheAtariStone = 5;
constexpr int answerWhileLeading = 14;
constexpr int secondLineExtension = 15;
constexpr int secondLineBlock = 16;
constexpr int secondLineHane = 17;
constexpr int firstLineBlock = 18;
constexpr int extendOutOfAtari = 19;

// Rules 5 and 19, at the very start of the root node. a has just moved, b is to move.
void ProposeAtariAnswers(GameRecord& r, int a, int b);

// Rules 18, 17, 16, 15 and 14, after the node's ko step, when the last move is a stone.
void ProposeLineAnswers(GameRecord& r, int a, int b);

}  // namespace go
