/*
 * Stands in for the analytics service: screen names are kept in the order of the calls and ad
 * opportunities are counted, while the other reports are dropped.
 */
#pragma once

// Analytics that keep what the UI reported, for tests to read back.

#include <any>
#include <string>
#include <vector>

#include "game/services/i_ql_analytics.h"

namespace game {

struct RecordingAnalytics : IQLAnalytics {
  void ReportScreenShown(const std::string& screenName) override { screens.push_back(screenName); }
  void ReportShowAdOpportunity() override { ++adOpportunities; }
  engine::Task<bool> Init(std::any) override { co_return true; }
  // Reads as initialized from construction on, whether or not Init has been awaited.
  DependencyState State() const override { return DependencyState::Initialized; }
  void ReportPlayThroughStarted() override {}
  void ReportLevelCompleted(const std::string&, const std::string&, float) override {}
  void ReportGameCompleted() override {}
  void ReportPlayerSettingsUsed() override {}
  void ReportTime(const std::string&, float) override {}

  std::vector<std::string> screens;
  int adOpportunities = 0;
};

}  // namespace game
