/*
 * Throws random input at the game through the keyboard, mouse, pad and window. Each call first
 * lets go of keys whose time is up, then rolls separately for each kind of event. Only the held
 * keys and the pending return of the focus carry over between calls. Every roll draws from the
 * cockpit's one generator, so adding or reordering rolls changes all the input that follows.
 */
#include "tools/playtest/monkey_pilot.h"

#include <array>

#include "tools/playtest/cockpit.h"

namespace playtest {

namespace {

// What a monkey may reach: letters of the flying keys, arrows, Return, Space, Escape and P.
constexpr std::array<int, 12> kKeys = {'w', 'a', 's',        'd',        'p',        ' ',
                                       13,  27,  0x4000004F, 0x40000050, 0x40000051, 0x40000052};
// About one call in twelve; the halved chance used below is one in 25.
constexpr float kPressChance = 0.08f;  // a picture
constexpr long kLongestHold = 90;      // ticks
// Rarer things a player's machine does: about once a minute each, at a picture a tick.
constexpr float kUnplugChance = 1.0f / 3600;
constexpr float kFocusLossChance = 1.0f / 3600;
constexpr float kResizeChance = 1.0f / 3600;
constexpr long kLongestFocusLoss = 300;  // ticks
constexpr std::array<glm::ivec2, 4> kSizes = {glm::ivec2{1280, 720}, glm::ivec2{640, 480},
                                              glm::ivec2{1920, 1080}, glm::ivec2{320, 900}};

}  // namespace

void MonkeyPilot::Fly(Cockpit& cockpit) {
  engine::Random& random = cockpit.random();
  VirtualDevices& hands = cockpit.hands();
  const long now = cockpit.ticks();
  // Done before the new press, so a key let go now can be picked again in the same call.
  std::erase_if(held_, [&](const Held& held) {
    if (held.until > now) return false;
    hands.KeyUp(held.key);
    return true;
  });
  if (random.Value() < kPressChance) {
    const int key = kKeys[random.Range(0, static_cast<int>(kKeys.size()))];
    // A second entry for a key already down would let the earlier one release it too soon.
    if (!hands.held(key)) {
      hands.KeyDown(key);
      held_.push_back({key, now + random.Range(1, static_cast<int>(kLongestHold))});
    }
  }
  if (random.Value() < kPressChance) {
    hands.MouseAt({random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f)});
  }
  if (random.Value() < kPressChance / 2) hands.MouseButton(0, random.Value() < 0.5f);
  if (random.Value() < kPressChance / 2) {
    const auto axis = static_cast<VirtualDevices::PadAxis>(random.Range(0, 4));
    hands.PadAxisValue(axis, random.Range(-1.0f, 1.0f));
  }
  // A negative value means no loss is pending, so losses never overlap. Focus lost at tick 1000
  // with a draw of 120 returns on the first call at or after 1120.
  if (focusBackAt_ >= 0 && now >= focusBackAt_) {
    hands.Focus(true);
    focusBackAt_ = -1;
  } else if (focusBackAt_ < 0 && random.Value() < kFocusLossChance) {
    hands.Focus(false);
    focusBackAt_ = now + random.Range(1, static_cast<int>(kLongestFocusLoss));
  }
  // Once the pad is out the roll is skipped, and nothing here plugs it in again.
  if (hands.padPlugged() && random.Value() < kUnplugChance) hands.UnplugPad();
  if (random.Value() < kResizeChance)
    hands.Resize(kSizes[random.Range(0, static_cast<int>(kSizes.size()))]);
  if (random.Value() < kPressChance / 2) {
    constexpr std::array kButtons = {
        VirtualDevices::PadButton::A, VirtualDevices::PadButton::B, VirtualDevices::PadButton::X,
        VirtualDevices::PadButton::RightShoulder, VirtualDevices::PadButton::Start};
    // Press or release at even odds, without regard to the button's present state.
    hands.PadButtonState(kButtons[random.Range(0, static_cast<int>(kButtons.size()))],
                         random.Value() < 0.5f);
  }
}

}  // namespace playtest
