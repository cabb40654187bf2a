#pragma once

// On the in-game HUD: queues the achievements reported during play and shows them one at a
// time in the achievement pop-up, a few seconds apart.

#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/ui/gui/gui_element_spawner_base_class.h"

namespace game {

class AchievementPopUp;
struct AchievementReportedMessage;

class DisplayAchivementPopUp : public GUIElementSpawnerBaseClass {
 public:
  float timeBetween = 5;                          ///< Game seconds before each pop-up.
  engine::Ref<engine::SceneObject> widgetPrefab;  ///< The pop-up template.
  std::vector<std::string> achievementQueue;      ///< Short ids waiting, oldest first.

  bool Displaying() const { return displayingQueue_; }
  AchievementPopUp* popUp() const { return popUp_.TryGet(); }

  void Reset();
  void OnAchievementReported(const AchievementReportedMessage& msg);

  static void Describe(engine::Type<DisplayAchivementPopUp>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine DisplayQueue();

  bool displayingQueue_ = false;
  engine::Ref<AchievementPopUp> popUp_;
};

}  // namespace game
