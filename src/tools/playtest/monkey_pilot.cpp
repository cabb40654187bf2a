#include "tools/playtest/monkey_pilot.h"

#include <array>

#include "tools/playtest/cockpit.h"

namespace playtest {

namespace {

// What a monkey may reach: letters of the flying keys, arrows, Return, Space, Escape and P.
constexpr std::array<int, 12> kKeys = {'w', 'a', 's',        'd',        'p',        ' ',
                                       13,  27,  0x4000004F, 0x40000050, 0x40000051, 0x40000052};
constexpr float kPressChance = 0.08f;  // a picture
constexpr long kLongestHold = 90;      // ticks

}  // namespace

void MonkeyPilot::Fly(Cockpit& cockpit) {
  engine::Random& random = cockpit.random();
  VirtualDevices& hands = cockpit.hands();
  const long now = cockpit.ticks();
  std::erase_if(held_, [&](const Held& held) {
    if (held.until > now) return false;
    hands.KeyUp(held.key);
    return true;
  });
  if (random.Value() < kPressChance) {
    const int key = kKeys[random.Range(0, static_cast<int>(kKeys.size()))];
    if (!hands.held(key)) {
      hands.KeyDown(key);
      held_.push_back({key, now + random.Range(1, static_cast<int>(kLongestHold))});
    }
  }
  if (random.Value() < kPressChance) {
    hands.MouseTo({random.Range(0.0f, static_cast<float>(Cockpit::kViewWidth)),
                   random.Range(0.0f, static_cast<float>(Cockpit::kViewHeight))},
                  Cockpit::kViewHeight);
  }
  if (random.Value() < kPressChance / 2) hands.MouseButton(0, random.Value() < 0.5f);
  if (random.Value() < kPressChance / 2) {
    const auto axis = static_cast<VirtualDevices::PadAxis>(random.Range(0, 4));
    hands.PadAxisValue(axis, random.Range(-1.0f, 1.0f));
  }
  if (random.Value() < kPressChance / 2) {
    constexpr std::array kButtons = {
        VirtualDevices::PadButton::A, VirtualDevices::PadButton::B, VirtualDevices::PadButton::X,
        VirtualDevices::PadButton::RightShoulder, VirtualDevices::PadButton::Start};
    hands.PadButtonState(kButtons[random.Range(0, static_cast<int>(kButtons.size()))],
                         random.Value() < 0.5f);
  }
}

}  // namespace playtest
