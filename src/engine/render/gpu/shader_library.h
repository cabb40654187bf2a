#pragma once

// Every shader the renderer uses, compiled once per quality level when the renderer starts, so
// that nothing is compiled in the middle of play. Sources are read from the shader folder
// (content/shaders): <name>.vert and <name>.frag, each given the shared "world.glsl" and a
// QUALITY define (0 "min", 1 "max").

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/gpu/shader_program.h"

namespace engine {

class ShaderLibrary {
 public:
  static constexpr int kQualityLevels = 2;

  /// Compiles every shader for every level; false with `error` naming the first failure.
  bool Load(const std::filesystem::path& folder, std::string& error);
  /// The named shader at that level, or the "Lit" shader for an unknown name.
  ShaderProgram& Get(std::string_view name, int quality);
  bool Has(std::string_view name) const;

 private:
  std::array<std::map<std::string, std::unique_ptr<ShaderProgram>, std::less<>>, kQualityLevels>
      programs_;
};

}  // namespace engine
