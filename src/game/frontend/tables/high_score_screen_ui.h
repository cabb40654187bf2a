#pragma once

// The high-score screen: the table once the player is signed in to the game service, and the
// sign-in panel in front of the dimmed table until then.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace game {

class HighScoreTableUI;
class SocialFeaturesStatusWidget;

class HighScoreScreenUI : public engine::Component {
 public:
  engine::Ref<HighScoreTableUI> highScoreTableUi;
  engine::Ref<SocialFeaturesStatusWidget> socialFeaturesStatusWidget;

  static void Describe(engine::Type<HighScoreScreenUI>& type);

 protected:
  void OnEnable() override;
  void OnFocusChanged(bool hasFocus) override;

 private:
  bool SignedIn() const;
  void ShowTable();
  engine::Routine WaitForSignIn();
};

}  // namespace game
