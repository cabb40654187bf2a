#include "engine/render/gpu/shader_library.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "engine/render/shader_names.h"

namespace engine {
namespace {

bool ReadFile(const std::filesystem::path& file, std::string& out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::stringstream text;
  text << in.rdbuf();
  out = text.str();
  return true;
}

// Programs made from another shader's files with a define of their own: the sea where a rotor
// stirs it (one rotor, or up to four), drawn only over the part of the view that the washes
// reach, the far sea in tiers, each without the waves that have faded out at its distance, and
// the skies that have a cube map or stars and an aurora.
struct Variant {
  const char* name;
  const char* files;
  const char* define;
};
constexpr Variant kVariants[] = {
    {"SeaWash", "Sea", "#define ROTOR_WASH 1\n"},  {"SeaWashes", "Sea", "#define ROTOR_WASH 4\n"},
    {"SeaFar", "Sea", "#define FAR_SEA 1\n"},      {"SeaFarther", "Sea", "#define FAR_SEA 2\n"},
    {"SeaFarthest", "Sea", "#define FAR_SEA 3\n"}, {"SkyPainted", "Sky", "#define PAINTED_SKY 1\n"},
    {"SkyNight", "Sky", "#define NIGHT_SKY 1\n"}};

}  // namespace

bool ShaderLibrary::Load(const std::filesystem::path& folder, std::string& error) {
  std::string shared;
  if (!ReadFile(folder / "world.glsl", shared)) {
    error = (folder / "world.glsl").string() + ": cannot be read";
    return false;
  }
  std::vector<Variant> programs;
  for (const char* name : kShaderNames) programs.push_back(Variant{name, name, ""});
  programs.insert(programs.end(), std::begin(kVariants), std::end(kVariants));
  for (const auto& [name, files, define] : programs) {
    std::string vertex;
    std::string fragment;
    const std::filesystem::path vertexFile = folder / (std::string(files) + ".vert");
    const std::filesystem::path fragmentFile = folder / (std::string(files) + ".frag");
    if (!ReadFile(vertexFile, vertex) || !ReadFile(fragmentFile, fragment)) {
      error = vertexFile.string() + " or its .frag cannot be read";
      return false;
    }
    for (int quality = 0; quality < kQualityLevels; ++quality) {
      const std::string header = "#version 300 es\nprecision highp float;\n#define QUALITY " +
                                 std::to_string(quality) + "\n" + define + shared + "\n#line 1\n";
      auto program = std::make_unique<ShaderProgram>();
      std::string failure;
      if (!program->Build(header + vertex, header + fragment, failure)) {
        error = std::string("shader ") + name + " (quality " + std::to_string(quality) +
                "): " + failure;
        return false;
      }
      programs_[quality][name] = std::move(program);
    }
  }
  return true;
}

ShaderProgram& ShaderLibrary::Get(std::string_view name, int quality) {
  auto& level = programs_[std::clamp(quality, 0, kQualityLevels - 1)];
  auto it = level.find(name);
  if (it == level.end()) it = level.find(std::string_view("Lit"));
  return *it->second;
}

bool ShaderLibrary::Has(std::string_view name) const {
  return programs_[0].find(name) != programs_[0].end();
}

}  // namespace engine
