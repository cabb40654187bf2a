// A navigation graph file as a level reads it before its units ask for paths. What is read must
// save, and load back, and searches on it must give paths without NaN corners.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/navigation/navigation.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/world.h"
#include "fuzz/seed_folder.h"

namespace {

constexpr int kLand = 4;

// The graph file's layout, as far as the mutator needs it: the file's header, then per graph
// its header and settings, the tile count, the tiles' checksum and their size.
constexpr std::size_t kFileHeader = 12;
constexpr std::size_t kGraphBeforeChecksum = 8 + 36 + 8 + 4;

std::uint64_t Fnv(const std::uint8_t* data, std::size_t size) {
  std::uint64_t hash = 0xCBF29CE484222325ull;
  for (std::size_t i = 0; i < size; ++i) {
    hash ^= data[i];
    hash *= 0x100000001B3ull;
  }
  return hash;
}

// A hostile file carries a checksum that matches its tiles. Putting it right after each mutation
// lets the fuzzer past the checksum, into the tiles themselves.
void MendChecksums(std::uint8_t* data, std::size_t size) {
  std::size_t at = kFileHeader;
  while (at + kGraphBeforeChecksum + 16 <= size) {
    std::uint8_t* checksum = data + at + kGraphBeforeChecksum;
    std::uint64_t tilesSize = 0;
    std::memcpy(&tilesSize, checksum + 8, sizeof tilesSize);
    const std::size_t tiles = at + kGraphBeforeChecksum + 16;
    if (tilesSize > size - tiles) return;
    const std::uint64_t hash = Fnv(data + tiles, tilesSize);
    std::memcpy(checksum, &hash, sizeof hash);
    at = tiles + tilesSize;
  }
}

engine::World& TheWorld() {
  static engine::World world;
  return world;
}

// A small sea with an island in it, baked as a level would bake it.
fuzz::Seeds MakeSeeds() {
  engine::World& world = TheWorld();
  world.CreateScene("Sea");
  engine::SceneObject& island = world.CreateObject("Island");
  island.SetLayer(kLand);
  island.AddComponent<engine::BoxCollider>().size = {60, 40, 60};
  engine::NavigationGraphSettings sea;
  sea.min = {-160, 0, -160};
  sea.max = {160, 0, 160};
  sea.obstacleLayers = 1u << kLand;
  sea.clearance = 10;
  sea.cellSize = 5;
  sea.tileCells = 32;
  engine::NavigationGraphSettings air = sea;
  air.height = 80;
  air.obstacleLayers = 0;
  engine::Navigation& navigation = engine::Navigation::Get();
  navigation.Bake({sea});
  fuzz::Seeds seeds;
  const std::vector<std::uint8_t> one = navigation.Save();
  seeds["sea.nav"] = std::string(one.begin(), one.end());
  navigation.Bake({sea, air});
  const std::vector<std::uint8_t> two = navigation.Save();
  seeds["sea-and-air.nav"] = std::string(two.begin(), two.end());
  return seeds;
}

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned int) {
  size = LLVMFuzzerMutate(data, size, maxSize);
  MendChecksums(data, size);
  return size;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  TheWorld();
  fuzz::WriteSeedsIfAsked(MakeSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::Navigation& navigation = engine::Navigation::Get();
  try {
    navigation.Load(std::span<const std::uint8_t>(data, size));
  } catch (const std::runtime_error&) {
    return 0;
  }
  // Detour keeps its links inside the tile bytes, so a file from elsewhere may save otherwise;
  // what this game saves must load and save the same.
  const std::vector<std::uint8_t> saved = navigation.Save();
  try {
    navigation.Load(saved);
  } catch (const std::runtime_error&) {
    __builtin_trap();
  }
  if (navigation.Save() != saved) __builtin_trap();
  for (std::size_t i = 0; i < navigation.graphCount(); ++i) {
    const std::uint32_t mask = 1u << i;
    const engine::NavigationPath path = navigation.FindPath({-150, 0, -150}, {150, 0, 140}, mask);
    for (const glm::vec3& corner : path.corners)
      if (glm::any(glm::isnan(corner))) __builtin_trap();
    navigation.IsClear({-100, 0, 0}, {100, 0, 0}, mask);
  }
  navigation.Clear();
  return 0;
}
