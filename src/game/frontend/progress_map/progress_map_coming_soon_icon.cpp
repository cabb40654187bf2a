/*
 * Shows the child "Widgets" while the previous icon's level record is marked completed and hides
 * it otherwise, checking once a frame so that a change in the record is picked up without a
 * notification.
 */
#include "game/frontend/progress_map/progress_map_coming_soon_icon.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "game/frontend/progress_map/progress_map_icon.h"
#include "game/progress/level_record.h"

namespace game {

void ProgressMapComingSoonIcon::Describe(engine::Type<ProgressMapComingSoonIcon>& type) {
  type.Field("previousProgressMapIcon", &ProgressMapComingSoonIcon::previousProgressMapIcon);
}
REGISTER_COMPONENT(ProgressMapComingSoonIcon, engine::Component);

void ProgressMapComingSoonIcon::Start() {
  widgets_ = engine::Ref<engine::SceneObject>(object().FindChild("Widgets"));
}

void ProgressMapComingSoonIcon::Update() {
  engine::SceneObject* widgets = widgets_.TryGet();
  if (!widgets) return;
  // Without a bound record before it, the details stay hidden.
  const LevelRecord* previous =
      previousProgressMapIcon ? previousProgressMapIcon->levelRecordToDisplay : nullptr;
  const bool done = previous && previous->hasBeenCompleted;
  // SetActive runs only when the wanted state differs from the present one, so an unchanged frame
  // costs just a comparison.
  if (widgets->activeSelf() != done) widgets->SetActive(done);
}

}  // namespace game
