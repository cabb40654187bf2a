/*
 * Sorts the player's distance from the object an indicator points at into bands, and keeps the
 * matching words and colour in labelText and labelColour. Update takes the lead from the
 * LevelObjectIndicator on this same object, picks the band and stores the result through Show. The
 * label widget itself is written to only while the countdown runs.
 */
#include "game/level/tutorial/follow_me_checker_indicator_based.h"

#include <glm/glm.hpp>

#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "engine/widgets/ui_label.h"
#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/player/player_script.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/ui/indicators/level_object_indicator.h"

namespace game {

void FollowMeCheckerIndicatorBased::Describe(engine::Type<FollowMeCheckerIndicatorBased>& type) {
  using F = FollowMeCheckerIndicatorBased;
  type.Field("disqualificationThreshold", &F::disqualificationThreshold,
             "units from the lead beyond which the countdown runs")
      .Field("tooFarAwayThreshold", &F::tooFarAwayThreshold, "units")
      .Field("tooCloseThreshold", &F::tooCloseThreshold, "units")
      .Field("timeToDisqualifation", &F::timeToDisqualifation, "game seconds of countdown")
      .Field("uiLabelForTextOutput", &F::uiLabelForTextOutput, "the countdown's label")
      .Field("criticalColour", &F::criticalColour, "during the countdown")
      .Field("warningColour", &F::warningColour, "too close or too far");
}
REGISTER_COMPONENT(FollowMeCheckerIndicatorBased, engine::Component);

void FollowMeCheckerIndicatorBased::OnCreate() {
  // The label's colour at creation becomes the one used at a good distance; without a label,
  // defaultColour stays as initialised.
  if (const engine::UILabel* label = uiLabelForTextOutput.TryGet()) defaultColour = label->color;
}

void FollowMeCheckerIndicatorBased::OnEnable() {
  _levelObjectIndicator = GetComponent<LevelObjectIndicator>();
}

void FollowMeCheckerIndicatorBased::Update() {
  _previousState = state;
  const LevelObjectIndicator* indicator = _levelObjectIndicator.TryGet();
  const engine::SceneObject* lead = indicator ? indicator->pointAtGameObject.TryGet() : nullptr;
  const PlayerVehicle* vehicle = PlayerScript::CurrentPlayerVehicle();
  // Without a lead or a helicopter the band and the words stay as they were, and the countdown
  // stands still.
  if (!lead || !vehicle) return;
  distanceToPlayer = glm::distance(lead->position(), vehicle->object().position());
  // The measured band is used directly, with no margin: around a tooCloseThreshold of 20, going
  // from 19.9 to 20.1 changes the words at once.
  state = FollowMeBand(distanceToPlayer, tooCloseThreshold, tooFarAwayThreshold,
                       disqualificationThreshold);
  switch (state) {
    case State::TooClose:
      if (_previousState != State::TooClose) Show("Slow down, too close!!", warningColour);
      break;
    case State::GoodDistance:
      // Stored on each frame in this band and not just on entry, so the words are right even if
      // the component starts out in it.
      Show("Follow Me", defaultColour);
      break;
    case State::TooFarAway:
      if (_previousState != State::TooFarAway) Show("You are falling behind!", warningColour);
      break;
    case State::DisqualificationInProgress:
      if (_previousState != State::DisqualificationInProgress) {
        // Each entry refills the time, so separate stays do not add up: with 10 seconds allowed,
        // two stays of 6 seconds do not fail the level.
        timeRemaingToDisqualifation = timeToDisqualifation;
        Show(DisqualificationText(), criticalColour);
        break;
      }
      // The time is tested before it is reduced, so failure comes a frame after it runs out. The
      // remainder may then be slightly below zero, which the cast to int still shows as 0.
      if (timeRemaingToDisqualifation > 0)
        timeRemaingToDisqualifation -= engine::Time::frameTime();
      else if (LevelManager* manager = LevelSystems::LevelManager())
        manager->LevelFailed();
      Show(DisqualificationText(), criticalColour);
      if (engine::UILabel* label = uiLabelForTextOutput.TryGet()) label->SetText(labelText);
      break;
  }
}

// Only stores the words and colour; the countdown branch of Update copies labelText to the widget
// itself.
void FollowMeCheckerIndicatorBased::Show(std::string text, engine::Color colour) {
  labelText = std::move(text);
  labelColour = colour;
}

std::string FollowMeCheckerIndicatorBased::DisqualificationText() const {
  // Whole seconds, rounded towards zero: 9.99 reads 9.
  return "Disqualification in " + std::to_string(static_cast<int>(timeRemaingToDisqualifation));
}

}  // namespace game
