/*
 * Builds the sea's disc of triangles and picks out the runs of its indices that a view can show.
 * The mesh holds its triangles ring after ring, and both the index arithmetic and the cell list
 * count on that order. `Keep` comes first for each view and turns the cells into bounds in the
 * world; `Append` then narrows those by further planes, a range of rings and discs. `Append`
 * leaves the kept cells as they are, so several passes can draw on one `Keep`.
 */
#include "engine/render/sea_grid.h"

#include <algorithm>
#include <cmath>

#include "engine/render/mesh.h"

namespace engine {
namespace {

// The dot product is a distance only because the planes have unit normals. A sphere is rejected
// when it lies wholly behind one plane, so one outside near a corner can still pass: the test may
// keep too much, but does not drop a cell that shows.
bool Inside(const glm::vec4& bound, std::span<const glm::vec4> planes) {
  const glm::vec3 centre(bound);
  for (const glm::vec4& p : planes)
    if (glm::dot(glm::vec3(p), centre) + p.w < -bound.w) return false;
  return true;
}

glm::vec4 Normalised(glm::vec4 p) { return p / glm::length(glm::vec3(p)); }

}  // namespace

float SeaRingRadius(int ring, int rings) {
  const float f = static_cast<float>(ring) / rings;
  // The cube crowds the rings round the centre, and the linear term keeps neighbours at least 1.5
  // units apart. Of 100 rings, ring 10 lies at 40 + 15 = 55 units and the last at 40150.
  return kSeaRadius * f * f * f + ring * 1.5f;
}

std::size_t SeaRingFirstIndex(SeaGridShape shape, int ring) {
  if (ring <= 0) return 0;
  // The fan takes 3 indices a spoke and each later ring 6: with 8 spokes, ring 1 starts at 24 and
  // ring 2 at 72. It must match the order in which `MakeSeaGrid` inserts.
  return static_cast<std::size_t>(3 * shape.spokes + 6 * shape.spokes * (ring - 1));
}

std::shared_ptr<Mesh> MakeSeaGrid(SeaGridShape shape) {
  const int spokes = shape.spokes, rings = shape.rings;
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "Sea";
  mesh->positions.emplace_back(0, 0, 0);
  for (int ring = 1; ring <= rings; ++ring) {
    const float radius = SeaRingRadius(ring, rings);
    for (int spoke = 0; spoke < spokes; ++spoke) {
      const float a = 6.2831853f * spoke / spokes;
      mesh->positions.emplace_back(std::cos(a) * radius, 0, std::sin(a) * radius);
    }
  }
  // Vertex 0 is the centre, hence the 1 +. The modulo joins the last spoke to the first, so the
  // seam needs no second set of vertices.
  auto at = [&](int ring, int spoke) {
    return ring == 0 ? 0u : static_cast<std::uint32_t>(1 + (ring - 1) * spokes + spoke % spokes);
  };
  for (int ring = 0; ring < rings; ++ring) {
    for (int spoke = 0; spoke < spokes; ++spoke) {
      const std::uint32_t a = at(ring, spoke), b = at(ring, spoke + 1);
      const std::uint32_t c = at(ring + 1, spoke), d = at(ring + 1, spoke + 1);
      if (ring == 0) {
        // Both inner corners are the centre here, so the quad's other triangle would have no area.
        mesh->indices.insert(mesh->indices.end(), {a, d, c});
      } else {
        mesh->indices.insert(mesh->indices.end(), {a, b, d, a, d, c});
      }
    }
  }
  mesh->MarkChanged();
  return mesh;
}

std::array<glm::vec4, 4> PixelRectPlanes(const glm::mat4& viewProj, glm::ivec4 viewport,
                                         glm::ivec4 rect) {
  const glm::mat4 t = glm::transpose(viewProj);
  // These are rows of the matrix, which glm stores by column. A point is right of the left edge
  // when x >= left * w in clip space, so x - left * w is already a plane in the world. For a
  // viewport 800 wide at 0 and a rectangle from 200, left is 2 * 199 / 800 - 1 = -0.5025.
  const glm::vec4 x = t[0], y = t[1], w = t[3];
  // The rectangle's edges in normalised device coordinates, a pixel further out.
  const float left = 2.0f * static_cast<float>(rect.x - 1 - viewport.x) / viewport.z - 1;
  const float right = 2.0f * static_cast<float>(rect.x + rect.z + 1 - viewport.x) / viewport.z - 1;
  const float bottom = 2.0f * static_cast<float>(rect.y - 1 - viewport.y) / viewport.w - 1;
  const float top = 2.0f * static_cast<float>(rect.y + rect.w + 1 - viewport.y) / viewport.w - 1;
  return {Normalised(x - left * w), Normalised(right * w - x), Normalised(y - bottom * w),
          Normalised(top * w - y)};
}

// `indices_` refers to the mesh's own vector, so the mesh must outlive this object and keep its
// indices unchanged.
SeaGridCells::SeaGridCells(SeaGridShape shape, const Mesh& grid) : indices_(grid.indices) {
  const std::size_t fan = SeaRingFirstIndex(shape, 1);
  for (std::size_t first = 0; first < indices_.size();) {
    const std::uint32_t count = first < fan ? 3 : 6;
    glm::vec2 low(1e30f), high(-1e30f);
    for (std::uint32_t i = 0; i < count; ++i) {
      const glm::vec3 p = grid.positions[indices_[first + i]];
      low = glm::min(low, glm::vec2(p.x, p.z));
      high = glm::max(high, glm::vec2(p.x, p.z));
    }
    const glm::vec2 centre = (low + high) * 0.5f;
    float radius = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
      const glm::vec3 p = grid.positions[indices_[first + i]];
      radius = std::max(radius, glm::distance(centre, glm::vec2(p.x, p.z)));
    }
    cells_.push_back(
        {glm::vec4(centre.x, 0, centre.y, radius), static_cast<std::uint32_t>(first), count});
    first += count;
  }
}

void SeaGridCells::Keep(glm::vec3 origin, float swell, std::span<const glm::vec4> planes) {
  kept_.clear();
  const float rise = std::max(swell, 0.0f);
  for (const Cell& cell : cells_) {
    // The sea rises and falls by `rise` at most at each of the cell's vertices, so its
    // triangles lie in the cylinder round the cell as high as that; the sphere holds it.
    const glm::vec4 bound(origin.x + cell.bound.x, origin.y, origin.z + cell.bound.z,
                          std::sqrt(cell.bound.w * cell.bound.w + rise * rise) + 0.01f);
    if (Inside(bound, planes)) kept_.push_back({bound, cell.firstIndex, cell.count});
  }
}

std::size_t SeaGridCells::Append(std::size_t first, std::size_t last,
                                 std::span<const glm::vec4> planes, std::vector<std::uint32_t>& out,
                                 std::span<const glm::vec3> discs, Discs which) const {
  // The binary search needs ascending first indices; `Keep` preserves them by walking the cells in
  // grid order.
  const auto from = std::lower_bound(kept_.begin(), kept_.end(), first,
                                     [](const Cell& c, std::size_t i) { return c.firstIndex < i; });
  // The bound's radius holds the cell's own across the sea, so a cell that it keeps out of
  // every disc has none of its triangles in one.
  auto reaches = [&discs](const glm::vec4& bound) {
    for (const glm::vec3& disc : discs) {
      const float reach = disc.z + bound.w;
      const glm::vec2 d(bound.x - disc.x, bound.z - disc.y);
      if (glm::dot(d, d) < reach * reach) return true;
    }
    return false;
  };
  const std::size_t before = out.size();
  for (auto cell = from; cell != kept_.end() && cell->firstIndex < last; ++cell) {
    if (!Inside(cell->bound, planes)) continue;
    // Within and Outside split the cells on the same test, so with the same discs a cell goes to
    // exactly one of them. Without discs, Outside takes them all.
    if (which != Discs::Any && reaches(cell->bound) != (which == Discs::Within)) continue;
    out.insert(out.end(), indices_.begin() + cell->firstIndex,
               indices_.begin() + cell->firstIndex + cell->count);
  }
  return out.size() - before;
}

}  // namespace engine
