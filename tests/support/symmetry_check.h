// A check run over the eight symmetries of the board: the position of a
// diagram seen through each one in turn, with the symmetry named in the trace.
#pragma once

#include <functional>
#include <string_view>

#include "game/record.h"

namespace go::test {

// What a symmetry check does with the transformed position; s is the symmetry,
// for TransformPoint and TransformDiagram of the points and maps it expects.
using SymmetryCheck = std::function<void(GameRecord& r, int s)>;

// Runs check once for each symmetry, 0 first, on a fresh record holding the
// diagram seen through it (as MakePosition builds it), under the trace
// "symmetry s".
void ForEachSymmetry(std::string_view diagram, const SymmetryCheck& check);

// The same under the trace "name, symmetry s", for a named case of a table.
void ForEachSymmetry(std::string_view name, std::string_view diagram, const SymmetryCheck& check);

}  // namespace go::test
