// Resident memory over fifty level loads. The real game starts from its first scene, with no
// input, and is asked to play the levels of the catalogue in turn, fifty loads in all; once each
// has come into play and run a second, the process's resident size is read. The first loads
// fill what stays for the whole run (templates, models, shaders, the UI's pictures, and the
// software renderer's own pools, which grow in steps of a few MiB for the first twenty loads or
// so), so growth is counted from the twenty-fifth load to the fiftieth. It runs without drawing,
// and drawing off screen at 1280x720 (a picture every thirtieth tick: what a level leaves behind
// in the renderer does not depend on how often it is drawn).
//
// The game holds process-wide state, so each run plays in a process of its own, forked for it;
// each load's resident size goes to stderr, one line a load.
//
// Gates: from the twenty-fifth load to the fiftieth, resident memory grows by at most 0.5 MiB
// without drawing and 4 MiB drawing (one more step of the renderer's pools); every load comes
// into play.

#include <benchmark/benchmark.h>

#include "gate.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/content/content_library.h"
#include "engine/input/input.h"
#include "engine/platform/event_pump.h"
#include "engine/render/headless_gl.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/stored_settings.h"
#include "engine/widgets/ui_presenter.h"
#include "game/core/config/resource_keys.h"
#include "game/core/flow/game_manager.h"
#include "game/core/systems/game_systems.h"
#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"

namespace {

using namespace engine;

constexpr int kLoads = 50;
constexpr int kSettledLoad = 25;  // growth is counted from this load on
constexpr glm::ivec2 kSize{1280, 720};
constexpr int kTicksPerPicture = 30;
constexpr int kTicksInPlay = 60;           // after a level comes into play, before measuring
constexpr int kTicksToSettle = 60;         // at the title or in a level, before asking for one
constexpr int kMostTicksToLoad = 60 * 60;  // a level not in play after a minute has failed
constexpr const char* kAudioItems = "audio/items";
constexpr std::string_view kCannotDraw = "cannot draw: ";

double ResidentMiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
         (1024.0 * 1024.0);
}

// The game as the program runs it, without a window, its sound silent; drawn off screen when
// asked to.
class RunningGame {
 public:
  explicit RunningGame(bool drawing) : pump_(world_, nullptr), input_(world_) {
    if (library_.DataExists(kAudioItems)) {
      if (Asset<AudioItemTable> items = Assets::Load<AudioItemTable>(kAudioItems))
        audio_.Load(*items);
    }
    if (drawing) {
      gl_ = HeadlessGl::Create(kSize, error_);
      if (!gl_) return;
      renderer_ = std::make_unique<Renderer>();
      if (!renderer_->Initialize(error_)) {
        renderer_.reset();
        gl_.reset();
        return;
      }
    }
    world_.SetSceneProvider(&library_);
    world_.LoadScene(0, LoadMode::Single);
  }
  ~RunningGame() { world_.Quit(); }
  RunningGame(const RunningGame&) = delete;
  RunningGame& operator=(const RunningGame&) = delete;

  /// Why the game cannot run here; empty when it can.
  const std::string& error() const { return error_; }

  /// Ticks until `done` holds, at most `most` ticks; whether it came to hold.
  bool TickUntil(const std::function<bool()>& done, int most) {
    for (int i = 0; i < most; ++i) {
      if (done()) return true;
      Tick();
    }
    return done();
  }

  void Tick() {
    pump_.Pump();
    world_.Tick();
    StoredSettings::Instance().FlushIfChanged();
    if (renderer_ && world_.clock().ticks % kTicksPerPicture == 0) {
      presenter_.Present(*renderer_, kSize);
      renderer_->Draw(world_, 1, kSize);
    }
  }

 private:
  std::string error_;
  ContentLibrary library_;
  World world_{1};
  EventPump pump_;
  Input input_;
  Audio audio_{world_, Audio::Output::None};
  std::unique_ptr<HeadlessGl> gl_;
  std::unique_ptr<Renderer> renderer_;
  UiPresenter presenter_;
};

// The game is settled where a level may be asked for: at the title or in a level, not busy.
bool Settled() {
  const game::GameManager* manager =
      game::GameSystems::isReady ? game::GameSystems::GameManager() : nullptr;
  if (!manager || manager->isBusy) return false;
  using State = game::GameManager::GameState;
  return manager->gameState == State::MainMenu || manager->gameState == State::LevelLoaded;
}

bool InPlay(const std::string& levelID) {
  const game::GameManager* manager = game::GameSystems::GameManager();
  const game::LevelManager* level =
      game::LevelSystems::instance ? game::LevelSystems::LevelManager() : nullptr;
  return manager && !manager->isBusy && manager->currentLevelID == levelID && level &&
         level->levelState == game::LevelState::Ingame;
}

// Plays the fifty loads; each resident size, or why the run stopped, as a line on `out`.
void PlayFiftyLoads(bool drawing, std::FILE* out) {
  // A player who has seen the legal dialog once: nobody is here to answer it.
  StoredSettings::Instance().SetInt(std::string(game::ResourceKeys::PlayerPrefs::DISPLAYED_LEGAL),
                                    1);
  RunningGame game(drawing);
  if (!game.error().empty()) {
    std::fprintf(out, "error %s%s\n", kCannotDraw.data(), game.error().c_str());
    return;
  }
  int settled = 0;
  if (!game.TickUntil([&] { return (settled = Settled() ? settled + 1 : 0) > kTicksToSettle; },
                      kMostTicksToLoad)) {
    std::fprintf(out, "error the game did not come up\n");
    return;
  }
  const std::vector<game::LevelDefinition>& levels = game::GameSystems::GameManager()->Levels();
  for (int load = 0; load < kLoads; ++load) {
    const std::string levelID = levels[load % levels.size()].levelID;
    game::GameSystems::GameManager()->PlayLevel(levelID);
    if (!game.TickUntil([&] { return InPlay(levelID); }, kMostTicksToLoad)) {
      std::fprintf(out, "error level %s did not come into play\n", levelID.c_str());
      return;
    }
    game.TickUntil([] { return false; }, kTicksInPlay);
    const double resident = ResidentMiB();
    std::fprintf(out, "resident %.3f\n", resident);
    std::fflush(out);
    std::fprintf(stderr, "load %d %s: %.1f MiB resident\n", load + 1, levelID.c_str(), resident);
  }
}

// The fifty loads in a child process of their own, with a data folder of their own; the
// resident sizes it measured, or the error that stopped it.
std::vector<double> FiftyLoadsApart(bool drawing, std::string& error) {
  std::string folder = (std::filesystem::temp_directory_path() / "vantorr-loads-XXXXXX");
  int pipeEnds[2];
  if (!mkdtemp(folder.data()) || pipe(pipeEnds) != 0) {
    error = "cannot make a data folder and a pipe";
    return {};
  }
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    SetDataFolder(folder);
    std::FILE* out = fdopen(pipeEnds[1], "w");
    PlayFiftyLoads(drawing, out);
    std::fclose(out);
    std::_Exit(0);
  }
  close(pipeEnds[1]);
  std::vector<double> resident;
  if (std::FILE* in = fdopen(pipeEnds[0], "r")) {
    char line[512];
    while (std::fgets(line, sizeof line, in)) {
      std::string text(line);
      if (text.rfind("resident ", 0) == 0) resident.push_back(std::strtod(line + 9, nullptr));
      if (text.rfind("error ", 0) == 0) error = text.substr(6, text.size() - 7);
    }
    std::fclose(in);
  }
  int status = 0;
  if (child < 0) error = "cannot start a process for the game";
  if (child > 0 && (waitpid(child, &status, 0) != child || !WIFEXITED(status)) && error.empty())
    error = "the game's process ended abnormally";
  if (error.empty() && resident.size() < kLoads) error = "the game's process stopped early";
  std::filesystem::remove_all(folder);
  return resident;
}

void BM_FiftyLevelLoads(benchmark::State& state) {
  const bool drawing = state.range(0) != 0;
  state.SetLabel(drawing ? "drawing" : "not drawing");
  std::vector<double> resident;
  std::string error;
  for (auto _ : state) resident = FiftyLoadsApart(drawing, error);
  if (error.rfind(kCannotDraw, 0) == 0) {
    state.SkipWithError(error.c_str());
    return;
  }
  // A run that stopped is a failure of the gate, not a run that was left out.
  state.counters["loads_missed"] = kLoads - static_cast<double>(resident.size());
  if (!error.empty()) {
    std::fprintf(stderr, "loads: %s\n", error.c_str());
    return;
  }
  state.counters["resident_mib_first"] = resident.front();
  state.counters["resident_mib_settled"] = resident[kSettledLoad - 1];
  state.counters["resident_mib_last"] = resident.back();
  state.counters["growth_mib"] = resident.back() - resident[kSettledLoad - 1];
}
BENCHMARK(BM_FiftyLevelLoads)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace

GATED_BENCHMARK_MAIN({
    {"BM_FiftyLevelLoads/0", {std::nullopt, {{"growth_mib", 0.5}, {"loads_missed", 0}}}},
    {"BM_FiftyLevelLoads/1", {std::nullopt, {{"growth_mib", 4}, {"loads_missed", 0}}}},
});
