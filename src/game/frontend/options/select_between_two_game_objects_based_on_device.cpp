/*
 * Activates one of two layout objects and deactivates the other each time the component is
 * enabled, judging by the physical screen size held by ScreenManager.
 */
#include "game/frontend/options/select_between_two_game_objects_based_on_device.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/storage/log.h"
#include "game/core/systems/game_systems.h"
#include "game/ui/screen_manager.h"

namespace game {

void SelectBetweenTwoGameObjectsBasedOnDevice::Describe(
    engine::Type<SelectBetweenTwoGameObjectsBasedOnDevice>& type) {
  type.Field("tabletGameObject", &SelectBetweenTwoGameObjectsBasedOnDevice::tabletGameObject)
      .Field("phoneGameObject", &SelectBetweenTwoGameObjectsBasedOnDevice::phoneGameObject);
}
REGISTER_COMPONENT(SelectBetweenTwoGameObjectsBasedOnDevice, engine::Component);

void SelectBetweenTwoGameObjectsBasedOnDevice::OnEnable() {
  ScreenManager* screens = ScreenManager::instance.TryGet();
  // All three conditions must hold for the phone layout. A size of 6.9 picks the phone; exactly 7
  // picks the tablet, as does a missing GameSystems or ScreenManager.
  const bool phone = GameSystems::instance && screens && screens->physicalScreenSize < kPhoneInches;
  // Each object is handled on its own, so if one is not set a warning is logged and the other is
  // still switched.
  if (tabletGameObject)
    tabletGameObject->SetActive(!phone);
  else
    engine::log::Warning("SelectBetweenTwoGameObjectsBasedOnDevice tabletGameObject is null on: {}",
                         object().name());
  if (phoneGameObject)
    phoneGameObject->SetActive(phone);
  else
    engine::log::Warning("SelectBetweenTwoGameObjectsBasedOnDevice phoneGameObject is null on: {}",
                         object().name());
}

}  // namespace game
