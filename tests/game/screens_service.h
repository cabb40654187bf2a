// A game service for tests of the buttons that open the service's own screens: its leaderboard
// has a title, and it notes each of its screens that it was asked to open.

#pragma once

#include <any>
#include <string>
#include <vector>

#include "game/services/i_social_service.h"

namespace game {

class ScreensService : public ISocialService {
 public:
  std::vector<std::string> opened;
  std::string GetLeaderboardTitle() const override { return "Stars of the coast"; }
  engine::Task<bool> ShowNativeLeaderboards() override {
    opened.emplace_back("leaderboards");
    co_return true;
  }
  engine::Task<bool> ShowNativeAchievements() override {
    opened.emplace_back("achievements");
    co_return true;
  }
  engine::Task<bool> Login() override { co_return true; }
  engine::Task<bool> Init(std::any) override { co_return true; }
  DependencyState State() const override { return DependencyState::Initialized; }
};

}  // namespace game
