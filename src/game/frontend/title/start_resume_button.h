#pragma once

// The big button of the title and pause screens: "PLAY" opens the level selection (or starts a
// new game when the selection is skipped), and with a level loaded behind the menu it reads
// "RESUME" and resumes that level. It shows only while a press would be obeyed: not during a
// screen change, not while the chosen controls are missing, and not within its cool-down after
// each press and each enable.

#include <string>

#include "engine/scene/ref.h"
#include "game/core/text/text_database_data.h"
#include "game/ui/hud/ql_gui_element.h"

namespace engine {
class UIButton;
class UILabel;
}  // namespace engine

namespace game {

class StartResumeButton : public QLGUIElement {
 public:
  TextDatabaseData startText;   ///< Its FieldID is looked up; "PLAY" without one.
  TextDatabaseData resumeText;  ///< Its FieldID is looked up; "RESUME" without one.
  float coolDownDuration = 1;   ///< Real seconds of refused input after a press and each enable.

  void OnClick();
  bool AcceptInput() const;
  bool CoolDownInProgress() const;
  /// The device of the chosen controls is there and no screen change is under way: the button
  /// shows, though it takes no press while its cool-down runs.
  bool Usable() const;
  const std::string& textToDisplay() const { return m_textToDisplay; }

  static void Describe(engine::Type<StartResumeButton>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Localise(TextDatabaseData& text) const;

  engine::Ref<engine::UIButton> m_button;
  engine::Ref<engine::UILabel> m_label;
  std::string m_textToDisplay;
  double m_timeWhenLastPressed = 0;
};

}  // namespace game
