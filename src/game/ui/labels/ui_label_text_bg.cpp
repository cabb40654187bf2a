/*
 * Fades a background sprite with the text of the label on the same object. OnCreate has to read
 * the authored alpha before OnEnable sets the sprite to 0, as that value is the target Update
 * fades to. Blank text hides the sprite at once; other text closes part of the remaining gap each
 * frame.
 */
#include "game/ui/labels/ui_label_text_bg.h"

#include <algorithm>

#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"

namespace game {

namespace {

constexpr float kFadeRate = 5;  // of the remaining gap per second

// Empty text is blank too, since all_of holds for an empty range.
bool Blank(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

}  // namespace

void UILabelTextBg::Describe(engine::Type<UILabelTextBg>& type) {
  type.Field("bgSprite", &UILabelTextBg::bgSprite, "sprite behind the text");
}
REGISTER_COMPONENT(UILabelTextBg, engine::Component);

void UILabelTextBg::OnCreate() {
  if (engine::UISprite* sprite = bgSprite.TryGet()) alpha_ = sprite->alpha();
}

void UILabelTextBg::OnEnable() {
  engine::UISprite* sprite = bgSprite.TryGet();
  engine::UILabel* label = object().GetComponent<engine::UILabel>();
  if (!sprite) return;
  sprite->SetAlpha(0);
  // One below the label's depth, so that the sprite lies behind the text.
  if (label) sprite->depth = label->depth - 1;
}

void UILabelTextBg::Update() {
  engine::UISprite* sprite = bgSprite.TryGet();
  engine::UILabel* label = object().GetComponent<engine::UILabel>();
  if (!sprite || !label) return;
  if (Blank(label->text())) {
    sprite->SetAlpha(0);
    return;
  }
  float a = sprite->alpha();
  // With a target of 0.8 and a frame of 0.02 s the share is 0.1, so alpha goes from 0 to 0.08 and
  // then to 0.152. The clamp makes a frame of 0.2 s or longer land on the target instead of
  // overshooting it.
  if (a != alpha_)
    sprite->SetAlpha(a +
                     (alpha_ - a) * std::clamp(engine::Time::frameTime() * kFadeRate, 0.0f, 1.0f));
}

}  // namespace game
