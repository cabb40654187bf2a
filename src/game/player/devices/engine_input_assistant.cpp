/*
 * Polls the joystick names, keeps a lower-cased copy and answers name lookups from that copy.
 * Update calls Poll on this instance's frames; Poll fills polled_, asks ListChanged, and on a
 * change stores the list before raising the static event, so listeners see the new names. Lookups
 * lower only the asked name, which relies on the stored names being lower case already. Creation
 * polls once before reporting ready.
 */
#include "game/player/devices/engine_input_assistant.h"

#include <algorithm>
#include <cctype>

#include "engine/input/input.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"

namespace game {
namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// A culture-aware comparison first orders by letters and digits, ignoring case; the ordinal
// order of the lower-cased texts breaks ties. Only "sorts after" matters to the change rule.
// Whether the lower-case `text` holds `part`, whatever the case of `part`'s letters; asked every
// tick, so it copies nothing.
bool HoldsIgnoringCase(std::string_view text, std::string_view part) {
  const auto lower = [](char stored, char asked) {
    return stored == static_cast<char>(std::tolower(static_cast<unsigned char>(asked)));
  };
  // The explicit check makes an empty part match an empty text too, where the search would return
  // the end and read as a miss.
  return part.empty() ||
         std::search(text.begin(), text.end(), part.begin(), part.end(), lower) != text.end();
}

// Orders `a` against `b` as their lower-cased copies would order, without making them.
int CompareIgnoringCase(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const auto x = static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(a[i])));
    const auto y = static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(b[i])));
    if (x != y) return x < y ? -1 : 1;
  }
  // When one name is a prefix of the other the shorter sorts first, "pad" before "pad 2".
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool SortsAfter(const std::string& fresh, const std::string& stored) {
  const int order = CompareIgnoringCase(fresh, stored);
  return order > 0 || (order == 0 && fresh > stored);
}

}  // namespace

void EngineInputAssistant::OnCreate() {
  // Set before polling, as Poll can raise the change event and listeners look the assistant up
  // through instance.
  instance = this;
  framePhase_ = instances_++;
  Poll();
  m_isReady = true;
}

void EngineInputAssistant::OnDestroy() {
  // An assistant created later may have taken instance over, and that one must stay.
  if (instance.TryGet() == this) instance = nullptr;
}

void EngineInputAssistant::Update() {
  const int every = std::max(1, updateEveryNthFrame);
  // With 10 frames and phase 3, polls fall on frames 7, 17 and 27. The floor of 1 above avoids a
  // modulo by zero.
  if ((engine::Time::frameCount() + framePhase_) % every == 0) Poll();
}

bool EngineInputAssistant::ListChanged(const std::vector<std::string>& stored,
                                       const std::vector<std::string>& fresh) {
  if (stored.empty()) return !fresh.empty();
  if (fresh.empty()) return false;
  if (fresh.size() != stored.size()) return true;
  // Names are compared position by position, and only one that sorts after its stored counterpart
  // counts: "pad b" over "pad a" is a change, the reverse is not.
  for (std::size_t i = 0; i < fresh.size(); ++i)
    if (SortsAfter(fresh[i], stored[i])) return true;
  return false;
}

void EngineInputAssistant::Poll() {
  static const std::vector<std::string> kNone;
  const std::vector<std::string>& names =
      engine::Input::Exists() ? engine::Input::Get().joystickNames() : kNone;
  polled_.resize(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    polled_[i].assign(names[i]);
    for (char& c : polled_[i]) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  const bool changed = ListChanged(connectedJoystickNames, polled_);
  if (!changed) return;
  if (!polled_.empty()) connectedJoystickNames = polled_;
  OnEngineInputDevicesChanged.Raise();
}

bool EngineInputAssistant::JoystickAvailable(std::string_view joystickName) const {
  return std::any_of(
      connectedJoystickNames.begin(), connectedJoystickNames.end(),
      [&](const std::string& name) { return HoldsIgnoringCase(name, joystickName); });
}

std::string EngineInputAssistant::GetAxisForJoystick(std::string_view axisName,
                                                     std::string_view joystickName) const {
  // With "pad a" and "pad b" connected, joystick "Pad B" and axis "X" give "Joy_2_X"; without a
  // match the bare axis name is returned. An empty joystick name matches the first joystick.
  const std::string wanted = Lower(joystickName);
  for (std::size_t i = 0; i < connectedJoystickNames.size(); ++i)
    if (connectedJoystickNames[i].find(wanted) != std::string::npos)
      return fmt::format("Joy_{}_{}", i + 1, axisName);
  return std::string(axisName);
}

std::string EngineInputAssistant::GetMappedInputName(std::string_view engineInputName,
                                                     std::string_view deviceName) const {
  return GetAxisForJoystick(engineInputName, deviceName);
}

int EngineInputAssistant::ConnectedInputDeviceCount() const {
  return static_cast<int>(connectedJoystickNames.size());
}

void EngineInputAssistant::Describe(engine::Type<EngineInputAssistant>& type) {
  type.Field("updateEveryNthFrame", &EngineInputAssistant::updateEveryNthFrame, "frames")
      .Operation("Poll", &EngineInputAssistant::Poll);
}
REGISTER_COMPONENT(EngineInputAssistant, engine::Component);

}  // namespace game
