#pragma once

// How a won level's stars were made, under them on its result: the rating that the stars read
// with the figure where each star begins, and what the objectives and the star bonuses gave of
// it, out of the most that each can give. A level that earns no stars (the flight school) says
// nothing here.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/text/language.h"

namespace engine {
class UILabel;
}

namespace game {

class PlayerObjective;

class RatingBreakdown : public engine::Component {
 public:
  engine::Ref<engine::UILabel> ratingLabel;  ///< The rating and where each star begins.
  engine::Ref<engine::UILabel> sharesLabel;  ///< What the objectives and the bonuses gave.
  std::string ratingTextID = "Menu_Result_Rating";
  std::string sharesTextID = "Menu_Result_RatingShares";
  std::string noBonusTextID = "Menu_Result_RatingNoBonus";

  /// The figures, in whole per cent: the rating, the star thresholds, and the two shares of
  /// the rating beside the most that each can reach.
  struct Figures {
    int rating = 0;
    std::vector<int> thresholds;
    int objectives = 0;
    int objectivesMost = 100;
    int bonus = 0;
    int bonusMost = 0;
  };
  /// The figures of a level whose rating is `rating` (0..1), from its countable objectives and
  /// the ascending star thresholds, shared out as the mission shares them.
  static Figures Measure(float rating, const std::vector<PlayerObjective*>& primary,
                         const std::vector<PlayerObjective*>& bonus,
                         const std::vector<float>& thresholds);
  /// `format` with each "{i}" replaced by `values[i]`.
  static std::string Fill(std::string format, const std::vector<int>& values);

  static void Describe(engine::Type<RatingBreakdown>& type);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  bool Say();

  bool said_ = false;
  Language saidLanguage_ = Language::English;
};

}  // namespace game
