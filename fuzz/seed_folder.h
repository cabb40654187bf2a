// Starting inputs for a fuzz target, made by the game's own writers so that they follow the
// formats as they stand today. With VANTORR_FUZZ_SEEDS set to a folder, a target writes its
// seeds there and ends, before any fuzzing; run it once to fill a new corpus folder.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

namespace fuzz {

using Seeds = std::map<std::string, std::string>;  // file name -> bytes

inline void WriteSeedsIfAsked(const std::function<Seeds()>& make) {
  const char* folder = std::getenv("VANTORR_FUZZ_SEEDS");
  if (folder == nullptr || *folder == '\0') return;
  std::filesystem::create_directories(folder);
  const Seeds seeds = make();
  for (const auto& [name, bytes] : seeds) {
    std::ofstream out(std::filesystem::path(folder) / name, std::ios::binary);
    out << bytes;
  }
  std::printf("%zu seeds written to %s\n", seeds.size(), folder);
  std::exit(0);
}

}  // namespace fuzz
