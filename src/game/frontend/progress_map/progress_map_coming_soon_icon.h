#pragma once

// A "coming soon" marker on the chart whose details appear once the level before it is done.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class ProgressMapIcon;

class ProgressMapComingSoonIcon : public engine::Component {
 public:
  engine::Ref<ProgressMapIcon> previousProgressMapIcon;

  static void Describe(engine::Type<ProgressMapComingSoonIcon>& type);

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::SceneObject> widgets_;  // the child "Widgets"
};

}  // namespace game
