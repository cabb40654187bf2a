#pragma once

// The live scene behind the title and the other menus: the helicopter hovering over the open
// sea under its own sky, seen by a camera of its own. It shows only while no level is loaded,
// so that a level is always seen through its own cameras and under its own sky.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class MenuScenery : public engine::Component {
 public:
  /// The camera, sea and helicopter, switched on and off as a whole.
  engine::Ref<engine::SceneObject> view;

  static void Describe(engine::Type<MenuScenery>& type);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void ShowWhileNoLevelIsLoaded();
};

}  // namespace game
