#pragma once

// Shows the chart's "start" button only while the level in focus can be started.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class ProgressMap;

class ProgressMapStartLevelButton : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> startButtonGameObject;

  static void Describe(engine::Type<ProgressMapStartLevelButton>& type);

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  engine::Ref<ProgressMap> _progressMap;
  bool _showButton = false;
};

}  // namespace game
