#include "engine/render/gpu/shader_library.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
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

bool ShaderLibrary::Load(const std::filesystem::path& folder, int quality, std::string& error) {
  if (!ReadFile(folder / "world.glsl", shared_)) {
    error = (folder / "world.glsl").string() + ": cannot be read";
    return false;
  }
  std::vector<Variant> programs;
  for (const char* name : kShaderNames) programs.push_back(Variant{name, name, ""});
  programs.insert(programs.end(), std::begin(kVariants), std::end(kVariants));
  sources_.clear();
  for (const auto& [name, files, define] : programs) {
    Source source{name, define, {}, {}};
    const std::filesystem::path vertexFile = folder / (std::string(files) + ".vert");
    const std::filesystem::path fragmentFile = folder / (std::string(files) + ".frag");
    if (!ReadFile(vertexFile, source.vertex) || !ReadFile(fragmentFile, source.fragment)) {
      error = vertexFile.string() + " or its .frag cannot be read";
      return false;
    }
    sources_.push_back(std::move(source));
  }
  quality = std::clamp(quality, 0, kQualityLevels - 1);
  for (const Source& source : sources_)
    if (!Build(source, quality, error)) return false;
  waiting_.clear();
  nextWaiting_ = 0;
  for (int other = 0; other < kQualityLevels; ++other)
    if (other != quality)
      for (std::size_t i = 0; i < sources_.size(); ++i) waiting_.push_back({i, other});
  return true;
}

bool ShaderLibrary::Build(const Source& source, int quality, std::string& error) {
  const std::string header = "#version 300 es\nprecision highp float;\n#define QUALITY " +
                             std::to_string(quality) + "\n" + source.define + shared_ +
                             "\n#line 1\n";
  auto program = std::make_unique<ShaderProgram>();
  std::string failure;
  if (!program->Build(header + source.vertex, header + source.fragment, failure)) {
    error = "shader " + source.name + " (quality " + std::to_string(quality) + "): " + failure;
    return false;
  }
  programs_[quality][source.name] = std::move(program);
  return true;
}

bool ShaderLibrary::BuildNext(std::string& error) {
  while (nextWaiting_ < waiting_.size()) {
    const Waiting next = waiting_[nextWaiting_++];
    if (nextWaiting_ == waiting_.size()) {
      waiting_.clear();
      nextWaiting_ = 0;
    }
    const Source& source = sources_[next.source];
    // One asked for before its turn is there already.
    if (programs_[next.quality].count(source.name)) continue;
    return Build(source, next.quality, error);
  }
  return true;
}

ShaderProgram* ShaderLibrary::Find(std::string_view name, int quality) {
  Programs& level = programs_[quality];
  auto it = level.find(name);
  if (it != level.end()) return it->second.get();
  for (auto w = waiting_.begin() + static_cast<std::ptrdiff_t>(nextWaiting_); w != waiting_.end();
       ++w) {
    const Source& source = sources_[w->source];
    if (w->quality != quality || source.name != name) continue;
    // A failure is told by BuildNext when the program's turn comes; until then it is not tried
    // again each picture.
    if (failed_[quality].count(source.name)) return nullptr;
    std::string error;
    if (Build(source, quality, error)) return level.find(name)->second.get();
    failed_[quality].insert(source.name);
    return nullptr;
  }
  return nullptr;
}

ShaderProgram& ShaderLibrary::Get(std::string_view name, int quality) {
  quality = std::clamp(quality, 0, kQualityLevels - 1);
  if (ShaderProgram* program = Find(name, quality)) return *program;
  const std::string_view known = Has(name) ? name : std::string_view("Lit");
  if (ShaderProgram* program = Find(known, quality)) return *program;
  for (int other = 0; other < kQualityLevels; ++other)
    if (ShaderProgram* program = Find(known, other)) return *program;
  // Load built every program at one quality, so this is not reached.
  for (Programs& level : programs_)
    if (!level.empty()) return *level.begin()->second;
  throw std::logic_error("ShaderLibrary::Get before Load");
}

bool ShaderLibrary::Has(std::string_view name) const {
  for (const Source& source : sources_)
    if (source.name == name) return true;
  return false;
}

}  // namespace engine
