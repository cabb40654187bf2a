#pragma once

// Keeps a touch area the size of the widgets below it, so that a group of pictures and texts
// answers to a press anywhere on it.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Widget;
}

namespace game {

class FitColliderOnWidgets : public engine::Component {
 public:
  static void Describe(engine::Type<FitColliderOnWidgets>& type);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  std::vector<engine::Ref<engine::Widget>> widgets_;
};

}  // namespace game
