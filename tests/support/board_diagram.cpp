// Test positions from small ASCII diagrams, played through the real move
// bookkeeping, and point maps printed back as diagrams for whole-board compares.
#include "tests/support/board_diagram.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>

#include "game/board_rules.h"
#include "game/codes.h"

namespace go::test {

namespace {

using Grid = std::vector<std::vector<std::string>>;  // rows of cells

bool HasDigit(std::string_view token) {
  return std::any_of(token.begin(), token.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// The cells of a diagram, row by row.
Grid Cells(std::string_view text) {
  Grid rows;
  std::istringstream lines{std::string(text)};
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::vector<std::string> row;
    std::string token;
    while (words >> token) {
      if (HasDigit(token)) {
        row.push_back(token);
      } else {
        for (char c : token) row.emplace_back(1, c);
      }
    }
    if (!row.empty()) rows.push_back(std::move(row));
  }
  return rows;
}

std::string Join(const Grid& rows) {
  std::string out;
  for (const auto& row : rows) {
    for (size_t i = 0; i < row.size(); ++i) {
      if (i > 0) out += ' ';
      out += row[i];
    }
    out += '\n';
  }
  return out;
}

// The diagram's colour at each of its cells, checked.
std::vector<std::vector<int>> DiagramColours(std::string_view diagram) {
  const Grid rows = Cells(diagram);
  if (rows.size() > 9) throw std::invalid_argument("a diagram has at most 9 rows");
  std::vector<std::vector<int>> colours;
  for (const auto& row : rows) {
    if (row.size() > 9) throw std::invalid_argument("a diagram row has at most 9 cells");
    std::vector<int> line;
    for (const auto& cell : row) {
      if (cell == "X") {
        line.push_back(black);
      } else if (cell == "O") {
        line.push_back(white);
      } else if (cell == ".") {
        line.push_back(empty);
      } else {
        throw std::invalid_argument("unknown diagram cell '" + cell + "'");
      }
    }
    colours.push_back(std::move(line));
  }
  return colours;
}

int ColourOfDiagramPoint(const std::vector<std::vector<int>>& colours, int p) {
  const int column = p / 21 - 5;
  const int row = p % 21 - 5;
  if (row < 1 || row > static_cast<int>(colours.size())) return empty;
  const auto& line = colours[row - 1];
  if (column < 1 || column > static_cast<int>(line.size())) return empty;
  return line[column - 1];
}

}  // namespace

void PlayMove(GameRecord& r, int p) {
  const int moved = IsBlackToMove(r) ? black : white;
  if (p > 0) {
    PlayStoneMove(r, moved, p);
  } else {
    RecordPass(r, moved);
  }
}

void PlayStone(GameRecord& r, int colour, int p) {
  if ((IsBlackToMove(r) ? black : white) != colour) PlayMove(r, 0);
  PlayMove(r, p);
}

void PlayMoves(GameRecord& r, const std::vector<int>& points) {
  for (int p : points) PlayMove(r, p);
}

std::vector<int> DiagramStones(std::string_view diagram, int colour) {
  const auto colours = DiagramColours(diagram);
  std::vector<int> stones;
  for (size_t row = 0; row < colours.size(); ++row) {
    for (size_t column = 0; column < colours[row].size(); ++column) {
      if (colours[row][column] == colour) stones.push_back(At(static_cast<int>(column) + 1, static_cast<int>(row) + 1));
    }
  }
  return stones;
}

void SetUpPosition(GameRecord& r, std::string_view diagram, const std::vector<int>& order, int toMove) {
  const auto colours = DiagramColours(diagram);
  for (int p : order) {
    const int colour = ColourOfDiagramPoint(colours, p);
    if (colour == empty) throw std::invalid_argument("a listed point holds no stone in the diagram");
    PlayStone(r, colour, p);
  }
  auto rest = [&](int colour) {
    std::vector<int> stones;
    for (int p : DiagramStones(diagram, colour)) {
      if (std::find(order.begin(), order.end(), p) == order.end()) stones.push_back(p);
    }
    return stones;
  };
  const std::vector<int> blacks = rest(black);
  const std::vector<int> whites = rest(white);
  size_t b = 0;
  size_t w = 0;
  while (b < blacks.size() || w < whites.size()) {
    const bool blackTurn = IsBlackToMove(r);
    if (blackTurn && b < blacks.size()) {
      PlayMove(r, blacks[b++]);
    } else if (!blackTurn && w < whites.size()) {
      PlayMove(r, whites[w++]);
    } else {
      PlayMove(r, 0);
    }
  }
  for (int p = 0; p < gridSize; ++p) {
    if (IsOnBoard(p) && r.boardColour[p] != ColourOfDiagramPoint(colours, p)) {
      throw std::invalid_argument("the diagram has a chain without a liberty");
    }
  }
  if (IsStoneColour(toMove) && (IsBlackToMove(r) ? black : white) != toMove) PlayMove(r, 0);
}

std::unique_ptr<GameRecord> MakePosition(std::string_view diagram, const std::vector<int>& order, int toMove) {
  auto r = std::make_unique<GameRecord>();
  SetUpPosition(*r, diagram, order, toMove);
  return r;
}

std::string Diagram(std::string_view text) { return Join(Cells(text)); }

std::string PrintBoard(const std::function<std::string(int)>& cell, int rows, int columns) {
  Grid grid;
  for (int row = 1; row <= rows; ++row) {
    std::vector<std::string> line;
    for (int column = 1; column <= columns; ++column) line.push_back(cell(At(column, row)));
    grid.push_back(std::move(line));
  }
  return Join(grid);
}

std::string ColourDiagram(const GameRecord& r, int rows, int columns) {
  return PrintBoard(
      [&](int p) -> std::string {
        switch (r.boardColour[p]) {
          case black: return "X";
          case white: return "O";
          case empty: return ".";
          case probeMark: return "#";
          default: return "?";
        }
      },
      rows, columns);
}

std::string MapDiagram(const PointMap& map, int rows, int columns) {
  return PrintBoard([&](int p) { return map[p] == 0 ? std::string(".") : std::to_string(map[p]); }, rows, columns);
}

std::string OutcomeDiagram(const GameRecord& r, int rows, int columns) {
  return PrintBoard(
      [&r](int p) -> std::string {
        const int chain = ChainOf(r, p);
        if (chain > 0) {
          const bool settled = r.chainSettledFlag[chain] != 0;
          if (r.boardColour[p] == black) return settled ? "x" : "X";
          return settled ? "o" : "O";
        }
        return r.vitalPoints[p] != 0 ? std::to_string(r.vitalPoints[p]) : ".";
      },
      rows, columns);
}

std::string MarkDiagram(const GameRecord& r, int rows, int columns) {
  return PrintBoard(
      [&](int p) -> std::string {
        if (r.boardColour[p] == black) return "X";
        if (r.boardColour[p] == white) return "O";
        switch (r.chainId[p]) {
          case 0: return ".";
          case koMark: return "k";
          case suicideMark: return "s";
          case searchSuicideMark: return "e";
          case selfAtariMark: return "a";
          case bannedMark: return "b";
          case tacticsMark: return "t";
          default: return "?";
        }
      },
      rows, columns);
}

int TransformPoint(int p, int symmetry) {
  if (!IsOnBoard(p)) return p;
  const int c = p / 21 - 6;
  const int w = p % 21 - 6;
  int nc = c;
  int nw = w;
  switch (symmetry) {
    case 0: break;
    case 1: nc = 8 - c; break;
    case 2: nw = 8 - w; break;
    case 3: nc = 8 - c; nw = 8 - w; break;
    case 4: nc = w; nw = c; break;
    case 5: nc = 8 - w; nw = c; break;
    case 6: nc = w; nw = 8 - c; break;
    case 7: nc = 8 - w; nw = 8 - c; break;
    default: throw std::invalid_argument("a symmetry is 0..7");
  }
  return PointAt(nc + 6, nw + 6);
}

std::vector<int> TransformPoints(const std::vector<int>& points, int symmetry) {
  std::vector<int> out;
  for (int p : points) out.push_back(TransformPoint(p, symmetry));
  return out;
}

std::string TransformDiagram(std::string_view diagram, int symmetry) {
  Grid in = Cells(diagram);
  if (in.size() > 9) throw std::invalid_argument("a diagram has at most 9 rows");
  in.resize(9);
  for (auto& row : in) {
    if (row.size() > 9) throw std::invalid_argument("a diagram row has at most 9 cells");
    row.resize(9, ".");
  }
  Grid out(9, std::vector<std::string>(9, "."));
  for (int row = 1; row <= 9; ++row) {
    for (int column = 1; column <= 9; ++column) {
      const int q = TransformPoint(At(column, row), symmetry);
      out[q % 21 - 6][q / 21 - 6] = in[row - 1][column - 1];
    }
  }
  return Join(out);
}

int PlayRandomGame(GameRecord& r, std::mt19937& rng, int moves, const std::function<void()>& afterMove,
                   int passPercent) {
  std::uniform_int_distribution<int> percent(0, 99);
  int played = 0;
  std::vector<int> legal;
  while (played < moves && !RealGameAtMoveLimit(r)) {
    legal.clear();
    for (int p = firstPoint; p <= lastPoint; ++p) {
      if (IsLegalMove(r, p)) {
        legal.push_back(p);
      }
    }
    // Two passes in a row end a game, so a pass follows a pass only when
    // nothing else is legal, and then the game is over.
    const bool afterPass = r.moveCount > 0 && r.moveList[r.moveCount] == 0;
    if (legal.empty() && afterPass) break;
    int p = 0;
    if (!legal.empty() && (afterPass || percent(rng) >= passPercent)) {
      p = legal[std::uniform_int_distribution<size_t>(0, legal.size() - 1)(rng)];
    }
    PlayMove(r, p);
    ++played;
    if (afterMove) afterMove();
  }
  return played;
}

std::vector<int> RandomLegalGame(unsigned seed, int moves, int passPercent) {
  auto r = std::make_unique<GameRecord>();
  std::mt19937 rng(seed);
  PlayRandomGame(*r, rng, moves, {}, passPercent);
  return {r->moveList.begin() + 1, r->moveList.begin() + 1 + r->moveCount};
}

void WriteMap(PointMap& map, std::string_view diagram) {
  std::istringstream lines(Diagram(diagram));
  std::string line;
  for (int row = 1; std::getline(lines, line); ++row) {
    std::istringstream cells(line);
    std::string cell;
    for (int column = 1; cells >> cell; ++column) {
      if (cell != ".") map[At(column, row)] = std::stoi(cell);
    }
  }
}

}  // namespace go::test
