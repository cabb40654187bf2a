/*
 * Squares |d + targetVelocity * t| = |bulletVelocity| * t into a quadratic in t and leaves the
 * chosen root and the aim point in the component's fields. The bullet's velocity counts by its
 * length alone.
 */
#include "game/devtools/scratch/predictive_aim_code.h"

#include <cmath>

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"

namespace game {

void PredictiveAimCode::Describe(engine::Type<PredictiveAimCode>& type) {
  type.Field("target", &PredictiveAimCode::target)
      .Field("bulletVelocity", &PredictiveAimCode::bulletVelocity, "units a second")
      .Field("targetVelocity", &PredictiveAimCode::targetVelocity, "units a second");
}
REGISTER_COMPONENT(PredictiveAimCode, engine::Component);

void PredictiveAimCode::Update() {
  const engine::SceneObject* aim = target.TryGet();
  if (!aim) return;
  const glm::vec3 d = aim->position() - object().position();
  const float a =
      glm::dot(targetVelocity, targetVelocity) - glm::dot(bulletVelocity, bulletVelocity);
  const float b = 2 * glm::dot(d, targetVelocity);
  const float c = glm::dot(d, d);
  const float root = std::sqrt(b * b - 4 * a * c);  // not a number when there is no meeting
  const float t1 = (-b + root) / (2 * a);
  const float t2 = (-b - root) / (2 * a);
  // With the default velocities a is 1 - 3 = -2; for d = (4, 0, 0), b is 0 and c is 16, so t1 is
  // about -2.83, t2 about 2.83, and t2 is taken.
  const float t = t1 > 0 && t1 < t2 ? t1 : t2;
  timeToImpact = t;
  deltaVector = d;
  // Comparisons with not-a-number are false, so t is then t2, which is not a number either; zero
  // replaces the spot left by an earlier frame.
  if (std::isnan(t)) {
    aimSpot = glm::vec3(0);
    return;
  }
  engine::log::Info("Time to impact is : {}", t);
  aimSpot = aim->position() + targetVelocity * t;
}

}  // namespace game
