// Pattern files for the tests: a scratch folder of files written by a test,
// tables loaded from text through the real loader, and this tree's own files.
#include "support/pattern_files.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/patterns/pattern_records.h"

namespace go::test {

ScratchFolder::ScratchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "rakumori-patterns-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no scratch folder");
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void ScratchFolder::Write(std::string_view name, std::string_view bytes) const {
  std::ofstream out(path_ / (std::string(name) + ".dat"), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void ScratchFolder::Remove(std::string_view name) const {
  std::filesystem::remove(path_ / (std::string(name) + ".dat"));
}

std::filesystem::path ShippedPatternFolder() {
  return std::filesystem::path(RAKUMORI_DATA_DIR) / defaultPatternFolder;
}

std::string ShippedFile(std::string_view name) {
  std::ifstream in(ShippedPatternFolder() / (std::string(name) + ".dat"), std::ios::binary);
  if (!in) throw std::runtime_error("no shipped file " + std::string(name));
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

PatternFileReport LoadTableText(GameRecord& r, PatternTable& table, std::string_view text) {
  const ScratchFolder folder;
  folder.Write(PatternFileName(table.id), text);
  return LoadPatternFile(r, table, folder.Path());
}

PatternTable& TableNamed(GameRecord& r, std::string_view name) {
  for (PatternTable* t : PatternTables(r)) {
    if (PatternFileName(t->id) == name) return *t;
  }
  throw std::invalid_argument(std::string(name));
}

bool ApplyEyeTables(GameRecord& r, const EyeTableSetting& setting) {
  if (!setting.loaded) return true;
  LoadPatternFiles(r, ShippedPatternFolder());
  for (const PatternTable* t : {&r.mekata1, &r.mekata2, &r.mekata11, &r.mekata12}) {
    if (t->recordCount == 0) return false;
  }
  return true;
}

}  // namespace go::test
