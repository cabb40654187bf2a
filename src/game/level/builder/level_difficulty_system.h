#pragma once

// The difficulty of an endless level: one level per hundred units the player has flown along z,
// kept between a minimum and a maximum. Enemy spawn points take it as their spawn chance in
// percent.

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"

namespace game {

class LevelDifficultySystem : public engine::Component {
 public:
  enum class DifficultyMethod { DistanceBased = 0, Timebased = 1, TimeAndDistance = 2 };
  static constexpr int kUnitsPerLevel = 100;

  engine::Ref<engine::SceneObject> _playerVehicleTransform;
  DifficultyMethod method = DifficultyMethod::DistanceBased;
  int currentDifficultyLevel = 0;
  int minDifficultyLevel = 1;
  int maxDifficultyLevel = 50;

  static void Describe(engine::Type<LevelDifficultySystem>& type);

 protected:
  void Update() override;
};
ENUM_NAMES(LevelDifficultySystem::DifficultyMethod, DistanceBased, Timebased, TimeAndDistance);

}  // namespace game
