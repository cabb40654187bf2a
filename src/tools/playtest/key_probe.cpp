#include "tools/playtest/key_probe.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "tools/playtest/virtual_devices.h"

namespace playtest {
namespace {

constexpr int kSideKey = 'd';
// Pictures left to the helicopter first, from one event to the next, and before the watch of an
// event gives up.
constexpr int kSettlePictures = 240;
constexpr int kEventPictures = 45;
constexpr int kGiveUpPictures = 30;
// Pictures before an event whose sideways speed gives its baseline and noise.
constexpr int kBaselinePictures = 8;
// Units a tick the sideways speed must move by, at the least, to count as changed.
constexpr double kLeastChange = 1e-3;

}  // namespace

void KeyProbe::AfterTick(const engine::SceneObject* helicopter) {
  if (!helicopter) {
    previous_.reset();
    current_.reset();
    return;
  }
  previous_ = current_ ? current_ : helicopter->position();
  current_ = helicopter->position();
}

void KeyProbe::BeforePicture(VirtualDevices& hands, const engine::SceneObject* helicopter) {
  if (!helicopter || !current_) {
    pictures_ = 0;
    return;
  }
  ++pictures_;
  if (pictures_ < kSettlePictures || (pictures_ - kSettlePictures) % kEventPictures != 0) return;
  if (speeds_.size() < kBaselinePictures) return;
  // The speed carried on as it was going (a steady slide or a steady turn of it), and how far
  // the pictures before the event strayed from such a line.
  const std::size_t n = speeds_.size();
  baseline_ = speeds_[n - 1];
  trend_ = speeds_[n - 1] - speeds_[n - 2];
  noise_ = 0;
  for (std::size_t i = n - kBaselinePictures + 2; i < n; ++i)
    noise_ = std::max(noise_, std::abs(speeds_[i] - 2 * speeds_[i - 1] + speeds_[i - 2]));
  side_ = helicopter->right();
  side_.y = 0;
  if (glm::length(side_) < 1e-3f) return;
  side_ = glm::normalize(side_);
  held_ = !held_;
  if (held_) {
    hands.KeyDown(kSideKey);
  } else {
    hands.KeyUp(kSideKey);
  }
  sinceEvent_ = 0;
  speeds_.clear();
}

void KeyProbe::AfterPicture(std::int64_t tick, float interpolation) {
  if (!previous_ || !current_) {
    drawnBefore_.reset();
    return;
  }
  const glm::vec3 drawn = glm::mix(*previous_, *current_, interpolation);
  const double drawnTick = static_cast<double>(tick) + interpolation;
  if (drawnBefore_ && drawnTick > drawnTickBefore_) {
    const double speed = glm::dot(drawn - *drawnBefore_, side_) / (drawnTick - drawnTickBefore_);
    speeds_.push_back(speed);
    if (sinceEvent_ >= 0) {
      ++sinceEvent_;
      // The change must stand clear of the wobble of the pictures before the event.
      const double expected = baseline_ + trend_ * sinceEvent_;
      if (std::abs(speed - expected) > std::max(kLeastChange, 3 * noise_)) {
        counts_.push_back(sinceEvent_);
        sinceEvent_ = -1;
      } else if (sinceEvent_ >= kGiveUpPictures) {
        sinceEvent_ = -1;
      }
    }
  }
  drawnBefore_ = drawn;
  drawnTickBefore_ = drawnTick;
}

void KeyProbe::Release(VirtualDevices& hands) {
  if (held_) hands.KeyUp(kSideKey);
  held_ = false;
}

}  // namespace playtest
