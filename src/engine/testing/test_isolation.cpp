#include "engine/testing/test_isolation.h"

#include <gtest/gtest.h>

#include <system_error>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/game_content.h"

namespace engine {

namespace {

struct State {
  std::filesystem::path dataFolder;
  std::filesystem::path contentFolder;
  std::vector<TestIsolation::Snapshot> snapshots;
  // One list of restores for each Begin not yet ended, the innermost last.
  std::vector<std::vector<std::function<void()>>> restores;
};

State& Current() {
  static State state;
  return state;
}

// Leaves the folder itself: the stored settings keep their file there for the whole program.
void EmptyFolder(const std::filesystem::path& folder) {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
    std::filesystem::remove_all(entry.path(), ignored);
}

class IsolationListener final : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo&) override { TestIsolation::Begin(); }
  void OnTestEnd(const testing::TestInfo&) override { TestIsolation::End(); }
};

}  // namespace

void TestIsolation::Add(Snapshot snapshot) { Current().snapshots.push_back(std::move(snapshot)); }

void TestIsolation::Begin() {
  State& state = Current();
  SetDataFolder(state.dataFolder);
  SetContentFolder(state.contentFolder);
  // A change that an earlier test left unwritten must not reach this one's folder.
  StoredSettings::Instance().DeleteAll();
  StoredSettings::Instance().Save();
  EmptyFolder(state.dataFolder);
  // Loaded assets may come from a folder that an earlier test made, or carry its changes.
  Assets::ClearCache();
  std::vector<std::function<void()>>& restores = state.restores.emplace_back();
  for (const Snapshot& snapshot : state.snapshots) restores.push_back(snapshot());
}

void TestIsolation::End() {
  State& state = Current();
  if (state.restores.empty()) return;
  std::vector<std::function<void()>> restores = std::move(state.restores.back());
  state.restores.pop_back();
  // Last taken, first put back: a later snapshot may lean on an earlier one.
  for (auto restore = restores.rbegin(); restore != restores.rend(); ++restore) (*restore)();
}

void TestIsolation::Install(std::filesystem::path dataFolder) {
  State& state = Current();
  state.dataFolder = std::move(dataFolder);
  SetDataFolder(state.dataFolder);
  state.contentFolder = GameContentFolder();
  // Bound to the program's folder now, before any test can point the data folder elsewhere.
  StoredSettings::Instance();
  testing::UnitTest::GetInstance()->listeners().Append(new IsolationListener);
}

}  // namespace engine
