#pragma once

// One language of the language pane: its name in the language now shown, a check mark on the
// language in use, and a click that switches to it.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/text/language.h"

namespace engine {
class UILabel;
class UIToggle;
}  // namespace engine

namespace game {

class LanguageTableItem : public engine::Component {
 public:
  Language language = Language::English;
  engine::Ref<engine::UILabel> label;

  void AssignLanguauge(Language languageToDisplay);
  void UpdateTextLabel();
  void OnClick();

  static void Describe(engine::Type<LanguageTableItem>& type);

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  engine::Ref<engine::UIToggle> toggle_;
};

}  // namespace game
