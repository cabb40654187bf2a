/*
 * Runs every frame in two stages. While the object's IngameScreenElement reports that it is added
 * to the panel, the label is held at a percentage of the panel's width. If line adjustment is on,
 * Pass then changes the width in steps until the last line holds enough characters. The second
 * stage runs again only when the text's length changes.
 */
#include "game/ui/labels/resize_label_based_on_screen_width.h"

#include "engine/math/rounding.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_panel.h"
#include "game/ui/hud/ingame_screen_element.h"
#include "game/ui/labels/ui_label_extensions.h"

namespace game {

void ResizeLabelBasedOnScreenWidth::Describe(engine::Type<ResizeLabelBasedOnScreenWidth>& type) {
  type.Field("percentageOfWidth", &ResizeLabelBasedOnScreenWidth::percentageOfWidth,
             "per cent of the panel's width")
      .Field("minCharacterCountForSeparateLine",
             &ResizeLabelBasedOnScreenWidth::minCharacterCountForSeparateLine)
      .Field("testBetaLineAdjustment", &ResizeLabelBasedOnScreenWidth::testBetaLineAdjustment)
      .Field("maxPercentageOfWidth", &ResizeLabelBasedOnScreenWidth::maxPercentageOfWidth,
             "fraction of the panel's width");
}
REGISTER_COMPONENT(ResizeLabelBasedOnScreenWidth, engine::Component);

// Widens or narrows the label by one font size at a time until its last line is long enough, and
// returns the steps taken. It changes the label itself, so the next call starts from the width
// this one left. A last line that is already long enough gives 0 steps.
int ResizeLabelBasedOnScreenWidth::Pass(engine::UILabel& label, float panelWidth, bool widen) {
  int steps = 0;
  // This setting is a fraction, whereas percentageOfWidth is per cent: on a panel 1000 wide the
  // limit is 950 and the default target 800.
  int widest = engine::RoundToInt(panelWidth * maxPercentageOfWidth);
  // A text shorter than the minimum can never fill its last line: stop at one font size.
  int most = label.length() < minCharacterCountForSeparateLine ? 1 : 1000;
  while (UILabelExtensions::CharacterCountForLastLine(label) < minCharacterCountForSeparateLine &&
         steps < most) {
    int step = label.finalFontSize();
    label.SetSize(label.width + (widen ? step : -step), label.height);
    ++steps;
    // Checked after the step, so the width can end slightly past the limit. The lower bound keeps
    // a further narrowing step from reaching zero or less.
    if (label.width > widest || label.width <= step) break;
  }
  return steps;
}

void ResizeLabelBasedOnScreenWidth::Update() {
  auto* label = object().GetComponent<engine::UILabel>();
  engine::UIPanel* panel = label ? label->panel() : nullptr;
  if (!panel) return;
  auto* element = object().GetComponent<IngameScreenElement>();
  float panelWidth = panel->width();
  if (element && element->AddedToPanel()) {
    int target = engine::RoundToInt(panelWidth * percentageOfWidth / 100);
    if (label->width != target) {
      // The position is put back after the resize, so that a new width leaves the object where it
      // was.
      glm::vec3 kept = object().localPosition();
      label->SetSize(target, label->height);
      object().SetLocalPosition(kept);
    }
  }
  if (!testBetaLineAdjustment || label->text().empty() || label->length() == prevLength_) return;
  int widened = Pass(*label, panelWidth, true);
  int narrowed = Pass(*label, panelWidth, false);
  Pass(*label, panelWidth, widened < narrowed);
  prevLength_ = label->length();
}

}  // namespace game
