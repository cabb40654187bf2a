/*
 * Turns a click into one request for a screen change. OnEnable rearms the button and notes whether
 * GameSystems exists; OnClick passes its gates, finds the manager and latches only when Change
 * reports that the manager accepted.
 */
#include "game/ui/screens/screen_manager_adaptor.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"
#include "game/core/systems/game_systems.h"

namespace game {

void ScreenManagerAdaptor::Describe(engine::Type<ScreenManagerAdaptor>& type) {
  type.Field("newScreen", &ScreenManagerAdaptor::newScreen)
      .Field("newScreenObject", &ScreenManagerAdaptor::newScreenObject, "old selection by object")
      .Field("showTransition", &ScreenManagerAdaptor::showTransition)
      .Operation("OnClick", &ScreenManagerAdaptor::OnClick);
}
REGISTER_COMPONENT(ScreenManagerAdaptor, engine::Component);

void ScreenManagerAdaptor::OnEnable() {
  hasBeenClicked_ = false;
  // Read once per enabling: GameSystems turning up later does not alter the gate OnClick uses
  // until the next enabling.
  standalone_ = !GameSystems::instance;
}

void ScreenManagerAdaptor::OnClick() {
  engine::log::Info("ScreenManagerAdaptor on: {} recieved OnClick", object().name());
  bool accepting = standalone_ ? static_cast<bool>(ScreenManager::instance)
                               : GameSystems::isReady && GameSystems::AcceptsInput();
  if (!accepting || hasBeenClicked_) return;
  // The name search runs only while the ref is empty, and a failed one is tried again at the next
  // click.
  if (!screenManager_) {
    engine::SceneObject* found = engine::World::Get().Find("ScreenManager");
    screenManager_ = found ? found->GetComponent<ScreenManager>() : nullptr;
  }
  ScreenManager* screens = screenManager_.TryGet();
  if (!screens || !screens->ScreenChangeAllowed()) return;
  // Marked only once the change is accepted, so that a refused click can be repeated.
  if (Change()) hasBeenClicked_ = true;
}

bool ScreenManagerAdaptor::Change() {
  ScreenManager& screens = *screenManager_;
  if (newScreen != ScreenManager::ScreenTypes::NotSet) {
    // Choosing the screen already current counts as refused, so the button stays clickable.
    if (newScreen == screens.currentScreenType) return false;
    return screens.ChangeScreen(newScreen, showTransition);
  }
  // Reached only with newScreen at NotSet; the error is logged, yet the change by object still
  // goes ahead.
  engine::log::Error("ScreenManagerAdaptor is using The Old Selection On : {}", object().name());
  engine::SceneObject* target = newScreenObject.TryGet();
  return target && screens.ChangeScreen(*target, showTransition);
}

}  // namespace game
