/*
 * Walks a menu item by item: the hovered item reads the axis and hands both hover and selection to
 * its neighbour. Each item keeps its own cool-down, started when it becomes hovered, so a stick
 * held over moves on one item per cool-down instead of one per frame.
 */
#include "game/ui/input/input_axis_navigation.h"

#include <cmath>

#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "engine/widgets/ui_event_system.h"
#include "game/ui/input/input_axis_click.h"

namespace game {

void InputAxisNavigation::Describe(engine::Type<InputAxisNavigation>& type) {
  type.Field("startsHovered", &InputAxisNavigation::startsHovered)
      .Field("axis", &InputAxisNavigation::axis)
      .Field("cancellingAxis", &InputAxisNavigation::cancellingAxis,
             "a push on it is not taken for a move")
      .Field("inputThreshold", &InputAxisNavigation::inputThreshold)
      .Field("coolDownTime", &InputAxisNavigation::coolDownTime, "real seconds")
      .Field("positiveInputNavTarget", &InputAxisNavigation::positiveInputNavTarget, "item above")
      .Field("negativeInputNavTarget", &InputAxisNavigation::negativeInputNavTarget, "item below");
}
REGISTER_COMPONENT(InputAxisNavigation, engine::Component);

bool InputAxisNavigation::CoolingDown() const { return engine::Time::realTime() < coolDownUntil_; }

void InputAxisNavigation::BecameHovered() {
  coolDownUntil_ = engine::Time::realTime() + coolDownTime;
}

// A diagonal push past the threshold on both axes therefore moves nothing. Passing 0 as the last
// value makes refused input count as no push.
bool InputAxisNavigation::ShouldCancel() const {
  return std::fabs(ReadMenuAxis(cancellingAxis, 0)) > inputThreshold;
}

// Asks whether the event system exists first, because Get would make it just to answer the
// question.
void InputAxisNavigation::UpdateIsHovered() {
  if (!engine::UiEventSystem::Exists()) {
    isHovered = false;
    return;
  }
  engine::UiEventSystem& events = engine::UiEventSystem::Get();
  // Either one is enough, which is why a move has to set both: an item left selected would go on
  // reading the axis beside its neighbour.
  isHovered = events.hovered() == &object() || events.selected() == &object();
}

void InputAxisNavigation::OnEnable() {
  coolDownUntil_ = 0;
  isHovered = false;
  // Cleared even for an item that starts hovered, so that the next Update sees it as newly hovered
  // and starts its cool-down. A push still held as the menu opens then does not move off it at
  // once.
  previousIsHovered_ = false;
  // The event system is made on first use, so that the first item of a menu is hovered
  // however early it is shown.
  if (startsHovered) {
    engine::UiEventSystem::Get().SetHovered(&object());
    engine::UiEventSystem::Get().SetSelected(&object());
  }
  UpdateIsHovered();
}

void InputAxisNavigation::Update() {
  UpdateIsHovered();
  if (isHovered && !previousIsHovered_) BecameHovered();
  previousIsHovered_ = isHovered;
  if (isHovered && !CoolingDown() && !ShouldCancel()) ProcessInput();
}

void InputAxisNavigation::ProcessInput() {
  input_ = ReadMenuAxis(axis, input_);
  engine::SceneObject* target = nullptr;
  if (input_ > inputThreshold)
    target = positiveInputNavTarget.TryGet();
  else if (input_ < -inputThreshold)
    target = negativeInputNavTarget.TryGet();
  // At the end of the list there is no neighbour, and no cool-down is started either.
  if (!target) return;
  engine::UiEventSystem& events = engine::UiEventSystem::Get();
  events.SetHovered(target);
  events.SetSelected(target);
  BecameHovered();
}

}  // namespace game
