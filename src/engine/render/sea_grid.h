#pragma once

// The sea's grid: rings of vertices round the camera, dense near it and ever wider towards the
// horizon, and which of its cells a view can show. The grid goes all the way round the eye, so
// most of its triangles lie behind the camera or outside the rectangle a pass is drawn in; the
// software renderer would shade their vertices and set them up on the game's thread only to
// drop them, so each pass draws only the cells that can show.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Mesh;

/// `spokes` vertices a ring, `rings` rings round the centre.
struct SeaGridShape {
  int spokes, rings;
};

/// Units from the centre to the grid's rim; fog hides it.
constexpr float kSeaRadius = 40000;

/// The radius of ring `ring` (0 is the centre) of a grid of `rings` rings.
float SeaRingRadius(int ring, int rings);

/// The index of the grid's first triangle of ring `ring` (the ring's inner edge): the centre's
/// fan is ring 0; `rings` gives the index count.
std::size_t SeaRingFirstIndex(SeaGridShape shape, int ring);

/// The grid as a mesh, ring after ring from the centre out.
std::shared_ptr<Mesh> MakeSeaGrid(SeaGridShape shape);

/// The clip-space half-spaces of a rectangle of pixels (x, y, width, height from the bottom left)
/// of `viewport`, widened by a pixel: left, right, bottom, top, each as a world plane (xyz of unit
/// length, inside where dot(xyz, p) + w >= 0).
std::array<glm::vec4, 4> PixelRectPlanes(const glm::mat4& viewProj, glm::ivec4 viewport,
                                         glm::ivec4 rect);

/// The cells of a sea grid (a triangle of the centre's fan, two triangles further out) that can
/// show in a view. Each cell is bounded by a sphere round its vertices, as high as the sea can
/// rise or fall there.
class SeaGridCells {
 public:
  SeaGridCells(SeaGridShape shape, const Mesh& grid);

  /// Keeps the cells of the grid centred at `origin`, with the sea within `swell` of its level,
  /// whose bounds lie at least partly inside every one of `planes` (each with xyz of unit
  /// length, inside where dot(xyz, p) + w >= 0).
  void Keep(glm::vec3 origin, float swell, std::span<const glm::vec4> planes);

  /// Which kept cells a pass takes by `discs` of the sea (x, z and radius each): all of them,
  /// only those that reach into one of the discs, or only those that reach into none.
  enum class Discs { Any, Within, Outside };

  /// Appends to `out` the grid's indices of the kept cells from index `first` to before `last`
  /// (both at a ring's start) that lie at least partly inside every one of `planes` too, and
  /// that `which` takes of `discs`, in the grid's own order. Returns how many it appended.
  std::size_t Append(std::size_t first, std::size_t last, std::span<const glm::vec4> planes,
                     std::vector<std::uint32_t>& out, std::span<const glm::vec3> discs = {},
                     Discs which = Discs::Any) const;

  std::size_t kept() const { return kept_.size(); }

 private:
  struct Cell {
    glm::vec4 bound;  // centre and radius; the centre's y is the sea's level
    std::uint32_t firstIndex, count;
  };
  const std::vector<std::uint32_t>& indices_;
  std::vector<Cell> cells_;  // about the grid's centre, radius in the grid's plane alone
  std::vector<Cell> kept_;   // in the world
};

}  // namespace engine
