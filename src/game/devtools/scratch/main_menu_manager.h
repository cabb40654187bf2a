#pragma once

// An early menu kept from an experiment: it holds its three panels and shows nothing.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class MainMenuManager : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> OptionsScreenPanel;
  engine::Ref<engine::SceneObject> MainScreenPanel;
  engine::Ref<engine::SceneObject> TransitionPanel;

  /// Does nothing.
  void ShowOptionsMenu() {}

  static void Describe(engine::Type<MainMenuManager>& type);
};

}  // namespace game
