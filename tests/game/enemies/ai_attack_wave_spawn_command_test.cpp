/*
 * Drives an AIAttackWaveSpawnCommand by enabling it, disabling it and calling it directly, and
 * counts the spawns that reach its target wave. Each test builds a Command from a string of
 * fields. The scene holds a CountingWave beside a command object that starts inactive, so the test
 * decides when the command is first enabled.
 */
#include <gtest/gtest.h>

#include "engine/testing/test_scene.h"
#include "game/enemies/waves/ai_attack_wave_base_class.h"
#include "game/enemies/waves/ai_attack_wave_spawn_command.h"

namespace game {
namespace {

using engine::TestScene;

// Counts the spawns it is told to make.
class CountingWave : public AIAttackWaveBaseClass {
 public:
  int spawns = 0;
  void Spawn() override { ++spawns; }
  static void Describe(engine::Type<CountingWave>&) {}
};
REGISTER_COMPONENT(CountingWave, AIAttackWaveBaseClass);

struct Command {
  explicit Command(const char* fields)
      : scene(std::string(R"(
- name: Wave
  components: [CountingWave: {spawnMode: ExternalTrigger}]
- name: Command
  active: false
  components: [AIAttackWaveSpawnCommand: )") +
              fields + "]\n"),
        wave(*scene["Wave"].GetComponent<CountingWave>()),
        command(scene["Command"]) {}
  // Must stay declared before the two references, which are initialised from it in declaration
  // order.
  TestScene scene;
  CountingWave& wave;
  engine::SceneObject& command;
};

TEST(AIAttackWaveSpawnCommand, SendsOnceUnlessEnablingAllowsOneMore) {
  struct Case {
    const char* fields;
    int afterTwoEnables;
  } cases[] = {
      {"{multipleTargetList: [/Wave, null], triggerMode: OnEnable}", 2},
      {"{multipleTargetList: [/Wave], triggerMode: OnEnable, sendOnlyOnce: true}", 1},
      {"{multipleTargetList: [/Wave], triggerMode: OnEnable, sendOnlyOnce: true, "
       "resetSendOnlyOnceOnEnable: true}",
       2},
      {"{multipleTargetList: [/Wave], triggerMode: OnDisable}", 2},
      {"{multipleTargetList: [/Wave], triggerMode: External}", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    Command k(c.fields);
    // Each round enables the object, lets one tick pass and disables it. An OnDisable command
    // sends at the end of a round, so two rounds still give 2.
    for (int i = 0; i < 2; ++i) {
      k.command.SetActive(true);
      k.scene.RunTicks(1);
      k.command.SetActive(false);
    }
    EXPECT_EQ(k.wave.spawns, c.afterTwoEnables);
  }
}

// Enabling and the two direct calls leave three sends waiting before a second has passed. Only one
// spawn arrives, so a waiting send looks again at whether one has already gone out.
TEST(AIAttackWaveSpawnCommand, ADelayedSendMakesItsOnceTestWhenItSends) {
  Command k("{multipleTargetList: [/Wave], triggerMode: OnEnable, delay: 1, sendOnlyOnce: true}");
  k.command.SetActive(true);
  auto& command = *k.command.GetComponent<AIAttackWaveSpawnCommand>();
  command.SendTimedCommand();
  command.SendTimedCommand();
  k.scene.RunSeconds(0.9f);
  EXPECT_EQ(k.wave.spawns, 0);
  k.scene.RunSeconds(0.2f);
  EXPECT_EQ(k.wave.spawns, 1);
  EXPECT_TRUE(command.messageSentOnce());
}

}  // namespace
}  // namespace game
