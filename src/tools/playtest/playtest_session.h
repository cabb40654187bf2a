#pragma once

// One run of the test pilot: the real game from its first scene, with the pilot's hands on its
// input and nothing else. Each tick it lets the pilot act, pumps the events, runs the tick and
// watches the level being played; each level that ends (or runs out of time) becomes one line.
// Only `--level` goes round the menus: once the game is up, it has the game play that level.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tools/playtest/level_report.h"
#include "tools/playtest/pilot.h"
#include "tools/playtest/playtest_options.h"

namespace engine {
class ContentLibrary;
class Window;
class World;
}  // namespace engine

namespace game {
struct AchievementCompletedMessage;
}

namespace playtest {

class Cockpit;

class PlaytestSession {
 public:
  explicit PlaytestSession(PlaytestOptions options);
  ~PlaytestSession();

  /// Plays until the levels asked for are done; each report goes to `report` as it is made.
  /// 0 when every level was played to its end, 1 when one timed out or the game did not start.
  int Run(const std::function<void(const LevelReport&)>& report);

  /// With --memory-every, after the run: one line of JSON with the memory samples.
  const std::string& memoryLine() const { return memoryLine_; }

  /// Content from another folder than the game's own (a test's small world).
  void UseContentFolder(std::filesystem::path folder) { contentFolder_ = std::move(folder); }
  /// Called after every tick, for whoever watches the game from outside (tests).
  std::function<void(engine::World&)> afterTick;
  /// Called once the content library exists, before the first scene loads: content that a test
  /// gives in place of the shipped files of the same name.
  std::function<void(engine::ContentLibrary&)> prepareContent;
  /// Another pilot than the options name (a test's own).
  void UsePilot(std::unique_ptr<Pilot> pilot);

  /// Where everything stands: the active objects of every scene, in order, with their places.
  static std::uint64_t StateHash(const engine::World& world);

 private:
  struct Watch;
  struct Loop;
  /// The game itself, from its first scene to its quit; the run's status.
  int Play(const std::function<void(const LevelReport&)>& report, Pilot& pilot,
           engine::Window* window, const std::uint64_t& errors);
  /// Looks at the game after a tick: asks for the level, watches it, and ends its line or the run.
  void AfterTick(Loop& loop, engine::World& world, Cockpit& cockpit, double tickMs,
                 std::uint64_t allocated);
  /// Reports the level watched as it stands; its outcome.
  std::string CloseLine(Loop& loop, const engine::World& world);
  void OnAchievement(const game::AchievementCompletedMessage& message);
  /// Notes the time of a picture just shown in the window.
  void NotePicture(Loop& loop) const;
  void ObserveLevel(engine::World& world, Watch& watch);
  void RequestLevelIfAsked(engine::World& world);
  /// In a campaign: the road has stood at its end for a while, which is said on stderr.
  bool RoadHasEnded(Cockpit& cockpit);

  PlaytestOptions options_;
  std::unique_ptr<Pilot> pilot_;
  std::optional<std::filesystem::path> contentFolder_;
  double runStarted_ = 0;  // wall seconds
  bool levelRequested_ = false;
  int settledTicks_ = 0;   // ticks in a row at the title screen or in another level
  int roadEndChecks_ = 0;  // looks in a row that found the campaign's road at its end
  std::vector<std::string> achievements_;
  std::string memoryLine_;
};

}  // namespace playtest
