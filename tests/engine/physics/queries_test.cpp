// Rays, sweeps and overlaps, and collider bounds: what they see and in which order.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/physics/capsule_collider.h"
#include "engine/physics/collision_mesh.h"
#include "engine/physics/mesh_collider.h"
#include "physics_fixture.h"

using namespace engine;

namespace {

// The boxes are 1 thick, so their near faces lie at 9.5, 19.5 and 29.5 and their far faces at
// 10.5, 20.5 and 30.5; the distances in the tests follow from these. The far box keeps the layer
// it was made with.
struct Range : PhysicsTest {
  // Along +z: a trigger at 10 (layer 3), a wall at 20 (layer 2), a floating box at 30.
  SceneObject& gate = Object("Gate", {0, 0, 10});
  BoxCollider& gateBox = Box(gate, {4, 4, 1}, true);
  SceneObject& wall = Object("Wall", {0, 0, 20});
  BoxCollider& wallBox = Box(wall, {4, 4, 1});
  SceneObject& far = Object("Far", {0, 0, 30});
  BoxCollider& farBox = Box(far, {4, 4, 1});
  Range() {
    gate.SetLayer(3);
    wall.SetLayer(2);
    wall.SetTag("Wall");
  }
};

TEST_F(Range, RaysGiveTheNearestHitByMaskAndTheCallersChoiceOfTriggers) {
  // Triggers count as hits unless the caller says otherwise, so the gate comes first.
  auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider.Peek(), &gateBox);
  EXPECT_NEAR(hit->distance, 9.5f, 1e-3f);

  hit = Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, Physics::kAllLayers, QueryTriggers::Ignore);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object().tag(), "Wall");
  EXPECT_NEAR(hit->point.z, 19.5f, 1e-3f);
  // The normal faces back along the ray, towards its start.
  EXPECT_NEAR(hit->normal.z, -1, 1e-3f);
  EXPECT_FALSE(hit->body);

  // All layers but 2 and 3: gate and wall are both passed over and the far box is left.
  hit = Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, ~(1u << 3 | 1u << 2));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider.Peek(), &farBox);
  // The gate's near face is at 9.5, half a unit beyond this ray's end.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 9));

  // Starts between the wall and the far box and runs back towards the origin, so it meets the
  // wall's far face at 20.5.
  auto line = Physics::Linecast({0, 0, 25}, {0, 0, 0}, 1u << 2);
  ASSERT_TRUE(line);
  EXPECT_NEAR(line->point.z, 20.5f, 1e-3f);
}

TEST_F(Range, ACastIgnoresTheColliderItStartsInside) {
  auto hit = Physics::Raycast({0, 0, 20}, {0, 0, 1}, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider.Peek(), &farBox);

  // The sphere spans z from 17 to 21 and so already overlaps the wall, which is left out. Its
  // front at 21 then has 8.5 to go to the far box at 29.5.
  auto sweep = Physics::SphereCast({0, 0, 19}, 2, {0, 0, 1}, 100);
  ASSERT_TRUE(sweep);
  EXPECT_EQ(sweep->collider.Peek(), &farBox);
  EXPECT_NEAR(sweep->distance, 8.5f, 0.05f);
}

TEST_F(Range, SweepingAllGivesEveryColliderOnceAndTheOverlappedOnesAtZero) {
  // The sphere's front is at 10, already past the gate's near face at 9.5, so the gate is listed
  // at distance 0 and not left out as in a single cast. The wall follows after 19.5 - 10 = 9.5.
  auto hits = Physics::SphereCastAll({0, 0, 9}, 1, {0, 0, 1}, 100);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider.Peek(), &gateBox);
  EXPECT_EQ(hits[0].distance, 0);
  EXPECT_EQ(hits[1].collider.Peek(), &wallBox);
  EXPECT_NEAR(hits[1].distance, 9.5f, 0.05f);
  EXPECT_EQ(hits[2].collider.Peek(), &farBox);

  // With no direction the list holds what the sphere overlaps where it stands, here the gate. The
  // single cast skips what it starts in, so it finds nothing.
  auto still = Physics::SphereCastAll({0, 0, 9}, 1, {0, 0, 0}, 100);
  ASSERT_EQ(still.size(), 1u) << "a zero direction sweeps nowhere";
  EXPECT_FALSE(Physics::SphereCast({0, 0, 9}, 1, {0, 0, 0}, 100));
}

TEST_F(Range, OverlapsSeeTriggersAndWritesAtOnce) {
  // The sphere spans z from 9 to 21 and takes in the gate and the wall, but not the far box.
  auto inside = Physics::OverlapSphere({0, 0, 15}, 6);
  ASSERT_EQ(inside.size(), 2u);
  EXPECT_EQ(inside[0], &gateBox) << "in the order they were made";
  EXPECT_EQ(inside[1], &wallBox);
  // Bits 0 and 1 leave out layers 3 and 2, on which the two overlapped boxes are.
  EXPECT_FALSE(Physics::CheckSphere({0, 0, 15}, 6, 1u << 0 | 1u << 1));

  // No tick follows, neither here nor after the switch below: the query itself has to pick up the
  // new state.
  wall.SetPosition({50, 0, 0});
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 15}, 6).size(), 1u);
  EXPECT_TRUE(Physics::CheckSphere({50, 0, 0}, 0.1f, 1u << 2));
  wallBox.SetEnabled(false);
  EXPECT_FALSE(Physics::CheckSphere({50, 0, 0}, 0.1f));
}

TEST_F(PhysicsTest, EachQuerySeesWhatChangedSinceTheLastWithNoStepBetween) {
  SceneObject& dock = Object("Dock");
  SceneObject& pier = Object("Pier", {0, 0, 0}, &dock);
  Box(pier, {2, 2, 2});
  SceneObject& buoy = Object("Buoy", {10, 0, 0});
  SphereCollider& ring = buoy.AddComponent<SphereCollider>();
  ring.radius = 1;
  Body(buoy, true);
  // Lets the world settle first, so that the changes below reach colliders that the simulation
  // already knows, rather than new ones.
  world.Tick();
  const glm::vec3 down{0, -1, 0};
  ASSERT_TRUE(Physics::Raycast({0, 5, 0}, down, 10));
  ASSERT_FALSE(Physics::CheckSphere({13, 0, 0}, 0.5f));
  // Repeated queries with nothing changed between them must go on giving the same answer.
  for (int query = 0; query < 3; ++query) EXPECT_TRUE(Physics::Raycast({0, 5, 0}, down, 10));

  dock.SetPosition({40, 0, 0});  // the parent moves, the collider's own object does not
  EXPECT_FALSE(Physics::Raycast({0, 5, 0}, down, 10));
  EXPECT_TRUE(Physics::Raycast({40, 5, 0}, down, 10));
  // The buoy stands at x = 10 and the probe reaches from 12.5 to 13.5. A radius of 1 ends at 11
  // and misses it, a radius of 4 ends at 14 and meets it.
  ring.radius = 4;  // a field of a collider on a body, written between two queries
  EXPECT_TRUE(Physics::CheckSphere({13, 0, 0}, 0.5f));
}

TEST_F(PhysicsTest, BoundsAndClosestPointsAreRightWithNoStepBetween) {
  SceneObject& ship = Object("Ship", {100, 0, 0});
  RigidBody& body = Body(ship, true);
  SceneObject& crate = Object("Crate", {100, 5, 0}, &ship);
  crate.SetLocalScale({2, 1, 1});
  BoxCollider& box = Box(crate, {1, 3, 1});
  EXPECT_EQ(box.bounds().center, glm::vec3(100, 5, 0));
  // The object's scale counts: a box of 1 by 3 by 1 on a crate scaled by 2 along x is 2 wide.
  EXPECT_EQ(box.bounds().size(), glm::vec3(2, 3, 1));
  // The body is found on the parent, as the crate has none. A ray that hits the crate reports the
  // same body.
  EXPECT_EQ(box.attachedRigidBody(), &body);

  ship.SetPosition({0, 0, 0});  // the crate rides along, for bounds and queries alike
  EXPECT_EQ(box.bounds().center, glm::vec3(0, 5, 0));
  // The crate's centre is at y = 5 and its half height is 1.5, so the top is at 6.5. A point
  // inside the box, as in the next check, is its own closest point.
  EXPECT_EQ(box.ClosestPoint({0, 20, 0}), glm::vec3(0, 6.5f, 0));
  EXPECT_EQ(box.ClosestPoint({0.5f, 5, 0}), glm::vec3(0.5f, 5, 0));
  auto hit = Physics::Raycast({0, 20, 0}, {0, -1, 0}, 30);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider.Peek(), &box);
  EXPECT_EQ(hit->body.Peek(), &body);

  SceneObject& mine = Object("Mine", {0, 0, 50});
  auto& sphere = mine.AddComponent<SphereCollider>();
  sphere.radius = 2;
  EXPECT_EQ(sphere.bounds().size(), glm::vec3(4));
  sphere.radius = 5;  // written at run time
  EXPECT_TRUE(Physics::CheckSphere({0, 0, 54.5f}, 0.1f));
  EXPECT_EQ(sphere.ClosestPoint({0, 0, 60}), glm::vec3(0, 0, 55));

  SceneObject& hull = Object("Hull", {0, 0, -50});
  auto& capsule = hull.AddComponent<CapsuleCollider>();
  capsule.radius = 1;
  capsule.height = 6;
  capsule.direction = CapsuleAxis::Z;
  // The height includes both round ends: 6 in all along z, of which the straight part takes 4,
  // from -52 to -48. The point asked for next lies level with the end of that part, so the answer
  // is straight up at one radius.
  EXPECT_EQ(capsule.bounds().size(), glm::vec3(2, 2, 6));
  EXPECT_EQ(capsule.ClosestPoint({0, 10, -48}), glm::vec3(0, 1, -48));
}

TEST_F(PhysicsTest, AMeshColliderAnswersRays) {
  auto mesh = std::make_shared<CollisionMesh>();
  mesh->vertices = {{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}};
  // Two triangles that share the diagonal from vertex 0 to vertex 2. By the right-hand rule this
  // order turns both faces down, yet the ray from above must hit. At x = 3, z = 3 it also strikes
  // the shared edge, where no gap may let it through.
  mesh->indices = {0, 1, 2, 0, 2, 3};
  SceneObject& coast = Object("Coast", {0, 5, 0});
  auto& collider = coast.AddComponent<MeshCollider>();
  collider.SetMesh(mesh);
  world.Tick();
  auto hit = Physics::Raycast({3, 50, 3}, {0, -1, 0}, 100);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.y, 5, 1e-3f);
  EXPECT_EQ(collider.bounds().size(), glm::vec3(20, 0, 20));
}

// Queries from enable handlers during a load see every collider of that load.
class LooksAround : public Component {
 public:
  // Stays -1 until the enable handler has run, so a count of 0 can be told from no call.
  int seen = -1;

 protected:
  void OnEnable() override {
    seen = static_cast<int>(Physics::OverlapSphere(object().position(), 50).size());
  }
};
REGISTER_COMPONENT(LooksAround, Component);

TEST_F(PhysicsTest, CollidersAnswerFromEnableHandlersDuringActivation) {
  SceneObject& root = Object("Level");
  // Switched off before the children are added, so their enable handlers wait for the activation
  // below. The watcher is made before the rock and has no collider, so a count of 1 must be the
  // rock, already in place although it comes later.
  root.SetActive(false);
  SceneObject& watcher = Object("Watcher", {}, &root);
  LooksAround& looks = watcher.AddComponent<LooksAround>();
  SceneObject& rock = Object("Rock", {5, 0, 0}, &root);
  Box(rock, {1, 1, 1});
  root.SetActive(true);
  EXPECT_EQ(looks.seen, 1);

  root.SetActive(false);  // pooled, and taken out again
  EXPECT_FALSE(Physics::CheckSphere({5, 0, 0}, 1));
  root.SetActive(true);
  EXPECT_EQ(looks.seen, 1) << "the rock is back before the watcher's enable handler";
}

}  // namespace

namespace {

// A model with a drawn hull and, under a parent moved up by 2, a collision quad of 20 by 20.
void WriteModel(const std::filesystem::path& folder, bool cut) {
  std::vector<float> quad = {-10, 0, -10, 10, 0, -10, 10, 0, 10, -10, 0, 10};
  std::vector<std::uint16_t> indices = {0, 1, 2, 0, 2, 3};
  std::ofstream bin(folder / "dock.bin", std::ios::binary);
  bin.write(reinterpret_cast<const char*>(quad.data()), 48);
  bin.write(reinterpret_cast<const char*>(indices.data()), cut ? 4 : 12);
  // The mesh hangs on the child node and the shift on its parent, so a loader that ignored the
  // parent's transform would put the quad at y = 0. The codes 5126 and 5123 are glTF's float and
  // unsigned short.
  std::ofstream(folder / "dock.gltf") << R"({
    "nodes": [{"name": "dock", "translation": [0, 2, 0], "children": [1]},
              {"name": "collision", "mesh": 0}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "indices": 1}]}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 4, "type": "VEC3"},
                  {"bufferView": 1, "componentType": 5123, "count": 6, "type": "SCALAR"}],
    "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 48},
                    {"buffer": 0, "byteOffset": 48, "byteLength": 12}],
    "buffers": [{"uri": "dock.bin", "byteLength": 60}]})";
}

}  // namespace

TEST_F(PhysicsTest, AModelsCollisionNodeGivesTheMeshAndADamagedOneAClearError) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("dock-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  WriteModel(folder, false);
  auto mesh = CollisionMesh::LoadModel(folder / "dock.gltf");
  ASSERT_EQ(mesh->indices.size(), 6u);
  EXPECT_EQ(mesh->bounds().center, glm::vec3(0, 2, 0)) << "in the model's frame";

  SceneObject& dock = Object("Dock", {100, 0, 0});
  dock.AddComponent<MeshCollider>().SetMesh(mesh);
  // Lands 5 from the dock along x and z, within the quad's 10. The height of 2 comes from the
  // model alone, as the dock itself stands at y = 0.
  auto hit = Physics::Raycast({105, 10, 5}, {0, -1, 0}, 20);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.y, 2, 1e-3f);

  // Same file names, so the intact model is overwritten with the short one.
  WriteModel(folder, true);
  try {
    CollisionMesh::LoadModel(folder / "dock.gltf");
    // Reached if no exception came; it marks the test failed and lets it run on to the cleanup.
    ADD_FAILURE() << "a cut file loaded";
  } catch (const std::runtime_error& e) {
    // The message has to name the model file, so that whoever reads the error knows which asset is
    // damaged.
    EXPECT_NE(std::string(e.what()).find("dock.gltf"), std::string::npos) << e.what();
  }
  std::filesystem::remove_all(folder);
}
