#pragma once

// A zone near a race's gates that, when the player flies in, shows a notification pointing at
// them, which stays until every nearby gate has been passed.
//
// | operation (by name) | effect                             |
// |---------------------|------------------------------------|
// | ResetComponent      | forgets the notification, stops    |

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace game {

class RaceCheckpoint;

class RaceClosestCheckpointNotificationTrigger : public engine::Component {
 public:
  bool notificationIssued = false;
  engine::Ref<engine::SceneObject> notificationPrefab;
  float radius = 100;  ///< World units of the zone and of the gate search.
  std::vector<engine::Ref<RaceCheckpoint>> nearbyCheckPoints;

  void FindCheckPoints();
  void ResetComponent();

  static void Describe(engine::Type<RaceClosestCheckpointNotificationTrigger>& type);

 protected:
  void OnEnable() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void NearbyCheckpointTriggered(RaceCheckpoint* sender);
  engine::Routine IssueNotification();
};

}  // namespace game
