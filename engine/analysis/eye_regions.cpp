// Enclosed regions: each empty region inside one colour's territory flooded,
// coded by owner and size, and valued as eyes for the group that owns it.
#include "engine/analysis/eye_regions.h"

#include "engine/analysis/eye_region_evaluators.h"
#include "engine/analysis/group_labels.h"
#include "engine/patterns/eye_shape_tables.h"
#include "game/board_predicates.h"
#include "game/codes.h"

namespace go {
namespace {

// The largest region the eye-shape tables are asked about; a larger one is
// worth a full eye space without a lookup.
constexpr int largestTableRegion = 12;
// The value of a region too large or too open for a shape of its own.
constexpr int largeRegionValue = 5;

// The value a region of four, five or six points has by its own shape.
int ShapeValue(GameRecord& r, int point) {
  switch (r.eyeRegionSize) {
    case 4:
      if (IsSquareRegion(r, point)) return 2;
      if (MarkTShapeCentre(r, point)) return 3;
      return EvalFourPointEye(r, point);
    case 5:
      // The first shape that holds leaves its mark and stops the others.
      if (MarkCrossCentre(r, point) || MarkBulkyFiveCentre(r, point) || MarkStaggeredFiveKey(r, point)) return 3;
      return 4;
    case 6: {
      if (MarkFlowerSixCentre(r, point)) return 3;
      const int value = EvalSixPointEye(r, point);
      return value > 0 ? value : largeRegionValue;
    }
    default:
      return largeRegionValue;
  }
}

// The eye value of the flooded region through point, by its size.
int RegionValue(GameRecord& r, int point) {
  switch (r.eyeRegionSize) {
    case 1:
      return EvalOnePointEye(r, point);
    case 2:
      return EvalTwoPointEye(r, point);
    case 3:
      return EvalThreePointEye(r, point);
    default:
      break;
  }
  if (r.eyeRegionSize > largestTableRegion) return largeRegionValue;
  const int matched = MatchRegionEyeShapes(r, point);
  if (matched >= 0) return matched;
  return ShapeValue(r, point);
}

}  // namespace

void EvaluateEyeRegion(GameRecord& r, int point) {
  r.eyeRegionSize = 0;
  FillEyeRegion(r, point);
  r.eyeRegionValue = RegionCode(r.eyeOwnerColour, r.eyeRegionSize);
  MarkRegionCode(r, point);
  // A group that already lives keeps its regions flooded and coded, unvalued.
  if (statusDigit(r.eyeGroupLabel) > 5) return;
  r.eyeOwnerIsMover = IsMoverColour(r, r.eyeOwnerColour) ? 1 : 0;
  const int value = RegionValue(r, point);
  if (value > 0) AddToGroupStatus(r, r.eyeGroupLabel, value);
}

void FillEyeRegion(GameRecord& r, int point) {
  r.eyeRegionSize += 1;
  r.groupLabel[point] = regionUnderEvaluation;
  r.regionOwner[point] = r.eyeOwnerColour;
  for (int d : neighbourOffsets) {
    if (r.groupLabel[point + d] >= territoryFrom) FillEyeRegion(r, point + d);
  }
}

void MarkRegionCode(GameRecord& r, int point) {
  r.regionCode[point] = r.eyeRegionValue;
  for (int d : neighbourOffsets) {
    const int q = point + d;
    if (r.regionCode[q] == 0 && r.groupLabel[q] == regionUnderEvaluation) MarkRegionCode(r, q);
  }
}

}  // namespace go
