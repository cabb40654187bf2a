/*
 * Turns queued quads into vertices and draw runs for the UI pass. Add only stores a quad; Build
 * works out corners, turn and runs from the queue without changing it, so the same batch can be
 * built again until Clear empties it.
 */
#include "engine/render/ui_batch.h"

#include <cmath>

namespace engine {

void UiBatch::Add(const Quad& quad) { quads_.push_back(quad); }

void UiBatch::Clear() { quads_.clear(); }

void UiBatch::Build(std::vector<Vertex>& vertices, std::vector<Run>& runs) const {
  vertices.clear();
  runs.clear();
  for (std::size_t i = 0; i < quads_.size(); ++i) {
    const Quad& q = quads_[i];
    const glm::vec4 clip(q.clip.xMin(), q.clip.yMin(), q.clip.xMax(), q.clip.yMax());
    const glm::vec4 color(q.color.r, q.color.g, q.color.b, q.color.a);
    glm::vec2 corners[4] = {{q.rect.xMin(), q.rect.yMin()},
                            {q.rect.xMax(), q.rect.yMin()},
                            {q.rect.xMax(), q.rect.yMax()},
                            {q.rect.xMin(), q.rect.yMax()}};
    if (q.angle != 0) {
      const float a = q.angle * 3.14159265f / 180.0f;
      const float c = std::cos(a);
      const float s = std::sin(a);
      for (glm::vec2& p : corners) {
        const glm::vec2 d = p - q.pivot;
        // y grows downwards, so this turn is clockwise on screen.
        p = q.pivot + glm::vec2(d.x * c - d.y * s, d.x * s + d.y * c);
      }
    }
    const glm::vec2 uvs[4] = {{q.uv.xMin(), q.uv.yMin()},
                              {q.uv.xMax(), q.uv.yMin()},
                              {q.uv.xMax(), q.uv.yMax()},
                              {q.uv.xMin(), q.uv.yMax()}};
    // The clip travels in each vertex, so quads with different clips can still share a run.
    for (int c = 0; c < 4; ++c) vertices.push_back(Vertex{corners[c], uvs[c], color, clip});
    Texture* texture = q.texture.get();
    // Only neighbours are joined, which keeps the draw order: textures A, A, B, A give (A, 0, 2),
    // (B, 2, 1), (A, 3, 1).
    if (runs.empty() || runs.back().texture != texture) {
      runs.push_back(Run{texture, i, 1});
    } else {
      ++runs.back().count;
    }
  }
}

}  // namespace engine
