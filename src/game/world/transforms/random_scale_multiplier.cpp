/*
 * Scales its object by a random factor on enabling and restores the scale remembered at creation
 * on disabling.
 */
#include "game/world/transforms/random_scale_multiplier.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"

namespace game {

void RandomScaleMultiplier::Describe(engine::Type<RandomScaleMultiplier>& type) {
  type.Field("minMultiplier", &RandomScaleMultiplier::minMultiplier)
      .Field("maxMultiplier", &RandomScaleMultiplier::maxMultiplier);
}
REGISTER_COMPONENT(RandomScaleMultiplier, engine::Component);

void RandomScaleMultiplier::OnCreate() { m_initialScale = object().localScale(); }

void RandomScaleMultiplier::OnEnable() {
  const float factor = engine::World::Get().random().Range(minMultiplier, maxMultiplier);
  // Multiplies the current scale, so it relies on `OnDisable` having restored it: two factors of
  // 1.5 in a row would otherwise give 2.25.
  object().SetLocalScale(object().localScale() * factor);
}

void RandomScaleMultiplier::OnDisable() { object().SetLocalScale(m_initialScale); }

}  // namespace game
