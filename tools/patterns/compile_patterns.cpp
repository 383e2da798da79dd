// The pattern compiler: reads the readable sources of the fifteen tables and
// writes the integer files of the myschool folder the game loads.
//   rakumori_patterns SOURCE_DIR OUTPUT_DIR
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/patterns/pattern_source.h"

namespace fs = std::filesystem;
using namespace go::patterns;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: rakumori_patterns SOURCE_DIR OUTPUT_DIR\n";
    return 2;
  }
  const fs::path sources = argv[1];
  const fs::path output = argv[2];
  std::vector<std::pair<fs::path, std::string>> files;
  bool failed = false;
  for (const TableSpec& table : Tables()) {
    const std::string sourceName = std::string(table.name) + ".pat";
    std::ifstream in(sources / sourceName);
    if (!in) {
      std::cerr << (sources / sourceName).string() << ": cannot be read\n";
      failed = true;
      continue;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const ParsedSource parsed = ParseSource(table, text.str(), sourceName);
    for (const std::string& e : parsed.errors) std::cerr << e << "\n";
    if (!parsed.errors.empty()) {
      failed = true;
      continue;
    }
    if (parsed.records.empty()) {
      std::cerr << sourceName << ": the table holds no record; the game start reports an empty table\n";
      failed = true;
      continue;
    }
    files.emplace_back(output / (std::string(table.name) + ".dat"), FileText(parsed.records));
    std::cout << table.name << ": " << parsed.records.size() << " records\n";
  }
  if (failed) return 1;
  fs::create_directories(output);
  for (const auto& [path, text] : files) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) {
      std::cerr << path.string() << ": cannot be written\n";
      return 1;
    }
  }
  return 0;
}
