#pragma once

// A `UISprite` draws a picture from a sprite atlas by name: stretched (simple), nine-sliced so
// that corners keep their size while the middle stretches (sliced), or partly filled along an
// axis for bars and gauges (filled). `hasSprite` says whether the name was found; a missing name
// draws nothing and is logged once.

#include <memory>
#include <string>

#include "engine/scene/enum.h"
#include "engine/widgets/widget.h"

namespace engine {

class SpriteAtlas;
struct AtlasSprite;

enum class SpriteType { Simple, Sliced, Filled };
ENUM_NAMES(SpriteType, Simple, Sliced, Filled);

enum class FillDirection { Horizontal, Vertical };
ENUM_NAMES(FillDirection, Horizontal, Vertical);

class UISprite : public Widget {
 public:
  std::string atlas;   ///< Folder under content/sprites.
  std::string sprite;  ///< Picture name without ".png".
  SpriteType type = SpriteType::Simple;
  FillDirection fillDirection = FillDirection::Horizontal;
  float fillAmount = 1;     ///< 0..1 of a filled sprite that shows.
  bool invertFill = false;  ///< Fills from the right (or top).
  float borderScale = 1;    ///< Units per border pixel of a sliced sprite.

  void SetSprite(std::string name);
  void SetFillAmount(float amount);
  bool hasSprite() const;
  /// The picture's own size in pixels; zero without one.
  glm::ivec2 nativeSize() const;
  /// Sets the widget's size to the picture's own.
  void MakePixelPerfect();

  static void Describe(Type<UISprite>& type);

 protected:
  void BuildMesh(std::vector<WidgetQuad>& out) override;

 private:
  const AtlasSprite* Resolve() const;

  mutable std::shared_ptr<SpriteAtlas> loaded_;
  mutable std::string loadedName_;
};

}  // namespace engine
