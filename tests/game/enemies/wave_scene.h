#pragma once

// The set-up of the wave tests: a mission manager with one mixed attack wave, switched off until
// the test turns it on, whose units go home and out of play when done, and the level's systems.
// `waveFields` are the wave's own fields, one a line (indented or not); the test's
// other roots (ships, spawn points) follow in `otherRoots`.

#include <algorithm>
#include <string>
#include <string_view>

namespace game {

inline std::string WaveScene(std::string_view waveFields, std::string_view otherRoots) {
  std::string yaml = R"(
- name: MissionManager
  components: [MissionManager: {}]
  children:
    - name: Waves
      active: false
      components:
        - AIAttackWaveMixed:
            objectiveSource: ManualConfiguration
            unitHasReturnedToBaseBehaviour: DeSpawn
            WaveSpawnElementAttributes: {minFormationsSize: 1, maxFormationSize: 1}
)";
  std::size_t start = 0;
  while (start < waveFields.size()) {
    std::size_t end = waveFields.find('\n', start);
    if (end == std::string_view::npos) end = waveFields.size();
    std::string_view field = waveFields.substr(start, end - start);
    field.remove_prefix(std::min(field.find_first_not_of(' '), field.size()));
    if (!field.empty()) yaml += "            " + std::string(field) + "\n";
    start = end + 1;
  }
  yaml += R"(- name: LevelObjects
- name: Level
  components: [LevelSystems: {}]
)";
  return yaml + std::string(otherRoots);
}

}  // namespace game
