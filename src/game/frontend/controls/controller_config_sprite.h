#pragma once

// A stick's picture on one side of the screen, following a stick swap kept on the device.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"

namespace engine {
class UISprite;
}

namespace game {

class ControllerConfigSprite : public engine::Component {
 public:
  enum class ControllerPositionToDisplay { Left = 0, Right = 1 };
  static constexpr const char* kSwappedSticksKey = "SwappedSticks";

  ControllerPositionToDisplay controllerPositionToDisplay = ControllerPositionToDisplay::Left;
  std::string velocityControllerSpriteName;
  std::string notInvertedAimControllerSpriteName;
  std::string invertedAimControllerSpriteName;

  static void Describe(engine::Type<ControllerConfigSprite>& type);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  engine::Ref<engine::UISprite> sprite_;
};

ENUM_NAMES(ControllerConfigSprite::ControllerPositionToDisplay, Left, Right);

}  // namespace game
