/*
 * Keeps a list of whatever overlaps the trigger, and lets Update match one on-screen text to it:
 * created while the list holds something, removed once it is empty. The sound is played straight
 * from OnTriggerEnter, when the list goes from empty to one entry. _textPrefab refers to the text
 * instance on screen and doubles as the flag that one is shown.
 */
#include "game/world/ships/player_collision_warning.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/field_codec.h"
#include "game/ui/gui_element_factory.h"
#include "game/ui/gui_system.h"
#include "game/ui/texts/instantiate_ingame_text.h"

namespace game {

void PlayerCollisionWarning::Describe(engine::Type<PlayerCollisionWarning>& type) {
  type.Field("debug", &PlayerCollisionWarning::debug)
      .Field("nameOfAudioItem", &PlayerCollisionWarning::nameOfAudioItem, "audio item");
}
REGISTER_COMPONENT(PlayerCollisionWarning, engine::Component);

void PlayerCollisionWarning::OnCreate() {
  _instantiateIngameText = GetComponent<InstantiateIngameText>();
}

namespace {

// The body's object, or the collider's own when it has no body.
engine::SceneObject& Entrant(engine::Collider& other) {
  engine::RigidBody* body = other.attachedRigidBody();
  return body ? body->object() : other.object();
}

}  // namespace

void PlayerCollisionWarning::OnTriggerEnter(engine::Collider& other) {
  // Entries are per collider, without a duplicate check: a body with two colliders is listed
  // twice.
  objectsWithinCollisionZone.emplace_back(&Entrant(other));
  if (objectsWithinCollisionZone.size() == 1 && !nameOfAudioItem.empty() && engine::Audio::Exists())
    engine::Audio::Get().Play(nameOfAudioItem);
}

void PlayerCollisionWarning::OnTriggerExit(engine::Collider& other) {
  const engine::Ref<engine::SceneObject> left(&Entrant(other));
  auto found =
      std::find(objectsWithinCollisionZone.begin(), objectsWithinCollisionZone.end(), left);
  // Just one entry goes for each exit, so a body with two colliders stays listed until both have
  // left.
  if (found != objectsWithinCollisionZone.end()) objectsWithinCollisionZone.erase(found);
}

// Objects switched off or taken back by a pool never report leaving.
void PlayerCollisionWarning::Update() {
  // Dead references go first, since the next pass dereferences each entry without a test.
  std::erase_if(objectsWithinCollisionZone, [](const auto& inside) { return !inside; });
  std::erase_if(objectsWithinCollisionZone,
                [](const auto& inside) { return !inside.TryGet()->active(); });
  // If no text could be made the reference stays empty, and the next frame tries again.
  if (!_textPrefab && !objectsWithinCollisionZone.empty()) {
    if (InstantiateIngameText* text = _instantiateIngameText.TryGet())
      _textPrefab = text->InstantiateText();
  } else if (_textPrefab && objectsWithinCollisionZone.empty()) {
    RemoveText();
  }
}

void PlayerCollisionWarning::OnDisable() { RemoveText(); }

void PlayerCollisionWarning::RemoveText() {
  engine::SceneObject* text = _textPrefab.TryGet();
  // Cleared before the text is given back, so that a later call finds nothing and the same text is
  // not returned to the pool twice.
  _textPrefab = nullptr;
  if (!text) return;
  if (GUIElementFactory* factory = GUISystem::GUIElementFactory())
    factory->DestroyPooled(text);
  else
    text->Destroy();
}

}  // namespace game
