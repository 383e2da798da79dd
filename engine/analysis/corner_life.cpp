// Corner life shapes that settle or credit a group in one of the four corners,
// and the small eye tests that the status passes ask about single points.
#include "engine/analysis/corner_life.h"

#include "engine/analysis/group_labels.h"
#include "game/board_predicates.h"
#include "game/board_primitives.h"
#include "game/codes.h"
#include "game/geometry.h"

namespace go {

namespace {

void SettleChainAt(GameRecord& r, int p) {
  const int chain = ChainOf(r, p);
  if (chain != 0) r.chainSettledFlag[chain] = 1;
}

// Diagonals of p holding strong stones of colour, and one more on the first line.
int StrongDiagonals(const GameRecord& r, int p, int colour) {
  int n = r.edgeDistance[p] == 1 ? 1 : 0;
  for (int offset : diagonalOffsets) {
    if (IsStrongStone(r, p + offset, colour)) ++n;
  }
  return n;
}

// The empty neighbour of point where colour would stand in atari, with no
// chain in atari around either point and no stone of colour beside it; 0 when
// there is none.
int SelfAtariPoint(GameRecord& r, int colour, int point) {
  if (!HasNoAtariNeighbour(r, point)) return 0;
  int e = 0;
  for (int offset : neighbourOffsets) {
    if (IsEmpty(r, point + offset)) {
      e = point + offset;
      break;
    }
  }
  if (e == 0) return 0;
  for (int offset : neighbourOffsets) {
    if (r.chainLiberties[e + offset] == 1 || Holds(r, e + offset, colour)) return 0;
  }
  return LibertiesAfterMove(r, colour, e) == 1 ? e : 0;
}

// The shape-A rule along one first line of a corner, as a table row: the
// point that must be empty, the opponent stone beside the 1-1 point, and the
// points P, Q, R, S further along that line.
struct LifeRule {
  std::array<int, 2> emptyPoint;
  std::array<int, 2> opponentPoint;
  std::array<int, 2> p, q, rr, s;
};
constexpr LifeRule lifeAlongJ{{2, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 4}, {1, 5}};
constexpr LifeRule lifeAlongI{{1, 2}, {2, 1}, {3, 1}, {4, 1}, {4, 2}, {5, 1}};

bool LifeRuleFires(GameRecord& r, const CornerFrame& f, const LifeRule& rule, int own, int other) {
  auto at = [&f](const std::array<int, 2>& ij) { return f.At(ij[0], ij[1]); };
  if (!IsEmpty(r, at(rule.emptyPoint)) || !Holds(r, at(rule.opponentPoint), other)) return false;
  const int p = at(rule.p), q = at(rule.q), rr = at(rule.rr), s = at(rule.s);
  const bool pathOpen = IsEmpty(r, p) && (!Holds(r, q, other) || r.chainLiberties[q] < 3);
  const bool pathCut =
      IsEmpty(r, q) && Holds(r, p, other) && Holds(r, rr, own) && (!Holds(r, s, other) || r.chainLiberties[s] <= 2);
  if (!pathOpen && !pathCut) return false;
  SettleChainAt(r, at(rule.opponentPoint));
  r.vitalPoints[f.At(1, 1)] = eyeDecidingMark;
  AddToGroupStatus(r, r.groupLabel[f.At(2, 2)], 3);
  return true;
}

// The two rules of CornerStatusShapes as table rows.
struct StatusRule {
  std::array<int, 2> otherOn, ownOn, d, g1, g2;
};
constexpr std::array<StatusRule, 2> statusRules{{
    {{2, 1}, {1, 3}, {3, 1}, {4, 1}, {4, 2}},
    {{1, 2}, {3, 1}, {1, 3}, {1, 4}, {2, 4}},
}};

}  // namespace

std::array<CornerFrame, 4> CornerFrames(const GameRecord& r) {
  return {{
      {r.cornerAnchorA + 22, 21, 1},
      {r.cornerAnchorB + 40, 21, -1},
      {400 - r.cornerAnchorB, -21, 1},
      {418 - r.cornerAnchorA, -21, -1},
  }};
}

void CornerLifeShapesA(GameRecord& r) {
  const auto frames = CornerFrames(r);
  for (int corner = 0; corner < 4; ++corner) {
    const CornerFrame& f = frames[corner];
    const int own = r.boardColour[f.At(2, 2)];
    if (!IsStoneColour(own) || !IsEmpty(r, f.At(1, 1))) continue;
    if (!Holds(r, f.At(2, 3), own) || !Holds(r, f.At(3, 2), own)) continue;
    const int other = Opponent(own);
    // Corners 1 and 2 try the rule along j first, corners 3 and 4 the rule along i.
    const LifeRule& first = corner < 2 ? lifeAlongJ : lifeAlongI;
    const LifeRule& second = corner < 2 ? lifeAlongI : lifeAlongJ;
    if (!LifeRuleFires(r, f, first, own, other)) LifeRuleFires(r, f, second, own, other);
  }
}

void CornerLifeShapesB(GameRecord& r) {
  for (const CornerFrame& f : CornerFrames(r)) {
    const int own = r.boardColour[f.At(2, 2)];
    if (!IsStoneColour(own)) continue;
    if (!IsEmpty(r, f.At(1, 1)) || !IsEmpty(r, f.At(1, 3)) || !IsEmpty(r, f.At(3, 1))) continue;
    const int wallA = f.At(1, 4), wallB = f.At(4, 1);
    if (!Holds(r, wallA, own) || r.chainLiberties[wallA] <= 1) continue;
    if (!Holds(r, wallB, own) || r.chainLiberties[wallB] <= 1) continue;
    if (!Holds(r, f.At(2, 3), own) || !Holds(r, f.At(3, 2), own)) continue;
    auto closed = [&](int p) { return Holds(r, p, own) || (IsEmpty(r, p) && r.groupLabel[p] > neutralRegion); };
    if (!closed(f.At(2, 4)) || !closed(f.At(4, 2))) continue;

    // The shape matches: this corner ends the pass whether or not it credits.
    const int other = Opponent(own);
    const int eyeMark = EyeMarkOf(own);
    const int a12 = f.At(1, 2), a21 = f.At(2, 1);
    const int label = r.groupLabel[f.At(2, 2)];
    if (Holds(r, a12, other) && Holds(r, a21, other)) {
      SettleChainAt(r, a12);
      SettleChainAt(r, a21);
      AddToGroupStatus(r, label, 2);
    } else if (Holds(r, a12, other) && IsEmpty(r, a21)) {
      SettleChainAt(r, a12);
      r.vitalPoints[a21] = eyeMark;
      AddToGroupStatus(r, label, 1);
    } else if (Holds(r, a21, other) && IsEmpty(r, a12)) {
      SettleChainAt(r, a21);
      r.vitalPoints[a12] = eyeMark;
      AddToGroupStatus(r, label, 1);
    }
    return;
  }
}

void CornerStatusShapes(GameRecord& r, int colourA, int colourB) {
  for (const CornerFrame& f : CornerFrames(r)) {
    if (!Holds(r, f.At(1, 1), colourB) || !Holds(r, f.At(2, 2), colourB) || !Holds(r, f.At(2, 3), colourB) ||
        !Holds(r, f.At(3, 2), colourB)) {
      continue;
    }
    auto at = [&f](const std::array<int, 2>& ij) { return f.At(ij[0], ij[1]); };
    for (const StatusRule& rule : statusRules) {
      if (!Holds(r, at(rule.otherOn), colourA) || !Holds(r, at(rule.ownOn), colourB) || !IsEmpty(r, at(rule.d))) {
        continue;
      }
      const int g1 = at(rule.g1), g2 = at(rule.g2);
      const bool open = !Holds(r, g1, colourA) && !(IsEmpty(r, g1) && Holds(r, g2, colourA));
      const int value = open && LibertiesAfterMove(r, colourB, at(rule.d)) > 2 ? 3 : 2;
      AddToGroupStatus(r, r.groupLabel[f.At(2, 2)], value);
      break;
    }
  }
}

void FalseEyeCheck(GameRecord& r, int capturingColour, int stoneColour, int stonePoint) {
  const int s = stonePoint;
  const int n = StrongDiagonals(r, s, stoneColour);
  if (n > 1) return;
  if (n == 1) {
    for (int offset : diagonalOffsets) {
      if (r.groupLabel[s + offset] == neutralRegion) return;
    }
  }
  int f = 0;
  for (int offset : neighbourOffsets) {
    const int beyond = s + 2 * offset;
    if (IsEmpty(r, s + offset) && Holds(r, beyond, capturingColour) && r.chainLiberties[beyond] == 1) {
      f = s + offset;
      break;
    }
  }
  if (f == 0) return;
  int g = 0;
  bool found = false;
  for (int offset : neighbourOffsets) {
    if (Holds(r, s + offset, capturingColour)) {
      g = r.groupLabel[s + offset];
      found = true;
      break;
    }
  }
  if (!found) return;
  AddToGroupStatus(r, g, 1);
  SettleChainAt(r, s);
  r.vitalPoints[f] = eyeDecidingMark;
}

int EyePairCheck(GameRecord& r, int capturingColour, int weakColour, int partnerPoint, int point) {
  const int q = point, rp = partnerPoint;
  const int c = IsEmpty(r, q) ? LibertiesAfterMove(r, capturingColour, q) : -1;
  const int d = IsEmpty(r, rp) ? LibertiesAfterMove(r, capturingColour, rp) : -1;
  auto mark = [&r](int t) {
    r.vitalPoints[t] = eyeDecidingMark;
    return 1;
  };
  if (c == 0) return KoFlagNeighbour(r, q) ? mark(q) : 2;
  if (d == 0) return KoFlagNeighbour(r, rp) ? mark(rp) : 2;
  if (c == 1 && OpponentSelfAtariAt(r, weakColour, q)) return mark(q);
  if (d == 1 && OpponentSelfAtariAt(r, weakColour, rp)) return mark(rp);
  if (c == 1 || d == 1) return 0;
  if (d == -1 && IsEmpty(r, q)) return mark(q);
  if (c == -1 && IsEmpty(r, rp)) return mark(rp);
  if (!IsEmpty(r, q) || LibertiesAfterMove(r, weakColour, q) != 1 || !IsEmpty(r, rp) ||
      LibertiesAfterMove(r, weakColour, rp) != 1) {
    return 2;
  }
  return mark(q);
}

bool OpponentSelfAtariAt(GameRecord& r, int colour, int point) { return SelfAtariPoint(r, colour, point) != 0; }

bool RealEyeCheck(GameRecord& r, int colour, int point) {
  const int e = SelfAtariPoint(r, colour, point);
  if (e == 0) return false;
  const int n = StrongDiagonals(r, e, colour);
  if (n == 0) return true;
  if (n >= 2) return false;
  for (int offset : diagonalOffsets) {
    const int p = e + offset;
    if (IsEmpty(r, p) && r.groupLabel[p] < bordersWhite) return false;
  }
  return true;
}

bool KoFlagNeighbour(const GameRecord& r, int point) {
  for (int offset : neighbourOffsets) {
    const int n = point + offset;
    const int chain = ChainOf(r, n);
    if (r.chainLiberties[n] == 1 && chain != 0 && r.koShapeFlag[chain] != 0) return true;
  }
  return false;
}

bool FindSoleAtariNeighbourPoint(const GameRecord& r, int colour, int point) {
  int inAtari = 0;
  for (int offset : neighbourOffsets) {
    const int n = point + offset;
    if (r.chainLiberties[n] == 1) ++inAtari;
    if (!Holds(r, n, colour) && !IsOffBoard(r, n)) return false;
  }
  return inAtari == 1;
}

}  // namespace go
