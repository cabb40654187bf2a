#pragma once

// An entry of a level list: clicking it starts that level, or resumes the level that is loaded
// behind the menu.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class LevelItem : public engine::Component {
 public:
  std::string levelName;  ///< A level scene file name.
  int levelNumber = 0;    ///< The level's index in the catalogue.
  engine::Ref<engine::SceneObject> theParentPanel;

  void OnClick();

  static void Describe(engine::Type<LevelItem>& type);
};

}  // namespace game
