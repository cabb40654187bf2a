/*
 * Puts a pause button on the HUD and copies its pressed state each frame. Enabling starts SetUp,
 * which waits for the screen manager to exist and be ready, adds a widget from the prefab to the
 * controls panel and then sets m_isReady. Until that flag is set, Update leaves m_isPressed alone.
 */
#include "game/player/devices/on_screen_button.h"

#include "engine/scene/field_codec.h"
#include "engine/widgets/ui_canvas.h"
#include "game/ui/buttons/widget_pause_button.h"
#include "game/ui/in_game_screen_object.h"
#include "game/ui/screen_manager.h"

namespace game {

void OnScreenButton::OnEnable() { StartRoutine(SetUp()); }

engine::Routine OnScreenButton::SetUp() {
  co_await engine::Until([] { return ScreenManager::instance.alive(); });
  co_await engine::Until([] {
    ScreenManager* screens = ScreenManager::instance.TryGet();
    return screens && screens->isReady();
  });
  engine::SceneObject* prefab = guiWidgetPrefab.TryGet();
  ScreenManager* screens = ScreenManager::instance.TryGet();
  InGameScreenObject* hud = screens ? screens->ingameScreen.TryGet() : nullptr;
  engine::SceneObject* panel = hud ? hud->controlsPanel.TryGet() : nullptr;
  // SetUp runs on every enable, so the last test keeps a second button from being added.
  if (prefab && panel && !m_onScreenButton) {
    const glm::vec3 position = prefab->localPosition();
    const glm::vec3 scale = prefab->localScale();
    const glm::quat rotation = prefab->localRotation();
    engine::SceneObject& widget = engine::UiCanvas::AddChild(*panel, prefab);
    m_onScreenButton = widget.GetComponent<WidgetPauseButton>();
    // The prefab's own local pose is written back, so the widget sits as the prefab says whatever
    // placement AddChild gave it.
    widget.SetLocalPosition(position);
    widget.SetLocalScale(scale);
    widget.SetLocalRotation(rotation);
    guiWidget = &widget;
  }
  m_isReady = true;
}

void OnScreenButton::Update() {
  if (!m_isReady) return;
  if (const WidgetPauseButton* button = m_onScreenButton.TryGet()) m_isPressed = button->_isPressed;
}

void OnScreenButton::Describe(engine::Type<OnScreenButton>& type) {
  type.Field("guiWidgetPrefab", &OnScreenButton::guiWidgetPrefab);
}
REGISTER_COMPONENT(OnScreenButton, QLButton);

}  // namespace game
