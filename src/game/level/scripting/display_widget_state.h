#pragma once

// A state that shows a widget from the GUI pool and moves its machine on once the widget has
// been closed (switched off or returned). A widget still showing when the state is left goes
// back to the pool with it.
//
// The control-scheme variants show the selection widget (only when the player has a choice)
// or one of the selected scheme's info widgets. They test the widget's own flag, so that the
// HUD being hidden for a pause does not count as the player closing it.

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"

namespace game {

class GameObjectStateMachine;

/// What the widget states share: their machine, the shown widget and the one change they send.
class WidgetStateBase : public engine::Component {
 public:
  static void Describe(engine::Type<WidgetStateBase>& type);

 protected:
  void OnCreate() override;
  void OnDisable() override;
  void Update() override;

  /// Shows an instance of `prefab` from the GUI pool; false when there is no pool.
  bool ShowWidget(engine::SceneObject& prefab);
  /// Whether the shown widget has been closed by the player.
  virtual bool WidgetClosed(const engine::SceneObject& widget) const {
    return !widget.activeSelf();
  }
  void SendChangeState();

  engine::Ref<engine::SceneObject> _instantiatedObject;
  engine::Ref<GameObjectStateMachine> _stateMachine;
  bool _instantiatedPrefab = false;  // a widget has been made in this component's life
  bool _sentChangeState = false;  // never cleared: the change goes out once per component lifetime
};

class DisplayWidgetState : public WidgetStateBase {
 public:
  engine::Ref<engine::SceneObject> widgetPrefab;  ///< A GUI element template.

  static void Describe(engine::Type<DisplayWidgetState>& type);

 protected:
  void OnEnable() override;
};

class DisplaySelectControlSchemeWidgetState : public WidgetStateBase {
 public:
  engine::Ref<engine::SceneObject> widgetPrefab;  ///< A GUI element template.

  void ChangeState() { SendChangeState(); }

  static void Describe(engine::Type<DisplaySelectControlSchemeWidgetState>& type);

 protected:
  void OnEnable() override;
};

class DisplayControlSchemeInfoState : public WidgetStateBase {
 public:
  enum class InfoWidgetTypes {
    ControlSchemeInfo = 0,
    AimInfo = 1,
    AdhocInfo = 2,
    VellocityInfo = 3,
    PauseInfo = 4
  };

  InfoWidgetTypes widgetToDisplay = InfoWidgetTypes::ControlSchemeInfo;

  static void Describe(engine::Type<DisplayControlSchemeInfoState>& type);

 protected:
  void OnEnable() override;
};
ENUM_NAMES(DisplayControlSchemeInfoState::InfoWidgetTypes, ControlSchemeInfo, AimInfo, AdhocInfo,
           VellocityInfo, PauseInfo);

}  // namespace game
