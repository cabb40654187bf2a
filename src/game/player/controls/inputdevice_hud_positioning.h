#pragma once

// Places the on-screen controls of the input devices on the HUD. It keeps three anchors under
// the HUD's controls panel (the primary, or aim, device's; the adhoc device's; and a centre one)
// and, whenever the control scheme changes, puts the primary and adhoc anchors in the bottom
// corners, swapped when the scheme prefers its sticks the other way round, at the authored
// distances from the screen's edges scaled for the screen. One per HUD.

#include <glm/vec2.hpp>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/ref.h"

namespace game {

class CustomUIAnchor;
class QLInputDeviceGUI;

class InputdeviceHudPositioning : public engine::Component {
 public:
  enum class PositionConfigurations { PrimaryLeftAdHocRight = 0, PrimaryRightAdHocLeft = 1 };

  static inline engine::Ref<InputdeviceHudPositioning> instance;

  engine::Ref<engine::SceneObject> controlPanelGameObject;
  glm::vec2 primaryScreenBorderOffset{0};
  glm::vec2 adhocScreenBorderOffset{0};
  PositionConfigurations positionConfig = PositionConfigurations::PrimaryLeftAdHocRight;
  /// Left empty on the HUD: `Initialize` makes each, with its anchor.
  engine::Ref<engine::SceneObject> primaryAnchor;
  engine::Ref<engine::SceneObject> adhocAnchor;
  engine::Ref<engine::SceneObject> centerAnchor;

  engine::Ref<CustomUIAnchor> m_primaryAnchor;
  engine::Ref<CustomUIAnchor> m_centerAnchor;
  engine::Ref<CustomUIAnchor> m_adhocAnchor;
  /// Every device widget, placed again whenever the layout changes.
  std::vector<engine::Ref<QLInputDeviceGUI>> m_inputDeviceGUIWidgets;

  void RegisterInputDeviceGUIWidget(QLInputDeviceGUI& widget);
  void UpdateWidgetPositions();

  /// Creates the anchors that are missing; the in-game screen calls it again when it starts.
  void Initialize();
  /// Follows the selected scheme's preferred sides, once the game's systems are ready.
  void OnControlManagerUpdated();
  void CalculatePositions();

  static void Describe(engine::Type<InputdeviceHudPositioning>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void EnsureAnchor(engine::Ref<engine::SceneObject>& placement, const char* name,
                    engine::Ref<CustomUIAnchor>& anchor);
};

ENUM_NAMES(InputdeviceHudPositioning::PositionConfigurations, PrimaryLeftAdHocRight,
           PrimaryRightAdHocLeft);

}  // namespace game
