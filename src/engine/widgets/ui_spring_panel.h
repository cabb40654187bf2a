#pragma once

// `UISpringPanel` glides its object to a local position at a strength (6 by default), on real
// time, and then calls its finished callback once, in a later tick, even when it was already
// there. A new target replaces the old one. On a clipping panel the clip rectangle moves back, so
// a scroll view's content slides behind a window that stays.

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/scene/callbacks.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace engine {

class UISpringPanel : public Component {
 public:
  glm::vec3 target{0};
  float strength = 6;
  Callbacks onFinished;

  Event<> OnFinished;

  /// Springs `object` to `position`, adding the component when it has none; set the finished
  /// callback on the result.
  static UISpringPanel& Begin(SceneObject& object, glm::vec3 position, float strength = 6);

  static void Describe(Type<UISpringPanel>& type);

 protected:
  void Update() override;

 private:
  std::int64_t begunTick_ = -1;  // the finished callback comes in a later tick than Begin
};

}  // namespace engine
