#pragma once

// Rides on the remark a captain makes when the helicopter buzzes his ship: when the remark picked
// is the spilt coffee (line 0), it earns the achievement a few seconds later, and keeps the
// pooled remark alive until then.
//
// | operation (by name) | effect       |
// |---------------------|--------------|
// | Completed           | earns it now |

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace game {

class InstantiateIngameText;
class PooledObjectLifeSpanTimer;

class CaptainsCoffee : public engine::Component {
 public:
  float delayNotification = 5;  ///< Seconds from the remark to the achievement.
  std::string shortID = "CaptainsCoffee";
  engine::Ref<InstantiateIngameText> _instantiateIngameText;
  engine::Ref<PooledObjectLifeSpanTimer> _pooledObjectLifeSpanTimer;
  bool completed = false;

  void Completed();

  static void Describe(engine::Type<CaptainsCoffee>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void Update() override;

 private:
  engine::Routine Delay();
};

}  // namespace game
