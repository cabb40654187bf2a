#pragma once

// A button that opens the game service's own leaderboard or achievement screen. Where the build
// does not allow those screens the button takes itself away as it wakes.

#include "engine/scene/component.h"
#include "engine/scene/enum.h"

namespace game {

class ShowNativeSocialPlatformUIButton : public engine::Component {
 public:
  enum class View { Leaderboards = 0, Achievements = 1 };

  View openView = View::Leaderboards;

  void OnClick();
  /// Opens the screen of `openView` whether or not the build allows it.
  void OpenGameCenterView();

  static void Describe(engine::Type<ShowNativeSocialPlatformUIButton>& type);

 protected:
  void OnCreate() override;
};

ENUM_NAMES(ShowNativeSocialPlatformUIButton::View, Leaderboards, Achievements);

}  // namespace game
