// Navigation graphs of the sea: baking round obstacles, saving, noticing stale files, requests
// and updates while obstacles move.

#include "engine/navigation/navigation.h"

#include "engine/navigation/graph_loader.h"
#include "engine/testing/expected_errors.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>

#include "engine/physics/box_collider.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

constexpr int kLand = 4;

// A sea of 2000 by 1000 units with an island 200 units square in the middle and a clearance of 30.
// The constructor only fills in the settings; a test bakes them itself once its level stands.
struct Sea : ::testing::Test {
  World world;
  Scene& scene = world.CreateScene("Test");
  // Calls a member function during construction, which works because world and scene are declared
  // above and so exist already. Moving this line above them would break it.
  SceneObject& island = Rock("Island", {0, 0, 0}, {200, 40, 200});
  NavigationGraphSettings sea;
  Navigation& navigation = Navigation::Get();

  Sea() {
    sea.min = {-1000, 0, -500};
    sea.max = {1000, 0, 500};
    sea.obstacleLayers = 1u << kLand;
    sea.clearance = 30;
  }
  // The layer is the one in the obstacle mask, so a rock counts as an obstacle. One made after a
  // bake is unknown to the graph until the next bake or update.
  SceneObject& Rock(const std::string& name, glm::vec3 position, glm::vec3 size) {
    SceneObject& rock = world.CreateObject(name);
    rock.SetLayer(kLand);
    rock.SetPosition(position);
    rock.AddComponent<BoxCollider>().size = size;
    return rock;
  }
  static float DistanceToBox(glm::vec3 p, glm::vec3 center, glm::vec3 half) {
    // How far the point lies beyond the box's faces on each axis, or 0 within them, so a point
    // inside gives 0. With half sizes of 100, the point (130, 0, 140) gives d = (30, 0, 40) and a
    // distance of 50. The height is left out.
    const glm::vec3 d = glm::max(glm::abs(p - center) - half, glm::vec3(0));
    return glm::length(glm::vec2(d.x, d.z));
  }
  // The smallest horizontal distance of the path's segments from a box.
  static float Clearance(const NavigationPath& path, glm::vec3 center, glm::vec3 half) {
    float nearest = 1e9f;
    // Written as i + 1 < size() because size() - 1 would wrap round to a huge number for an empty
    // path.
    for (std::size_t i = 0; i + 1 < path.corners.size(); ++i)
      for (int s = 0; s <= 50; ++s) {
        // 51 samples per segment, both corners included.
        const glm::vec3 p = glm::mix(path.corners[i], path.corners[i + 1], s / 50.0f);
        nearest = std::min(nearest, DistanceToBox(p, center, half));
      }
    return nearest;
  }
};

TEST_F(Sea, APathGoesRoundAnIslandKeepingItsClearanceAndEndsAtTheGoal) {
  navigation.Bake({sea});
  // The start is 450 units up while the graph lies at 0, so the path's first corner shows whether
  // height matters.
  const NavigationPath path = navigation.FindPath({-600, 450, 0}, {600, 0, 10}, 1);
  ASSERT_TRUE(path.found);
  EXPECT_FALSE(path.partial);
  // Two corners would be a straight line, which here runs through the island.
  EXPECT_GT(path.corners.size(), 2u);
  EXPECT_EQ(path.corners.back(), glm::vec3(600, 0, 10));
  EXPECT_NEAR(path.corners.front().x, -600, 0.01f);
  EXPECT_EQ(path.corners.front().y, 0) << "heights are ignored";
  // Asks for 24.9 and not the full 30, since a baked outline only approximates the wanted one.
  EXPECT_GT(Clearance(path, {0, 0, 0}, {100, 20, 100}), 30 - 5.1f);
}

TEST_F(Sea, GoalsInsideObstaclesSnapAndUnreachableOnesGiveTheNearestPoint) {
  navigation.Bake({sea});
  NavigationPath path = navigation.FindPath({-600, 0, 0}, {0, 0, 0}, 1);  // the island's centre
  ASSERT_TRUE(path.found);
  // The nearest free water lies about one clearance of 30 from the rock, so the snapped goal has
  // to end between 25 and 45 from it.
  EXPECT_GE(DistanceToBox(path.corners.back(), {0, 0, 0}, {100, 20, 100}), 25);
  EXPECT_LT(DistanceToBox(path.corners.back(), {0, 0, 0}, {100, 20, 100}), 45);

  // A lagoon walled in on four sides: its water is there, but out of reach.
  Rock("North", {600, 0, 200}, {300, 10, 20});
  // The walls overlap at their corners and leave 260 by 180 units of water inside. Less the
  // clearance of 30 on each side, 200 by 120 stay navigable, so the goal is on the graph but cut
  // off from the start.
  Rock("South", {600, 0, 0}, {300, 10, 20});
  Rock("West", {460, 0, 100}, {20, 10, 220});
  Rock("East", {740, 0, 100}, {20, 10, 220});
  navigation.Bake({sea});
  path = navigation.FindPath({-600, 0, 0}, {600, 0, 100}, 1);
  ASSERT_TRUE(path.found);
  // Such a path counts as found, so a caller who needs to reach the goal has to look at this flag
  // too.
  EXPECT_TRUE(path.partial);
  EXPECT_GT(glm::distance(path.corners.back(), glm::vec3(600, 0, 100)), 50);

  // The last argument is a mask with a bit for each graph, and only bit 0 has one here.
  EXPECT_FALSE(navigation.FindPath({0, 0, 0}, {10, 0, 0}, 1u << 3).found) << "no such graph";
}

TEST_F(Sea, SavedGraphsLoadBackAndDamageIsAClearError) {
  // The second graph lies at height 450 with an obstacle mask of 0, so nothing blocks it and a
  // path there is just its start and its end.
  navigation.Bake({sea, NavigationGraphSettings{sea.min, sea.max, 450, 0, 30, 10, 64}});
  const std::vector<std::uint8_t> bytes = navigation.Save();
  const NavigationPath before = navigation.FindPath({-600, 0, 0}, {600, 0, 0}, 1);
  navigation.Clear();
  navigation.Load(bytes);
  ASSERT_EQ(navigation.graphCount(), 2u);
  // Compared exactly, so loading has to bring back the same graph and not just a similar one.
  EXPECT_EQ(navigation.FindPath({-600, 0, 0}, {600, 0, 0}, 1).corners, before.corners);
  EXPECT_EQ(navigation.FindPath({-600, 0, 0}, {600, 0, 0}, 2).corners.size(), 2u)
      << "the air is open";

  std::vector<std::uint8_t> flipped = bytes;
  // Changing a byte leaves the length right, so only a check of the contents can notice it. The
  // other two damaged files are too short.
  flipped[flipped.size() / 2] ^= 0x5A;
  std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + bytes.size() / 3);
  for (const auto& damaged : {flipped, cut, std::vector<std::uint8_t>{1, 2, 3}}) {
    // The inner try looks at the message and then throws the exception on, so that the outer check
    // still sees its type.
    EXPECT_THROW(
        {
          try {
            navigation.Load(damaged);
          } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("navigation"), std::string::npos) << e.what();
            throw;
          }
        },
        std::runtime_error);
    // A load must therefore check the whole file before it replaces anything.
    EXPECT_EQ(navigation.graphCount(), 2u) << "the graphs in use stay";
  }
}

// Settings that no bake writes: an area of more tiles than an int holds, a clearance wider than
// the sea, a negative one. Each is refused as damaged, not turned into a tile count.
TEST_F(Sea, AFileWithImpossibleSettingsIsRefused) {
  navigation.Bake({sea});
  const std::vector<std::uint8_t> bytes = navigation.Save();
  // After the file's and the graph's headers: min x, min z, max x, max z, height, layers,
  // clearance.
  constexpr std::size_t kMaxX = 12 + 8 + 8;
  // Past max x and max z (8 bytes), the height (4) and the layers (4), which puts the clearance at
  // byte 28 + 16 = 44.
  constexpr std::size_t kClearance = kMaxX + 8 + 4 + 4;
  for (const auto& [at, value] :
       {std::pair{kMaxX, 2e35f}, std::pair{kClearance, 1e30f}, std::pair{kClearance, -5.0f}}) {
    // A new copy for each case, so that a refusal is due to a single wrong value.
    std::vector<std::uint8_t> damaged = bytes;
    std::memcpy(&damaged[at], &value, sizeof value);
    EXPECT_THROW(navigation.Load(damaged), std::runtime_error) << "at byte " << at;
    EXPECT_EQ(navigation.graphCount(), 1u);
  }
}

// A hostile file carries a checksum that matches its tiles; the tiles' places, counts and indices
// are checked before the path finder follows them, and so is their fit to the graph's grid.
TEST_F(Sea, ATileWhoseCountsOrIndicesLieIsRefusedEvenWithAMatchingChecksum) {
  navigation.Bake({sea});
  const std::vector<std::uint8_t> bytes = navigation.Save();
  // After the file's header and the graph's header, settings and hash: the tile count, the
  // tiles' checksum, their size, then each tile as its size and its bytes.
  constexpr std::size_t kChecksum = 12 + 8 + 36 + 8 + 4;
  // The checksum and the tiles' size take 8 bytes each and the first tile's own size 4, so the
  // tile itself begins at byte 68 + 20 = 88.
  constexpr std::size_t kFirstTile = kChecksum + 16 + 4;
  constexpr std::size_t kHeight = 12 + 8 + 16;
  constexpr std::size_t kCellSize = 12 + 8 + 28;
  constexpr std::size_t kTileX = kFirstTile + 8;
  constexpr std::size_t kPolyCount = kFirstTile + 24;
  constexpr std::size_t kVertCount = kFirstTile + 28;
  constexpr std::size_t kMaxLinkCount = kFirstTile + 32;
  constexpr std::size_t kTileHeaderSize = 100;
  // Makes a changed file pass the checksum test again: it reads the tiles' size, runs a 64-bit
  // FNV-1a hash over that many bytes after it, and stores the result in front. The file is taken
  // by value, so the caller's copy stays as it was.
  auto withChecksum = [](std::vector<std::uint8_t> file) {
    std::uint64_t size = 0;
    std::memcpy(&size, &file[kChecksum + 8], sizeof size);
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (std::size_t i = 0; i < size; ++i)
      hash = (hash ^ file[kChecksum + 16 + i]) * 0x100000001B3ull;
    std::memcpy(&file[kChecksum], &hash, sizeof hash);
    return file;
  };
  // Writes one value into a fresh copy of the good file and renews the checksum. The value's type
  // decides how many bytes are overwritten, which is why the calls below spell out types such as
  // std::uint16_t.
  auto with = [&](std::size_t at, auto value) {
    std::vector<std::uint8_t> file = bytes;
    std::memcpy(&file[at], &value, sizeof value);
    return withChecksum(file);
  };
  // Shows that the checksum worked out here is the one Load expects. Otherwise the refusals below
  // might come from a wrong checksum and not from the damage.
  ASSERT_NO_THROW(navigation.Load(withChecksum(bytes)));
  std::int32_t verts = 0;
  std::int32_t polys = 0;
  std::int32_t links = 0;
  // The counts differ from bake to bake, so they are read from the file to find where each block
  // starts.
  std::memcpy(&verts, &bytes[kVertCount], sizeof verts);
  std::memcpy(&polys, &bytes[kPolyCount], sizeof polys);
  std::memcpy(&links, &bytes[kMaxLinkCount], sizeof links);
  // Detail meshes follow the vertices (12 bytes each), polygons (32) and links (12); a detail
  // mesh's triangle count is its tenth byte.
  const std::size_t firstDetailsTriangles =
      kFirstTile + kTileHeaderSize + (12 * verts + 3) / 4 * 4 + 32 * polys + 12 * links + 9;
  // The vertices' size is rounded up to a multiple of 4, and the polygons follow. The last 4 skips
  // the bytes in front of the first polygon's vertex indices.
  const std::size_t firstPolysFirstVertex =
      kFirstTile + kTileHeaderSize + (12 * verts + 3) / 4 * 4 + 4;
  // The first tile's detail triangles with no edge marked as the outline.
  std::vector<std::uint8_t> unoutlined = bytes;
  {
    std::int32_t details[3] = {};  // meshes, vertices, triangles
    std::memcpy(details, &bytes[kFirstTile + 36], sizeof details);
    // Taking off the 9 leads back to the start of the detail meshes. Past 12 bytes for each mesh
    // and each detail vertex come the triangles, 4 bytes each, with the edge marks in the last.
    const std::size_t triangles = firstDetailsTriangles - 9 + 12 * details[0] + 12 * details[1];
    for (int t = 0; t < details[2]; ++t) unoutlined[triangles + 4 * t + 3] = 0;
    unoutlined = withChecksum(unoutlined);
  }
  // The cell size and the height lie in front of the bytes the checksum covers, so those two cases
  // leave the tiles whole and only make them disagree with the graph's settings.
  for (const auto& damaged :
       {unoutlined, with(kTileX, std::int32_t{1000}), with(kCellSize, 0.5f), with(kHeight, 2e6f),
        with(kFirstTile + kTileHeaderSize, 1e30f), with(kPolyCount, std::int32_t{1 << 19}),
        with(kMaxLinkCount, std::int32_t{0}), with(firstPolysFirstVertex, std::uint16_t{0xFFFF}),
        with(firstPolysFirstVertex + 12, std::uint16_t{1}),  // its own neighbour
        with(firstDetailsTriangles, std::uint8_t{0})}) {
    EXPECT_THROW(navigation.Load(damaged), std::runtime_error);
    EXPECT_EQ(navigation.graphCount(), 1u);
  }
}

TEST_F(Sea, AFileBakedFromOtherCollidersIsNoticed) {
  // The process id keeps test runs at the same time from sharing one file.
  const auto file =
      std::filesystem::temp_directory_path() / ("sea-" + std::to_string(::getpid()) + ".navgraph");
  navigation.LoadOrBake(file, {sea}, StaleGraphs::Rebuild);  // none yet: baked and written
  ASSERT_TRUE(std::filesystem::exists(file));
  navigation.Clear();
  // In this mode a mismatch throws, so silence means the file just written fits the unchanged
  // level.
  EXPECT_NO_THROW(navigation.LoadOrBake(file, {sea}, StaleGraphs::Fail));
  EXPECT_TRUE(navigation.hasGraphs());

  island.SetPosition({50, 0, 0});  // the level was edited
  EXPECT_THROW(navigation.LoadOrBake(file, {sea}, StaleGraphs::Fail), std::runtime_error);
  // Rebuilding has to replace the file as well as the graphs in memory: they are cleared next, and
  // the strict load then has only the file to go by.
  navigation.LoadOrBake(file, {sea}, StaleGraphs::Rebuild);
  navigation.Clear();
  EXPECT_NO_THROW(navigation.LoadOrBake(file, {sea}, StaleGraphs::Fail));
  std::filesystem::remove(file);
}

// Keeps each answer it gets, so a test can tell none, one and several apart.
class Seeker : public Component {
 public:
  std::vector<NavigationPath> answers;
  void Ask(glm::vec3 to) {
    // The component passes itself as the owner, by which a request is later replaced or cancelled.
    // The start is its object's position at the time of asking.
    Navigation::Get().RequestPath(*this, object().position(), to, 1,
                                  [this](const NavigationPath& path) { answers.push_back(path); });
  }
};
REGISTER_COMPONENT(Seeker, Component);

TEST_F(Sea, RequestsAreAnsweredInALaterTickAndANewOneReplacesTheOld) {
  navigation.Bake({sea});
  SceneObject& boat = world.CreateObject("Boat");
  boat.SetPosition({-600, 0, 0});
  Seeker& seeker = boat.AddComponent<Seeker>();
  seeker.Ask({600, 0, 300});
  EXPECT_TRUE(seeker.answers.empty()) << "never inside the call";
  // The same owner asks again before a tick, so only this goal may be answered.
  seeker.Ask({600, 0, -300});
  world.Tick();
  ASSERT_EQ(seeker.answers.size(), 1u);
  EXPECT_EQ(seeker.answers[0].corners.back(), glm::vec3(600, 0, -300));

  seeker.Ask({0, 0, 400});
  navigation.Cancel(seeker);
  world.Tick();
  EXPECT_EQ(seeker.answers.size(), 1u) << "a cancelled request never answers";
}

TEST_F(Sea, ACallbackThatCancelsOrReplacesAnotherRequestDueNowStopsItsAnswer) {
  navigation.Bake({sea});
  SceneObject& boats = world.CreateObject("Boats");
  boats.SetPosition({-600, 0, 0});
  // Both sit on one object, so their requests have to be told apart by component and not by
  // object.
  Seeker& first = boats.AddComponent<Seeker>();
  Seeker& second = boats.AddComponent<Seeker>();
  // Asked first and so answered first. The cancel comes while the second request is already due in
  // this tick, and must still stop it.
  Navigation::Get().RequestPath(first, {-600, 0, 0}, {600, 0, 0}, 1,
                                [&](const NavigationPath&) { navigation.Cancel(second); });
  second.Ask({600, 0, 300});
  world.Tick();
  EXPECT_TRUE(second.answers.empty()) << "cancelled by a callback answered before it";

  Navigation::Get().RequestPath(first, {-600, 0, 0}, {600, 0, 0}, 1, [&](const NavigationPath&) {
    // A request made inside a callback waits for the next tick, so a callback that keeps asking
    // can't hold up a single tick for ever.
    second.Ask({600, 0, -300});
  });
  second.Ask({600, 0, 300});
  world.Tick();
  EXPECT_TRUE(second.answers.empty()) << "the replaced request is not answered";
  world.Tick();
  ASSERT_EQ(second.answers.size(), 1u) << "its replacement is, a tick later";
  EXPECT_EQ(second.answers[0].corners.back(), glm::vec3(600, 0, -300));
}

TEST_F(Sea, UpdatesFollowAMovingObstacleAndFreeThePlaceItLeft) {
  navigation.Bake({sea});
  // Spans z from 100 to 500, right across the line tested below at z = 300, but arrives after the
  // bake.
  SceneObject& ship = Rock("Ship", {-600, 0, 300}, {60, 20, 400});
  const glm::vec3 from(-800, 0, 300), to(-400, 0, 300);
  EXPECT_TRUE(navigation.IsClear(from, to, 1)) << "baked before the ship arrived";
  navigation.UpdateGraphs(ship.GetComponent<BoxCollider>()->bounds());
  navigation.UpdateGraphs(ship.GetComponent<BoxCollider>()->bounds());  // merged
  // Read before any tick has worked the queue off. The check below holds it to what 40 ticks can
  // rebuild, the number the loop allows.
  const std::size_t queued = navigation.pendingTiles();
  for (int i = 0; i < 40 && navigation.pendingTiles(); ++i) world.Tick();
  EXPECT_EQ(navigation.pendingTiles(), 0u);
  EXPECT_LE(queued, 40u * Navigation::kTilesPerTick);
  EXPECT_FALSE(navigation.IsClear(from, to, 1));

  ship.SetPosition({600, 0, -300});
  // Only the new bounds are handed over, so the tiles at the place the ship left have to be found
  // without the caller's help.
  navigation.UpdateGraphs(ship.GetComponent<BoxCollider>()->bounds());
  for (int i = 0; i < 60 && navigation.pendingTiles(); ++i) world.Tick();
  EXPECT_TRUE(navigation.IsClear(from, to, 1)) << "the place it left is free again";
  EXPECT_FALSE(navigation.IsClear({400, 0, -300}, {800, 0, -300}, 1));

  navigation.Clear();
  navigation.UpdateGraphs(ship.GetComponent<BoxCollider>()->bounds());
  EXPECT_EQ(navigation.pendingTiles(), 0u) << "nothing without a graph";
}

}  // namespace

namespace {

TEST_F(Sea, ALevelsLoaderBakesItsGraphsAndTakesAFileOnlyWhileItMatchesTheLevel) {
  SceneObject& systems = world.CreateObject("LevelSystems");
  // Inactive while the loader is filled in, because switching it on is what makes the graphs; its
  // settings have to be there by then.
  systems.SetActive(false);
  GraphLoader& loader = systems.AddComponent<GraphLoader>();
  loader.graphs = {sea};
  systems.SetActive(true);
  ASSERT_EQ(navigation.graphCount(), 1u);
  EXPECT_TRUE(navigation.FindPath({-600, 0, 0}, {600, 0, 10}, 1).found);
  const std::vector<std::uint8_t> baked = navigation.Save();

  systems.SetActive(false);
  EXPECT_FALSE(navigation.hasGraphs()) << "the level is gone";
  // From here on the loader has saved data to try before it bakes.
  loader.graphData = Asset<NavigationGraphData>(
      std::make_shared<NavigationGraphData>(NavigationGraphData{baked}), "sea");
  systems.SetActive(true);
  EXPECT_EQ(navigation.Save(), baked);

  systems.SetActive(false);
  island.SetPosition({300, 0, 0});  // the level was edited since the file was made
  // Announced ahead of the switch-on, which is when the mismatch is logged.
  ExpectErrorLog("no longer matches the level");
  systems.SetActive(true);
  ASSERT_EQ(navigation.graphCount(), 1u);
  // The graph in use was baked from the level as it stands now, and so differs from the saved one.
  EXPECT_EQ(navigation.graph(0)->bakedHash(), navigation.graph(0)->InputsHash());
  EXPECT_NE(navigation.Save(), baked);
}

}  // namespace
