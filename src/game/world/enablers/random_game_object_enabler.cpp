/*
 * Moves each drawn object from _notUsed to _used; when _notUsed is empty or nothing has been shown
 * yet, it is refilled from the list. The refill includes the object shown last, so that one can
 * come up twice running across two rounds.
 */
#include "game/world/enablers/random_game_object_enabler.h"

#include "engine/math/random.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"

namespace game {

void RandomGameObjectEnabler::Describe(engine::Type<RandomGameObjectEnabler>& type) {
  type.Field("gameObjectList", &RandomGameObjectEnabler::gameObjectList)
      .Field("alwaysStartWithFirstTip", &RandomGameObjectEnabler::alwaysStartWithFirstTip);
}
REGISTER_COMPONENT(RandomGameObjectEnabler, engine::Component);

void RandomGameObjectEnabler::OnEnable() {
  if (!_currentGameObject || _notUsed.empty()) {
    _notUsed = gameObjectList;
    _used.clear();
  }
  // Hiding comes before showing: if the same object is drawn again, the other order would leave it
  // off.
  if (engine::SceneObject* current = _currentGameObject.TryGet()) current->SetActive(false);
  if (_notUsed.empty()) return;

  // What is shown is only a picture, so the draw comes from the visual generator.
  int index = 0;
  if (!(alwaysStartWithFirstTip && _used.empty()))
    index = engine::World::Get().visualRandom().Range(0, static_cast<int>(_notUsed.size()));
  _currentGameObject = _notUsed[index];
  _used.push_back(_notUsed[index]);
  // Erased last, since erasing shifts the next entry into index.
  _notUsed.erase(_notUsed.begin() + index);
  if (engine::SceneObject* current = _currentGameObject.TryGet()) current->SetActive(true);
}

}  // namespace game
