/*
 * Answers every ad request with false, after raising OnAdActivityFinished for its listeners.
 */
#include "game/services/ads/ql_ad_platform_none.h"

namespace game {

engine::Task<bool> QLADPlatformNone::ShowAD(AdType) {
  OnAdActivityFinished.Raise();
  co_return false;
}

}  // namespace game
