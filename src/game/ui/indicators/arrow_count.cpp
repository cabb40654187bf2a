/*
 * Writes into its label how many arrows the one of the placement above it stands for. LateUpdate
 * asks ArrowRing for the count and touches the label only when it differs from shownCount_.
 * Enabling and a change of language set that to -1, which no count equals, so the words are built
 * again.
 */
#include "game/ui/indicators/arrow_count.h"

#include <string>

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_label.h"
#include "game/core/systems/game_systems.h"
#include "game/core/text/text_database.h"
#include "game/ui/indicators/arrow_ring.h"
#include "game/ui/indicators/indicator_placement.h"
#include "game/ui/labels/ql_widget_utils.h"

namespace game {

namespace {
constexpr std::string_view kNumber = "{0}";
}

void ArrowCount::Describe(engine::Type<ArrowCount>& type) {
  type.Field("countText", &ArrowCount::countText, "{0} stands for the number");
}
REGISTER_COMPONENT(ArrowCount, engine::Component);

std::string ArrowCount::Counted(std::string words, int count) {
  const std::string number = std::to_string(count);
  // The search goes on behind the number just put in: "{0} of {0}" with 3 becomes "3 of 3".
  for (std::size_t at = words.find(kNumber); at != std::string::npos;
       at = words.find(kNumber, at + number.size()))
    words.replace(at, kNumber.size(), number);
  return words;
}

void ArrowCount::OnEnable() {
  placement_ = object().GetComponentInParent<IndicatorPlacement>();
  shownCount_ = -1;
  GameSystems::OnLanguageChanged.Add(this, &ArrowCount::OnLanguageChanged);
}

void ArrowCount::OnDisable() {
  GameSystems::OnLanguageChanged.Remove(this, &ArrowCount::OnLanguageChanged);
}

void ArrowCount::OnLanguageChanged() { shownCount_ = -1; }

void ArrowCount::LateUpdate() {
  auto* label = object().GetComponent<engine::UILabel>();
  if (!label) return;
  const IndicatorPlacement* placement = placement_.TryGet();
  // ArrowRing knows arrows by address, so the placement is the key here; one it does not know
  // counts as 1, which empties the label.
  const int count = placement ? ArrowRing::Merged(placement).count : 1;
  if (count == shownCount_) return;
  if (count <= 1) {
    label->SetText("");
    shownCount_ = count;
    return;
  }
  // Words a player reads at once rather than a bare sign; the sign only until the texts are read.
  if (!TextDatabase::IsReady() || countText.FieldID.empty()) {
    // shownCount_ stays as it was, so the next LateUpdate tries for the words again.
    label->SetText("\u00D7" + std::to_string(count));
    return;
  }
  label->SetText(Counted(QLWidgetUtils::FormatTextArrayToWidgetLabel(
                             TextDatabase::Instance->GetLocalizedText(countText.FieldID)),
                         count));
  shownCount_ = count;
}

}  // namespace game
