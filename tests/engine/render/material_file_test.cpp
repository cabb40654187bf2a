/*
 * Writes short YAML texts to a file, loads them with LoadMaterialFile and checks the material or
 * the error message that comes back. The fixture gives every text the same file name, flash.yaml,
 * which is why the material is called "flash" and the errors start their position with that name.
 */
#include "engine/render/material_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/render/material.h"

namespace engine {
namespace {

struct MaterialFile : ::testing::Test {
  // The process number keeps test processes that run side by side out of each other's folders.
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("materials-" + std::to_string(::getpid()));
  MaterialFile() { std::filesystem::create_directories(folder); }
  ~MaterialFile() override { std::filesystem::remove_all(folder); }

  std::shared_ptr<Material> Load(const char* text, std::string& error) {
    const std::filesystem::path file = folder / "flash.yaml";
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before the loader opens it. Opening it also empties it, so nothing of an earlier
    // text remains.
    std::ofstream(file) << text;
    return LoadMaterialFile(file, error);
  }
};

TEST_F(MaterialFile, ReadsTheShaderAndEachKindOfProperty) {
  std::string error;
  const auto material = Load(R"(
shader: Unlit
properties:
  _Color: "#FFC23380"
  _Alpha: 0.25
  _Offset: [0, 1, 2]
)",
                             error);
  ASSERT_TRUE(material) << error;
  EXPECT_EQ(material->shader(), "Unlit");
  EXPECT_EQ(material->name(), "flash");
  EXPECT_EQ(material->GetColor("_Color"), *Color::TryParseHex("#FFC23380"));
  EXPECT_FLOAT_EQ(material->GetFloat("_Alpha"), 0.25f);
  // The file gives three numbers, and the missing fourth is read as 0.
  EXPECT_EQ(material->GetVector("_Offset"), glm::vec4(0, 1, 2, 0));
  EXPECT_TRUE(material->transparent());
}

TEST_F(MaterialFile, AMistakeIsAnErrorThatNamesItsLine) {
  const struct {
    const char* text;
    const char* says;
  } cases[] = {
      {"shader: Shiny\n", "flash.yaml:1: no shader 'Shiny'"},
      {"shader: Lit\nproperties:\n  _Color: \"#12\"\n", "flash.yaml:3: '#12' is not a colour"},
      {"properties:\n  _Alpha: lots\n", "flash.yaml:2: 'lots' is neither"},
      {"properties:\n  _Offset: [1]\n", "flash.yaml:2: a vector has two to four numbers"},
      {"colour: red\n", "not `colour`"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(Load(c.text, error)) << c.text;
    // Looks for a part of the message only, since other text, such as the folder's path, may stand
    // around it.
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace engine
