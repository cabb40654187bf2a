#pragma once

// Which of the 32 layers meet: for solid contacts, triggers and the broad phase alike. Every
// pair meets unless it is listed as ignored. The game's table is authored in
// content/data/physics.yaml (a `CollisionLayerTable`) as the pairs that do not interact:
//
//   type: CollisionLayerTable
//   ignore:
//     - [Sea, Sea]
//     - [3, 7]
//   layers: [Default, Sea, ...]   # optional names, by number, for the list above

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class CollisionMatrix {
 public:
  static constexpr int kLayers = 32;

  bool Interacts(int a, int b) const;
  void SetInteracts(int a, int b, bool interacts);
  /// Every layer that meets `layer`, as a bit mask.
  std::uint32_t Mask(int layer) const;

  /// Reads the YAML text; throws std::runtime_error with the line of a bad entry.
  void LoadText(std::string_view text);
  void LoadFile(const std::filesystem::path& file);
  /// The layer's authored name, or its number as text.
  std::string LayerName(int layer) const;
  /// By authored name; -1 when unknown.
  int LayerIndex(std::string_view name) const;

 private:
  std::array<std::uint32_t, kLayers> masks_ = AllMeet();
  std::vector<std::string> names_;

  static std::array<std::uint32_t, kLayers> AllMeet() {
    std::array<std::uint32_t, kLayers> masks{};
    masks.fill(~0u);
    return masks;
  }
};

}  // namespace engine
