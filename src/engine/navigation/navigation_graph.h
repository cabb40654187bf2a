#pragma once

// A `NavigationGraph` is where one kind of unit may go: for boats, the sea (the plane at its
// height) less every obstacle collider that reaches the water, kept `clearance` units away; for
// aircraft, the open air at their height. It is baked in square tiles from the colliders of the
// physics world, so that a box of it can be rebuilt while ships move, and it is saved as bytes
// together with a hash of everything it was baked from.

#include <cstdint>
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/navigation/navigation_path.h"
#include "engine/scene/record.h"

namespace engine {

struct NavigationGraphSettings {
  glm::vec3 min{0};  ///< The covered area, horizontally (its height is ignored).
  glm::vec3 max{1000, 0, 1000};
  float height = 0;                  ///< The surface units travel on: the sea is 0.
  std::uint32_t obstacleLayers = 0;  ///< Colliders on these layers block.
  float clearance = 30;              ///< Units kept from every obstacle.
  float cellSize = 5;                ///< Units; the graph's resolution.
  int tileCells = 48;                ///< Cells along a tile's side; small tiles rebuild quickly.

  bool operator==(const NavigationGraphSettings&) const = default;
  static void Describe(Type<NavigationGraphSettings>& type);
};

class NavigationGraph {
 public:
  explicit NavigationGraph(const NavigationGraphSettings& settings);
  ~NavigationGraph();
  NavigationGraph(const NavigationGraph&) = delete;
  NavigationGraph& operator=(const NavigationGraph&) = delete;

  const NavigationGraphSettings& settings() const { return settings_; }

  /// Bakes every tile from the colliders in the physics world now.
  void Bake();
  /// Rebuilds one tile from the colliders in it now.
  void RebuildTile(int x, int z);
  /// The tiles that a world box touches, and those that the obstacles now in it blocked when
  /// they were last seen, so that the place an obstacle has left becomes free again.
  std::vector<std::pair<int, int>> TilesToUpdate(const Bounds& box) const;

  /// A hash of the settings and of every obstacle's footprint: different whenever a bake would
  /// come out different.
  std::uint64_t InputsHash() const;
  /// The hash that the tiles were baked (or loaded) with.
  std::uint64_t bakedHash() const { return bakedHash_; }

  /// Appends this graph's bytes; Read takes them back. Read throws std::runtime_error on bytes
  /// that are not a graph's.
  void Write(std::vector<std::uint8_t>& out) const;
  static std::unique_ptr<NavigationGraph> Read(std::span<const std::uint8_t>& in);

  /// Heights are ignored: both ends are taken at the graph's height. An end off the graph
  /// snaps to the nearest walkable point.
  NavigationPath FindPath(glm::vec3 from, glm::vec3 to) const;
  /// Whether the straight line between two points stays on the graph.
  bool IsClear(glm::vec3 from, glm::vec3 to) const;

  struct Detour;

 private:
  Bounds TileBounds(int x, int z) const;
  bool TileFitsItsPlace(const unsigned char* tile) const;
  void Init();

  NavigationGraphSettings settings_;
  int tilesX_ = 0;
  int tilesZ_ = 0;
  std::uint64_t bakedHash_ = 0;
  std::unique_ptr<Detour> detour_;
  std::map<std::pair<int, int>, std::vector<std::uint64_t>> tileBlockers_;
  std::map<std::uint64_t, std::set<std::pair<int, int>>> blockerTiles_;
};

}  // namespace engine
