#pragma once

// A counter of fly-through tags: it shows an in-game text as each ring is tagged, with the
// number done and the total, and a closing text when the last one is. It stands on its own,
// beside the objectives that the level is rated on.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class InstantiateIngameText;
class TagMissionObjectiveTarget;

class TagMission : public engine::Component {
 public:
  using Targets = std::vector<engine::Ref<TagMissionObjectiveTarget>>;

  // Each text is shown as written, or in the player's language when it is a text id.
  std::string startedText;    ///< Shown with the first tag.
  std::string updateText;     ///< Followed by " done / total".
  std::string completedText;  ///< Shown with the last tag.
  int totalNumber = 0;
  int completed = 0;
  engine::Ref<InstantiateIngameText> _instantiateIngameText;
  Targets objectiveTargets;
  Targets _remainingObjectiveTargets;
  Targets _completedObjectiveTargets;
  std::string _currentDisplayText;

  void DisplayNotification();

  static void Describe(engine::Type<TagMission>& type);

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  void OnObjectiveTargetCompleted(TagMissionObjectiveTarget* sender);
};

}  // namespace game
