#include "engine/testing/game_content.h"

#include "engine/storage/data_folder.h"

namespace engine {

const std::filesystem::path& GameContentFolder() {
  // Taken on first use, before any test runs: the test main asks for it as it starts.
  static const std::filesystem::path folder = ContentFolder();
  return folder;
}

}  // namespace engine
