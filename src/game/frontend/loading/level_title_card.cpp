#include "game/frontend/loading/level_title_card.h"

#include <algorithm>

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/widgets/ui_panel.h"
#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"

namespace game {

void LevelTitleCard::Describe(engine::Type<LevelTitleCard>& type) {
  type.Field("card", &LevelTitleCard::card, "the panel of the title's labels")
      .Field("holdSeconds", &LevelTitleCard::holdSeconds, "game seconds at full strength")
      .Field("fadeSeconds", &LevelTitleCard::fadeSeconds, "game seconds of the fade-out");
}
REGISTER_COMPONENT(LevelTitleCard, engine::Component);

float LevelTitleCard::AlphaAt(float seconds) const {
  if (seconds <= holdSeconds) return 1;
  if (fadeSeconds <= 0) return 0;
  return std::clamp(1 - (seconds - holdSeconds) / fadeSeconds, 0.0f, 1.0f);
}

void LevelTitleCard::SetCardAlpha(float alpha) {
  if (engine::UIPanel* panel = card.TryGet()) panel->SetAlpha(alpha);
}

void LevelTitleCard::OnEnable() {
  // Back from the pause the title is not shown again; it came up once for this start.
  showing_ = false;
  SetCardAlpha(0);
}

void LevelTitleCard::OnDisable() {
  showing_ = false;
  SetCardAlpha(0);
}

void LevelTitleCard::Update() {
  LevelManager* level = LevelSystems::LevelManager();
  // A started level is one in play; each new start of a level brings a new level manager.
  if (level && level->levelState == LevelState::Ingame && titled_.TryGet() != level) {
    titled_ = *level;
    shownSeconds_ = 0;
    showing_ = true;
  }
  if (!showing_) return;
  shownSeconds_ += engine::Time::frameTime();
  const float alpha = AlphaAt(shownSeconds_);
  SetCardAlpha(alpha);
  if (alpha <= 0) showing_ = false;
}

}  // namespace game
