/*
 * Sorts the player's distance from the lead into bands and drives one on-screen text and a failure
 * countdown from the result. Update measures, forgets a text that is no longer its own, settles
 * the band and then acts on it. The text methods share references to a pooled element, which
 * TextStillShown checks for ownership. The words in _labelText outlast that element, so a
 * displaced warning can be put up again.
 */
#include "game/level/tutorial/follow_me_checker.h"

#include <glm/glm.hpp>

#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "engine/widgets/ui_label.h"
#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/player/player_script.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/ui/gui_element_factory.h"
#include "game/ui/gui_system.h"
#include "game/ui/labels/ql_widget_utils.h"
#include "game/ui/texts/ingame_text.h"
#include "game/ui/texts/instantiate_ingame_text.h"

namespace game {

namespace {
// Shown until it is taken away.
constexpr float kTextSecondsUntilRemoved = 100000000;
}  // namespace

void FollowMeChecker::Describe(engine::Type<FollowMeChecker>& type) {
  using F = FollowMeChecker;
  type.Field("displayTextForTooClose", &F::displayTextForTooClose)
      .Field("displayTextForTooFarAway", &F::displayTextForTooFarAway)
      .Field("displayTextForDisqualificationInProgress",
             &F::displayTextForDisqualificationInProgress)
      .Field("disqualificationThreshold", &F::disqualificationThreshold,
             "units from the lead beyond which the countdown runs")
      .Field("tooFarAwayThreshold", &F::tooFarAwayThreshold, "units")
      .Field("tooCloseThreshold", &F::tooCloseThreshold, "units")
      .Field("timeToDisqualifation", &F::timeToDisqualifation, "game seconds of countdown")
      .Field("followMeUnit", &F::followMeUnit, "the lead")
      .Field("tooCloseText", &F::tooCloseText, "text database row")
      .Field("tooFarAwayText", &F::tooFarAwayText, "text database row");
}
REGISTER_COMPONENT(FollowMeChecker, engine::Component);

void FollowMeChecker::OnEnable() {
  _instantiateIngameTextComponent = GetComponent<InstantiateIngameText>();
}

void FollowMeChecker::OnDisable() {
  // A text still up when the lesson ends would stay on screen for good.
  HideText();
}

void FollowMeChecker::Update() {
  // Taken before the early return, so a spell without a helicopter or lead does not count as
  // leaving the band: the old one carries on afterwards.
  _previousState = state;
  const PlayerVehicle* vehicle = PlayerScript::CurrentPlayerVehicle();
  if (!vehicle || !followMeUnit) return;
  distanceToPlayer = glm::distance(followMeUnit->position(), vehicle->object().position());
  // A text that another took the place of has gone back to the pool, and may already be
  // someone else's: it is forgotten, never taken down.
  if (_indicatorGameObject && !TextStillShown()) {
    _indicatorGameObject = {};
    _uiLabel = {};
    _shownText = {};
  }
  // With a tooFarAwayThreshold of 100 the far warning starts at 100 and holds until the distance
  // falls below about 85; with a tooCloseThreshold of 20 the close one holds up to about 23.
  state = SteadyFollowMeBand(_previousState,
                             FollowMeBand(distanceToPlayer, tooCloseThreshold, tooFarAwayThreshold,
                                          disqualificationThreshold),
                             distanceToPlayer, tooCloseThreshold, tooFarAwayThreshold);
  switch (state) {
    case State::TooClose:
      // Entering the band sets the words; staying in it only restores a text that was displaced.
      if (_previousState != State::TooClose && displayTextForTooClose)
        ShowText(QLWidgetUtils::FirstLine(tooCloseText.FieldID,
                                          "Too close, a little bit more distance"));
      else
        ShowAgainIfDisplaced(displayTextForTooClose);
      break;
    case State::GoodDistance:
      HideText();
      break;
    case State::TooFarAway:
      if (_previousState != State::TooFarAway && displayTextForTooFarAway)
        ShowText(
            QLWidgetUtils::FirstLine(tooFarAwayText.FieldID, "Fly closer you are too far away"));
      else
        ShowAgainIfDisplaced(displayTextForTooFarAway);
      break;
    case State::DisqualificationInProgress:
      // The frame of entry takes nothing off the time. Leaving the band and coming back starts
      // again from the full time.
      if (_previousState == State::DisqualificationInProgress)
        CountdownStep();
      else
        ResetCountdown();
      break;
  }
}

std::string FollowMeChecker::DisqualificationText() const {
  // The cast cuts off the fraction: 4.9 seconds left reads 4, and the last second reads 0.
  return "You will be disqualified in " +
         std::to_string(static_cast<int>(timeRemaingToDisqualifation)) + " seconds";
}

bool FollowMeChecker::TextStillShown() const {
  const engine::SceneObject* shown = _indicatorGameObject.TryGet();
  const IngameText* text = _shownText.TryGet();
  if (!shown || !shown->activeSelf()) return false;
  // An active object may already be serving another text, so its use number must match the one
  // ShowText recorded. An element without an IngameText is judged by its active flag alone.
  return !text || (text->use() == _shownUse && !text->taggedForCleanUp);
}

void FollowMeChecker::ShowAgainIfDisplaced(bool displayed) {
  // The words are still empty when the player has been too close from the start, as no change of
  // band has set them.
  if (!displayed || _indicatorGameObject || _labelText.empty()) return;
  // The one on the screen now keeps it while it is the more urgent; this one waits for it.
  const InstantiateIngameText* texts = _instantiateIngameTextComponent.TryGet();
  const IngameText* live = IngameText::existingInstances.TryGet();
  // The lower number is the more urgent: a live text of priority 1 holds back a checker of
  // priority 2, while one of equal priority does not.
  if (live && texts && live->priority < texts->priority) return;
  ShowText(_labelText);
}

void FollowMeChecker::ShowText(std::string text) {
  _labelText = std::move(text);
  // An element already up is relabelled in place, so a new warning or a countdown second does not
  // take another from the pool.
  if (_indicatorGameObject) {
    if (engine::UILabel* label = _uiLabel.TryGet()) label->SetText(_labelText);
    return;
  }
  InstantiateIngameText* texts = _instantiateIngameTextComponent.TryGet();
  if (!texts) return;
  engine::SceneObject* shown = texts->InstantiateText(_labelText, "", kTextSecondsUntilRemoved);
  _indicatorGameObject = shown;
  _uiLabel = shown ? shown->GetComponentInChildren<engine::UILabel>(true) : nullptr;
  _shownText = shown ? shown->GetComponent<IngameText>() : nullptr;
  _shownUse = _shownText ? _shownText->use() : -1;
}

void FollowMeChecker::HideText() {
  // Ownership is settled before the references are cleared, because TextStillShown reads them. An
  // element that has passed to another user is forgotten here and not destroyed.
  engine::SceneObject* shown = TextStillShown() ? _indicatorGameObject.TryGet() : nullptr;
  _indicatorGameObject = {};
  _uiLabel = {};
  _shownText = {};
  if (!shown) return;
  if (GUIElementFactory* factory = GUISystem::GUIElementFactory()) factory->DestroyPooled(shown);
}

void FollowMeChecker::ResetCountdown() {
  timeRemaingToDisqualifation = timeToDisqualifation;
  _labelText = DisqualificationText();
  // If an element is already up it keeps its old words for this frame; CountdownStep relabels it
  // on the next.
  if (!_indicatorGameObject && displayTextForDisqualificationInProgress) ShowText(_labelText);
}

void FollowMeChecker::CountdownStep() {
  // The step that takes the time to zero or below does not fail the level itself; that happens on
  // the next frame spent in the band.
  if (timeRemaingToDisqualifation > 0)
    timeRemaingToDisqualifation -= engine::Time::frameTime();
  else if (LevelManager* manager = LevelSystems::LevelManager())
    manager->LevelFailed();
  if (_indicatorGameObject && displayTextForDisqualificationInProgress)
    ShowText(DisqualificationText());
}

}  // namespace game
