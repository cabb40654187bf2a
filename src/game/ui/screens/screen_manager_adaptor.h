#pragma once

// A button that changes screen when clicked: once per enabling, and only while the game takes
// input and no change is running. A click that is refused leaves it clickable.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/ui/screen_manager.h"

namespace game {

class ScreenManagerAdaptor : public engine::Component {
 public:
  ScreenManager::ScreenTypes newScreen = ScreenManager::ScreenTypes::NotSet;
  engine::Ref<engine::SceneObject> newScreenObject;  ///< The older selection by object.
  bool showTransition = true;

  void OnClick();

  static void Describe(engine::Type<ScreenManagerAdaptor>& type);

 protected:
  void OnEnable() override;

 private:
  bool Change();

  engine::Ref<ScreenManager> screenManager_;
  bool hasBeenClicked_ = false;
  bool standalone_ = false;
};

}  // namespace game
