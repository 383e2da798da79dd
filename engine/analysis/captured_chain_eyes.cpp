// How much eye the capture of a weak one- or two-stone chain is worth to the
// group that encloses it, and the key point of that eye in vitalPoints.
#include "engine/analysis/captured_chain_eyes.h"

#include <array>

#include "engine/analysis/corner_life.h"
#include "engine/analysis/group_labels.h"
#include "game/board_predicates.h"
#include "game/board_primitives.h"
#include "game/codes.h"
#include "game/geometry.h"

namespace go {
namespace {

// Not in atari: the first-line shapes, then the approach from the second line.
// Answers -1 when no rule decides.
int StoneNotInAtari(GameRecord& r, int p, int own, int capturing, int mark) {
  struct Edge {
    bool on;
    int inward;
    int along;  // the negative along-edge step
  };
  const std::array<Edge, 4> edges{{{r.pointX[p] == 6, 21, -1},
                                   {r.pointX[p] == 14, -21, -1},
                                   {r.pointY[p] == 6, 1, -21},
                                   {r.pointY[p] == 14, -1, -21}}};
  for (const Edge& e : edges) {
    if (!e.on) continue;
    const int i = e.inward;
    if (!IsEmpty(r, p + i) || !Holds(r, p + 2 * i, capturing)) continue;
    for (const int s : {e.along, -e.along}) {
      const int d = p + i + s;
      if (IsEmpty(r, d) && r.groupLabel[d] < bordersWhite && Holds(r, p + s, capturing) &&
          Holds(r, p + i - s, capturing)) {
        r.vitalPoints[d] = mark;
        return 1;
      }
    }
  }

  int qualifying = 0;
  int approach = 0;
  for (const int d : neighbourOffsets) {
    if (!IsEmpty(r, p + d) || !Holds(r, p + 2 * d, capturing)) continue;
    const int a = AcrossStep(d);
    bool shut = true;
    for (const int b : {p + 2 * d + a, p + 2 * d - a}) {
      shut = shut && (IsOffBoard(r, b) || IsStrongStone(r, b, own));
    }
    if (!shut) continue;
    ++qualifying;
    approach = p + d;
  }
  if (qualifying >= 2) return 0;
  if (qualifying == 1) {
    r.vitalPoints[approach] = mark;
    return 1;
  }
  return -1;
}

// The outer points of an empty diagonal of a stone in atari, each with the
// point that must be empty for the two-liberty case.
struct DiagonalOuter {
  int diagonal;
  std::array<int, 2> outer;
  std::array<int, 2> check;
};
constexpr std::array<DiagonalOuter, 4> diagonalOuters{{{-22, {-43, -23}, {-1, -21}},
                                                       {-20, {-41, -19}, {1, -1}},
                                                       {20, {41, 19}, {-1, 21}},
                                                       {22, {43, 23}, {1, 21}}}};

// In atari: the count of strong diagonals and the rules it selects.
// Answers -1 when no rule decides.
int StoneInAtari(GameRecord& r, int p, int own, int capturing, int mark, bool mover) {
  int strong = r.edgeDistance[p] == 1 ? 1 : 0;
  int inAtari = 0;
  for (const int d : diagonalOffsets) {
    if (IsStrongStone(r, p + d, own)) ++strong;
    if (Holds(r, p + d, own) && r.chainLiberties[p + d] == 1) inAtari = ChainOf(r, p + d);
  }
  if (strong > 2) return 0;
  if (strong == 2) {
    if (inAtari == 0) return 0;
    const int u = r.atariLiberty[inAtari];
    if (r.chainId[u] != 0) return 0;
    r.vitalPoints[u] = mark;
    return 1;
  }

  if (strong == 1 && (inAtari == 0 || r.koShapeFlag[inAtari] != 0)) {
    for (const DiagonalOuter& t : diagonalOuters) {
      const int d = p + t.diagonal;
      if (!IsEmpty(r, d)) continue;
      if (r.groupLabel[d] < bordersWhite) {
        r.vitalPoints[d] = mark;
        return 1;
      }
      for (int k = 0; k < 2; ++k) {
        const int o = p + t.outer[k];
        if (r.chainId[o] != 0) continue;
        const int v = LibertiesAfterMoveWithCaptures(r, capturing, own, o);
        if (v == 1) {
          r.vitalPoints[d] = mark;
          return 1;
        }
        if (v == 2 && IsEmpty(r, p + t.check[k]) && LibertiesAfterMove(r, own, o) > 2) {
          r.vitalPoints[mover ? d : o] = mark;
          return 1;
        }
      }
    }
  }

  // The extension rule: the stone could run out along an empty line
  // between stones of its own colour, yet the first step stands in atari.
  for (const int d : neighbourOffsets) {
    const int a = AcrossStep(d);
    const int step = p + d;
    const int next = p + 2 * d;
    const int beyond = p + 3 * d;
    if (!IsEmpty(r, step) || !IsEmpty(r, next)) continue;
    if (Holds(r, step + a, own) || Holds(r, step - a, own)) continue;
    if (Holds(r, beyond, capturing)) continue;
    const std::array<int, 2> beside{next + a, next - a};
    if (!Holds(r, beside[0], own) && !Holds(r, beside[1], own)) continue;
    const bool beyondHolds = IsOffBoard(r, beyond) || (Holds(r, beyond, own) && r.chainLiberties[beyond] > 1);
    bool sound = true;
    for (const int b : beside) {
      if (IsOffBoard(r, b)) continue;
      const bool ok = Holds(r, b, own) &&
                      (r.chainLiberties[b] > 2 || (r.chainLiberties[b] == 2 && beyondHolds));
      sound = sound && ok;
    }
    if (!sound) continue;
    if (LibertiesAfterMove(r, own, step) != 1) continue;
    r.vitalPoints[!mover && IsEmpty(r, beyond) ? next : step] = mark;
    return 1;
  }
  return -1;
}

// The neighbour, its two flanking diagonals with their partner points, and the
// point beyond, for each direction of the shared last stage.
struct FlankSet {
  int neighbour;
  std::array<int, 2> flank;
  std::array<int, 2> partner;
  int beyond;
};
constexpr std::array<FlankSet, 4> flankSets{{{21, {20, 22}, {-1, 1}, 42},
                                            {-21, {-22, -20}, {-1, 1}, -42},
                                            {1, {-20, 22}, {-21, 21}, 2},
                                            {-1, {-22, 20}, {-21, 21}, -2}}};

// The shared last stage: big units are sound; otherwise two weak stones
// sharing an empty point decide the eye between them.
int SharedEnding(GameRecord& r, int p, int own, int capturing) {
  const int c = ChainOf(r, p);
  if (r.unitSize[c] >= 4) return 2;
  r.chainExcludeFlag[c] = 1;
  for (const FlankSet& t : flankSets) {
    const int q = p + t.neighbour;
    if (!IsEmpty(r, q)) continue;
    const std::array<int, 3> around{p + t.flank[0], p + t.flank[1], p + t.beyond};
    bool bigChain = false;
    for (const int a : around) {
      bigChain = bigChain || (Holds(r, a, own) && r.chainSize[ChainOf(r, a)] > 1);
    }
    if (bigChain) continue;
    if (LibertiesAfterMove(r, own, q) < 1) continue;
    int flagged = 0;
    int flaggedIndex = -1;
    for (int k = 0; k < 3; ++k) {
      if (Holds(r, around[k], own) && r.chainExcludeFlag[ChainOf(r, around[k])] == 1) {
        ++flagged;
        flaggedIndex = k;
      }
    }
    if (flagged > 1) return 0;
    if (flagged == 0) continue;
    if (flaggedIndex == 2 || r.chainLiberties[p] == 1 || r.chainLiberties[around[flaggedIndex]] == 1) {
      r.vitalPoints[q] = eyeDecidingMark;
      return 1;
    }
    const int answer = EyePairCheck(r, capturing, own, p + t.partner[flaggedIndex], q);
    if (answer < 2) return answer;
  }
  return 2;
}

// One end configuration of a pair: the two pinching sides, the far end, the
// partner and the two far diagonals with their outer neighbours and beyond point.
struct PairEnd {
  int side;  // the positive pinching side; the negative one is -side
  int far;
  int partner;
  std::array<int, 2> diagonal;
  std::array<std::array<int, 3>, 2> around;  // two outer neighbours, then the beyond point
};
constexpr std::array<PairEnd, 4> pairEnds{{
    {1, 21, -21, {20, 22}, {{{41, 19, 40}, {43, 23, 44}}}},
    {1, -21, 21, {-22, -20}, {{{-43, -23, -44}, {-41, -19, -40}}}},
    {21, 1, -1, {-20, 22}, {{{-41, -19, -40}, {43, 23, 44}}}},
    {21, -1, 1, {-22, 20}, {{{-43, -23, -44}, {41, 19, 40}}}},
}};

bool Pinched(const GameRecord& r, int p, int side, int capturing) {
  const int plus = p + side;
  const int minus = p - side;
  return (Holds(r, plus, capturing) && (Holds(r, minus, capturing) || IsOffBoard(r, minus))) ||
         (IsOffBoard(r, plus) && Holds(r, minus, capturing));
}

}  // namespace

int EvalCapturedStone(GameRecord& r, int point) {
  const int own = r.boardColour[point];
  const int capturing = Opponent(own);
  const int mark = EyeMarkOf(capturing);
  const int answer = r.chainLiberties[point] != 1 ? StoneNotInAtari(r, point, own, capturing, mark)
                                                  : StoneInAtari(r, point, own, capturing, mark, IsMoverColour(r, own));
  if (answer >= 0) return answer;
  return SharedEnding(r, point, own, capturing);
}

int EvalCapturedPair(GameRecord& r, int point) {
  const int own = r.boardColour[point];
  const int capturing = Opponent(own);
  int partner = 0;
  for (const int d : neighbourOffsets) {
    if (Holds(r, point + d, own)) {
      partner = point + d;
      break;
    }
  }
  if (r.chainLiberties[point] == 1) {
    const int beyondPartner = partner + (partner - point);
    for (const int q : {point + 21, point - 21, point + 1, point - 1, beyondPartner}) {
      if (IsEmpty(r, q) && FindSoleAtariNeighbourPoint(r, own, q)) return 0;
    }
  }
  const int first = PairStoneKeyPoint(r, own, capturing, point);
  if (first == 0) return 0;
  const int second = PairStoneKeyPoint(r, own, capturing, partner);
  if (second == 0) return 0;
  if (first == soundPairEnd && second == soundPairEnd) return 2;
  if (first != soundPairEnd && second != soundPairEnd) return 0;
  r.vitalPoints[first == soundPairEnd ? second : first] = EyeMarkOf(capturing);
  return 1;
}

int PairStoneKeyPoint(const GameRecord& r, int weakColour, int capturingColour, int point) {
  const int own = weakColour;
  for (const PairEnd& e : pairEnds) {
    if (!Pinched(r, point, e.side, capturingColour)) continue;
    if (!Holds(r, point + e.far, capturingColour) || !Holds(r, point + e.partner, own)) continue;
    const std::array<int, 2> d{point + e.diagonal[0], point + e.diagonal[1]};
    if (Holds(r, d[0], capturingColour) || Holds(r, d[1], capturingColour)) return soundPairEnd;
    int shut = 0;
    for (const int q : d) {
      if (IsOffBoard(r, q) || IsStrongStone(r, q, own)) ++shut;
    }
    const int z = 2 - shut;
    if (z == 0) {
      for (const int q : d) {
        if (Holds(r, q, own) && r.chainLiberties[q] == 1) return r.atariLiberty[ChainOf(r, q)];
      }
      return 0;
    }
    if (z == 1) {
      auto weakAround = [&](int k) {
        bool weak = false;
        for (const int a : e.around[k]) weak = weak || IsWeakStone(r, point + a, own);
        return weak;
      };
      if (IsEmpty(r, d[0]) && r.groupLabel[d[0]] < bordersWhite && !weakAround(0)) return d[0];
      if (!IsEmpty(r, d[1]) || r.groupLabel[d[1]] >= bordersWhite) return soundPairEnd;
      if (weakAround(1)) return soundPairEnd;
      return d[1];
    }
    return soundPairEnd;
  }
  return soundPairEnd;
}

}  // namespace go
