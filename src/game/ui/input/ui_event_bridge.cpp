/*
 * Passes a widget's press and click messages on to the game, by the function chosen for it. Fire
 * buttons raise a static event, while start and quit call the game manager found at Start.
 */
#include "game/ui/input/ui_event_bridge.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/core/flow/game_manager.h"

namespace game {

void UIEventBridge::Describe(engine::Type<UIEventBridge>& type) {
  type.Field("uiWidgetFunction", &UIEventBridge::uiWidgetFunction)
      .Field("weaponNumber", &UIEventBridge::weaponNumber)
      .Operation("OnPress", &UIEventBridge::OnPress)
      .Operation("OnClick", &UIEventBridge::OnClick);
}
REGISTER_COMPONENT(UIEventBridge, engine::Component);

void UIEventBridge::Start() {
  // A fire button needs no game manager, so its reference stays empty and OnClick does nothing for
  // it.
  if (uiWidgetFunction == uiWidgetFunctionType::FireButton) return;
  if (engine::SceneObject* found = engine::World::Get().Find("GameManager"))
    gameManager_ = found->GetComponent<GameManager>();
}

// The event is shared by all bridges, so listeners tell the buttons apart by weapon number.
void UIEventBridge::OnPress(bool pressed) {
  if (uiWidgetFunction == uiWidgetFunctionType::FireButton)
    FireButtonStatus.Raise(weaponNumber, pressed);
}

void UIEventBridge::OnClick() {
  GameManager* game = gameManager_.TryGet();
  if (!game) return;
  if (uiWidgetFunction == uiWidgetFunctionType::StartButton) game->StartNewGame();
  if (uiWidgetFunction == uiWidgetFunctionType::QuitButton) game->QuitGame();
}

}  // namespace game
