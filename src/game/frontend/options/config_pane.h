#pragma once

// The earlier options layout's pane area: the control pane or the audio pane, one at a time.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class ConfigPane : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> defaultPane;
  engine::Ref<engine::SceneObject> audioPane;
  engine::Ref<engine::SceneObject> controlPane;

  void DisplayDefaultPane();
  void DisplayControlPane();
  void DisplayAudioPane();
  engine::SceneObject* currentPane() const { return currentPane_.TryGet(); }

  static void Describe(engine::Type<ConfigPane>& type);

 protected:
  void Start() override;

 private:
  void Display(const engine::Ref<engine::SceneObject>& shown,
               const engine::Ref<engine::SceneObject>& hidden);

  engine::Ref<engine::SceneObject> currentPane_;
};

}  // namespace game
