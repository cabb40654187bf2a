#pragma once

// Shows one object of a list each time it is enabled, chosen at random without repeats until
// every object has been shown once; then a new round begins. Loading tips and alternative
// decorations use it.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class RandomGameObjectEnabler : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SceneObject>> gameObjectList;
  bool alwaysStartWithFirstTip = false;  ///< Each round begins with the first object.

  engine::SceneObject* currentGameObject() const { return _currentGameObject.TryGet(); }

  static void Describe(engine::Type<RandomGameObjectEnabler>& type);

 protected:
  void OnEnable() override;

 private:
  std::vector<engine::Ref<engine::SceneObject>> _notUsed;
  std::vector<engine::Ref<engine::SceneObject>> _used;
  engine::Ref<engine::SceneObject> _currentGameObject;
};

}  // namespace game
