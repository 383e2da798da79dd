// Pattern files for the tests: a scratch folder of files written by a test,
// tables loaded from text through the real loader, and this tree's own files.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/patterns/pattern_loader.h"
#include "game/record.h"

namespace go::test {

// A folder of its own under the system's temporary folder, removed with everything in it.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // Writes name (a table's name; ".dat" is added) with exactly these bytes.
  void Write(std::string_view name, std::string_view bytes) const;
  void Remove(std::string_view name) const;

 private:
  std::filesystem::path path_;
};

// The myschool folder of this source tree, the files the game ships.
std::filesystem::path ShippedPatternFolder();

// The bytes of a shipped file.
std::string ShippedFile(std::string_view name);

// Loads table from a file holding text, through LoadPatternFile.
PatternFileReport LoadTableText(GameRecord& r, PatternTable& table, std::string_view text);

// The table of a record with that file name.
PatternTable& TableNamed(GameRecord& r, std::string_view name);

// The two ways the analysis meets the eye-shape tables: empty, as a fresh
// record holds them, or read from the shipped files as a game start reads them.
struct EyeTableSetting {
  const char* name;
  bool loaded;
};
inline constexpr EyeTableSetting eyeTableSettings[] = {{"eye-shape tables empty", false},
                                                        {"shipped tables loaded", true}};

// Leaves the tables empty, or loads the shipped files through LoadPatternFiles;
// false when a loaded eye-shape table came out without a record.
bool ApplyEyeTables(GameRecord& r, const EyeTableSetting& setting);

}  // namespace go::test
