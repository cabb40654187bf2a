#pragma once

// A sprite behind a label that shows only while the label has something to say: it vanishes at
// once when the text goes blank and fades back to its authored alpha when text returns.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class UISprite;
}

namespace game {

class UILabelTextBg : public engine::Component {
 public:
  engine::Ref<engine::UISprite> bgSprite;

  static void Describe(engine::Type<UILabelTextBg>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void Update() override;

 private:
  float alpha_ = 1;  // the sprite's authored alpha
};

}  // namespace game
