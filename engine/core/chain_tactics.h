// The per-chain tactics pass that opens every analysis: liberties of short
// chains, ko shapes, escapes from atari, capture options and snapbacks.
#pragma once

#include "game/record.h"

namespace go {

// Rebuilds the per-chain tactical tables for the position on the real board
// and marks snapback liberties with tacticsMark (430). Expects the real
// board's bookkeeping (chain numbers, liberties, sizes) up to date.
void UpdateChainTactics(GameRecord& r);

// True when every neighbour of liberty holds c or is off the board and no
// neighbour other than stone s is in atari.
bool IsLibertySurroundedByOwn(const GameRecord& r, int c, int liberty, int s);

// True when filling liberty, the last liberty of the chain through s, would capture
// an opponent chain of one or two stones only into a snapback; records snapbackPartner.
bool DetectSnapback(GameRecord& r, int liberty, int s);

// The trial capture of the opponent chain through g (o its colour, c the colour of s).
bool TestSnapback(GameRecord& r, int o, int c, int s, int liberty, int g);
bool TestSnapbackOneStone(GameRecord& r, int o, int c, int s, int liberty, int g);
bool TestSnapbackTwoStones(GameRecord& r, int o, int c, int s, int liberty, int g2, int g);

// True when a stone of c at p would have 3 or more liberties in the reading
// position, or 2 that no ladder of o captures.
bool StoneSurvivesLadder(GameRecord& r, int c, int o, int p);

}  // namespace go
