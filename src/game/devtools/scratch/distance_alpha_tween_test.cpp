/*
 * Recomputes `alpha` on each Update from the position and the three distances, and publishes them
 * as fields. The inputs are read afresh each time, so a changed distance shows at the next update,
 * while a value written into `alpha` by hand is replaced then.
 */
#include "game/devtools/scratch/distance_alpha_tween_test.h"

#include "engine/scene/field_codec.h"
#include "game/core/helpers/ql_tween.h"

namespace game {

void DistanceAlphaTweenTest::Describe(engine::Type<DistanceAlphaTweenTest>& type) {
  type.Field("alpha", &DistanceAlphaTweenTest::alpha)
      .Field("currentPos", &DistanceAlphaTweenTest::currentPos)
      .Field("startDistance", &DistanceAlphaTweenTest::startDistance)
      .Field("endDistance", &DistanceAlphaTweenTest::endDistance)
      .Field("tweenDistance", &DistanceAlphaTweenTest::tweenDistance)
      .Field("mode", &DistanceAlphaTweenTest::mode);
}
REGISTER_COMPONENT(DistanceAlphaTweenTest, engine::Component);

void DistanceAlphaTweenTest::Update() {
  alpha = QLTween::AlphaTween::DistanceAlpha(currentPos, startDistance, endDistance, tweenDistance,
                                             0, 1);
}

}  // namespace game
