#pragma once

// The target reticule: over the target the weapons have locked, and out of sight while nothing
// is locked.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class PlayerTargeting;

class TargetReticuleScript : public engine::Component {
 public:
  void SetUp();

  static void Describe(engine::Type<TargetReticuleScript>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnGameSystemsAreReady();

  engine::Ref<PlayerTargeting> playerTargeting_;
};

}  // namespace game
