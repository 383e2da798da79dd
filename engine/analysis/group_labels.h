// The group labels of stones in groupLabel and the small label operations
// that the analysis passes and the shape rule books share.
#pragma once

#include "game/record.h"

namespace go {

// Adds delta to the status digit of every listed stone labelled label. A group
// whose digit is already above 7 is left alone; a raise stops at 8 and a fall
// at 0. A negative label has no status digit and is left alone.
void AddToGroupStatus(GameRecord& r, int label, int delta);

// Gives every listed stone labelled from the label to.
void ReplaceLabel(GameRecord& r, int from, int to);

// Gives every listed stone labelled labelA or labelB the label newLabel and
// the mark on its own point in vitalPoints.
void RelabelGroup(GameRecord& r, int newLabel, int mark, int labelA, int labelB);

// Gives every listed stone of chainA or chainB the label newLabel and the mark
// on its own point in vitalPoints. Chain 0 is no chain and matches no stone.
void SetGroupLabelOfChains(GameRecord& r, int newLabel, int mark, int chainA, int chainB);

// True when a stone of chainA or chainB stands next to a point with a
// negative label: a capturable or dead stone.
bool ChainsTouchDeadMark(const GameRecord& r, int chainA, int chainB);

// True when a stone of chainA or chainB stands next to a point whose label is
// negative and other than label.
bool ChainsTouchOtherRegion(const GameRecord& r, int chainA, int chainB, int label);

}  // namespace go
