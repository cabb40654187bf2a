/*
 * Runs one explosion from enable to pool: enabling resets the size and shows it, and frame updates
 * then scale it up until it hands itself back. Enabling must do the full reset, because a pooled
 * object keeps the values of its last run.
 */
#include "game/player/missiles/explosion_script.h"

#include "engine/physics/collider.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "game/world/objects/level_object_base_class.h"

namespace game {

void ExplosionScript::SetVisible(bool visible) {
  if (engine::ModelRenderer* renderer = m_renderer.TryGet()) renderer->SetEnabled(visible);
  if (engine::Collider* collider = GetComponent<engine::Collider>()) {
    // Set before the collider is switched on, so that the blast does not push bodies as a solid
    // would.
    collider->isTrigger = true;
    collider->SetEnabled(visible);
  }
}

void ExplosionScript::OnEnable() {
  m_renderer = GetComponent<engine::ModelRenderer>();
  m_levelObeject = GetComponent<LevelObjectBaseClass>();
  currentTime = 0;
  currentSize = startSize;
  SetVisible(true);
  object().SetLocalScale(glm::vec3(currentSize));
}

void ExplosionScript::Update() {
  currentTime += engine::Time::frameTime();
  if (currentSize < endSize) {
    currentSize += engine::Time::frameTime() * velocity;
    object().SetLocalScale(glm::vec3(currentSize));
  } else {
    SetVisible(false);
  }
  // Tested again after growing, so the object goes in the same frame it reaches full size. From 1
  // to 10 at 20 units a second that takes about 0.45 seconds.
  if (currentSize < endSize) return;
  if (LevelObjectBaseClass* levelObject = m_levelObeject.TryGet())
    levelObject->DestroyThisLevelObject();
  else
    LevelObjectBaseClass::DestroyLevelObject(object());
}

void ExplosionScript::Describe(engine::Type<ExplosionScript>& type) {
  type.Field("startSize", &ExplosionScript::startSize)
      .Field("endSize", &ExplosionScript::endSize)
      .Field("velocity", &ExplosionScript::velocity);
}
REGISTER_COMPONENT(ExplosionScript, engine::Component);

}  // namespace game
