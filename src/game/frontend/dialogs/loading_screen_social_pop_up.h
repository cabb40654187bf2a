#pragma once

// The loader's question whether to use the platform's game service. It fades in once its texts
// are in the player's language, and keeps the answer on the device.

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/core/text/text_database_data.h"
#include "game/frontend/dialogs/dialog_base_class.h"

namespace engine {
class UILabel;
class UIPanel;
}  // namespace engine

namespace game {

class LoadingScreenSocialPopUp : public DialogBaseClass {
 public:
  bool dismissOnSelect = true;  ///< Close once the player has answered.
  TextDatabaseData yesText;
  TextDatabaseData noText;
  engine::Ref<engine::UILabel> loginTextLabel;      ///< Optional.
  engine::Ref<engine::UILabel> yesButtonTextLabel;  ///< Optional.
  engine::Ref<engine::UILabel> noButtonTextLabel;   ///< Optional.

  void SaveUseSocialUserPreference(bool useSocial);

  static void Describe(engine::Type<LoadingScreenSocialPopUp>& type);

 protected:
  void OnEnable() override;

 private:
  engine::Routine ShowWhenLocalised();
  static void Localise(engine::UILabel* label, const std::string& key);

  engine::Ref<engine::UIPanel> m_canvasGroup;
};

}  // namespace game
