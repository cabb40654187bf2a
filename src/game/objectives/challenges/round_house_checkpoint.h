#pragma once

// One checkpoint of a round-house ring: it reports every body that flies into it.

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace game {

class RoundHouseCheckpoint : public engine::Component {
 public:
  int index = 0;  ///< Position in the ring, set by its owner.

  engine::Event<RoundHouseCheckpoint*> OnCheckpointTriggered;

  static void Describe(engine::Type<RoundHouseCheckpoint>& type);

 protected:
  void OnTriggerEnter(engine::Collider&) override { OnCheckpointTriggered.Raise(this); }
};

}  // namespace game
