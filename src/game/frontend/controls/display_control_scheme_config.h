#pragma once

// The control pane's settings area: of the configuration widgets, one per scheme, it keeps just
// the selected scheme's on show.

#include <map>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class ControlSchemeConfigWidget;

class DisplayControlSchemeConfig : public engine::Component {
 public:
  void Initialize();
  void DisplayWidgetForSelectedControlScheme();
  ControlSchemeConfigWidget* currentWidget() const { return m_currentWidget.TryGet(); }

  static void Describe(engine::Type<DisplayControlSchemeConfig>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ControlsUpdated();

  std::map<std::string, engine::Ref<ControlSchemeConfigWidget>> m_configWidgets;
  engine::Ref<ControlSchemeConfigWidget> m_currentWidget;
  bool m_initialized = false;
};

}  // namespace game
