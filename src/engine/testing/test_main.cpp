// The start of every test program. Each test runs in a process of its own (CTest), so this runs
// once per test: a fresh data folder, no display and no sound device, and error logs that fail
// the test unless it expects them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/storage/data_folder.h"
#include "engine/testing/expected_errors.h"

namespace {

std::filesystem::path MakeDataFolder() {
  std::filesystem::path base = std::filesystem::temp_directory_path();
  std::string pattern = (base / "vantorr-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    std::perror("cannot make a temporary data folder");
    std::exit(2);
  }
  return pattern;
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  const std::filesystem::path data = MakeDataFolder();
  engine::SetDataFolder(data);
  engine::ExpectedErrors::Install();
  const int result = RUN_ALL_TESTS();
  std::error_code ignored;
  std::filesystem::remove_all(data, ignored);
  return result;
}
