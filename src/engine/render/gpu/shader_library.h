#pragma once

// Every shader the renderer uses. Sources are read from the shader folder (content/shaders):
// <name>.vert and <name>.frag, each given the shared "world.glsl" and a QUALITY define (0 "min",
// 1 "max"). The programs of the quality in use are compiled when the renderer starts; those of
// the other quality one a picture after that (`BuildNext`), so that the first picture comes
// sooner and switching the quality later compiles nothing. A program asked for before its turn
// is compiled there and then.

#include <array>
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/gpu/shader_program.h"

namespace engine {

class ShaderLibrary {
 public:
  static constexpr int kQualityLevels = 2;

  /// Reads every shader and compiles each for `quality`; false with `error` naming the first
  /// failure.
  bool Load(const std::filesystem::path& folder, int quality, std::string& error);
  /// Compiles the next program still waiting; false with `error` when it fails (it is then left
  /// out, and asking for it gives the same program at another quality).
  bool BuildNext(std::string& error);
  /// Programs still waiting for `BuildNext`.
  std::size_t waiting() const { return waiting_.size() - nextWaiting_; }
  /// The named shader at that level, or the "Lit" shader for an unknown name.
  ShaderProgram& Get(std::string_view name, int quality);
  bool Has(std::string_view name) const;

 private:
  struct Source {
    std::string name;
    std::string define;
    std::string vertex;
    std::string fragment;
  };
  struct Waiting {
    std::size_t source;
    int quality;
  };
  using Programs = std::map<std::string, std::unique_ptr<ShaderProgram>, std::less<>>;

  bool Build(const Source& source, int quality, std::string& error);
  ShaderProgram* Find(std::string_view name, int quality);

  std::string shared_;
  std::vector<Source> sources_;
  std::vector<Waiting> waiting_;  // built from the front
  std::size_t nextWaiting_ = 0;
  std::array<Programs, kQualityLevels> programs_;
  std::array<std::set<std::string, std::less<>>, kQualityLevels> failed_;  // asked for early
};

}  // namespace engine
