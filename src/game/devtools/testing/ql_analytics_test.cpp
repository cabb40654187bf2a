/*
 * Each operation looks up the analytics service and sends one event made of fixed texts and, where
 * a real duration is wanted, a random one. Nothing is kept between calls, and when the lookup
 * gives null the operation does nothing.
 */
#include "game/devtools/testing/ql_analytics_test.h"

#include "engine/math/random.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"
#include "game/core/services/dependency_locator.h"
#include "game/services/i_ql_analytics.h"

namespace game {
namespace {

// Asked anew on every call, so a service registered after this component was created is still
// found.
IQLAnalytics* Analytics() { return DependencyLocator::Get<IQLAnalytics>(); }

float Seconds(float from, float to) { return engine::World::Get().random().Range(from, to); }

}  // namespace

void QLAnalyticsTest::Describe(engine::Type<QLAnalyticsTest>& type) {
  type.Operation("ReportAdActivityFailed", &QLAnalyticsTest::ReportAdActivityFailed)
      .Operation("ReportAdActivitySucces", &QLAnalyticsTest::ReportAdActivitySucces)
      .Operation("ReportLevelCompleted", &QLAnalyticsTest::ReportLevelCompleted)
      .Operation("ReportLevelFailed", &QLAnalyticsTest::ReportLevelFailed)
      .Operation("ReportAchievement", &QLAnalyticsTest::ReportAchievement);
}
REGISTER_COMPONENT(QLAnalyticsTest, engine::Component);

void QLAnalyticsTest::ReportAdActivityFailed() {
  if (IQLAnalytics* analytics = Analytics()) analytics->ReportAdActivity(false, 0);
}

void QLAnalyticsTest::ReportAdActivitySucces() {
  if (IQLAnalytics* analytics = Analytics()) analytics->ReportAdActivity(true, Seconds(0, 30));
}

void QLAnalyticsTest::ReportLevelCompleted() {
  if (IQLAnalytics* analytics = Analytics())
    analytics->ReportLevelCompleted("testLevelId", "Test Level", Seconds(60, 120));
}

// The range reaches down to 10 s while a completion starts at 60 s, so a test failure can be
// shorter than the shortest test completion.
void QLAnalyticsTest::ReportLevelFailed() {
  if (IQLAnalytics* analytics = Analytics())
    analytics->ReportLevelFailed("testLevelId", "Test Level", Seconds(10, 120));
}

void QLAnalyticsTest::ReportAchievement() {
  if (IQLAnalytics* analytics = Analytics()) analytics->ReportAchievement("Test Achievement");
}

}  // namespace game
