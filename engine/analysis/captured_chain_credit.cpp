// Eye value from captures: the groups that enclose a weak enemy chain they can
// take are credited with the eyes the capture gives, and races are judged.
#include "engine/analysis/captured_chain_credit.h"

#include <algorithm>
#include <array>

#include "engine/analysis/capture_back.h"
#include "engine/analysis/captured_chain_eyes.h"
#include "engine/analysis/corner_life.h"
#include "engine/analysis/group_labels.h"
#include "engine/analysis/nakade.h"
#include "engine/analysis/region_flood.h"
#include "engine/core/shape_probes.h"
#include "game/board_predicates.h"
#include "game/board_primitives.h"
#include "game/chain_walks.h"
#include "game/codes.h"
#include "game/geometry.h"

namespace go {
namespace {

// The enemy groups around one weak group, as FindCapturingGroup records them:
// at most this many places, each a group label or empty (0).
constexpr int capturingPlaceCount = 14;
// The digits the other enclosing groups add to the merged label, at most.
constexpr int mergedDigitsMost = 5;

// Zeroes a per-chain table for chains 0..chainCount.
void ClearChainEntries(const GameRecord& r, ChainTable& table) {
  std::fill_n(table.begin(), std::clamp(r.chainCount + 1, 0, chainTableSize), 0);
}

// True when a neighbour of q belongs to chain.
bool TouchesChain(const GameRecord& r, int q, int chain) { return CountNeighboursInChain(r, q, chain) > 0; }

// ---- the first chain pass ----

// Four weak stones bent round an L corner with two liberties, all their
// enemies of one label: when an enemy stone on the corner point would stand
// in atari, the corner is the enemy's eye, and its group gains 2.
void CreditLCornerOfFour(GameRecord& r, int chain, int p) {
  if (r.chainLiberties[p] != 2 || r.neighbourLabel[chain] == 0 || r.chainSize[chain] != 4) return;
  const int capturing = Opponent(r.boardColour[p]);
  const int corner = FindLCornerWide(r, r.boardColour[p], p);
  if (corner <= 0) return;
  const int n = FirstNeighbourOfColour(r, capturing, corner);
  if (n > 0 && LibertiesAfterMove(r, capturing, corner) == 1) {
    r.chainSettledFlag[chain] = 1;
    AddToGroupStatus(r, r.groupLabel[n], 2);
  }
}

// The chains of groups in atari or closed on four sides, each tried by the
// L corner of four, the race of a weakest chain, and the false-eye test of a
// lone stone in atari that cannot escape.
void JudgeEnclosedChains(GameRecord& r) {
  WalkChains(r, [&](int chain, int p) {
    if (r.groupLabel[p] < atariOrClosedLabel || r.chainSettledFlag[chain] != 0) return false;
    const int weak = r.boardColour[p];
    CreditLCornerOfFour(r, chain, p);
    if (r.chainLiberties[p] > 1 && statusDigit(r.groupLabel[p]) == 0 && r.eyeShapeUsed[chain] == 0 &&
        r.chainSize[chain] > 1) {
      CountRaceLiberties(r, Opponent(weak), chain, r.chainLiberties[p]);
    }
    if (r.chainLiberties[p] == 1 && r.chainSize[chain] == 1 && r.escapeLiberties[chain] == 0) {
      FalseEyeCheck(r, Opponent(weak), weak, p);
    }
    return false;
  });
}

// ---- the three-liberty diagonal rule ----

// The diagonals of the rule in the order they are tried; the points between
// are p + XStepOf(d) and p + YStepOf(d), the points beyond twice as far out.
constexpr std::array<int, 4> pressingDiagonals{20, 22, -22, -20};

// A small weakest chain with three liberties facing an enemy stone across an
// open diagonal, with an enemy stone of two liberties beyond one of the
// points between: the chain is the enemy's to take, whose group gains 2.
void CreditDiagonalPressure(GameRecord& r) {
  WalkListedStones(r, [&](int p) {
    const int chain = ChainOf(r, p);
    if (r.chainLiberties[p] != 3 || r.chainSettledFlag[chain] != 0 || r.eyeShapeUsed[chain] != 0 ||
        r.chainSize[chain] >= 4 || !IsWeakestLabel(r.groupLabel[p])) {
      return;
    }
    const int capturing = Opponent(r.boardColour[p]);
    for (int d : pressingDiagonals) {
      const int x = XStepOf(d);
      const int y = YStepOf(d);
      if (!IsEmpty(r, p + x) || !IsEmpty(r, p + y)) continue;
      if (!Holds(r, p + d, capturing) || r.chainLiberties[p + d] <= 1) continue;
      if (!HoldsWithLiberties(r, p + 2 * x, capturing, 2) && !HoldsWithLiberties(r, p + 2 * y, capturing, 2)) continue;
      if (statusDigit(r.groupLabel[p + d]) >= 4) continue;
      r.chainSettledFlag[chain] = 1;
      AddToGroupStatus(r, r.groupLabel[p + d], 2);
      return;
    }
  });
}

// ---- the size pass ----

// True when the size pass leaves the chain alone: a group not weak, a chain
// already decided or taken into an eye shape, or a chain in atari that is a
// ko stone, has a recapture, or escapes from a liberty away from the edge.
bool PassedBySizePass(const GameRecord& r, int chain, int p) {
  if (!IsWeakLabel(r.groupLabel[p]) || r.chainSettledFlag[chain] != 0 || r.eyeShapeUsed[chain] != 0) return true;
  if (r.chainLiberties[p] != 1) return false;
  if (r.koShapeFlag[chain] != 0 || r.snapbackPartner[chain] != 0) return true;
  return r.escapeLiberties[chain] != 0 && r.edgeDistance[r.atariLiberty[chain]] > 2;
}

// The eye value of four stones taken: 2 for a killing shape, 2 or 3 for an
// L corner whose capture leaves a key point (2 beside a credited boundary
// point), else 4.
int FourStonesEyeValue(GameRecord& r, int p) {
  if (IsFourPointDeadShape(r, p)) return 2;
  const int weak = r.boardColour[p];
  if (r.chainLiberties[p] < 3) {
    const int q = FindLCornerWide(r, weak, p);
    if (q > 0 && LibertiesAfterMove(r, weak, q) > 0) {
      r.vitalPoints[q] = eyeDecidingMark;
      for (int d : neighbourOffsets) {
        if (IsCreditedBoundaryCode(r.groupLabel[q + d])) return 2;
      }
      return 3;
    }
  }
  return 4;
}

// The eye value of capturing the weak chain through p, by its size; may mark
// the key point of the eye.
int CaptureEyeValue(GameRecord& r, int chain, int p) {
  const int size = r.chainSize[chain];
  if (size < 3 && r.chainLiberties[p] > 1 && RegionLargerThanSix(r, p)) return 4;
  switch (size) {
    case 1:
      return EvalCapturedStone(r, p);
    case 2:
      return EvalCapturedPair(r, p);
    case 3: {
      const int weak = r.boardColour[p];
      const int q = FindLCornerNear(r, weak, p);
      if (q > 0 && RealEyeCheck(r, weak, q)) {
        r.vitalPoints[q] = eyeDecidingMark;
        return 3;
      }
      return 2;
    }
    case 4:
      return FourStonesEyeValue(r, p);
    case 5:
      return IsFivePointDeadShape(r, p) ? 2 : 4;
    case 6:
      return IsFlowerSix(r, p) ? 2 : 4;
    default:
      return 4;
  }
}

// Credits the enclosing group of every weak chain it can capture with the
// eye value of the capture.
void CreditCapturesBySize(GameRecord& r) {
  WalkChains(r, [&](int chain, int p) {
    if (PassedBySizePass(r, chain, p)) return false;
    const int capturing = FindCapturingGroup(r, p);
    if (capturing <= 0) return false;
    const int value = CaptureEyeValue(r, chain, p);
    if (value != 0) AddToGroupStatus(r, capturing, value);
    return false;
  });
}

// ---- FindCapturingGroup ----

// True when a stone of the weak group has a friend of colour that cannot be
// cut off: a diagonal chain of two or more stones that is not weak-class or
// has four liberties, with a point between open; or a stone one empty point
// away in a line that is not weak-class or has more than three liberties.
bool ReachesStrongFriend(const GameRecord& r, int colour, int group) {
  bool reaches = false;
  WalkListedStones(r, [&](int s) {
    if (reaches || r.groupLabel[s] != group) return;
    for (int d : diagonalOffsets) {
      const int q = s + d;
      if (!Holds(r, q, colour) || r.chainSize[ChainOf(r, q)] < 2) continue;
      if (r.groupLabel[q] >= atariOrClosedLabel && r.chainLiberties[q] < 4) continue;
      if (IsEmpty(r, s + XStepOf(d)) || IsEmpty(r, s + YStepOf(d))) reaches = true;
    }
    for (int e : neighbourOffsets) {
      const int q = s + 2 * e;
      if (IsEmpty(r, s + e) && Holds(r, q, colour) &&
          (r.groupLabel[q] < atariOrClosedLabel || r.chainLiberties[q] > 3)) {
        reaches = true;
      }
    }
  });
  return reaches;
}

// True when the enemy chain (its newest stone s) around the weak chain
// through p keeps the weak chain from being taken: it is in atari itself, it
// is a weakest small stone with room and no other group on its diagonals, or
// it is a weak group that does not win the race of extension liberties
// against the weak chain's h.
bool EnemyChainFails(GameRecord& r, int enemy, int s, int weakChain, int p, int h) {
  if (r.chainLiberties[s] == 1) return true;
  const int label = r.groupLabel[s];
  if (IsWeakestLabel(label) && r.chainLiberties[s] > 2 && r.chainLiberties[p] > 2 && r.unitSize[enemy] < 3 &&
      HasNoForeignDiagonal(r, enemy, label, r.boardColour[s])) {
    return true;
  }
  if (label <= closedTwiceLabel || statusDigit(label) >= 4) return false;
  const int g = BestExtensionLiberties(r, s);
  if (g < h || (h > 3 && g - h < 2)) return true;
  if (g == h && !EnemyWinsEvenRace(r, weakChain, enemy, p)) return true;
  const int reach = h + 1;
  return (r.chainLiberties[s] == reach || g == reach) &&
         CanReachLibertiesBeside(r, r.boardColour[p], weakChain, reach, enemy);
}

// The places of FindCapturingGroup, one for each enemy chain around the weak
// group while there is room.
struct CapturingPlaces {
  std::array<int, capturingPlaceCount> labels{};  // 0: an empty place
  int taken = 0;

  void Record(int label) {
    if (taken < capturingPlaceCount) labels[taken++] = label > noUnitLabelMost ? label : 0;
  }
};

// Merges the enclosing groups of the places into one: the smallest label,
// its digit raised by the digits of the others (at most by 5) when it is
// below 4, written over every other place's stones. Empty places take no
// part. Answers the merged label, or 0 when every place is empty.
int MergeCapturingGroups(GameRecord& r, CapturingPlaces& places) {
  auto& labels = places.labels;
  const auto end = labels.begin() + places.taken;
  int smallest = 0;
  for (auto it = labels.begin(); it != end; ++it) {
    if (*it != 0 && (smallest == 0 || *it < smallest)) smallest = *it;
    if (*it != 0 && std::find(labels.begin(), it, *it) != it) *it = 0;
  }
  if (smallest == 0) return 0;
  int merged = smallest;
  if (statusDigit(smallest) < 4) {
    int digits = 0;
    for (auto it = labels.begin(); it != end; ++it) {
      if (*it != 0 && *it != smallest) digits += statusDigit(*it);
    }
    merged += std::min(digits, mergedDigitsMost);
  }
  for (auto it = labels.begin(); it != end; ++it) {
    if (*it != 0 && *it != merged) ReplaceLabel(r, *it, merged);
  }
  return merged;
}

}  // namespace

void CreditCapturedChains(GameRecord& r) {
  ClearChainEntries(r, r.chainSettledFlag);
  CornerLifeShapesB(r);
  CornerLifeShapesA(r);
  CheckAtariCaptureBack(r);
  JudgeEnclosedChains(r);
  CreditDiagonalPressure(r);
  CreditCapturesBySize(r);
  ClearChainEntries(r, r.chainExcludeFlag);
  WalkListedStones(r, [&](int s) {
    if (statusDigit(r.groupLabel[s]) <= 3) MarkStoneShapeVitalPoints(r, s);
  });
}

int FindCapturingGroup(GameRecord& r, int p) {
  const int weak = r.boardColour[p];
  const int capturing = Opponent(weak);
  const int chain = ChainOf(r, p);
  const int group = r.groupLabel[p];
  // A chain in atari that cannot escape is taken whatever friends it has.
  const bool caught = r.chainLiberties[p] == 1 && r.escapeLiberties[chain] == 0;
  if (!caught && ReachesStrongFriend(r, weak, group)) return 0;
  const int h = BestExtensionLiberties(r, p);
  CapturingPlaces places;
  bool fails = false;
  WalkChains(r, [&](int enemy, int s) {
    if (!Holds(r, s, capturing) || r.snapbackPartner[enemy] != 0 || !ChainTouchesGroup(r, enemy, group)) return false;
    fails = EnemyChainFails(r, enemy, s, chain, p, h);
    if (!fails) places.Record(r.groupLabel[s]);
    return fails;
  });
  if (fails || places.taken == 0) return 0;
  if (places.taken == 1 || (r.unitSize[chain] > 6 && h > 3)) return places.labels[0];
  return MergeCapturingGroups(r, places);
}

bool CountRaceLiberties(GameRecord& r, int opponent, int chain, int liberties) {
  bool judged = false;
  WalkChains(r, [&](int other, int b) {
    if (!Holds(r, b, opponent) || r.chainLiberties[b] > liberties || !IsWeakLabelWithDigit(r.groupLabel[b], 2) ||
        r.chainSettledFlag[other] != 0 || !IsChainNearChain(r, chain, b)) {
      return false;
    }
    int count = r.chainLiberties[b];
    for (int q = firstScanPoint; q <= lastScanPoint; ++q) {
      if (IsEmpty(r, q) && TouchesChain(r, q, other) && TouchesChain(r, q, chain)) ++count;
    }
    if (count > liberties) {
      ReplaceLabel(r, r.groupLabel[b], raceWonLabel);
      r.chainSettledFlag[other] = 1;
    } else if (count == liberties) {
      r.chainSettledFlag[chain] = 1;
      r.chainSettledFlag[other] = 1;
      r.racePartner[other] = chain;
      r.racePartner[chain] = other;
    }
    judged = true;
    return true;
  });
  return judged;
}

bool HasNoForeignDiagonal(const GameRecord& r, int chain, int label, int colour) {
  bool foreign = false;
  WalkChainStones(r, chain, [&](int s) {
    for (int d : diagonalOffsets) {
      if (Holds(r, s + d, colour) && r.groupLabel[s + d] != label) foreign = true;
    }
    return foreign;
  });
  return !foreign;
}

bool EnemyWinsEvenRace(GameRecord& r, int weakChain, int enemyChain, int p) {
  const int weak = r.boardColour[p];
  const int capturing = Opponent(weak);
  const int n = r.chainLiberties[p];
  int shared = 0;
  int costlyFills = 0;   // shared liberties beside another enemy chain where the weak side loses one
  int enemyAtaris = 0;   // the weak chain's own liberties where an enemy stone stands in atari
  int weakAtaris = 0;    // the enemy chain's own liberties where a weak stone stands in atari
  for (int q = firstScanPoint; q <= lastScanPoint; ++q) {
    if (!IsEmpty(r, q)) continue;
    const bool touchesWeak = TouchesChain(r, q, weakChain);
    const bool touchesEnemy = TouchesChain(r, q, enemyChain);
    if (touchesWeak && touchesEnemy) {
      ++shared;
      bool otherEnemy = false;
      for (int d : neighbourOffsets) {
        if (Holds(r, q + d, capturing) && ChainOf(r, q + d) != enemyChain) otherEnemy = true;
      }
      if (otherEnemy && LibertiesAfterMove(r, weak, q) == n - 1) ++costlyFills;
    } else if (touchesWeak) {
      if (LibertiesAfterMove(r, capturing, q) == 1) ++enemyAtaris;
    } else if (touchesEnemy) {
      if (LibertiesAfterMove(r, weak, q) == 1) ++weakAtaris;
    }
  }
  return (costlyFills == 1 && shared < 3) || (shared == 1 && enemyAtaris < weakAtaris);
}

bool CanReachLibertiesBeside(GameRecord& r, int weakColour, int weakChain, int target, int enemyChain) {
  bool reached = false;
  WalkChainStones(r, weakChain, [&](int s) {
    for (int d : neighbourOffsets) {
      const int q = s + d;
      const int across = AcrossStep(d);
      if (!IsEmpty(r, q)) continue;
      if (ChainOf(r, q - across) != enemyChain && ChainOf(r, q + across) != enemyChain) continue;
      if (LibertiesAfterMove(r, weakColour, q) != target) continue;
      if (r.vitalPoints[q] == 0) r.vitalPoints[q] = reachLibertiesMark;
      reached = true;
      return true;
    }
    return false;
  });
  return reached;
}

}  // namespace go
