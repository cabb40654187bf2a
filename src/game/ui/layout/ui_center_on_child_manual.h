#pragma once

// Brings a chosen item of a scroll view into the middle of its window with a spring, on request:
// the progress map centres its focused level with it.

#include "engine/scene/callbacks.h"
#include "engine/scene/component.h"

namespace engine {
class UISpringPanel;
}

namespace game {

class UICenterOnChildManual : public engine::Component {
 public:
  engine::Callbacks onFinished;  ///< Called when a spring started here has arrived.

  /// The spring that was started, or null when a centre-on-child component did the work or no
  /// clipping panel is above.
  engine::UISpringPanel* CenterOnChild(engine::SceneObject& target);
  void HelloWorld();

  static void Describe(engine::Type<UICenterOnChildManual>& type);
};

}  // namespace game
