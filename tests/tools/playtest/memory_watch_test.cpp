#include "tools/playtest/memory_watch.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace playtest {
namespace {

// Minutes of a session as (wall seconds, game seconds, resident, heap): what it reaches after
// the tenth game minute is growth only where it goes above what it reached before.
MemoryWatch Session(std::initializer_list<MemoryWatch::Sample> samples) {
  MemoryWatch watch(0, 5);
  for (const MemoryWatch::Sample& sample : samples) watch.Add(sample);
  return watch;
}

TEST(MemoryWatch, GrowthIsThePeakAfterMinuteTenAboveThePeakBeforeIt) {
  struct Case {
    const char* what;
    MemoryWatch watch;
    double growth;
  };
  const Case cases[] = {
      {"the same levels again",
       Session({{0, 0, 200, 90}, {300, 300, 280, 150}, {700, 700, 275, 140}}), 0},
      {"creeping up",
       Session({{0, 0, 200, 90}, {300, 300, 280, 150}, {700, 700, 281, 150}, {900, 900, 290, 150}}),
       10},
      {"no sample after minute ten", Session({{0, 0, 200, 90}, {300, 300, 280, 150}}), 0},
      // Slow under load: ten wall minutes in, the game is five minutes into what it does.
      {"behind the wall",
       Session(
           {{0, 0, 200, 90}, {700, 350, 275, 150}, {900, 650, 250, 150}, {1300, 1100, 276, 150}}),
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_DOUBLE_EQ(c.watch.GrowthAfter(MemoryWatch::kSettledSeconds).residentMiB, c.growth);
  }
}

TEST(MemoryWatch, ItsLineGivesThePeakAndTheFiguresAtMinuteTenAndAtTheEnd) {
  const MemoryWatch watch = Session(
      {{0, 0, 120, 50}, {590, 590, 250, 120}, {605, 605, 240, 110}, {1200, 1200, 260, 130}});
  const nlohmann::json line = nlohmann::json::parse(watch.ToJson("\"pilot\":\"visitor\""));
  EXPECT_EQ(line["pilot"], "visitor");
  EXPECT_DOUBLE_EQ(line["peak_resident_mib"], 260);
  EXPECT_DOUBLE_EQ(line["peak_heap_mib"], 130);
  EXPECT_DOUBLE_EQ(line["resident_mib_at_10min"], 240);
  EXPECT_DOUBLE_EQ(line["resident_mib_end"], 260);
  EXPECT_DOUBLE_EQ(line["growth_after_10min_mib"], 10);
  EXPECT_DOUBLE_EQ(line["session_seconds"], 1200);
  EXPECT_EQ(line["memory_samples"].size(), 4u);
}

TEST(MemoryWatch, ReadsThisProcess) {
  const MemoryWatch::Sample now = MemoryWatch::Now();
  EXPECT_GT(now.residentMiB, 1);
  // An address-checking build has an allocator of its own, which the C library's figure of its
  // heap does not see.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
  return;
#endif
#endif
  EXPECT_GT(now.heapMiB, 0);
}

}  // namespace
}  // namespace playtest
