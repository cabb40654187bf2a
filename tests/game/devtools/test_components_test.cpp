#include <gtest/gtest.h>

#include <limits>

#include "engine/devgui/dev_gui.h"
#include "engine/testing/test_scene.h"
#include "game/core/config/ql_config.h"
#include "game/core/services/dependency_locator.h"
#include "game/devtools/testing/alpha_only_game_object.h"
#include "game/devtools/testing/apply_damage.h"
#include "game/devtools/testing/ql_social_test_ui.h"
#include "game/services/i_social_service.h"

namespace game {
namespace {

TEST(AlphaOnlyGameObject, IsGoneOrSwitchedOffOutsideDeveloperBuilds) {
  engine::TestScene scene(R"(
    - {name: Removed, components: [AlphaOnlyGameObject: {}]}
    - {name: SwitchedOff, components: [AlphaOnlyGameObject: {disableDontDestroy: true}]}
  )");
  scene.RunTicks(1);
  if (QLConfig::DevelopmentBuild) {
    EXPECT_TRUE(scene["Removed"].active());
    EXPECT_TRUE(scene["SwitchedOff"].active());
  } else {
    // disableDontDestroy selects the milder outcome: the object can still be found but is switched
    // off, whereas the other one is destroyed.
    EXPECT_EQ(scene.Find("Removed"), nullptr);
    EXPECT_FALSE(scene["SwitchedOff"].activeSelf());
  }
}

TEST(ApplyDamage, SpawnsItsTargetAtTheSpawnPointAndTakesZeroDamageAsTheMost) {
  engine::TestScene scene(R"(
    - name: Spawn
      position: [10, 0, 20]
    - name: Bench
      components:
        - ApplyDamage: {targetPrefab: {template: World/Buoy}, spawnpoint: /Spawn}
  )");
  scene.RunTicks(1);
  auto& bench = *scene["Bench"].GetComponent<ApplyDamage>();
  // The scene sets no damageAmount. The zero it starts with is replaced by the largest int, so one
  // application deals the most damage an int can express.
  EXPECT_EQ(bench.damageAmount, std::numeric_limits<int>::max());
  engine::SceneObject* target = bench.target.TryGet();
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->position(), glm::vec3(10, 0, 20));
  bench.Respawn();
  // Only the addresses are compared. The old target may no longer exist after Respawn, so it must
  // not be read through this pointer.
  EXPECT_NE(bench.target.TryGet(), target) << "each respawn is a new target";
}

// A signed-in game service that holds a token, or none.
class TokenSocial : public ISocialService {
 public:
  std::string token;
  engine::Task<bool> Init(std::any) override { co_return true; }
  // The state is fixed at Initialized, so the panel can report the service as ready without Init
  // having been called.
  DependencyState State() const override { return DependencyState::Initialized; }
  game::AuthenticationState AuthenticationState() const override {
    return game::AuthenticationState::AuthenticatedOnline;
  }
  std::string AuthorizationToken() const override { return token; }
  engine::Task<bool> Login() override { co_return true; }
};

TEST(QLSocialTestUI, SaysWhetherThereIsATokenAndNeverShowsIt) {
  auto services = DependencyLocator::Entries();
  for (const char* token : {"secret-7f3a", ""}) {
    auto social = std::make_shared<TokenSocial>();
    social->token = token;
    DependencyLocator::Register<ISocialService>(social);
    engine::TestScene scene("{name: Panel, components: [QLSocialTestUI: {}]}");
    scene.RunTicks(2);
    const engine::DevGui& gui = engine::DevGui::Get();
    EXPECT_TRUE(gui.Shows("Is Ready: True"));
    EXPECT_TRUE(gui.Shows("Authentication Type: AuthenticatedOnline"));
    // *token is the first character, which is the terminating zero for the empty string. The empty
    // token therefore expects False.
    EXPECT_TRUE(gui.Shows(*token ? "Social Token: True" : "Social Token: False"));
    // Goes through each line drawn, not just the token's own, since the text could leak into
    // another one.
    for (const auto& line : gui.shown())
      EXPECT_EQ(line.text.find("secret"), std::string::npos) << line.text;
  }
  DependencyLocator::RestoreEntries(std::move(services));
}

}  // namespace
}  // namespace game
