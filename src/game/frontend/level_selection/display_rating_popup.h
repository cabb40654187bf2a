#pragma once

// Asks for a rating of the game on the level selection once the player has completed a few
// levels in a row this session, well into the campaign, and has neither rated nor been asked
// since the game started.

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace game {

class IAppRatingService;

class DisplayRatingPopup : public engine::Component {
 public:
  int displayIfLevelIndexIsHigherThan = 3;
  int minimumConsecutiveLevelsThisSession = 2;
  float delay = 1;  ///< Game seconds after the screen opens.

  bool PromptIsDue() const;

  static void Describe(engine::Type<DisplayRatingPopup>& type);

 protected:
  void OnEnable() override;

 private:
  engine::Routine ShowLater();

  IAppRatingService* _ratingService = nullptr;
};

}  // namespace game
