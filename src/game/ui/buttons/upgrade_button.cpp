/*
 * Keeps a button enabled while the credits cover its cost, and turns a click into a timed weapon
 * upgrade. OnEnable subscribes to the credit event and feeds the current amount through the same
 * handler, so the button's state comes from one comparison. OnClick checks the credits afresh,
 * charges the cost and passes the upgrade along the chain from player manager to player, vehicle
 * and AutoFire. The subscription lasts from OnEnable until OnDisable.
 */
#include "game/ui/buttons/upgrade_button.h"

#include "engine/audio/audio.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/log.h"
#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_label.h"
#include "game/core/systems/game_systems.h"
#include "game/player/firing/auto_fire.h"
#include "game/player/player_script.h"
#include "game/progress/player_manager.h"
#include "game/progress/scoring_system.h"

namespace game {

void UpgradeButton::Describe(engine::Type<UpgradeButton>& type) {
  type.Field("debug", &UpgradeButton::debug)
      .Field("cost", &UpgradeButton::cost, "credits")
      .Field("duration", &UpgradeButton::duration, "seconds the upgrade lasts")
      .Field("weaponsNumber", &UpgradeButton::weaponsNumber)
      .Field("onButtonDownSound", &UpgradeButton::onButtonDownSound, "audio item")
      .Field("UpgradeMode", &UpgradeButton::UpgradeMode)
      .Operation("OnClick", &UpgradeButton::OnClick);
}
REGISTER_COMPONENT(UpgradeButton, engine::Component);

void UpgradeButton::OnCreate() {
  auto* button = object().GetComponent<engine::UIButton>();
  auto* label = object().GetComponentInChildren<engine::UILabel>();
  // Takes the default colour from the label, so the two agree without being authored twice;
  // lacking either part, the button keeps its own.
  if (button && label) button->defaultColor = label->color;
}

void UpgradeButton::OnEnable() {
  ScoringSystem::OnPlayerCreditsUpdated.Add(this, &UpgradeButton::OnPlayerCreditsUpdated);
  ScoringSystem* scoring = GameSystems::ScoringSystem();
  // The handler is called directly so that the state is right before any event arrives. Without a
  // scoring system the amount counts as 0, which enables only a button costing 0 or less.
  OnPlayerCreditsUpdated(scoring ? scoring->currentLevelScoreRecord.credits : 0);
}

void UpgradeButton::OnDisable() {
  // Pairs with the Add in OnEnable; without it a disabled button would go on receiving credit
  // events.
  ScoringSystem::OnPlayerCreditsUpdated.Remove(this, &UpgradeButton::OnPlayerCreditsUpdated);
}

void UpgradeButton::OnPlayerCreditsUpdated(int newCreditAmount) {
  auto* button = object().GetComponent<engine::UIButton>();
  if (!button) return;
  // An exact match is enough: at a cost of 50, 50 credits enable the button and 49 do not.
  button->isEnabled = newCreditAmount >= cost;
  if (!debug) return;
  engine::log::Info(
      "{} recieved the OnPlayerCreditsUpdated event and the cost of this upgrade is {} and the "
      "new credit amount is {}",
      object().name(), cost, newCreditAmount);
  engine::log::Info(
      "{} should be enabled if the cost is less or equal to the credit amount, the vaule in "
      "isEnabled is now : {}",
      object().name(), button->isEnabled ? "True" : "False");
}

void UpgradeButton::OnClick() {
  ScoringSystem* scoring = GameSystems::ScoringSystem();
  // The credits are checked at the click, so that a stale enabled state spends nothing.
  if (!scoring || scoring->GetRemainingCredits() < cost) return;
  if (!onButtonDownSound.empty() && engine::Audio::Exists())
    engine::Audio::Get().Play(onButtonDownSound);
  scoring->PlayerUsedCredit(cost);
  PlayerManager* players = GameSystems::PlayerManager();
  PlayerScript* player = players ? players->currentPlayer.TryGet() : nullptr;
  engine::SceneObject* vehicle = player ? player->currentVehicle.TryGet() : nullptr;
  if (auto* fire = vehicle ? vehicle->GetComponentInChildren<AutoFire>(true) : nullptr)
    fire->TemporaryWeaponsUpgrade(weaponsNumber, duration);
}

}  // namespace game
