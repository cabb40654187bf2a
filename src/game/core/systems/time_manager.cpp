/*
 * Forwards time queries and changes to the engine's clock.
 */
#include "game/core/systems/time_manager.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"

namespace game {

REGISTER_COMPONENT(TimeManager, SubsystemBehaviour);

// Nothing has to load, so enabling it is enough.
void TimeManager::OnEnable() { SetIsReady(true); }

float TimeManager::timeScale() const { return engine::Time::timeScale(); }

// A float counts exactly only up to 16777216.
float TimeManager::frameCount() const { return static_cast<float>(engine::Time::frameCount()); }

void TimeManager::SetTimeScale(float newTimeScale) { engine::Time::SetTimeScale(newTimeScale); }

}  // namespace game
