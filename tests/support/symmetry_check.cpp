// A check run over the eight symmetries of the board: the position of a
// diagram seen through each one in turn, with the symmetry named in the trace.
#include "tests/support/symmetry_check.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/board_diagram.h"

namespace go::test {

void ForEachSymmetry(std::string_view diagram, const SymmetryCheck& check) {
  for (int s = 0; s < symmetryCount; ++s) {
    SCOPED_TRACE("symmetry " + std::to_string(s));
    auto r = MakePosition(TransformDiagram(diagram, s));
    check(*r, s);
  }
}

void ForEachSymmetry(std::string_view name, std::string_view diagram, const SymmetryCheck& check) {
  for (int s = 0; s < symmetryCount; ++s) {
    SCOPED_TRACE(std::string(name) + ", symmetry " + std::to_string(s));
    auto r = MakePosition(TransformDiagram(diagram, s));
    check(*r, s);
  }
}

}  // namespace go::test
