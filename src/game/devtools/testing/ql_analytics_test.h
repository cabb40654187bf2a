#pragma once

// Buttons for a developer to send test events to the analytics service.
//
// | operation               | reports                                              |
// |-------------------------|------------------------------------------------------|
// | ReportAdActivityFailed  | an ad not shown                                      |
// | ReportAdActivitySucces  | an ad shown for 0..30 s                              |
// | ReportLevelCompleted    | "testLevelId" "Test Level" completed in 60..120 s    |
// | ReportLevelFailed       | "testLevelId" "Test Level" failed after 10..120 s    |
// | ReportAchievement       | "Test Achievement"                                   |

#include "engine/scene/component.h"

namespace game {

class QLAnalyticsTest : public engine::Component {
 public:
  void ReportAdActivityFailed();
  void ReportAdActivitySucces();
  void ReportLevelCompleted();
  void ReportLevelFailed();
  void ReportAchievement();

  static void Describe(engine::Type<QLAnalyticsTest>& type);
};

}  // namespace game
