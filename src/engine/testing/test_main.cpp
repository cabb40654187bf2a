// The start of every test program: a data folder of its own, no display and no sound device,
// error logs that fail the test unless it expects them, and tests kept apart from one another,
// whether CTest runs each in a process of its own or the whole program runs at once.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/testing/expected_errors.h"
#include "engine/testing/test_isolation.h"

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
  // A test draws from shaders compiled in its own process, never from a cache on disk that other
  // runs share: the driver writes that cache from a thread of its own, which can still be at work
  // when the process exits and the leak checker stops every thread.
  setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  const std::filesystem::path data = MakeDataFolder();
  // In this order, so that a test's state is put back before its expected errors are checked.
  engine::ExpectedErrors::Install();
  engine::TestIsolation::Install(data);
  const int result = RUN_ALL_TESTS();
  std::error_code ignored;
  std::filesystem::remove_all(data, ignored);
  return result;
}
