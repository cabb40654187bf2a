#pragma once

// Steps the helicopter through weapon levels as the player's credits, or the scoring
// multiplier, reach each level's threshold exactly. The levels are the ordered states of a
// state machine on the same object; what each level enables is authored there.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"

namespace game {

class GameObjectStateMachine;

class AutoUpgrades : public engine::Component {
 public:
  enum class TriggerMode { Credit = 0, ScoringMultiplier = 1, IntensityLevel = 2 };
  /// The next threshold while the last level is current: never reached.
  static constexpr int kNoFurtherUpgrade = 999999999;

  bool debug = true;
  TriggerMode triggerMode = TriggerMode::Credit;
  std::string onUpgradeSound;
  int currentUpgradeLevel = 0;
  int triggerPointForNextUpgradeLevel = 0;
  std::vector<int> upgradeLevels;  ///< Threshold per level; entry 0 is the first level's.
  engine::Ref<GameObjectStateMachine> _gameObjectStateMachine;

  void Upgrade();
  void Downgrade();
  void ResetComponent();
  bool CheckIfWeAreOnTheLastUpgrade() const;
  bool CheckIfWeAreOnTheFirstUpgrade() const;
  bool CheckIfUpgradeIsDue(int amount) const;
  bool CheckIfDowngradeIsDue(int amount) const;
  void OnPlayerCreditsUpdated(int newInputAmount);

  static void Describe(engine::Type<AutoUpgrades>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  int Threshold(int level) const;
};

ENUM_NAMES(AutoUpgrades::TriggerMode, Credit, ScoringMultiplier, IntensityLevel);

}  // namespace game
