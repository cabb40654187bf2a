#pragma once

// What a level's result tells of what comes next: the name of the level that CONTINUE goes on
// to, or that it opens the sea chart to choose from, in the player's language; and, for a level
// that earns no stars (the flight school), a note that says so where the stars would stand.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/text/language.h"

namespace engine {
class SceneObject;
class UILabel;
}  // namespace engine

namespace game {

class ResultNextStep : public engine::Component {
 public:
  engine::Ref<engine::UILabel> nextLabel;        ///< Told where CONTINUE leads.
  engine::Ref<engine::SceneObject> noStarsNote;  ///< Shown only for a level that earns no stars.
  std::string chartTextID = "Menu_Result_NextChart";  ///< Said when CONTINUE opens the chart.

  /// The text key of where CONTINUE leads: the next level's name, or `chartTextID`.
  std::string NextTextID() const;

  static void Describe(engine::Type<ResultNextStep>& type);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  std::string shownKey_;  // the key whose text the label holds
  Language shownLanguage_ = Language::English;
  bool shown_ = false;
  int framesSinceAsked_ = 0;
};

}  // namespace game
