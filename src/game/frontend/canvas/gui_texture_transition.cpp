/*
 * Fades a group of widgets by moving their common colour part of the way to a target each frame.
 * The first widget is the gauge: its colour is read, and the result is written to the whole group.
 * FadeIn gathers the widgets and starts from fadeColor; FadeOut returns to that colour, then goes
 * transparent and disables the component. Both stop the running routine before starting their own.
 */
#include "game/frontend/canvas/gui_texture_transition.h"

#include <algorithm>

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/widgets/widget.h"

namespace game {

namespace {
// Each step closes only a share of the remaining gap, so the loops stop within this distance and a
// final SetAll lands on the exact colour.
constexpr float kCloseEnough = 0.02f;
constexpr float kRate = 10;  // share of the gap closed per second
}  // namespace

void GUITextureTransition::Describe(engine::Type<GUITextureTransition>& type) {
  type.Field("fadeColor", &GUITextureTransition::fadeColor, "the colour faded from and through")
      .Field("visibleColor", &GUITextureTransition::visibleColor, "the colour shown")
      .Operation("FadeIn", &GUITextureTransition::FadeIn)
      .Operation("FadeOut", &GUITextureTransition::FadeOut);
}
REGISTER_COMPONENT(GUITextureTransition, engine::Component);

engine::Widget* GUITextureTransition::First() const {
  return guiTextures.empty() ? nullptr : guiTextures.front().TryGet();
}

void GUITextureTransition::SetAll(engine::Color color) {
  for (const engine::Ref<engine::Widget>& widget : guiTextures)
    if (widget) widget->SetColor(color);
}

void GUITextureTransition::StepTowards(engine::Color target) {
  // Needs a live first widget; the fade loops check for one before each call.
  const engine::Color c = First()->color;
  // A frame of 0.02 s gives a share of 0.2, taking a channel from 0 to 0.1 on its way to 0.5.
  // Frames of 0.1 s or more arrive in one step, and the clamp prevents overshoot.
  const float share = std::clamp(kRate * engine::Time::frameTime(), 0.0f, 1.0f);
  SetAll({c.r + (target.r - c.r) * share, c.g + (target.g - c.g) * share,
          c.b + (target.b - c.b) * share, c.a + (target.a - c.a) * share});
}

void GUITextureTransition::FadeIn() {
  for (engine::Widget* widget : object().GetComponentsInChildren<engine::Widget>(true)) {
    engine::Ref<engine::Widget> ref(widget);
    // Widgets already listed, for instance by an earlier FadeIn, are not added twice.
    if (std::find(guiTextures.begin(), guiTextures.end(), ref) == guiTextures.end())
      guiTextures.push_back(ref);
  }
  // With no picture to fade there is nothing to show, and no state to move through.
  if (!First()) return;
  // The newer fade wins: two at once would pull the colour between them for ever.
  StopAllRoutines();
  state = State::FadeIn;
  SetAll(fadeColor);
  // The same colour with zero alpha, so the last stage of FadeOut changes alpha alone.
  transparentTargetColor = {fadeColor.r, fadeColor.g, fadeColor.b, 0};
  StartRoutine(FadeInRoutine());
}

engine::Routine GUITextureTransition::FadeInRoutine() {
  // Progress is judged by red alone: with the default colours the loop runs while it is below
  // 0.48. First() is tested again each frame because the widget may vanish between frames.
  while (First() && First()->color.r < visibleColor.r - kCloseEnough) {
    StepTowards(visibleColor);
    co_await engine::NextFrame();
  }
  SetAll(visibleColor);
  state = State::Displaying;
}

void GUITextureTransition::FadeOut() {
  if (!First()) return;
  StopAllRoutines();
  StartRoutine(FadeOutRoutine());
}

engine::Routine GUITextureTransition::FadeOutRoutine() {
  state = State::FadeOut;
  while (First() && First()->color.r > fadeColor.r + kCloseEnough) {
    StepTowards(fadeColor);
    co_await engine::NextFrame();
  }
  SetAll(fadeColor);
  while (First() && First()->color.a > transparentTargetColor.a + kCloseEnough) {
    StepTowards(transparentTargetColor);
    co_await engine::NextFrame();
  }
  SetAll(transparentTargetColor);
  state = State::Hidden;
  SetEnabled(false);
}

}  // namespace game
