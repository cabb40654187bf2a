#pragma once

// What earns a level's stars beyond finishing it, said before the result does: the lines of its
// bonus objectives ("For a star: no crew alongside her"), the same that its result screen marks
// done or failed, on the level's title card at the start and in the pause menu. A level that
// earns no stars (the flight school) says nothing here, nor does one without bonus objectives:
// the group then stays hidden.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class UILabel;
}

namespace game {

class LevelManager;
class PlayerObjectivesManager;

class LevelStarRules : public engine::Component {
 public:
  engine::Ref<engine::UILabel> rules;  ///< Says the lines.
  std::string separator = "\n";        ///< Between two lines: a new row, or a mark in one.

  /// The lines of the bonus objectives that the result screen lists, in its order.
  static std::vector<std::string> Rules(const PlayerObjectivesManager& objectives);
  /// Whether the level being played earns stars at all.
  static bool LevelEarnsStars();

  static void Describe(engine::Type<LevelStarRules>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnLanguageChanged();
  void Say();

  engine::Ref<LevelManager> said_;  // the level whose rules are said; empty: to be said again
};

}  // namespace game
