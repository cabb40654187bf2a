#pragma once

// Asks the player now and then to rate the game, and remembers when it last asked and whether
// the player has answered for good.

#include "game/core/services/i_dependency.h"

namespace game {

class IAppRatingService : public IDependency {
 public:
  /// Shows the prompt and records the request.
  virtual void ShowRatingPopup() = 0;
  /// Stores the current moment as the last request.
  virtual void SaveRequestDate() = 0;
  /// The player rated the game, or asked never to be reminded.
  virtual bool HasRated() const = 0;
  virtual bool RequestedRatingThisSession() const = 0;
  /// No request yet, or two whole days have passed since the last.
  virtual bool TimeToAskForRating() const = 0;

  /// The prompt's answers: rated or declined for good, and later.
  virtual void HasReviewOrDontWantToReview() = 0;
  virtual void ReviewLater() = 0;
};

}  // namespace game
