#pragma once

// The panel in front of the high scores while the player is not signed in to the game service:
// an invitation with a sign-in button, a "connecting" message kept up for a moment, and timed
// alerts (no internet, sign-in failed).

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/task.h"
#include "game/core/text/text_database_data.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

class ISocialService;

class SocialFeaturesStatusWidget : public engine::Component {
 public:
  TextDatabaseData connectingText;
  TextDatabaseData failedToLoginAlertText;
  TextDatabaseData noInternetAlertText;
  float alertDisplayTime = 2;  ///< Seconds an alert stays, and the least the connecting one does.
  engine::Ref<engine::SceneObject> alertWidget;  ///< Carries a UITweenController.
  engine::Ref<engine::UILabel> alertTextLabel;
  engine::Ref<engine::SceneObject> enableSocialFeaturesWidget;  ///< Carries a UITweenController.
  std::vector<engine::Ref<engine::UISprite>> socialPlatformIcons;
  std::vector<engine::Ref<engine::UILabel>> loginTextLabels;
  engine::Ref<engine::SceneObject> connectingWidget;
  engine::Ref<engine::UILabel> connectingTextLabel;

  /// Any of the three displays is up.
  bool Visible() const;
  void EnableSocialFeatures();

  static void Describe(engine::Type<SocialFeaturesStatusWidget>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void ShowEnableDisplay();
  void ShowConnecting();
  void HideConnecting();
  void HideAll();
  engine::Task<> ShowAlert(std::string text, float displayTime);
  engine::Task<> SignIn();
  engine::Task<> Outcome();

  double _authStartTime = 0;
  bool signingIn_ = false;  // a second press during a sign-in is ignored
};

}  // namespace game
