#pragma once

// `UiPresenter` puts the UI on screen: once per picture it lists the quads of every UI root and
// hands them to the renderer's UI pass, turning the UI's images (sprite atlases, the glyph atlas,
// texture widgets) into the renderer's textures and uploading only those that changed. The
// program's loop calls `Present` before the renderer draws; tests and the test pilot call it the
// same way for off-screen pictures.

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <unordered_map>

#include "engine/widgets/ui_draw_list.h"

namespace engine {

class Renderer;
class Texture;

class UiPresenter {
 public:
  /// Lays the UI out for a view of `drawableSize` pixels and queues its quads on `renderer`.
  void Present(Renderer& renderer, glm::ivec2 drawableSize);
  /// Draw calls the last picture's UI needs: runs of quads that share a texture.
  int batches() const { return list_.Batches(); }

 private:
  struct Cached {
    std::shared_ptr<Texture> texture;
    std::uint32_t version = 0;
    std::uint64_t lastPicture = 0;
    bool resident = false;  // kept while unused
  };
  std::shared_ptr<Texture> TextureFor(const UiImage& image);

  UiDrawList list_;
  std::vector<std::uint8_t> region_;  // a changed rectangle's pixels, rows packed
  std::unordered_map<std::uint64_t, Cached> textures_;
  std::uint64_t picture_ = 0;
  std::uint64_t atlasLoads_ = 0;  // sprite atlases whose textures were prepared
};

}  // namespace engine
