#pragma once

// `Callbacks` is a list of operations to call by name on scene objects: what a button does when
// clicked, what a trigger does when entered. Content writes it as
//
//   onClick: [{target: ../Menu, operation: Open, argument: 3}, {target: Sound, operation: Play}]
//
// and code adds to it, searches it and clears it. `Invoke` sends each operation to every
// component of its target that has it (see SceneObject::Send).

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/value.h"

namespace engine {

class SceneObject;

struct Callback {
  Ref<SceneObject> target;
  std::string operation;
  Value argument;  ///< None, or one bool, whole number, number, text or object.
};

class Callbacks {
 public:
  void Add(Ref<SceneObject> target, std::string operation, Value argument = {});
  /// The first entry with that target and operation, or null.
  Callback* Find(const Ref<SceneObject>& target, std::string_view operation);
  void Clear() { items_.clear(); }

  /// Sends every operation in order. The list may change meanwhile: the calls made are those of
  /// the list as it was. A target that has been destroyed is skipped.
  void Invoke() const;

  std::vector<Callback>& items() { return items_; }
  const std::vector<Callback>& items() const { return items_; }
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }

 private:
  std::vector<Callback> items_;
};

}  // namespace engine
