// Which of the sea grid's cells a pass draws: never one that shows a pixel of its rectangle, in
// the grid's own order, and not the many that lie behind the eye or outside the rectangle.

#include "engine/render/sea_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <span>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh.h"

namespace engine {
namespace {

constexpr SeaGridShape kShape{112, 64};
constexpr glm::ivec4 kViewport{0, 0, 1280, 720};
constexpr float kSwell = 3;

struct View {
  glm::vec3 eye;
  glm::vec3 towards;
};

glm::mat4 ViewProj(const View& v) {
  return glm::perspective(glm::radians(55.0f), 1280.0f / 720.0f, 0.5f, 60000.0f) *
         glm::lookAt(v.eye, v.eye + v.towards, glm::vec3(0, 1, 0));
}

// Whether some point of the triangle, anywhere the sea can rise or fall to, lands on a pixel of
// `rect`: sampled densely, which is what the bounds must never miss.
bool ShowsIn(const glm::mat4& viewProj, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::ivec4 rect) {
  constexpr int kSteps = 8;
  for (int i = 0; i <= kSteps; ++i) {
    for (int j = 0; i + j <= kSteps; ++j) {
      const float u = static_cast<float>(i) / kSteps, v = static_cast<float>(j) / kSteps;
      const glm::vec3 p = a + (b - a) * u + (c - a) * v;
      for (const float y : {-kSwell, 0.0f, kSwell}) {
        const glm::vec4 clip = viewProj * glm::vec4(p.x, y, p.z, 1);
        if (clip.w <= 0 || std::abs(clip.z) > clip.w) continue;
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        const glm::vec2 pixel = (ndc * 0.5f + 0.5f) * glm::vec2(kViewport.z, kViewport.w);
        if (pixel.x >= rect.x && pixel.x <= rect.x + rect.z && pixel.y >= rect.y &&
            pixel.y <= rect.y + rect.w)
          return true;
      }
    }
  }
  return false;
}

struct Drawn {
  std::vector<std::uint32_t> indices;
  std::size_t kept = 0;
};

Drawn Draw(const Mesh& grid, const glm::mat4& viewProj, glm::vec3 origin, glm::ivec4 rect,
           std::size_t first, std::size_t last, std::span<const glm::vec3> discs = {},
           SeaGridCells::Discs which = SeaGridCells::Discs::Any) {
  SeaGridCells cells(kShape, grid);
  const glm::mat4 t = glm::transpose(viewProj);
  std::vector<glm::vec4> frustum;
  for (const glm::vec4& side : PixelRectPlanes(viewProj, kViewport, kViewport))
    frustum.push_back(side);
  const glm::vec4 near = t[3] + t[2];
  frustum.push_back(near / glm::length(glm::vec3(near)));
  cells.Keep(origin, kSwell, frustum);
  Drawn drawn;
  drawn.kept = cells.kept();
  cells.Append(first, last, PixelRectPlanes(viewProj, kViewport, rect), drawn.indices, discs,
               which);
  return drawn;
}

TEST(SeaGrid, APassDrawsEveryCellThatShowsInItsRectangleInTheGridsOrderAndFewOthers) {
  const auto grid = MakeSeaGrid(kShape);
  const std::size_t all = grid->indices.size();
  ASSERT_EQ(all, SeaRingFirstIndex(kShape, kShape.rings));
  struct Case {
    const char* what;
    View view;
    glm::ivec4 rect;
    std::size_t first, last;
    float mostDrawn;  // of the grid's triangles in that range
  };
  const std::size_t ring20 = SeaRingFirstIndex(kShape, 20);
  const Case cases[] = {
      {"low, along the sea", {{3, 12, -5}, {0, -0.1f, 1}}, kViewport, 0, all, 0.3f},
      {"high, looking down", {{0, 400, 0}, {0.2f, -1, 0.1f}}, kViewport, 0, all, 0.3f},
      {"a corner of the view", {{3, 12, -5}, {1, -0.3f, 0.4f}}, {0, 0, 400, 300}, 0, all, 0.1f},
      {"the far rings only", {{-40, 30, 9}, {-0.5f, -0.05f, -1}}, kViewport, ring20, all, 0.3f},
      {"a band at the horizon", {{3, 12, -5}, {0, -0.1f, 1}}, {0, 380, 1280, 80}, 0, all, 0.3f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const glm::mat4 viewProj = ViewProj(c.view);
    const glm::vec3 origin(std::round(c.view.eye.x / 8) * 8, 0, std::round(c.view.eye.z / 8) * 8);
    const Drawn drawn = Draw(*grid, viewProj, origin, c.rect, c.first, c.last);

    // The triangles drawn, each once, as a part of the grid's own sequence.
    std::vector<std::size_t> at;
    std::size_t next = c.first;
    for (std::size_t i = 0; i < drawn.indices.size(); i += 3) {
      while (next < c.last && !std::equal(drawn.indices.begin() + i, drawn.indices.begin() + i + 3,
                                          grid->indices.begin() + next))
        next += 3;
      ASSERT_LT(next, c.last) << "triangle " << i / 3 << " is not the grid's, or out of order";
      at.push_back(next);
      next += 3;
    }
    std::size_t shown = 0, missed = 0;
    auto vertex = [&](std::size_t i) { return grid->positions[grid->indices[i]] + origin; };
    for (std::size_t i = c.first, k = 0; i < c.last; i += 3) {
      const bool drawnHere = k < at.size() && at[k] == i;
      if (drawnHere) ++k;
      if (!ShowsIn(viewProj, vertex(i), vertex(i + 1), vertex(i + 2), c.rect)) continue;
      ++shown;
      if (!drawnHere) ++missed;
    }
    EXPECT_GT(shown, 0u);
    EXPECT_EQ(missed, 0u) << "of " << shown << " triangles that show";
    EXPECT_LT(static_cast<float>(drawn.indices.size()), (c.last - c.first) * c.mostDrawn)
        << drawn.indices.size() / 3 << " of " << (c.last - c.first) / 3 << " triangles drawn";
  }
}

TEST(SeaGrid, AViewOfTheSkyAloneDrawsNoSea) {
  const auto grid = MakeSeaGrid(kShape);
  const View up{{0, 50, 0}, {0, 1, 0.01f}};
  const Drawn drawn = Draw(*grid, ViewProj(up), {0, 0, 0}, kViewport, 0, grid->indices.size());
  EXPECT_EQ(drawn.kept, 0u);
  EXPECT_TRUE(drawn.indices.empty());
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The chase view over a low helicopter: the eye inside the reach of the rotor's wash, whose
// rectangle is the lower part of the view. The wash's pass takes the cells that reach into its
// disc, the plain sea's pass the others: together exactly the cells of the rectangle, each once,
// and every triangle with a point in the disc among the wash's.
TEST(SeaGrid, AWashsRectangleSplitsIntoTheCellsItReachesAndTheRest) {
  using Discs = SeaGridCells::Discs;
  const auto grid = MakeSeaGrid(kShape);
  const std::size_t all = grid->indices.size();
  const View chase{{0, 45, -60}, {0, -0.25f, 1}};
  const glm::mat4 viewProj = ViewProj(chase);
  const glm::vec3 origin(0, 0, -56);
  const glm::ivec4 rect{0, 0, 1280, 420};
  const glm::vec3 discs[] = {{2, 4, 110}, {500, 300, 60}};  // the second out of the view
  const Drawn any = Draw(*grid, viewProj, origin, rect, 0, all);
  const Drawn within = Draw(*grid, viewProj, origin, rect, 0, all, discs, Discs::Within);
  const Drawn outside = Draw(*grid, viewProj, origin, rect, 0, all, discs, Discs::Outside);

  auto triangles = [](const Drawn& d) {
    std::vector<std::array<std::uint32_t, 3>> t;
    for (std::size_t i = 0; i < d.indices.size(); i += 3)
      t.push_back({d.indices[i], d.indices[i + 1], d.indices[i + 2]});
    std::sort(t.begin(), t.end());
    return t;
  };
  const auto a = triangles(any), w = triangles(within), o = triangles(outside);
  ASSERT_FALSE(w.empty());
  ASSERT_FALSE(o.empty());
  std::vector<std::array<std::uint32_t, 3>> both;
  std::merge(w.begin(), w.end(), o.begin(), o.end(), std::back_inserter(both));
  EXPECT_EQ(both, a) << "the two passes together draw the rectangle's cells, each once";

  for (std::size_t i = 0; i < all; i += 3) {
    std::array<glm::vec3, 3> v;
    for (int k = 0; k < 3; ++k) v[k] = grid->positions[grid->indices[i + k]] + origin;
    if (!ShowsIn(viewProj, v[0], v[1], v[2], rect)) continue;
    bool reached = false;
    for (const glm::vec3& p : v)
      reached = reached || glm::distance(glm::vec2(p.x, p.z), glm::vec2(2, 4)) < 110;
    const std::array<std::uint32_t, 3> t{grid->indices[i], grid->indices[i + 1],
                                         grid->indices[i + 2]};
    if (reached)
      EXPECT_TRUE(std::binary_search(w.begin(), w.end(), t))
          << "triangle " << i / 3 << " has a corner in the wash's reach";
  }
  // The reach shows in well under the rectangle: that is the point of the split.
  EXPECT_LT(w.size() * 10, a.size() * 8) << w.size() << " of " << a.size();
}

}  // namespace
}  // namespace engine
