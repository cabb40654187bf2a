#pragma once

// A view that fades the panel on its object in and out. It changes only the alpha: the object
// stays active and keeps taking input.

#include "engine/scene/ref.h"
#include "game/frontend/canvas/base_view.h"

namespace engine {
class UIPanel;
}

namespace game {

class CanvasGroupView : public BaseView {
 public:
  float fadeInDuration = 0.5f;    ///< Real seconds.
  float fadeOutDuration = 0.25f;  ///< Real seconds.

  engine::Task<> Show(bool tween) override;
  engine::Task<> Hide(bool tween) override;

  static void Describe(engine::Type<CanvasGroupView>& type);

 protected:
  void OnDestroy() override;

 private:
  engine::Task<> FadeTo(float alpha, float seconds, bool tween);
  engine::UIPanel* Group();

  engine::Ref<engine::UIPanel> _canvasGroup;
};

}  // namespace game
