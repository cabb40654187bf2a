#pragma once

// One quality level of the quality pane: its name, a check mark on the level in use, and a click
// that applies and keeps it.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class UILabel;
class UIToggle;
}  // namespace engine

namespace game {

class QualityTableItem : public engine::Component {
 public:
  engine::Ref<engine::UILabel> m_namelabel;
  int m_index = -1;  ///< The quality level's index; -1 until assigned.

  void AssignQualityLevel(int index);
  void AssignText();
  void OnClick();

  static void Describe(engine::Type<QualityTableItem>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  engine::Ref<engine::UIToggle> toggle_;
};

}  // namespace game
