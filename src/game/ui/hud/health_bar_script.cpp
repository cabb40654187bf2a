/*
 * Keeps an integer health count that starts at the maximum and is capped only on the way up.
 */
#include "game/ui/hud/health_bar_script.h"

#include <algorithm>

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"

namespace game {

void HealthBarScript::Describe(engine::Type<HealthBarScript>& type) {
  type.Field("maximumHealthPoints", &HealthBarScript::maximumHealthPoints)
      .Operation("DecreaseHealth", &HealthBarScript::DecreaseHealth)
      .Operation("IncreaseHealth", &HealthBarScript::IncreaseHealth);
}
REGISTER_COMPONENT(HealthBarScript, engine::Component);

void HealthBarScript::Start() { currentHealthPoints = maximumHealthPoints; }

void HealthBarScript::DecreaseHealth(int amount) {
  currentHealthPoints -= amount;
  if (currentHealthPoints < 0) engine::log::Info("HealthBar reached zero");
}

void HealthBarScript::IncreaseHealth(int amount) {
  // With a maximum of 100, 95 plus 10 gives 105 and is cut to 100; from -5 the same call gives 5.
  currentHealthPoints = std::min(currentHealthPoints + amount, maximumHealthPoints);
}

}  // namespace game
