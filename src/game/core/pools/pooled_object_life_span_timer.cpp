#include "game/core/pools/pooled_object_life_span_timer.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "engine/storage/log.h"
#include "game/level/objects/level_object_factory.h"
#include "game/level/registry/level_systems.h"
#include "game/ui/gui_element_factory.h"
#include "game/ui/gui_system.h"

namespace game {

void PooledObjectLifeSpanTimer::Describe(engine::Type<PooledObjectLifeSpanTimer>& type) {
  type.Field("lifeSpan", &PooledObjectLifeSpanTimer::lifeSpan, "game seconds");
}
REGISTER_COMPONENT(PooledObjectLifeSpanTimer, engine::Component);

void PooledObjectLifeSpanTimer::OnCreate() {
  // By name: interface elements are the interface's own classes.
  const engine::TypeInfo* element = engine::TypeInfo::Find("QLGUIElement");
  if (!element) return;
  for (engine::Component* component : object().components())
    if (component->type().IsA(*element)) isUIObject_ = true;
}

void PooledObjectLifeSpanTimer::OnEnable() {
  if (!hiddenWithParent_) enabledAt_ = engine::Time::gameTime();
  hiddenWithParent_ = false;
}

void PooledObjectLifeSpanTimer::OnDisable() { hiddenWithParent_ = object().activeSelf(); }

// Sent when the pool takes the object back, also while it is hidden with its parent: its next
// use is a new showing.
void PooledObjectLifeSpanTimer::OnDestroy() { hiddenWithParent_ = false; }

void PooledObjectLifeSpanTimer::Update() {
  if (engine::Time::gameTime() <= enabledAt_ + lifeSpan) return;
  QLObjectPoolManagerBaseClass* factory = nullptr;
  if (isUIObject_) {
    if (GUISystem::instance) factory = GUISystem::GUIElementFactory();
  } else if (LevelSystems::instance) {
    factory = LevelSystems::LevelObjectFactory();
  }
  if (factory) {
    factory->DestroyPooled(&object());
    return;
  }
  engine::log::Warning("PooledObjectLifeSpanTimer will not use pools: {}", object().name());
  object().Destroy();
}

}  // namespace game
