#pragma once

// Tweens a piece of the chart's screen away (a hint, a back button) once a level has been chosen.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Tweener;
}

namespace game {

class ProgressMap;

class HideWidgetWhenLevelHasBeenSelected : public engine::Component {
 public:
  engine::Ref<ProgressMap> progressMap;
  bool hidden = false;

  static void Describe(engine::Type<HideWidgetWhenLevelHasBeenSelected>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void Update() override;

 private:
  engine::Ref<engine::Tweener> m_tweener;
};

}  // namespace game
