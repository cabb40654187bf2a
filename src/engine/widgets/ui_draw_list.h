#pragma once

// What the UI hands to the renderer for one picture: quads in pixels from the top left of the
// view, in drawing order, each with an image (null for plain colour), a colour that multiplies
// it, a clip rectangle and a turn about its centre. Consecutive quads of one image draw together;
// the builder keeps them together where the order allows. The widgets own the images and keep
// them alive while the list is in use.

#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace engine {

class UiImage;

struct UiQuad {
  Rect rect;            ///< Pixels, from the top left, before turning.
  Rect uv{0, 0, 1, 1};  ///< Of the image, from its top left.
  Color color = Color::white;
  const UiImage* image = nullptr;
  Rect clip{0, 0, 1e9f, 1e9f};  ///< Pixels; nothing outside it is drawn.
  float angle = 0;              ///< Degrees, clockwise on screen, about the rect's centre.
};

struct UiDrawList {
  std::vector<UiQuad> quads;
  /// Runs of consecutive quads that share an image: what a draw call is.
  int Batches() const {
    int runs = 0;
    const UiImage* last = nullptr;
    for (std::size_t i = 0; i < quads.size(); ++i) {
      if (i == 0 || quads[i].image != last) ++runs;
      last = quads[i].image;
    }
    return runs;
  }
  void Clear() { quads.clear(); }
};

}  // namespace engine
