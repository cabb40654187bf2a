#include "game/ui/counters/score_beacon_script.h"

#include "engine/animation/tween_color.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"
#include "engine/widgets/ui_label.h"
#include "game/core/systems/game_systems.h"
#include "game/progress/scoring_system.h"
#include "game/ui/gui/gui_element_base_class.h"
#include "game/ui/hud/hud_projection.h"

namespace game {

namespace {
constexpr float kSecondsAfterFade = 1;
constexpr const char* kScreenSpaceParent = "XYScreenSpace";
}  // namespace

void ScoreBeaconScript::Describe(engine::Type<ScoreBeaconScript>& type) {
  type.Field("displayBonusMultiplier", &ScoreBeaconScript::displayBonusMultiplier,
             "put the score multiplier before the text");
}
REGISTER_COMPONENT(ScoreBeaconScript, engine::Component);

void ScoreBeaconScript::OnCreate() {
  if (engine::UILabel* label = object().GetComponent<engine::UILabel>()) text_ = label->text();
}

void ScoreBeaconScript::OnEnable() {
  if (!HudProjection::WorldCamera()) engine::log::Error("ScoreBeacon cant find camera");
  spawnpoint_ = object().position();
  if (engine::SceneObject* parent = engine::World::Get().Find(kScreenSpaceParent))
    object().SetParent(parent, false);
  auto* fade = object().GetComponent<engine::TweenColor>();
  lifeSpan_ = (fade ? fade->duration : 0) + kSecondsAfterFade;
  if (engine::UILabel* label = object().GetComponent<engine::UILabel>()) {
    ScoringSystem* scoring = GameSystems::ScoringSystem();
    bonusmultiplier_ = scoring ? scoring->ScoringMultiplier() : 1;
    label->SetText(displayBonusMultiplier ? fmt::format("{} x {}", bonusmultiplier_, text_)
                                          : text_);
  }
  std::string where = fmt::format("({}, {}, {})", spawnpoint_.x, spawnpoint_.y, spawnpoint_.z);
  engine::log::Info("Beacon enabled at position: {}", where);
  engine::log::Info("Spawnpoint set to position: {}", where);
  Place();
}

void ScoreBeaconScript::Update() {
  Place();
  lifeSpan_ -= engine::Time::frameTime();
  if (lifeSpan_ >= 0) return;
  if (auto* element = object().GetComponent<GUIElementBaseClass>())
    element->DestroyThisGUIElement();
  else
    engine::World::Get().QueueDestroy(object());
}

void ScoreBeaconScript::Place() {
  std::optional<glm::vec2> onHud = HudProjection::ToHud(spawnpoint_);
  // Behind the camera the point has no place on the HUD.
  if (engine::UILabel* label = object().GetComponent<engine::UILabel>())
    label->SetEnabled(onHud.has_value());
  if (onHud) object().SetLocalPosition({onHud->x, onHud->y, 0});
}

}  // namespace game
