#pragma once

// Replays a label's tween whenever the label changes size, so that a counter or a heading that
// grows with its text draws the eye to the change.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Tweener;
class UILabel;
}  // namespace engine

namespace game {

class UITweenOnChangeTrigger : public engine::Component {
 public:
  static void Describe(engine::Type<UITweenOnChangeTrigger>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnDimensionsChanged();

  engine::Ref<engine::UILabel> label_;
};

}  // namespace game
