#pragma once

// A label beside the follow-me indicator of the lead ship: each frame it shows the status text
// of the nearest `FollowMeGamePlayEventIndicator` on its object or above it, in its colour.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class UILabel;
}

namespace game {

class FollowMeGamePlayEventIndicator;

class FollowMeCheckerLabel : public engine::Component {
 public:
  static void Describe(engine::Type<FollowMeCheckerLabel>& type);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  engine::Ref<engine::UILabel> _uiLabel;
  engine::Ref<FollowMeGamePlayEventIndicator> _followMeGamePlayEventIndicator;
};

}  // namespace game
