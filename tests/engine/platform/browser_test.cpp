// Opening web addresses: only http(s), and never through a shell.

#include "engine/platform/browser.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

using namespace engine;

namespace {

// The scheme may be in capitals. Refused are other schemes, a missing scheme, an empty host, and
// blanks or control characters anywhere in the address.
TEST(Browser, AcceptsOnlyPlainWebAddresses) {
  for (const char* good : {"https://example.org/news?id=3", "http://example.org", "HTTPS://a.b"})
    EXPECT_TRUE(Browser::IsWebAddress(good)) << good;
  for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://", "ftp://a.b",
                          "https://a.b/x y", "https://a.b/\n", "example.org", "https:///path"})
    EXPECT_FALSE(Browser::IsWebAddress(bad)) << bad;
  // A refused address gives false from the opening call as well, not just from the check.
  EXPECT_FALSE(Browser::Open("file:///etc/passwd"));
}

// The opener is looked up on PATH; a stand-in writes what it was given to a file.
TEST(Browser, HandsTheAddressOverAsOneArgumentWithoutAShell) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("browser-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::filesystem::path record = folder / "opened";
  const std::filesystem::path opener = folder / "xdg-open";
  // The script records the number of arguments, a bar and the first argument, so an address split
  // into pieces would show in the count.
  std::ofstream(opener) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << record.string()
                        << "'\n";
  // It has to be executable to be run as a program.
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  // getenv gives null for an unset variable, which must not be turned into a string.
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", (folder.string() + ":" + path).c_str(), 1);

  // A shell would run the part in $( ) and end the command at ; and &. Passed as a plain argument,
  // the text arrives unchanged.
  const std::string address = "https://example.org/a?b=$(touch%20x);c&d";
  ASSERT_TRUE(Browser::Open(address));
  std::string written;
  // The opener runs as a process of its own, so its file may appear after the call has returned.
  // The loop waits up to 200 * 10 ms = 2 seconds.
  for (int i = 0; i < 200 && written.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(record);
    std::getline(in, written);
  }
  EXPECT_EQ(written, "1|" + address);
  std::filesystem::remove_all(folder);
}

}  // namespace
