#pragma once

// What the level in focus on the sea chart is about, in a line or two beside the chart, so that a
// player knows what a level asks before choosing it: the text "LevelDescription_" + the level's
// id in the player's language, or nothing for a level that has none.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class UILabel;
}

namespace game {

class ProgressMap;

class ProgressMapLevelDescription : public engine::Component {
 public:
  engine::Ref<ProgressMap> progressMap;  ///< The chart whose focus is told.

  static constexpr std::string_view kKeyPrefix = "LevelDescription_";

  static void Describe(engine::Type<ProgressMapLevelDescription>& type);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  /// The level id of the waypoint in focus, or empty.
  std::string FocusedLevel() const;

  engine::Ref<engine::UILabel> label_;
  std::string shownFor_;  // the level whose text the label holds
  bool shown_ = false;    // the label holds a text from the database
};

}  // namespace game
