// The pattern files of the myschool folder read into the record's tables at
// every game start, and the checks that report empty tables.
#include "engine/patterns/pattern_loader.h"

namespace go {

void LoadPatternFiles(GameRecord& r) {
  // A stand-in until the pattern files are read: the eye-shape tables start
  // empty as the loader leaves them before reading, and nothing is read.
  for (PatternTable* table : {&r.mekata1, &r.mekata2, &r.mekata11, &r.mekata12}) {
    table->recordCount = 0;
    table->valueCount = 0;
  }
  CheckEyeData(r);
}

void CheckEyeData(const GameRecord& r) {
  for (const PatternTable* table : {&r.mekata2, &r.mekata12, &r.mekata1, &r.mekata11}) {
    if (table->recordCount == 0) {
      r.window->ShowText(TextSlot::Label20, "eye data error!");
      return;
    }
  }
}

void CheckPatternData(const GameRecord& r) {
  for (const PatternTable* table : {&r.midway0, &r.midway2, &r.midway3, &r.midway4, &r.pattern1,
                                    &r.pattern2, &r.yonhen0, &r.midway1, &r.yose1, &r.yose2}) {
    if (table->recordCount == 0) {
      r.window->ShowText(TextSlot::Label19, "pattern data error!");
      return;
    }
  }
}

}  // namespace go
