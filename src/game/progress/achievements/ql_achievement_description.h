#pragma once

// The game service's own description of one achievement: its texts as the service shows them.

#include <string>
#include <utility>

namespace game {

struct QLAchievementDescription {
  QLAchievementDescription() = default;
  QLAchievementDescription(std::string id_, std::string title_, std::string image_,
                           std::string achieved, std::string unachieved, bool hidden_, int points_)
      : id(std::move(id_)),
        title(std::move(title_)),
        image(std::move(image_)),
        achievedDescription(std::move(achieved)),
        unachievedDescription(std::move(unachieved)),
        hidden(hidden_),
        points(points_) {}

  std::string id;
  std::string title;
  std::string image;  ///< The service's picture, by resource path.
  std::string achievedDescription;
  std::string unachievedDescription;
  bool hidden = false;
  int points = 0;
};

}  // namespace game
