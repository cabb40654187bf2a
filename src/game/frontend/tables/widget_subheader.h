#pragma once

// The high-score screen's subheader picture, which names the table on show.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class HighScoreTableUI;

class WidgetSubheader : public engine::Component {
 public:
  std::string localSubeaderSpriteName;
  std::string friendsSubeaderSpriteName;
  std::string globalSubeaderSpriteName;
  engine::Ref<engine::SceneObject> highScoreTableGameObject;  ///< Carries the table.

  void UpdateSubheader();

  static void Describe(engine::Type<WidgetSubheader>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<HighScoreTableUI> table_;
};

}  // namespace game
