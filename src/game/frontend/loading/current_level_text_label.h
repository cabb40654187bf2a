#pragma once

// Tells the player which level is under way: puts the text "LevelName_" (or another prefix) +
// the current level's id on the label, in the player's language, and again whenever the level
// or the language changes. The loading screen, the level's opening title and the result screens
// show the name and the short description with it. A level without such a text shows nothing.

#include <string>

#include "engine/scene/component.h"

namespace game {

class CurrentLevelTextLabel : public engine::Component {
 public:
  std::string keyPrefix = "LevelName_";  ///< The text's key is this followed by the level id.

  static void Describe(engine::Type<CurrentLevelTextLabel>& type);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  std::string shownFor_;  // the level whose text the label holds
  bool shown_ = false;    // the label has been told since it was enabled
};

}  // namespace game
