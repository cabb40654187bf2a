#pragma once

// A HUD label that names the scene file of the level being played, for a developer's screenshots.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class UILabel;
}

namespace game {

class DebugLabelLevelName : public engine::Component {
 public:
  static void Describe(engine::Type<DebugLabelLevelName>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  engine::Ref<engine::UILabel> label_;
};

}  // namespace game
