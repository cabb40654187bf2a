#pragma once

// Clears its object's trail each time the object comes back from its pool, so that a reused
// missile or tracer does not draw a streak from where it last flew.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class TrailRenderer;
}

namespace game {

class ResetTrailRenderer : public engine::Component {
 public:
  static void Describe(engine::Type<ResetTrailRenderer>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  engine::Ref<engine::TrailRenderer> m_trailRenderer;
};

}  // namespace game
