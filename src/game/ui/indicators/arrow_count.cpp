#include "game/ui/indicators/arrow_count.h"

#include <string>

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_label.h"
#include "game/ui/indicators/arrow_ring.h"
#include "game/ui/indicators/indicator_placement.h"

namespace game {

void ArrowCount::Describe(engine::Type<ArrowCount>& type) {}
REGISTER_COMPONENT(ArrowCount, engine::Component);

void ArrowCount::OnEnable() { placement_ = object().GetComponentInParent<IndicatorPlacement>(); }

void ArrowCount::LateUpdate() {
  auto* label = object().GetComponent<engine::UILabel>();
  if (!label) return;
  const IndicatorPlacement* placement = placement_.TryGet();
  const int count = placement ? ArrowRing::Merged(placement).count : 1;
  label->SetText(count > 1 ? "\u00D7" + std::to_string(count) : std::string());
}

}  // namespace game
