#pragma once

// A HUD label with the level's play time in whole seconds (halves to the even second), for a
// developer timing a level.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class UILabel;
}

namespace game {

class DebugLevelTime : public engine::Component {
 public:
  static void Describe(engine::Type<DebugLevelTime>& type);

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  engine::Ref<engine::UILabel> label_;
};

}  // namespace game
