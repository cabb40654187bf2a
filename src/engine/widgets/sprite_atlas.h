#pragma once

// A `SpriteAtlas` is one folder of pictures under content/sprites/<atlas>/, packed at load into
// one image so that a screen of sprites is one draw call. The folder's sprites.yaml gives each
// sprite its nine-slice border ([left, bottom, right, top] in pixels); a picture it does not name
// has none. Atlases load once per name and stay.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/rect.h"
#include "engine/widgets/ui_image.h"

namespace engine {

struct AtlasSprite {
  std::string name;
  Rect pixels;           ///< Where it lies in the atlas image, from the top left.
  glm::ivec4 border{0};  ///< Left, bottom, right, top, in pixels.
  glm::ivec2 size() const {
    return {static_cast<int>(pixels.width), static_cast<int>(pixels.height)};
  }
};

class SpriteAtlas {
 public:
  /// The atlas of that name from the content folder, loaded once; null (with the error logged)
  /// when it cannot be loaded.
  static std::shared_ptr<SpriteAtlas> Get(std::string_view name);
  /// Loads the atlas of that name now, if it is not yet, so that its first use costs nothing.
  static void Preload(std::string_view name) { Get(name); }
  /// Every atlas loaded so far, and a count that grows with each load (to see new ones).
  static std::vector<std::shared_ptr<SpriteAtlas>> loaded();
  static std::uint64_t loads();
  /// Loads every PNG of `folder`; null with `error` set when there is none or one is broken.
  static std::shared_ptr<SpriteAtlas> Load(const std::filesystem::path& folder, std::string& error);

  const AtlasSprite* Find(std::string_view sprite) const;
  bool Has(std::string_view sprite) const { return Find(sprite) != nullptr; }
  const std::shared_ptr<UiImage>& image() const { return image_; }

 private:
  std::shared_ptr<UiImage> image_;
  std::vector<AtlasSprite> sprites_;  // sorted by name
};

}  // namespace engine
