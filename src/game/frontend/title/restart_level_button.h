#pragma once

// Starts the running level again. The button shows only while the game accepts input, so that
// a restart cannot be asked for in the middle of another change.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Widget;
}

namespace game {

class RestartLevelButton : public engine::Component {
 public:
  void OnClick();

  static void Describe(engine::Type<RestartLevelButton>& type);

 protected:
  void OnCreate() override;
  void LateUpdate() override;

 private:
  engine::Ref<engine::Widget> widget_;
};

}  // namespace game
