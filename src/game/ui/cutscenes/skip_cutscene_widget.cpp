#include "game/ui/cutscenes/skip_cutscene_widget.h"

#include "engine/math/rounding.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "game/ui/cutscenes/skip_cutscene.h"
#include "game/world/enablers/linear_enabler.h"

namespace game {

void SkipCutsceneWidget::Describe(engine::Type<SkipCutsceneWidget>& type) {
  type.Field("timeIndicator", &SkipCutsceneWidget::timeIndicator, "segments lit with the hold");
}
REGISTER_COMPONENT(SkipCutsceneWidget, GUIElementBaseClass);

void SkipCutsceneWidget::OnEnable() {
  if (LinearEnabler* segments = timeIndicator.TryGet()) segments->DisableAll();
  progress_ = 0;
}

void SkipCutsceneWidget::Update() {
  SkipCutscene* skip = skipCutSceneComponent.TryGet();
  if (skip) {
    progress_ = engine::RoundToInt((1 - skip->Progress()) * 100);
    LinearEnabler* segments = timeIndicator.TryGet();
    if (segments && progress_ <= 100 && !skip->SkipTriggered()) segments->Display(progress_);
  }
  if (!skip || !skip->skippingInProgess) {
    skipCutSceneComponent = nullptr;
    DestroyThisGUIElement();
  }
}

}  // namespace game
