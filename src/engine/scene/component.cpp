/*
 * Checks a component's own state, then hands the work to World and its scheduler, which run the
 * handlers, routines and delayed calls.
 */
#include "engine/scene/component.h"

#include "engine/scene/activations.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"

namespace engine {

void Component::Describe(Type<Component>& type) {
  type.Operation("SetEnabled", &Component::SetEnabled);
}
REGISTER_COMPONENT(Component, Component);

Component::Component() = default;
Component::~Component() = default;

std::string Component::DebugName() const {
  // Works before the component is attached too: with neither pointer set it gives "(detached)
  // [Component]".
  return (object_ ? object_->DebugName() : std::string("(detached)")) + " [" +
         (type_ ? type_->name : std::string("Component")) + "]";
}

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  // Set before any handler runs, so that OnEnable and OnDisable already see the new value.
  enabled_ = enabled;
  if (enabled) detail::CountActivation();
  // On an inactive object, or before creation, only the flag changes, though enabling has already
  // been counted.
  if (!World::Exists() || !object_ || !object_->active() || !created_) return;
  if (enabled) {
    World::Get().EnableComponent(*this);
  } else {
    World::Get().DisableComponent(*this, DisableCause::ComponentDisabled);
  }
}

void Component::Destroy() {
  // A second call is ignored while the first is pending, so a component is queued once.
  if (destroyPending_ || !World::Exists() || !object_ || !object_->scene()) return;
  World::Get().QueueDestroy(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!object_->active()) {
    log::Warning("{}: a routine cannot start while the object is inactive", DebugName());
    // The empty handle tests false, and StopRoutine ignores it.
    return {};
  }
  return World::Get().scheduler().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
  if (handle && World::Exists()) World::Get().scheduler().Stop(handle);
}

void Component::StopAllRoutines() {
  if (routines_ > 0 && World::Exists()) World::Get().scheduler().StopAll(*this);
}

void Component::Invoke(std::string_view operation, float seconds) {
  // The -1 stands where InvokeRepeating passes its period, and means that the call does not
  // repeat.
  World::Get().scheduler().Invoke(*this, operation, seconds, -1);
}

void Component::InvokeRepeating(std::string_view operation, float seconds, float period) {
  World::Get().scheduler().Invoke(*this, operation, seconds, period);
}

void Component::CancelInvoke() { World::Get().scheduler().CancelInvoke(*this, {}); }

void Component::CancelInvoke(std::string_view operation) {
  World::Get().scheduler().CancelInvoke(*this, operation);
}

bool Component::IsInvoking(std::string_view operation) const {
  return World::Get().scheduler().IsInvoking(*this, operation);
}

}  // namespace engine
