// Compiles the game's shaders in a GLES 3 context without a display.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/render/gpu/shader_library.h"
#include "engine/render/headless_gl.h"
#include "engine/render/shader_names.h"
#include "engine/testing/game_content.h"

namespace engine {
namespace {

// Checks how ShaderLibrary spreads its compiling: Load must succeed at the quality in use, while
// programs of the other quality wait for BuildNext, which takes one per call. Get may ask for a
// waiting program early and has it compiled on the spot. Two tests break a copy of the shader
// folder at one quality to see who reports the failure and what is drawn with instead.
const std::filesystem::path kShaders = GameContentFolder() / "shaders";

class ShaderLibraryTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    gl_ = HeadlessGl::Create({8, 8}, error);
    // A skip in SetUp also keeps the test's body from running, so the bodies can count on a
    // current context.
    if (!gl_) GTEST_SKIP() << "no GLES 3 context: " << error;
  }

  std::unique_ptr<HeadlessGl> gl_;
};

TEST_F(ShaderLibraryTest, EveryProgramCompilesAtBothQualitiesTheOneInUseFirst) {
  ShaderLibrary library;
  std::string error;
  ASSERT_TRUE(library.Load(kShaders, 1, error)) << error;
  const std::size_t programs = library.waiting();
  // At least one program per name is still waiting after Load, the one for the other quality.
  EXPECT_GE(programs, std::size(kShaderNames));

  std::size_t built = 0;
  while (library.waiting() > 0) {
    ASSERT_TRUE(library.BuildNext(error)) << error;
    ++built;
  }
  EXPECT_EQ(built, programs);
  for (const char* name : kShaderNames) {
    const GLuint max = library.Get(name, 1).id();
    const GLuint min = library.Get(name, 0).id();
    EXPECT_NE(max, 0u) << name;
    EXPECT_NE(min, 0u) << name;
    // A program that fails at the other quality is replaced by the one in use and would share its
    // id, so equal ids here would mean a failed compile.
    EXPECT_NE(min, max) << name;
  }
}

TEST_F(ShaderLibraryTest, AProgramAskedForBeforeItsTurnIsCompiledThenAndOnlyOnce) {
  ShaderLibrary library;
  std::string error;
  ASSERT_TRUE(library.Load(kShaders, 0, error)) << error;
  const std::size_t waiting = library.waiting();

  // Loaded at quality 0, so "Sea" at quality 1 is still waiting and this call has to compile it.
  const GLuint sea = library.Get("Sea", 1).id();
  EXPECT_NE(sea, library.Get("Sea", 0).id());
  EXPECT_EQ(library.Get("Sea", 1).id(), sea);

  std::size_t built = 0;
  while (library.waiting() > 0) {
    ASSERT_TRUE(library.BuildNext(error)) << error;
    ++built;
  }
  // Not an exact count, because "Sea" has already been built out of turn. The unchanged id below
  // shows that draining the queue did not build it again.
  EXPECT_LE(built, waiting);
  EXPECT_EQ(library.Get("Sea", 1).id(), sea);
}

TEST_F(ShaderLibraryTest, AShaderThatFailsOnlyAtTheOtherQualityIsToldAndStandsInForByTheOneInUse) {
  // The process id keeps test runs at the same time out of each other's folders.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("shaders-" + std::to_string(getpid()));
  std::filesystem::copy(kShaders, folder, std::filesystem::copy_options::recursive);
  {
    // The inner scope closes the stream, so the added lines are on disk before Load reads the
    // file.
    std::ofstream broken(folder / "Foam.frag", std::ios::app);
    broken << "\n#if QUALITY == 0\nthis does not compile\n#endif\n";
  }
  ShaderLibrary library;
  std::string error;
  ASSERT_TRUE(library.Load(folder, 1, error)) << error;

  EXPECT_EQ(library.Get("Foam", 0).id(), library.Get("Foam", 1).id());
  bool told = false;
  // Get has already met the broken program above, yet BuildNext must still report it. A failed
  // build has to leave the queue as well, or this loop would not end.
  while (library.waiting() > 0)
    if (!library.BuildNext(error)) told = error.find("Foam (quality 0)") != std::string::npos;
  EXPECT_TRUE(told) << error;
  EXPECT_EQ(library.Get("Foam", 0).id(), library.Get("Foam", 1).id());
  std::filesystem::remove_all(folder);
}

TEST_F(ShaderLibraryTest, AnUnknownNameGetsTheLitProgramOfTheQualityAskedForEvenBeforeItsTurn) {
  ShaderLibrary library;
  std::string error;
  ASSERT_TRUE(library.Load(kShaders, 1, error)) << error;
  EXPECT_FALSE(library.Has("NoSuchShader"));

  const GLuint lit = library.Get("Lit", 0).id();
  // The two "Lit" programs must differ, or the checks below could not tell which quality an
  // unknown name fell back to.
  EXPECT_NE(lit, library.Get("Lit", 1).id());
  EXPECT_EQ(library.Get("NoSuchShader", 0).id(), lit);
  EXPECT_EQ(library.Get("NoSuchShader", 1).id(), library.Get("Lit", 1).id());
}

TEST_F(ShaderLibraryTest, AShaderThatFailsAtTheQualityInUseFailsTheLoadAndIsNamed) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("shaders-in-use-" + std::to_string(getpid()));
  std::filesystem::copy(kShaders, folder, std::filesystem::copy_options::recursive);
  {
    std::ofstream broken(folder / "Foam.frag", std::ios::app);
    broken << "\n#if QUALITY == 1\nthis does not compile\n#endif\n";
  }
  // The same broken folder loads at quality 0, where the bad lines are left out by the
  // preprocessor, and fails at quality 1.
  for (int quality : {0, 1}) {
    ShaderLibrary library;
    std::string error;
    EXPECT_EQ(library.Load(folder, quality, error), quality == 0) << quality;
    if (quality == 1) EXPECT_NE(error.find("Foam (quality 1)"), std::string::npos) << error;
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine
