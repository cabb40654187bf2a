/*
 * Keeps an ordered list of named calls on scene objects and sends them on request. Duplicates are
 * kept and each is sent.
 */
#include "engine/scene/callbacks.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace engine {

void Callbacks::Add(Ref<SceneObject> target, std::string operation, Value argument) {
  items_.push_back(Callback{std::move(target), std::move(operation), std::move(argument)});
}

Callback* Callbacks::Find(const Ref<SceneObject>& target, std::string_view operation) {
  auto it = std::find_if(items_.begin(), items_.end(), [&](const Callback& callback) {
    return callback.target == target && callback.operation == operation;
  });
  // Points into the vector, so adding to or clearing the list makes it invalid.
  return it == items_.end() ? nullptr : &*it;
}

void Callbacks::Invoke() const {
  // A receiver may edit this list, or destroy the component that holds it.
  std::vector<Callback> snapshot = items_;
  // Each target is looked up just before its own send, after the earlier calls have run.
  for (const Callback& callback : snapshot)
    if (SceneObject* target = callback.target.TryGet())
      target->Send(callback.operation, callback.argument);
}

}  // namespace engine
