#include "tools/playtest/playtest_session.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/audio/audio.h"
#include "engine/content/content_library.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/platform/event_pump.h"
#include "engine/platform/tick_clock.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/log.h"
#include "engine/storage/stored_settings.h"
#include "engine/storage/write_queue.h"
#include "engine/widgets/ui_presenter.h"
#include "game/core/config/resource_keys.h"
#include "game/core/flow/game_manager.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/services/i_message_service.h"
#include "game/core/services/messages/achievement_completed_message.h"
#include "game/core/systems/game_systems.h"
#include "game/core/text/language.h"
#include "game/core/text/localisation_helper.h"
#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/progress/level_record.h"
#include "game/progress/scoring_system.h"
#include "game/ui/screen_manager.h"
#include "tools/playtest/allocation_counter.h"
#include "tools/playtest/campaign_road.h"
#include "tools/playtest/cockpit.h"
#include "tools/playtest/key_probe.h"
#include "tools/playtest/memory_watch.h"
#include "tools/playtest/picture_log.h"
#include "tools/playtest/pilot.h"
#include "tools/playtest/shot_schedule.h"
#include "tools/playtest/virtual_devices.h"
#include "tools/playtest/visitor_pilot.h"
#include "tools/playtest/wave_multiplier.h"

namespace playtest {

namespace {

constexpr double kTicksPerSecond = 60;
constexpr std::size_t kLogFileBytes = 1 << 20;
constexpr const char* kAudioItems = "audio/items";
// Ticks the result is given to be scored after a level has ended.
constexpr int kScoringTicks = 90;
// Game seconds the campaign waits in the menus for the next level before it is over.
constexpr double kCampaignMenuSeconds = 120;
// The road is looked at every so many ticks, and must stand at its end for two seconds before the
// campaign is over: a screen that has just come up may still be settling.
constexpr int kRoadCheckTicks = 30;
constexpr int kRoadEndChecks = 4;
// With --shots, the run goes on for so many ticks after its last level's line, so that the
// result screen that follows is seen, settled, in the pictures.
constexpr std::int64_t kShotsAfterLastLineTicks = 20 * 60;
// Ticks the title screen or another level is left to itself before the level asked for starts.
constexpr int kSettleTicks = 60;
// A level whose game time stands still is given this many ticks per game second it may take.
constexpr std::int64_t kStalledTicksPerGameSecond = 3;

double WallSeconds() {
  using Clock = std::chrono::steady_clock;
  return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

std::filesystem::path MakeTemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vantorr-playtest-XXXXXX");
  if (!mkdtemp(pattern.data())) return {};
  return pattern;
}

void Mix(std::uint64_t& hash, std::string_view bytes) {
  constexpr std::uint64_t kPrime = 0x100000001b3ULL;
  for (unsigned char byte : bytes) {
    hash ^= byte;
    hash *= kPrime;
  }
}

void MixObject(std::uint64_t& hash, const engine::SceneObject& object) {
  if (!object.active()) return;
  Mix(hash, object.name());
  // Centimetres: enough to tell two games apart, coarse enough to print the same everywhere.
  const glm::vec3 p = object.position();
  Mix(hash, fmt::format("{:.2f},{:.2f},{:.2f};", p.x, p.y, p.z));
  for (const engine::SceneObject* child : object.children()) MixObject(hash, *child);
}

}  // namespace

// The level now watched, from its request to its line.
struct PlaytestSession::Watch {
  std::optional<LevelReport> report;
  std::int64_t requestedTick = 0;
  double requestedGameTime = 0;
  double requestedWall = 0;
  std::uint64_t errorsAtStart = 0;
  int scoringTicksLeft = -1;  // counting down once the level has ended
  bool inPlay = false;        // the level has come through its loading into play
  std::string lastLevelID;
  std::int64_t menuSinceTick = 0;
};

PlaytestSession::PlaytestSession(PlaytestOptions options) : options_(std::move(options)) {}

PlaytestSession::~PlaytestSession() = default;

void PlaytestSession::UsePilot(std::unique_ptr<Pilot> pilot) { pilot_ = std::move(pilot); }

std::uint64_t PlaytestSession::StateHash(const engine::World& world) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const engine::Scene* scene : world.scenes()) {
    Mix(hash, scene->name());
    for (const engine::SceneObject* root : scene->roots()) MixObject(hash, *root);
  }
  if (const game::ScoringSystem* scoring = game::GameSystems::ScoringSystem())
    Mix(hash, fmt::format("score {}", scoring->GetCurrentScore()));
  return hash;
}

void PlaytestSession::OnAchievement(const game::AchievementCompletedMessage& message) {
  if (message.Progress < 1) return;
  if (std::find(achievements_.begin(), achievements_.end(), message.ShortID) == achievements_.end())
    achievements_.push_back(message.ShortID);
}

bool PlaytestSession::RoadHasEnded(Cockpit& cockpit) {
  if (cockpit.ticks() % kRoadCheckTicks != 0) return false;
  const CampaignRoad::Step step = CampaignRoad::Next(cockpit);
  roadEndChecks_ = step.move == CampaignRoad::Move::End ? roadEndChecks_ + 1 : 0;
  if (roadEndChecks_ < kRoadEndChecks) return false;
  std::fprintf(stderr, "campaign: the road ends here: %s\n", step.why.c_str());
  return true;
}

void PlaytestSession::RequestLevelIfAsked(engine::World& world) {
  if (options_.level.empty() || levelRequested_ || !game::GameSystems::isReady) return;
  game::GameManager* manager = game::GameSystems::GameManager();
  const game::ScreenManager* screens = game::GameSystems::ScreenManager();
  if (!manager || !screens) return;
  using State = game::GameManager::GameState;
  using Screen = game::ScreenManager::ScreenTypes;
  // On a first start the game goes to its first level by itself: that one is let be when it
  // is the one asked for, and otherwise left once it has loaded.
  const bool starting = manager->gameState == State::StartingGameState;
  if ((starting || manager->gameState == State::LevelLoaded) &&
      manager->currentLevelID == options_.level) {
    levelRequested_ = true;
    return;
  }
  if (starting || manager->isBusy) return;
  // The game is given a moment in either place first: on a first start it takes the player to
  // its first level by itself, a little after the menu comes up, and a screen that has just
  // come up refuses to change at once.
  const bool atMenu =
      manager->gameState == State::MainMenu && screens->currentScreenType == Screen::Title;
  const bool inOther = manager->gameState == State::LevelLoaded;
  settledTicks_ = atMenu || inOther ? settledTicks_ + 1 : 0;
  if (settledTicks_ <= kSettleTicks) return;
  (void)world;
  levelRequested_ = true;
  manager->PlayLevel(options_.level);
}

void PlaytestSession::ObserveLevel(engine::World& world, Watch& watch) {
  const game::GameManager* manager = game::GameSystems::GameManager();
  if (!manager) return;
  using State = game::GameManager::GameState;
  const std::int64_t now = world.clock().ticks;
  // A level is requested when the game starts one; a replay of the same id starts a new line.
  if (!watch.report && manager->gameState == State::StartingGameState &&
      (options_.level.empty() || manager->currentLevelID == options_.level)) {
    watch.report.emplace();
    watch.report->level = manager->currentLevelID;
    watch.requestedTick = now;
    watch.requestedGameTime = world.clock().gameTime;
    watch.requestedWall = WallSeconds();
    watch.scoringTicksLeft = -1;
    watch.inPlay = false;
    achievements_.clear();
  }
  if (!watch.report) return;
  LevelReport& report = *watch.report;
  const game::LevelManager* level =
      game::LevelSystems::instance ? game::LevelSystems::LevelManager() : nullptr;
  if (!watch.inPlay && level && level->levelState == game::LevelState::Ingame) {
    // The waits that the game prescribes (the loading screen's least time, fades) pass as game
    // time; without drawing their ticks cost next to nothing, so the real time is the loading.
    watch.inPlay = true;
    engine::log::Info(
        "playtest: {} came into play {:.3f} s of real time after its request ({:.2f} "
        "game s)",
        report.level, WallSeconds() - watch.requestedWall,
        world.clock().gameTime - watch.requestedGameTime);
  }
  // The stars are those of this run, as the result screen shows them: from the level's own
  // record, not the saved one, which keeps the best run. They are read when the level is won and
  // while its result is scored; the running record is made fresh for what comes next soon after,
  // and a fresh one earns none, so the highest reading is this run's. A failed level earns none.
  const auto readStars = [&report] {
    const game::ScoringSystem* scoring = game::GameSystems::ScoringSystem();
    if (!scoring || report.outcome != "completed") return;
    const int stars =
        scoring->CalculateRatingSymbolCount(scoring->currentLevelScoreRecord.executionQuality);
    report.stars = std::max(report.stars, stars);
  };
  if (watch.scoringTicksLeft >= 0) {
    readStars();
    return;
  }
  // A pilot that stays on after its levels may leave one from its pause: the line ends when the
  // game is back at its menus.
  if (pilot_ && pilot_->endsTheRun() && manager->gameState == State::MainMenu) {
    report.outcome = "left";
    watch.scoringTicksLeft = 0;
    return;
  }
  // Only the level watched ends its line: a player who has left it for another level has
  // neither completed nor failed it.
  if (manager->currentLevelID != report.level) return;
  if (level && level->levelState == game::LevelState::Completed) {
    report.outcome = "completed";
    watch.scoringTicksLeft = kScoringTicks;
    readStars();
  } else if (level && level->levelState == game::LevelState::Failed) {
    report.outcome = "failed";
    watch.scoringTicksLeft = kScoringTicks;
  }
}

namespace {

// The settings a player makes in the options, made here beforehand: the quality level, and the
// language, as a player who chose it in an earlier game.
void MakePlayersChoices(const PlaytestOptions& options) {
  engine::StoredSettings::Instance().SetString(
      std::string(game::ResourceKeys::PlayerPrefs::QUALITY_LEVEL), options.quality);
  if (const std::optional<game::Language> language =
          engine::ParseEnum<game::Language>(options.language))
    game::LocalisationHelper::SaveToPlayerPrefs(*language);
}

// What the memory line tells of the run besides its samples: the pilot, and what the visitor did.
std::string SessionFacts(const Pilot& pilot) {
  const auto* visitor = dynamic_cast<const VisitorPilot*>(&pilot);
  if (!visitor) return "";
  nlohmann::json diary = visitor->diary();
  return fmt::format("\"pilot\":\"visitor\",\"rounds\":{},\"errands\":{}", visitor->rounds(),
                     diary.dump());
}

// A window for the run's pictures: a real one with --window, else one off screen.
std::unique_ptr<engine::Window> OpenWindow(const PlaytestOptions& options, std::string& error) {
  if (!options.window) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  engine::WindowOptions windowOptions;
  if (!options.size.empty()) windowOptions.size = *engine::WindowOptions::ParseSize(options.size);
  return engine::Window::Open(windowOptions, error);
}

// A renderer for the window's context; none, logged, when it cannot draw.
std::unique_ptr<engine::Renderer> MakeRenderer() {
  engine::Renderer::Options renderOptions;
  renderOptions.getProcAddress = [](const char* name) {
    return engine::Window::GetProcAddress(name);
  };
  auto renderer = std::make_unique<engine::Renderer>(renderOptions);
  std::string error;
  if (renderer->Initialize(error)) return renderer;
  engine::log::Error("The test pilot cannot draw: {}", error);
  return nullptr;
}

void LoadAudioItems(const engine::ContentLibrary& library, engine::Audio& audio) {
  if (!library.DataExists(kAudioItems)) return;
  if (engine::Asset<engine::AudioItemTable> items =
          engine::Assets::Load<engine::AudioItemTable>(kAudioItems))
    audio.Load(*items);
}

// Draws the picture; `shotName`, when given, is also saved as a PNG in `shotsDir`.
// `pace`: in a window without vsync, the clock whose moment a picture drawn early is held for.
// Returns the seconds it was held.
double DrawPicture(engine::World& world, engine::Window& window, engine::Renderer& renderer,
                   engine::UiPresenter& presenter, float interpolation,
                   const std::optional<std::string>& shotName, const std::string& shotsDir,
                   engine::TickClock* pace) {
  const glm::ivec2 size = window.drawableSize();
  presenter.Present(renderer, size);
  renderer.Draw(world, interpolation, size);
  // The picture as shown, with its UI: read back from what was just drawn.
  std::vector<std::uint8_t> rgba;
  glm::ivec2 read;
  if (shotName && renderer.ReadPixels(rgba, read))
    engine::WritePng(std::filesystem::path(shotsDir) / (*shotName + ".png"), rgba, read);
  double hold = 0;
  if (pace) {
    hold = pace->untilShow(WallSeconds());
    if (hold > 0) std::this_thread::sleep_for(std::chrono::duration<double>(hold));
    pace->SwapBegins(WallSeconds());
  }
  window.SwapBuffers();
  return hold;
}

}  // namespace

// What a run keeps from tick to tick.
struct PlaytestSession::Loop {
  const std::function<void(const LevelReport&)>& report;
  const std::uint64_t& errors;  // error logs so far
  double started = 0;           // wall seconds
  std::int64_t limitTicks = 0;  // --seconds, in ticks
  Watch watch;
  // Once the last line is out, the tick at which a run with pictures stops.
  std::optional<std::int64_t> shotsUntilTick;
  // Seconds from the start of the run to its first picture shown; none yet below 0.
  double firstPicture = -1;
  std::optional<KeyProbe> probe;       // with --key-probe in a window
  std::optional<MemoryWatch> memory;   // with --memory-every
  std::optional<PictureLog> pictures;  // with --picture-log in a window
  int status = 0;
  int levelsPlayed = 0;  // lines reported
  bool finished = false;
};

std::string PlaytestSession::CloseLine(Loop& loop, const engine::World& world) {
  Watch& watch = loop.watch;
  LevelReport& line = *watch.report;
  line.gameSeconds = world.clock().gameTime - watch.requestedGameTime;
  line.wallSeconds = WallSeconds() - watch.requestedWall;
  line.errors = static_cast<int>(loop.errors - watch.errorsAtStart);
  line.achievements = achievements_;
  line.stateHash = StateHash(world);
  line.firstPictureSeconds = std::max(0.0, loop.firstPicture);
  if (loop.probe) line.keyToPictures = loop.probe->counts();
  loop.report(line);
  if (line.outcome == "timeout") loop.status = 1;
  watch.lastLevelID = line.level;
  watch.menuSinceTick = world.clock().ticks;
  std::string outcome = line.outcome;
  watch.report.reset();
  return outcome;
}

void PlaytestSession::AfterTick(Loop& loop, engine::World& world, Cockpit& cockpit, double tickMs,
                                std::uint64_t allocated) {
  Watch& watch = loop.watch;
  RequestLevelIfAsked(world);
  if (!watch.report) watch.errorsAtStart = loop.errors;
  ObserveLevel(world, watch);
  const std::int64_t now = world.clock().ticks;
  if (watch.report) {
    watch.report->tickMilliseconds.push_back(tickMs);
    watch.report->allocationsPerTick.push_back(allocated);
    // Game time stands still outside play (a level waiting to start), so ticks are counted
    // too, as a guard against a level that never gets going.
    const bool timedOut =
        watch.scoringTicksLeft < 0 &&
        (world.clock().gameTime - watch.requestedGameTime > options_.seconds ||
         now - watch.requestedTick > kStalledTicksPerGameSecond * loop.limitTicks);
    if (watch.scoringTicksLeft > 0) --watch.scoringTicksLeft;
    if (!timedOut && watch.scoringTicksLeft != 0) return;
    const std::string outcome = CloseLine(loop, world);
    const bool ended = outcome != "timeout";
    ++loop.levelsPlayed;
    loop.finished = !options_.campaign || !ended || outcome == "failed" ||
                    (options_.levels > 0 && loop.levelsPlayed >= options_.levels);
    if (pilot_->endsTheRun()) loop.finished = false;
    if (loop.finished && ended && !options_.shotsDir.empty()) {
      loop.finished = false;
      loop.shotsUntilTick = now + kShotsAfterLastLineTicks;
    }
  } else if (options_.campaign && RoadHasEnded(cockpit)) {
    loop.finished = true;
  } else if (options_.campaign && watch.menuSinceTick > 0 &&
             now - watch.menuSinceTick > kCampaignMenuSeconds * kTicksPerSecond) {
    engine::log::Error("The campaign waited {} s in the menus for a level that never came",
                       kCampaignMenuSeconds);
    loop.finished = true;
  } else if (now > loop.limitTicks && watch.lastLevelID.empty() && !options_.campaign &&
             !game::GameSystems::isReady) {
    // The game never came up far enough to start a level.
    LevelReport line;
    line.level = options_.level;
    line.gameSeconds = world.clock().gameTime;
    line.wallSeconds = WallSeconds() - loop.started;
    line.errors = static_cast<int>(loop.errors);
    line.stateHash = StateHash(world);
    loop.report(line);
    loop.status = 1;
    loop.finished = true;
  }
}

int PlaytestSession::Run(const std::function<void(const LevelReport&)>& report) {
  runStarted_ = WallSeconds();
  std::filesystem::path data = options_.dataDir;
  const bool temporary = data.empty();
  if (temporary) data = MakeTemporaryFolder();
  if (data.empty()) {
    engine::log::Error("The test pilot cannot make a data folder");
    return 1;
  }
  engine::SetDataFolder(data);
  engine::log::OpenFile(engine::DataFolder() / "log.txt", kLogFileBytes);
  engine::WriteQueue::Instance().Start();
  std::uint64_t errors = 0;
  const engine::log::SinkId sink =
      engine::log::AddSink([&errors](engine::log::Level level, std::string_view) {
        if (level == engine::log::Level::Error) ++errors;
      });
  MakePlayersChoices(options_);

  FlightHands::Device device = FlightHands::Device::KeysAndMouse;
  FlightHands::FromName(options_.hands, device);
  // The session keeps its pilot to its own end, so that a caller may still ask it how it flew.
  if (!pilot_) pilot_ = Pilot::Make(options_.pilot, device, options_.minutes, options_.language);
  Pilot& pilot = *pilot_;
  std::unique_ptr<engine::Window> window;
  if (options_.window || !options_.shotsDir.empty()) {
    std::string error;
    window = OpenWindow(options_, error);
    if (!window) {
      engine::log::Error("The test pilot cannot draw: {}", error);
      engine::log::RemoveSink(sink);
      return 1;
    }
  }

  const int status = Play(report, pilot, window.get(), errors);
  engine::StoredSettings::Instance().FlushIfChanged();
  // The data folder may go next: whatever the game wrote lands first.
  engine::WriteQueue::Instance().Stop();
  engine::log::RemoveSink(sink);
  engine::log::Flush();
  if (temporary) {
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
  }
  return status;
}

void PlaytestSession::NotePicture(Loop& loop) const {
  const double now = WallSeconds();
  if (loop.firstPicture < 0) loop.firstPicture = now - runStarted_;
  if (loop.watch.report && loop.watch.inPlay && !loop.shotsUntilTick)
    loop.watch.report->pictureSeconds.push_back(now);
}

int PlaytestSession::Play(const std::function<void(const LevelReport&)>& report, Pilot& pilot,
                          engine::Window* window, const std::uint64_t& errors) {
  engine::ContentLibrary library(contentFolder_);
  if (prepareContent) prepareContent(library);
  engine::World world(options_.seed);
  engine::EventPump pump(world, window);
  engine::Input input(world);
  engine::Audio audio(
      world, options_.window ? engine::Audio::Output::Default : engine::Audio::Output::None);
  LoadAudioItems(library, audio);
  std::unique_ptr<engine::Renderer> renderer = window ? MakeRenderer() : nullptr;
  if (!options_.shotsDir.empty()) std::filesystem::create_directories(options_.shotsDir);

  game::IMessageService* messages = game::DependencyLocator::Get<game::IMessageService>();
  messages->Subscribe(this, &PlaytestSession::OnAchievement);

  VirtualDevices hands;
  if (window) hands.SetWindowSize(window->drawableSize());
  // A pad is in hand from the start, as a player's is plugged in before the game starts.
  if (pilot.device() == FlightHands::Device::Pad)
    hands.PadAxisValue(VirtualDevices::PadAxis::LeftX, 0);
  Cockpit cockpit(world, hands, options_.seed);
  WaveMultiplier waves(library, options_.enemies);
  world.SetSceneProvider(options_.enemies > 1 ? static_cast<engine::SceneProvider*>(&waves)
                                              : &library);
  Loop loop{report, errors};
  if (world.buildList().empty()) {
    engine::log::Error("There is no scene to start with");
    loop.status = 1;
  } else {
    world.LoadScene(0, engine::LoadMode::Single);
  }

  engine::UiPresenter presenter;
  loop.started = WallSeconds();
  engine::TickClock clock(loop.started);
  ShotSchedule shots;
  loop.limitTicks = static_cast<std::int64_t>(options_.seconds * kTicksPerSecond);
  loop.finished = loop.status != 0;
  if (options_.keyProbe && options_.window) loop.probe.emplace();
  if (options_.memoryEvery > 0) loop.memory.emplace(loop.started, options_.memoryEvery);
  if (!options_.pictureLog.empty() && options_.window) loop.pictures.emplace(options_.pictureLog);
  while (!loop.finished && !world.quitRequested()) {
    if (loop.memory) loop.memory->Poll(WallSeconds(), world.clock().ticks / kTicksPerSecond);
    if (pilot.done()) break;
    if (loop.shotsUntilTick && world.clock().ticks >= *loop.shotsUntilTick) break;
    if (loop.pictures) loop.pictures->BeginTurn(WallSeconds());
    hands.BeginPicture();
    {
      const Cockpit::Glance glance(cockpit);
      pilot.Fly(cockpit);
    }
    if (loop.probe)
      loop.probe->BeforePicture(hands, loop.watch.inPlay ? cockpit.helicopter() : nullptr);
    pump.Pump();
    if (world.quitRequested()) break;
    const int due = options_.window ? clock.TicksDue(WallSeconds()) : 1;
    // The cameras know the window's size from the first update and at once after a resize, not
    // only once a picture is drawn; without a window, the size the game takes for its screen.
    engine::Camera::SetScreenSize(window ? window->drawableSize() : engine::Device::windowSize());
    if (loop.pictures) loop.pictures->TicksBegin(WallSeconds());
    for (int i = 0; i < due && !loop.finished; ++i) {
      const std::uint64_t allocations = AllocationCounter::count();
      const double before = WallSeconds();
      world.Tick();
      const double tickMs = (WallSeconds() - before) * 1000.0;
      const std::uint64_t allocated = AllocationCounter::count() - allocations;
      engine::StoredSettings::Instance().FlushIfChanged();
      if (afterTick) afterTick(world);
      if (loop.probe) loop.probe->AfterTick(cockpit.helicopter());
      if (!loop.shotsUntilTick) AfterTick(loop, world, cockpit, tickMs, allocated);
    }
    if (loop.pictures) loop.pictures->TicksEnd(WallSeconds(), due);
    std::optional<std::string> shotName;
    if (renderer && !options_.shotsDir.empty())
      shotName = shots.Due(static_cast<double>(world.clock().ticks) / kTicksPerSecond,
                           cockpit.screenName());
    // Off screen only the pictures that are saved are drawn; any other would go unseen.
    if (renderer && (options_.window || shotName)) {
      // In a window the picture is blended for when it is shown; saved pictures as they stand.
      const float blend = options_.window ? clock.presentedInterpolation() : clock.interpolation();
      const bool paced = options_.window && !window->vsync();
      const double held = DrawPicture(world, *window, *renderer, presenter, blend, shotName,
                                      options_.shotsDir, paced ? &clock : nullptr);
      if (options_.window) {
        clock.PictureShown(WallSeconds());
        NotePicture(loop);
        if (loop.pictures)
          loop.pictures->Shown(WallSeconds(), world, *renderer, blend, held,
                               loop.watch.report && loop.watch.inPlay && !loop.shotsUntilTick,
                               WallSeconds() - loop.started);
      }
      if (loop.probe) loop.probe->AfterPicture(world.clock().ticks, blend);
    }
    if (options_.window && !window->vsync()) {
      const double wait = clock.untilNextTick(WallSeconds());
      if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
  }
  // A game quit in the middle of a level (a player who quits from its pause) still reports it.
  if (loop.watch.report) CloseLine(loop, world);
  if (loop.memory) {
    loop.memory->Take(WallSeconds(), world.clock().ticks / kTicksPerSecond);
    // Under load the game runs slower than real time: its own minutes say how far it got.
    std::string facts = SessionFacts(pilot);
    facts +=
        fmt::format("{}\"game_seconds\":{:.0f}", facts.empty() ? "" : ",", world.clock().gameTime);
    memoryLine_ = loop.memory->ToJson(facts);
  }
  if (loop.watch.lastLevelID.empty() && loop.status == 0) {
    engine::log::Error("The game ended before a level was played");
    loop.status = 1;
  }
  messages->Unsubscribe(this, &PlaytestSession::OnAchievement);
  if (loop.probe) loop.probe->Release(hands);
  hands.ReleaseAll();
  world.Quit();
  // The outcomes of the writes asked for so far are told while those who asked still stand.
  engine::WriteQueue::Instance().Flush();
  return loop.status;
}

}  // namespace playtest
