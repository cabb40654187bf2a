/*
 * Turns achievement messages into a queue of short ids that a single routine works off. The
 * routine makes the pop-up on first use, then for each id waits, looks up the definition, plays it
 * and waits for the end. displayingQueue_ marks a run in progress: it prevents a second routine
 * and tells OnEnable to resume after a disable. Message subscriptions last only while the
 * component is enabled.
 */
#include "game/ui/popups/display_achivement_pop_up.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "game/core/flow/game_manager.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/services/i_message_service.h"
#include "game/core/services/messages/achievement_reported_message.h"
#include "game/core/systems/game_systems.h"
#include "game/progress/achievements.h"
#include "game/ui/popups/achievement_pop_up.h"

namespace game {

void DisplayAchivementPopUp::Describe(engine::Type<DisplayAchivementPopUp>& type) {
  type.Field("timeBetween", &DisplayAchivementPopUp::timeBetween, "game seconds before each")
      .Field("widgetPrefab", &DisplayAchivementPopUp::widgetPrefab, "the pop-up template")
      .Operation("Reset", &DisplayAchivementPopUp::Reset);
}
REGISTER_COMPONENT(DisplayAchivementPopUp, GUIElementSpawnerBaseClass);

void DisplayAchivementPopUp::OnEnable() {
  if (DependencyLocator::Has<IMessageService>())
    DependencyLocator::Get<IMessageService>()->Subscribe(
        this, &DisplayAchivementPopUp::OnAchievementReported);
  // A disable stopped the queue half way: it goes on.
  if (displayingQueue_) StartRoutine(DisplayQueue());
}

void DisplayAchivementPopUp::OnDisable() {
  if (DependencyLocator::Has<IMessageService>())
    DependencyLocator::Get<IMessageService>()->Unsubscribe(
        this, &DisplayAchivementPopUp::OnAchievementReported);
}

void DisplayAchivementPopUp::OnAchievementReported(const AchievementReportedMessage& msg) {
  GameManager* game = GameSystems::GameManager();
  // Reports that arrive outside a game are dropped, not kept for later.
  if (!game || !game->AreWeInGame()) return;
  achievementQueue.push_back(msg.ShortID);
  if (!displayingQueue_ && object().active()) StartRoutine(DisplayQueue());
}

engine::Routine DisplayAchivementPopUp::DisplayQueue() {
  displayingQueue_ = true;
  // Made once and reused, but made anew if the earlier one is gone.
  if (!popUp_) {
    if (engine::SceneObject* prefab = widgetPrefab.TryGet()) {
      if (engine::SceneObject* made =
              InstantiateGUIElement(*prefab, prefab->position(), prefab->rotation(), false))
        popUp_ = made->GetComponent<AchievementPopUp>();
    }
  }
  while (!achievementQueue.empty()) {
    AchievementPopUp* shown = popUp_.TryGet();
    // After a resume the pop-up may still be playing; it is waited for and the queue checked
    // again.
    if (shown && shown->IsPlaying()) {
      co_await engine::Until([this] { return !popUp_ || !popUp_->IsPlaying(); });
      continue;
    }
    // The wait comes before the id is taken, so a disable during it leaves the id in the queue.
    co_await engine::Seconds(timeBetween);
    std::string id = achievementQueue.front();
    achievementQueue.erase(achievementQueue.begin());
    Achievements* achievements = GameSystems::Achievements();
    const AchievementDefinition* definition =
        achievements ? achievements->GetAchievementDefinition(id) : nullptr;
    // Fetched again because the pop-up may have been destroyed during the wait. The id has already
    // been removed, so skipping it cannot loop forever.
    AchievementPopUp* popUp = popUp_.TryGet();
    // An id without a definition is skipped.
    if (!popUp || !definition) continue;
    popUp->AssignAchivement(*definition);
    popUp->Play();
    co_await engine::Until([this] { return !popUp_ || !popUp_->IsPlaying(); });
  }
  displayingQueue_ = false;
}

// The routine is stopped before its state is cleared. It then never reaches its own last line, so
// displayingQueue_ has to be reset here or no later report would start the queue.
void DisplayAchivementPopUp::Reset() {
  StopAllRoutines();
  if (AchievementPopUp* popUp = popUp_.TryGet()) DestroyGUIElement(popUp->object());
  popUp_ = nullptr;
  displayingQueue_ = false;
  achievementQueue.clear();
}

}  // namespace game
