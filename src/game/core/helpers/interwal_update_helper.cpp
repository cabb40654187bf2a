/*
 * Decides whether this is a work frame by testing the frame count plus a random per-helper offset
 * against the interval.
 */
#include "game/core/helpers/interwal_update_helper.h"

#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace game {

bool InterwalUpdateHelper::ShoudlWeExecuteThisFrameForInterwal(int frameInterval) {
  if (m_frameSeed < 0) {
    const int rate = engine::Time::targetFrameRate();
    m_frameSeed = rate > 0 ? engine::World::Get().visualRandom().Range(0, rate) : 0;
  }
  const long long frame = engine::Time::frameCount() + m_frameSeed;
  if (frameInterval == -1) return true;
  if (frameInterval == 0) return frame == 0;
  // With an offset of 7 and an interval of 10, frames 3, 13 and 23 are work frames.
  return frame % frameInterval == 0;
}

}  // namespace game
