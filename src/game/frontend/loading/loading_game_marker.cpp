/*
 * Works out the marker's rectangle in units that run from the screen's top left, then turns it
 * into the root's centred coordinates for the sprite. Start draws once, and LateUpdate advances
 * the angle before each further draw. Size and place are computed anew every time, so a changed
 * screen, picture or field takes effect at the next draw.
 */
#include "game/frontend/loading/loading_game_marker.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/ui_sprite.h"

namespace game {

void LoadingGameMarker::Describe(engine::Type<LoadingGameMarker>& type) {
  type.Field("sizeRelativeToScreen", &LoadingGameMarker::sizeRelativeToScreen,
             "width as a share of the screen's")
      .Field("position", &LoadingGameMarker::position, "shares of the screen from its top left")
      .Field("depth", &LoadingGameMarker::depth, "drawn over the widgets below this")
      .Field("pivot", &LoadingGameMarker::pivot)
      .Field("rotationSpeed", &LoadingGameMarker::rotationSpeed, "degrees per second");
}
REGISTER_COMPONENT(LoadingGameMarker, engine::Component);

// For example, a share of 0.1 on a 1920 by 1080 screen with a 200 by 100 picture gives a size of
// 192 by 96. With position 0.5, 0.5 and a centre pivot, the top left is 864, 492 and the centre
// 960, 540.
LoadingGameMarker::Placement LoadingGameMarker::Place(glm::vec2 screen, glm::ivec2 picture) const {
  Placement placement;
  const float w = sizeRelativeToScreen * screen.x;
  // A true aspect, so that a picture taller than wide keeps its shape too.
  const float aspect =
      picture.y > 0 ? static_cast<float>(picture.x) / static_cast<float>(picture.y) : 0;
  // A picture without width or height has aspect 0 here, and the test keeps that from becoming a
  // division by zero.
  const float h = aspect > 0 ? w / aspect : 0;
  placement.size = {w, h};
  const glm::vec2 anchor = position * screen;
  switch (pivot) {
    case Pivot::TopLeft:
      placement.topLeft = anchor;
      break;
    case Pivot::TopRight:
      placement.topLeft = {anchor.x - w, anchor.y};
      break;
    case Pivot::BottomLeft:
      placement.topLeft = {anchor.x, anchor.y - h};
      break;
    case Pivot::BottomRight:
      placement.topLeft = {anchor.x - w, anchor.y - h};
      break;
    case Pivot::Center:
      placement.topLeft = {anchor.x - w / 2, anchor.y - h / 2};
      break;
  }
  placement.center = placement.topLeft + placement.size / 2.0f;
  return placement;
}

void LoadingGameMarker::Start() { Draw(); }

void LoadingGameMarker::LateUpdate() {
  // Unscaled time keeps the marker turning at the same rate whatever the game's time scale is.
  if (rotationSpeed != 0) angle += rotationSpeed * engine::Time::unscaledFrameTime();
  Draw();
}

void LoadingGameMarker::Draw() {
  engine::UISprite* sprite = object().GetComponent<engine::UISprite>();
  const engine::UIRoot* root = object().GetComponentInParent<engine::UIRoot>();
  if (!sprite || !root) return;
  const glm::vec2 screen{root->width(), static_cast<float>(root->height)};
  const Placement placement = Place(screen, sprite->nativeSize());
  sprite->depth = depth;
  sprite->SetSize(static_cast<int>(placement.size.x), static_cast<int>(placement.size.y));
  // The root's units run from its middle, upwards.
  const glm::vec2 middle = screen / 2.0f;
  // The y axis flips: on a 1920 by 1080 screen a centre at 960, 270 becomes 0, 270, above the
  // middle.
  object().SetLocalPosition({placement.center.x - middle.x, middle.y - placement.center.y, 0});
  // Clockwise on screen, as a turn of the top-left-based picture reads.
  object().SetLocalEulerAngles({0, 0, -angle});
}

}  // namespace game
