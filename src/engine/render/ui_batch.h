#pragma once

// The 2D pass that the UI draws through, last, over every world camera (or over the panel colour
// when no camera is on). Quads come in pixels from the top left of the window, each with a
// texture (null for plain colour), a colour that multiplies it, a clip rectangle and an optional
// turn about a point; they are drawn in the order given, as few draw calls as the order allows
// (consecutive quads of one texture go together). The batch is emptied after each picture.

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace engine {

class Texture;

class UiBatch {
 public:
  struct Quad {
    Rect rect;            ///< Pixels, from the top left.
    Rect uv{0, 0, 1, 1};  ///< Of the texture, from its top left.
    Color color = Color::white;
    std::shared_ptr<Texture> texture;  ///< Null: plain colour.
    Rect clip{0, 0, 1e9f, 1e9f};       ///< Pixels; nothing outside it is drawn.
    float angle = 0;                   ///< Degrees, clockwise on screen.
    glm::vec2 pivot{0};                ///< The point it turns about, pixels.
  };

  void Add(const Quad& quad);
  void Clear();
  std::size_t size() const { return quads_.size(); }
  /// Has the next picture upload `texture` though no quad uses it yet, so that its first use
  /// later costs no upload.
  void Prepare(std::shared_ptr<Texture> texture) { prepared_.push_back(std::move(texture)); }
  /// The textures to upload, handed over once.
  std::vector<std::shared_ptr<Texture>> TakePrepared() { return std::move(prepared_); }
  const std::vector<Quad>& quads() const { return quads_; }

  struct Vertex {
    glm::vec2 position;
    glm::vec2 uv;
    glm::vec4 color;
    glm::vec4 clip;
  };
  /// Four vertices per quad in order; `runs` gets (texture, first quad, quad count) per draw.
  struct Run {
    Texture* texture;
    std::size_t first;
    std::size_t count;
  };
  void Build(std::vector<Vertex>& vertices, std::vector<Run>& runs) const;

 private:
  std::vector<Quad> quads_;
  std::vector<std::shared_ptr<Texture>> prepared_;
};

}  // namespace engine
