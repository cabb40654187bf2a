// The content checker on a folder that is not there and on a mistyped command.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/content/content_tool.h"

namespace engine {
namespace {

// A mistyped --content must not pass as content without errors.
TEST(ReviewContentTool, CheckFailsWhenTheContentFolderIsMissing) {
  const std::filesystem::path missing =
      std::filesystem::temp_directory_path() / "vantorr-no-such-content-folder";
  std::filesystem::remove_all(missing);
  std::ostringstream out;
  std::ostringstream err;
  const int status =
      ContentTool::Run({"vantorr-content", "--content", missing.string(), "check"}, out, err);
  EXPECT_NE(status, 0) << out.str();
  EXPECT_NE((out.str() + err.str()).find(missing.string()), std::string::npos);
}

// A mistyped command is named back, so that the user sees what was not understood.
TEST(ReviewContentTool, AnUnknownCommandIsNamedInTheMessage) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = ContentTool::Run({"vantorr-content", "chekc"}, out, err);
  EXPECT_NE(status, 0);
  EXPECT_NE((out.str() + err.str()).find("chekc"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace engine
