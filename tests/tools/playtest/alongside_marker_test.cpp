// A skiff lying alongside the cargo ship, seen as a player sees her: from over the ship's far
// side, where her hull and deck cargo stand between, and with the view turned away from her.
// Her own marker must show where she is, through the ship, and tell her from the pirates still
// on their way by the boarder beside her bracket or on her arrow.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/widgets/widget.h"
#include "game/enemies/boats/boarding_objective.h"
#include "game/player/flight/player_forward_follow_script.h"
#include "game/player/targeting/player_targeting.h"
#include "game/ui/hud/hud_projection.h"
#include "game/ui/indicators/alongside_mark.h"
#include "game/ui/indicators/indicator_placement.h"
#include "game/ui/indicators/level_object_indicator.h"
#include "tools/playtest/cockpit.h"
#include "tools/playtest/pilot.h"
#include "tools/playtest/playtest_session.h"

namespace playtest {
namespace {

// Gets into the level and then keeps its hands off: the helicopter is placed by hand.
class StillPilot : public Pilot {
 public:
  void Fly(Cockpit& cockpit) override {
    if (!cockpit.inLevelPlay()) GetThroughMenus(cockpit);
  }
};

struct Seen {
  bool placed = false;
  bool skiffInView = false;
  float bracket = 0;       // the on-screen bracket's alpha on the screen
  float boarder = 0;       // the boarder beside it
  float arrow = 0;         // the arrow at the screen's edge
  float arrowBoarder = 0;  // the boarder on the arrow
  float arrowPirate = 0;   // the arrow's ordinary pirate badge
};

float ShownAlpha(engine::SceneObject* object) {
  auto* widget = object ? object->GetComponent<engine::Widget>() : nullptr;
  return widget && object->active() ? widget->finalAlpha() : 0;
}

engine::SceneObject* Child(engine::SceneObject& root, const std::string& path) {
  engine::SceneObject* at = &root;
  std::size_t from = 0;
  while (at && from <= path.size()) {
    const std::size_t to = std::min(path.find('/', from), path.size());
    const std::string name = path.substr(from, to - from);
    engine::SceneObject* next = nullptr;
    for (engine::SceneObject* child : at->children())
      if (child->name() == name) next = child;
    at = next;
    from = to + 1;
  }
  return at;
}

// Where the helicopter hangs: this far across the ship from the skiff, this high.
struct Hover {
  const char* where;
  float across;
  float height;
};

// Hangs the helicopter across the ship from the skiff, facing her across the ship (or facing
// away from her), for two seconds, then looks at the skiff's marker.
Seen LookAcrossTheShip(const Hover& hover, bool facingHer, const std::string& name) {
  constexpr int kHoldTicks = 120;
  PlaytestOptions options;
  options.level = "FIRST_WATCH";
  options.seconds = 200;
  options.dataDir = (engine::DataFolder() / name).string();
  Seen seen;
  engine::Ref<engine::SceneObject> skiffRef;
  int held = 0;
  PlaytestSession session(options);
  session.UsePilot(std::make_unique<StillPilot>());
  session.afterTick = [&](engine::World& world) {
    if (held > kHoldTicks) return;
    if (!skiffRef) {
      for (game::BoardingObjective* boat : world.FindObjectsOfType<game::BoardingObjective>())
        if (game::AlongsideMark::Alongside(boat->object())) skiffRef = &boat->object();
      return;
    }
    engine::SceneObject* skiff = skiffRef.TryGet();
    auto* sights = world.FindObjectOfType<game::PlayerTargeting>();
    engine::SceneObject* ship = world.Find("CargoShip");
    if (!skiff || !skiff->active() || !sights || !ship) return;
    engine::SceneObject& helicopter = sights->object();
    const glm::vec3 across = glm::normalize(
        ship->right() * glm::dot(skiff->position() - ship->position(), ship->right()));
    const glm::vec3 at = skiff->position() - across * hover.across + glm::vec3(0, hover.height, 0);
    helicopter.SetPosition(at);
    helicopter.LookAt(at + (facingHer ? across : -across), {0, 1, 0});
    if (auto* body = helicopter.GetComponent<engine::RigidBody>()) body->SetVelocity(glm::vec3(0));
    if (auto* flight = helicopter.GetComponent<game::PlayerForwardFollowScript>())
      flight->ResetController();
    seen.placed = true;
    if (++held <= kHoldTicks) return;
    engine::Camera* camera = game::HudProjection::HudCamera();
    const glm::vec3 v = camera->WorldToViewportPoint(skiff->position());
    seen.skiffInView = v.z > 0 && v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1;
    for (auto* indicator : world.FindObjectsOfType<game::LevelObjectIndicator>()) {
      if (indicator->pointAtGameObject.TryGet() != skiff) continue;
      engine::SceneObject& root = indicator->object();
      seen.bracket = ShownAlpha(Child(root, "Icon"));
      seen.boarder = ShownAlpha(Child(root, "OnScreen/Boarding"));
      seen.arrow = ShownAlpha(Child(root, "OffScreen/Arrow"));
      seen.arrowBoarder = ShownAlpha(Child(root, "OffScreen/BoardingBadge"));
      seen.arrowPirate = ShownAlpha(Child(root, "OffScreen/Badge"));
    }
  };
  session.Run([](const LevelReport&) {});
  return seen;
}

// One game a test: each runs in a process of its own.
class AlongsideMarker : public ::testing::TestWithParam<Hover> {};

TEST_P(AlongsideMarker, ASkiffAlongsideIsMarkedThroughTheShipFromHerFarSide) {
  const Seen seen = LookAcrossTheShip(GetParam(), true, "facing");
  ASSERT_TRUE(seen.placed) << "no skiff came alongside";
  ASSERT_TRUE(seen.skiffInView) << "the view across the ship does not take her in";
  EXPECT_GT(seen.bracket, 0.9f) << "her bracket is hidden behind the ship";
  EXPECT_GT(seen.boarder, 0.9f) << "nothing beside her bracket says her crew is going aboard";
  EXPECT_EQ(seen.arrow, 0);
}

INSTANTIATE_TEST_SUITE_P(AcrossTheShip, AlongsideMarker,
                         ::testing::Values(Hover{"FarSide140Out40Up", 140, 40},
                                           Hover{"FarSide260Out60Up", 260, 60}),
                         [](const ::testing::TestParamInfo<Hover>& info) {
                           return std::string(info.param.where);
                         });

TEST(AlongsideMarkerAway, ASkiffAlongsideOutOfViewHasAnArrowBadgedWithABoarder) {
  const Seen seen = LookAcrossTheShip({"FarSide140Out40Up", 140, 40}, false, "away");
  ASSERT_TRUE(seen.placed) << "no skiff came alongside";
  ASSERT_FALSE(seen.skiffInView);
  EXPECT_EQ(seen.bracket, 0);
  EXPECT_EQ(seen.boarder, 0);
  EXPECT_GT(seen.arrow, 0.9f) << "no arrow at the edge points to her";
  EXPECT_GT(seen.arrowBoarder, 0.9f);
  EXPECT_EQ(seen.arrowPirate, 0) << "her arrow still looks like any pirate's";
}

}  // namespace
}  // namespace playtest
