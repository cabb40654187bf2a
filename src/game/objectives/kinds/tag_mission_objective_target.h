#pragma once

// One ring of a fly-through tagging course: the first body that enters its volume tags it.

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace game {

class TagMissionObjectiveTarget : public engine::Component {
 public:
  bool tagged = false;

  engine::Event<TagMissionObjectiveTarget*> OnObjectiveTargetCompleted;

  static void Describe(engine::Type<TagMissionObjectiveTarget>& type);

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
