// The HUD's indicator templates as the game ships them: when an indicator first shows, its frame
// pops up to the placement's pop scale and settles back on its own size, and its marker at the
// screen's edge pops the same way.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/headless_gl.h"
#include "engine/render/renderer.h"
#include "engine/storage/data_folder.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_collider.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_presenter.h"
#include "engine/widgets/ui_sprite.h"
#include "engine/widgets/widget.h"
#include "game/objectives/kinds/target_lock_send_message.h"
#include "game/ui/cargo/cargo_ship_widget.h"
#include "game/ui/indicators/game_play_event_indicator.h"
#include "game/ui/indicators/indicator_placement.h"
#include "game/ui/indicators/level_object_indicator.h"
#include "game/ui/indicators/level_object_indicator_manager.h"
#include "game/ui/indicators/screen_edge_placement.h"
#include "game/ui/screen_manager.h"
#include "game/ui/tweens/ui_tween_controller.h"
#include "game/world/objects/level_object_base_class.h"

namespace game {
namespace {

using State = IndicatorPlacement::State;

const std::filesystem::path kContent =
    std::filesystem::path(__FILE__).parent_path() / "../../../content";
constexpr glm::vec2 kGui{1920, 1080};
constexpr int kPopTicks = 40;  // longer than any shipped pop

struct Pop {
  float largest = 0;
  glm::vec3 last{0};
};

// Runs the ticks of a pop and notes how large the widget grew and where it came to rest.
Pop Watch(engine::TestScene& scene, const engine::SceneObject& widget) {
  Pop pop;
  for (int tick = 0; tick < kPopTicks; ++tick) {
    scene.RunTicks(1);
    pop.largest = std::max(pop.largest, widget.localScale().x);
  }
  pop.last = widget.localScale();
  return pop;
}

// Draws a test's scene off screen, keeping each picture in the test's temporary folder.
struct Drawing {
  // None where there is no GLES 3 context to draw in (`error` says why).
  static std::unique_ptr<Drawing> Start(glm::ivec2 size, std::string& error) {
    std::unique_ptr<engine::HeadlessGl> gl = engine::HeadlessGl::Create(size, error);
    if (!gl) return nullptr;
    return std::unique_ptr<Drawing>(new Drawing(size, std::move(gl)));
  }

  // The scene as drawn, kept as `name`; `at` is set to the picture's size.
  std::vector<std::uint8_t> Picture(engine::TestScene& scene, const char* name, glm::ivec2& at) {
    presenter.Present(renderer, size);
    renderer.Draw(scene.world(), 1, size);
    std::vector<std::uint8_t> rgba;
    EXPECT_TRUE(renderer.ReadPixels(rgba, at));
    const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / name;
    engine::WritePng(file, rgba, at);
    std::printf("picture: %s\n", file.c_str());
    return rgba;
  }

  glm::ivec2 size;
  std::unique_ptr<engine::HeadlessGl> gl;
  engine::Renderer renderer{engine::Renderer::Options{kContent / "shaders"}};
  engine::UiPresenter presenter;

 private:
  Drawing(glm::ivec2 size, std::unique_ptr<engine::HeadlessGl> gl)
      : size(size), gl(std::move(gl)) {}
};

// Puts an indicator's placement to work for `target`, seen through the scene's camera, and shows
// it.
IndicatorPlacement* Place(engine::TestScene& scene, engine::SceneObject& indicator,
                          engine::SceneObject& target, glm::vec2 gui = kGui) {
  auto* placement = indicator.GetComponent<IndicatorPlacement>();
  placement->Initalize(scene["Camera"].GetComponent<engine::Camera>(), gui, &target);
  placement->SetVisibilityFlagToTrue();
  return placement;
}

// Where a widget stands on the screen.
engine::Rect RectOf(const engine::Widget& widget) {
  const auto corners = widget.worldCorners();
  return engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

// Where a label's words print, its printed size about its middle.
engine::Rect PrintedRect(engine::SceneObject& words) {
  auto* label = words.GetComponent<engine::UILabel>();
  const glm::vec2 half = label->printedSize() * 0.5f;
  const glm::vec2 at(words.position());
  return engine::Rect::MinMaxRect(at.x - half.x, at.y - half.y, at.x + half.x, at.y + half.y);
}

TEST(ShippedIndicators, AnEnemyComingIntoViewPopsItsBracketOnceAndLeavesItAtItsSize) {
  engine::SetContentFolder(kContent);
  engine::ExpectErrorLog("IngameScreen Element: No GameSystems Instance Present");
  engine::TestScene scene(R"(
    - name: Camera
      components: [Camera: {fieldOfView: 60}]
    - name: Boat
      position: [0, 0, 200]
      components:
        - LevelObjectBaseClass: {targetingAndDestruction: true}
        - IndicatorProperties: {IndicatorPrefab: {template: Prefabs/GUI/Hud/EnemyIndicator}}
    - name: Hud
      components: [LevelObjectIndicatorManager: {}]
  )");
  engine::SceneObject& screenObject = scene.world().CreateObject("ScreenManager");
  screenObject.SetActive(false);
  ScreenManager& screens = screenObject.AddComponent<ScreenManager>();
  screens.currentScreenType = ScreenManager::ScreenTypes::Ingame;
  ScreenManager::instance = screens;
  auto* levelObjects = scene["Hud"].GetComponent<LevelObjectIndicatorManager>();
  levelObjects->OnAddLevelObjectToGame(&scene["Boat"]);
  ASSERT_EQ(levelObjects->indicators.size(), 1u);
  engine::SceneObject& indicator = *levelObjects->indicators.front();
  auto* placement = indicator.GetComponent<IndicatorPlacement>();
  // The test's camera stands in for the rig's.
  placement->Initalize(scene["Camera"].GetComponent<engine::Camera>(), kGui, &scene["Boat"]);
  const engine::SceneObject& bracket = placement->m_onScreenSpriteWidget->object();

  Pop pop = Watch(scene, bracket);
  EXPECT_EQ(placement->displayState, State::OnScreenVisible);
  EXPECT_TRUE(indicator.GetComponent<LevelObjectIndicator>()->hasBeenVisibleAFirstTime);
  EXPECT_NEAR(pop.largest, placement->onScreenSpriteOnBecameVisibleTweenScale, 0.05f);
  EXPECT_EQ(pop.last, glm::vec3(1)) << "the bracket ends at its own size, not the pop's";
  EXPECT_EQ(bracket.GetComponent<engine::Widget>()->alpha(), 1);

  pop = Watch(scene, bracket);
  EXPECT_EQ(pop.largest, 1) << "it pops only the first time";
}

// Every template, with the test in the owner's place: bring the object into view, farther off
// than the ship's boarding mark gives way, and play the frame's controller, then take it out of
// view, near enough for the practice targets' arrows, and play the marker's.
TEST(ShippedIndicators, EveryFrameAndMarkerPopsAndComesToRestAtItsAuthoredSize) {
  engine::SetContentFolder(kContent);
  // With no HUD to go under, each indicator stays where it is made.
  engine::ExpectErrorLog("IngameScreen Element: No GameSystems Instance Present");
  for (const char* path :
       {"Prefabs/GUI/Hud/ObjectiveIndicator", "Prefabs/GUI/Hud/EnemyIndicator",
        "Prefabs/GUI/Hud/FriendIndicator", "Prefabs/GUI/Hud/CargoIndicator",
        "Prefabs/GUI/Hud/StopBoardingIndicator", "Prefabs/GUI/Hud/PracticeTargetIndicator",
        "Prefabs/GUI/Hud/TagIndicator", "Prefabs/GUI/Hud/FollowMeIndicator",
        "Prefabs/GUI/Hud/CourseIndicator", "Prefabs/GUI/Hud/PadIndicator",
        "Prefabs/GUI/Hud/MarkIndicator", "Prefabs/GUI/Hud/HoldMarkIndicator",
        "Race/GateIndicator"}) {
    SCOPED_TRACE(path);
    engine::TestScene scene(std::string(R"(
      - name: Camera
        components: [Camera: {fieldOfView: 60}]
      - {name: Target, position: [0, 0, 1000]}
      - name: Hud
        children: [{name: Indicator, template: )") +
                            path + "}]");
    engine::SceneObject& indicator = scene["Hud/Indicator"];
    // Only the placement and the tweens are under test; the owners need a level round them.
    for (engine::Component* owner :
         {static_cast<engine::Component*>(indicator.GetComponent<GamePlayEventIndicator>()),
          static_cast<engine::Component*>(indicator.GetComponent<LevelObjectIndicator>())})
      if (owner) owner->SetEnabled(false);
    auto* placement = indicator.GetComponent<IndicatorPlacement>();
    ASSERT_TRUE(placement->m_onScreenSpriteWidget && placement->offScreenSpriteWidget);
    engine::SceneObject& frame = placement->m_onScreenSpriteWidget->object();
    engine::SceneObject& marker = placement->offScreenSpriteWidget->object();
    auto* frameTweens = frame.GetComponent<UITweenController>();
    auto* markerTweens = marker.GetComponent<UITweenController>();
    ASSERT_TRUE(frameTweens && markerTweens);
    const glm::vec3 frameSize = frame.localScale();

    placement->Initalize(scene["Camera"].GetComponent<engine::Camera>(), kGui, &scene["Target"]);
    placement->SetVisibilityFlagToTrue();
    scene.RunTicks(1);
    ASSERT_EQ(placement->displayState, State::OnScreenVisible);
    frameTweens->PlayForward();
    Pop pop = Watch(scene, frame);
    EXPECT_GT(pop.largest, 1.5f * frameSize.x) << "the frame pops";
    EXPECT_EQ(pop.last, frameSize);

    scene["Target"].SetPosition({400, 0, 200});
    scene.RunTicks(1);
    ASSERT_EQ(placement->displayState, State::OffScreenVisible);
    markerTweens->PlayForward();
    pop = Watch(scene, marker);
    // The marker's pop shrinks onto its own size, one.
    EXPECT_GT(pop.largest, 1.5f) << "the marker pops";
    EXPECT_EQ(pop.last, glm::vec3(1));
  }
}

// The marker of a mark to hold the lock on: the lock zone takes the indicator of a bracket's
// parent, so every bracket must hang straight under the indicator, or the mark could only be
// locked along the helicopter's nose; and its bar shows how much of the hold is done, from
// empty while nothing holds it to full once the mark has been held long enough.
TEST(ShippedIndicators, TheHoldMarksBracketLocksAndItsBarFillsWithTheHold) {
  engine::SetContentFolder(kContent);
  engine::ExpectErrorLog("IngameScreen Element: No GameSystems Instance Present");
  engine::TestScene scene(R"(
    - name: Mark
      components:
        - TargetingProperties: {targetIsActive: false}
        - TargetLockSendMessage: {targetLockTime: 2}
    - name: Hud
      children: [{name: Indicator, template: Prefabs/GUI/Hud/HoldMarkIndicator}]
  )");
  engine::SceneObject& indicator = scene["Hud/Indicator"];
  const auto colliders = indicator.GetComponentsInChildren<engine::UiCollider>(true);
  ASSERT_FALSE(colliders.empty());
  for (const engine::UiCollider* collider : colliders) {
    const engine::SceneObject* parent = collider->object().parent();
    ASSERT_TRUE(parent);
    EXPECT_TRUE(parent->GetComponent<LevelObjectIndicator>()) << collider->object().name();
  }

  indicator.GetComponent<LevelObjectIndicator>()->pointAtGameObject = &scene["Mark"];
  auto* hold = scene["Mark"].GetComponent<TargetLockSendMessage>();
  const auto* bar = scene["Hud/Indicator/OnScreen/Hold/Done"].GetComponent<engine::UISprite>();
  ASSERT_TRUE(bar);
  struct Case {
    float held;
    bool done;
    float fill;
  };
  for (const Case c : {Case{0, false, 0}, Case{0.5f, false, 0.25f}, Case{1.5f, false, 0.75f},
                       Case{3, false, 1}, Case{0, true, 1}}) {
    hold->_currentTime = c.held;
    hold->_alreadyTargeted = c.done;
    scene.RunTicks(1);
    EXPECT_FLOAT_EQ(bar->fillAmount, c.fill) << c.held << " " << c.done;
  }
}

// The same bar as drawn, a picture in the test's temporary folder: half the hold done is half
// the bar in amber, on the row under the bracket.
TEST(ShippedIndicators, TheHoldMarksBarIsDrawnAsFarAsTheHoldIsDone) {
  constexpr glm::ivec2 kSize{1280, 720};
  engine::SetContentFolder(kContent);
  std::string error;
  std::unique_ptr<Drawing> drawing = Drawing::Start(kSize, error);
  if (!drawing) GTEST_SKIP() << "no GLES 3 context: " << error;
  ASSERT_TRUE(drawing->renderer.Initialize(error)) << error;
  engine::ExpectErrorLog("IngameScreen Element: No GameSystems Instance Present");
  engine::TestScene scene(R"(
    - name: Camera
      components: [Camera: {fieldOfView: 60}]
    - name: Mark
      position: [0, 0, 100]
      components:
        - TargetingProperties: {targetIsActive: false}
        - TargetLockSendMessage: {targetLockTime: 2}
    - name: Root
      components: [UIRoot: {height: 1080}]
      children:
        - name: BottomLeft
          position: [-960, -540, 0]
          children: [{name: Indicator, template: Prefabs/GUI/Hud/HoldMarkIndicator}]
  )");
  scene["Mark"].GetComponent<TargetLockSendMessage>()->_currentTime = 1;
  engine::SceneObject& indicator = scene["Root/BottomLeft/Indicator"];
  indicator.GetComponent<LevelObjectIndicator>()->SetEnabled(false);
  indicator.GetComponent<LevelObjectIndicator>()->pointAtGameObject = &scene["Mark"];
  Place(scene, indicator, scene["Mark"]);
  // Amber pixels on the bar's middle row, 44 units under the bracket's middle (the picture's
  // first row is its top or its foot, whichever the renderer reads first: both rows are tried).
  auto drawn = [&](const char* name) {
    scene.RunTicks(30);
    glm::ivec2 size;
    const std::vector<std::uint8_t> rgba = drawing->Picture(scene, name, size);
    const int under = size.y / 2 + 44 * size.y / 1080;
    int widest = 0;
    for (int y : {under, size.y - 1 - under}) {
      int amber = 0;
      for (int x = 0; x < size.x; ++x) {
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * size.x + x) * 4];
        if (p[0] > 200 && p[1] > 140 && p[1] < 230 && p[2] < 120) ++amber;
      }
      widest = std::max(widest, amber);
    }
    return widest;
  };
  const int half = drawn("hold-half.png");
  scene["Mark"].GetComponent<TargetLockSendMessage>()->_alreadyTargeted = true;
  const int full = drawn("hold-full.png");
  EXPECT_GT(full, 60 * kSize.y / 1080) << "a full bar is drawn its length";
  EXPECT_NEAR(static_cast<float>(half) / static_cast<float>(full), 0.5f, 0.1f)
      << half << " of " << full;
}

// The enemy bracket drawn off screen through its pop, a picture every few ticks in the test's
// temporary folder: it is drawn about twice as wide half-way and at its own width after.
TEST(ShippedIndicators, TheBracketIsDrawnTwiceAsWideHalfWayThroughItsPop) {
  constexpr glm::ivec2 kSize{1280, 720};
  engine::SetContentFolder(kContent);
  std::string error;
  std::unique_ptr<Drawing> drawing = Drawing::Start(kSize, error);
  if (!drawing) GTEST_SKIP() << "no GLES 3 context: " << error;
  ASSERT_TRUE(drawing->renderer.Initialize(error)) << error;
  engine::ExpectErrorLog("IngameScreen Element: No GameSystems Instance Present");
  engine::TestScene scene(R"(
    - name: Camera
      components: [Camera: {fieldOfView: 60}]
    - {name: Boat, position: [0, 0, 100]}
    - name: Root
      components: [UIRoot: {height: 1080}]
      children:
        - name: BottomLeft
          position: [-960, -540, 0]
          children: [{name: Indicator, template: Prefabs/GUI/Hud/EnemyIndicator}]
  )");
  engine::SceneObject& indicator = scene["Root/BottomLeft/Indicator"];
  indicator.GetComponent<LevelObjectIndicator>()->SetEnabled(false);
  IndicatorPlacement* placement = Place(scene, indicator, scene["Boat"]);
  scene.RunTicks(1);
  placement->m_onScreenSpriteWidget->object().GetComponent<UITweenController>()->PlayForward();

  // Width in pixels of the red drawn on the middle row of the picture.
  auto drawnWidth = [&](int tick) {
    char name[32];
    std::snprintf(name, sizeof name, "pop-%02d.png", tick);
    glm::ivec2 size;
    const std::vector<std::uint8_t> rgba = drawing->Picture(scene, name, size);
    int left = size.x;
    int right = -1;
    for (int y = size.y / 2 - 60; y < size.y / 2 + 60; ++y)
      for (int x = 0; x < size.x; ++x) {
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * size.x + x) * 4];
        if (p[0] > 120 && p[0] > 2 * p[1] && p[0] > 2 * p[2]) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
      }
    return right - left + 1;
  };
  int halfWay = 0;
  for (int tick = 0; tick <= 36; tick += 4) {
    const int width = drawnWidth(tick);
    if (tick == 12) halfWay = width;
    scene.RunTicks(4);
  }
  const int after = drawnWidth(40);
  EXPECT_GT(after, 0);
  EXPECT_LE(after, 60 * kSize.y / 1080) << "no wider than the bracket's own 60 units";
  EXPECT_GT(halfWay, after * 17 / 10);
}

// The badge at an arrow's foot goes round the rim with the arrow, on the middle's side of it,
// and keeps its icon the right way up wherever the arrow points.
TEST(ShippedIndicators, EveryBadgeStaysUprightWhereverItsArrowPoints) {
  engine::SetContentFolder(kContent);
  engine::ExpectErrorLog("IngameScreen Element: No GameSystems Instance Present");
  for (const char* path :
       {"Prefabs/GUI/Hud/ObjectiveIndicator", "Prefabs/GUI/Hud/EnemyIndicator",
        "Prefabs/GUI/Hud/FriendIndicator", "Prefabs/GUI/Hud/StopBoardingIndicator",
        "Prefabs/GUI/Hud/PracticeTargetIndicator", "Prefabs/GUI/Hud/TagIndicator",
        "Prefabs/GUI/Hud/FollowMeIndicator", "Prefabs/GUI/Hud/MarkIndicator",
        "Prefabs/GUI/Hud/BoardingIndicator"}) {
    SCOPED_TRACE(path);
    engine::TestScene scene(std::string("[{name: Hud, children: [{name: Indicator, template: ") +
                            path + "}]}]");
    engine::SceneObject& indicator = scene["Hud/Indicator"];
    // The arrow is turned by hand here; the owners and placements need a level round them.
    for (engine::Component* owner :
         {static_cast<engine::Component*>(indicator.GetComponent<GamePlayEventIndicator>()),
          static_cast<engine::Component*>(indicator.GetComponent<LevelObjectIndicator>()),
          static_cast<engine::Component*>(indicator.GetComponent<IndicatorPlacement>())})
      if (owner) owner->SetEnabled(false);
    const engine::SceneObject& badge = scene["Hud/Indicator/OffScreen/Badge"];
    const engine::SceneObject& arrow = scene["Hud/Indicator/OffScreen/Arrow"];
    // The arrow's turn at the top, left, bottom and right edges of the screen.
    for (float degrees : {0.0f, 90.0f, 180.0f, -90.0f}) {
      SCOPED_TRACE(degrees);
      indicator.SetLocalEulerAngles({0, 0, degrees});
      scene.RunTicks(1);
      const glm::vec3 up = badge.rotation() * glm::vec3(0, 1, 0);
      EXPECT_NEAR(up.x, 0, 1e-4f);
      EXPECT_NEAR(up.y, 1, 1e-4f) << "the badge's icon is not the right way up";
      const glm::vec3 towardsTheMiddle = indicator.rotation() * glm::vec3(0, -1, 0);
      EXPECT_GT(glm::dot(badge.position() - arrow.position(), towardsTheMiddle), 0)
          << "the badge left the arrow's foot";
    }
  }
}

// The end of an escort's route, as the game ships its marker, beside the ship's own marker on the
// same inner ring: with the owners out of the way, only the placements run.
class ShippedEscortMarker : public ::testing::Test {
 protected:
  ShippedEscortMarker() {
    engine::SetContentFolder(kContent);
    engine::ExpectErrorLog("IngameScreen Element: No GameSystems Instance Present");
    scene = std::make_unique<engine::TestScene>(R"(
      - name: Camera
        components: [Camera: {fieldOfView: 60}]
      - {name: Harbour, position: [0, 0, 2000]}
      - {name: Ship, position: [0, 0, 200]}
      - name: Hud
        children:
          - {name: Harbour, template: Prefabs/GUI/Hud/EscortIndicator}
          - {name: Ship, template: Prefabs/GUI/Hud/StopBoardingIndicator}
    )");
    harbour = Placed("Harbour");
    ship = Placed("Ship");
  }

  IndicatorPlacement* Placed(const char* name) {
    engine::SceneObject& indicator = (*scene)[std::string("Hud/") + name];
    indicator.GetComponent<GamePlayEventIndicator>()->SetEnabled(false);
    return Place(*scene, indicator, (*scene)[name]);
  }
  static float Alpha(const engine::Ref<engine::SceneObject>& group) {
    return group->GetComponent<engine::Widget>()->alpha();
  }

  std::unique_ptr<engine::TestScene> scene;
  IndicatorPlacement* harbour = nullptr;
  IndicatorPlacement* ship = nullptr;
};

TEST_F(ShippedEscortMarker, ShowsOnlyWithinThreeKilometresOfTheHarbour) {
  (*scene)["Harbour"].SetPosition({0, 0, 3500});
  scene->RunTicks(2);
  EXPECT_EQ(harbour->displayState, State::OnScreenCulled);
  EXPECT_EQ(Alpha(harbour->onScreenWidgets), 0) << "far off on the horizon, nothing shows";
  (*scene)["Harbour"].SetPosition({0, 0, 2500});
  scene->RunTicks(2);
  EXPECT_EQ(harbour->displayState, State::OnScreenVisible);
  EXPECT_EQ(Alpha(harbour->onScreenWidgets), 1);
}

// Near the ship her boarding mark gives way to the red marker of the skiff at her side, the one
// thing to shoot; from farther off it shows where she lies, the way back to her.
TEST_F(ShippedEscortMarker, TheShipsBoardingMarkShowsOnlyFromFartherThanTheFightAtHerSide) {
  (*scene)["Ship"].SetPosition({0, 0, 500});
  scene->RunTicks(2);
  EXPECT_EQ(ship->displayState, State::OnScreenCulled);
  EXPECT_EQ(Alpha(ship->onScreenWidgets), 0);
  (*scene)["Ship"].SetPosition({0, 0, 1500});
  scene->RunTicks(2);
  EXPECT_EQ(ship->displayState, State::OnScreenVisible);
  EXPECT_EQ(Alpha(ship->onScreenWidgets), 1);
}

// Out of view the harbour has nothing at the edge, so it takes no room there: the ship's arrow,
// pointing the same way, stands where it points.
TEST_F(ShippedEscortMarker, OutOfViewItHasNoArrowAndPushesNoOtherArrowAside) {
  (*scene)["Harbour"].SetPosition({2000, 0, 1000});
  (*scene)["Ship"].SetPosition({400, 0, 200});
  scene->RunTicks(4);
  ASSERT_EQ(harbour->displayState, State::OffScreenVisible);
  ASSERT_EQ(ship->displayState, State::OffScreenVisible);
  EXPECT_EQ(harbour->offScreenSpriteWidget.TryGet(), nullptr);
  const glm::vec3 at = (*scene)["Hud/Ship"].localPosition();
  const float radius = kGui.y / 2 - static_cast<float>(ship->borderEdge);
  const float way = ScreenEdgePlacement::TurnAngle(
      *(*scene)["Camera"].GetComponent<engine::Camera>(), (*scene)["Ship"].position());
  EXPECT_NEAR(at.x, kGui.x / 2 + radius * std::cos(way), 0.5f);
  EXPECT_NEAR(at.y, kGui.y / 2 + radius * std::sin(way), 0.5f);
}

// Four skiffs coming up behind on the left, and one far round on the right: on the left one red
// arrow shows, the nearest's, saying how many it stands for ("×4" until the texts are read), and
// the one on the right shows on its own; each says how far round its pirate lies.
TEST(ShippedIndicators, PiratesArrowsFromOneSideStandAsOneWithTheirCount) {
  engine::SetContentFolder(kContent);
  engine::ExpectErrorLog("IngameScreen Element: No GameSystems Instance Present");
  engine::TestScene scene(R"(
    - name: Camera
      components: [Camera: {fieldOfView: 60}]
    - {name: Skiff0, position: [-300, 0, -900]}
    - {name: Skiff1, position: [-320, 0, -600]}
    - {name: Skiff2, position: [-280, 0, -1200]}
    - {name: Skiff3, position: [-350, 0, -800]}
    - {name: Lone, position: [900, 0, -100]}
    - name: Hud
      children:
        - {name: Skiff0, template: Prefabs/GUI/Hud/EnemyIndicator}
        - {name: Skiff1, template: Prefabs/GUI/Hud/EnemyIndicator}
        - {name: Skiff2, template: Prefabs/GUI/Hud/EnemyIndicator}
        - {name: Skiff3, template: Prefabs/GUI/Hud/EnemyIndicator}
        - {name: Lone, template: Prefabs/GUI/Hud/EnemyIndicator}
  )");
  const char* names[] = {"Skiff0", "Skiff1", "Skiff2", "Skiff3", "Lone"};
  for (const char* name : names) {
    engine::SceneObject& indicator = scene[std::string("Hud/") + name];
    indicator.GetComponent<LevelObjectIndicator>()->SetEnabled(false);
    Place(scene, indicator, scene[name]);
  }
  scene.RunTicks(4);
  auto arrowShows = [&](const char* name) {
    auto* placement = scene[std::string("Hud/") + name].GetComponent<IndicatorPlacement>();
    EXPECT_EQ(placement->displayState, State::OffScreenVisible) << name;
    return placement->offScreenWidgets->GetComponent<engine::Widget>()->alpha() > 0;
  };
  auto count = [&](const char* name) {
    return scene[std::string("Hud/") + name + "/OffScreen/Turn/Count"]
        .GetComponent<engine::UILabel>()
        ->text();
  };
  EXPECT_TRUE(arrowShows("Skiff1")) << "the nearest of the four";
  EXPECT_EQ(count("Skiff1"), "\u00D74");
  for (const char* hidden : {"Skiff0", "Skiff2", "Skiff3"}) {
    EXPECT_FALSE(arrowShows(hidden)) << hidden;
    EXPECT_EQ(count(hidden), "");
  }
  EXPECT_TRUE(arrowShows("Lone"));
  EXPECT_EQ(count("Lone"), "");
  auto turn = [&](const char* name) {
    return scene[std::string("Hud/") + name + "/OffScreen/Turn"]
        .GetComponent<engine::UILabel>()
        ->text();
  };
  EXPECT_EQ(turn("Skiff1"), "150\u00B0") << "well behind on the left";
  EXPECT_EQ(turn("Lone"), "100\u00B0") << "just behind abeam on the right";
  EXPECT_LT(scene["Hud/Skiff1"].localPosition().x, kGui.x / 2) << "on the left, to turn to";

  // The nearest sinks (its indicator goes): the next nearest stands for the three left.
  scene["Hud/Skiff1"].SetActive(false);
  scene.RunTicks(3);
  EXPECT_TRUE(arrowShows("Skiff3"));
  EXPECT_EQ(count("Skiff3"), "\u00D73");
  EXPECT_FALSE(arrowShows("Skiff0"));
}

// The pad and the gold ring on one spot, as on the flight school's way home: the ring's place
// stays where it prints, and "LAND HERE" goes clear of it and of the ring's mark, near by.
TEST(ShippedIndicators, APlacesWordsMoveClearOfTheCurrentTargetsOnOneSpot) {
  engine::SetContentFolder(kContent);
  engine::ExpectErrorLog("IngameScreen Element: No GameSystems Instance Present");
  engine::TestScene scene(R"(
    - name: Camera
      components: [Camera: {fieldOfView: 60}]
    - {name: Ring, position: [0, 0, 300]}
    - name: Root
      components: [UIRoot: {height: 720}]
      children:
        - name: BottomLeft
          position: [-640, -360, 0]
          children:
            - {name: Ring, template: Prefabs/GUI/Hud/CourseIndicator}
            - {name: Pad, template: Prefabs/GUI/Hud/PadIndicator}
  )");
  for (const char* name : {"Ring", "Pad"}) {
    engine::SceneObject& indicator = scene[std::string("Root/BottomLeft/") + name];
    if (auto* owner = indicator.GetComponent<GamePlayEventIndicator>()) owner->SetEnabled(false);
    if (auto* owner = indicator.GetComponent<LevelObjectIndicator>()) owner->SetEnabled(false);
    Place(scene, indicator, scene["Ring"], {1280, 720});
  }
  engine::SceneObject& ringWords = scene["Root/BottomLeft/Ring/OnScreen/Text"];
  engine::SceneObject& padWords = scene["Root/BottomLeft/Pad/OnScreen/Text"];
  ringWords.GetComponent<engine::UILabel>()->SetText("GOLD RING");
  // Both marks show, as they do once their markers have popped up.
  for (const char* frame :
       {"Root/BottomLeft/Ring/OnScreen/Frame", "Root/BottomLeft/Pad/OnScreen/Frame"})
    scene[frame].GetComponent<engine::Widget>()->SetAlpha(1);
  scene.RunTicks(1);
  const glm::vec3 ringHome = ringWords.position();
  const glm::vec3 padHome = padWords.position();
  scene.RunTicks(30);

  const engine::Rect mark =
      RectOf(*scene["Root/BottomLeft/Ring/OnScreen/Frame"].GetComponent<engine::Widget>());
  EXPECT_NEAR(glm::distance(ringWords.position(), ringHome), 0, 0.5f) << "the ring's stay";
  const engine::Rect pad = PrintedRect(padWords);
  const engine::Rect ring = PrintedRect(ringWords);
  EXPECT_FALSE(pad.Overlaps(ring)) << "LAND HERE at " << pad.y << ", GOLD RING at " << ring.y;
  EXPECT_FALSE(pad.Overlaps(mark)) << "LAND HERE off the ring's mark";
  EXPECT_FLOAT_EQ(padWords.position().x, padHome.x) << "straight up or down";
  EXPECT_LT(std::abs(padWords.position().y - padHome.y), 120) << "and near by";
}

// A lesson's card on the left with a ring coming in under it: the ring's place prints clear of
// the card, straight over or under it.
TEST(ShippedIndicators, ARingsPlaceMovesOutFromUnderALessonsCard) {
  engine::SetContentFolder(kContent);
  engine::ExpectErrorLog("IngameScreen Element: No GameSystems Instance Present");
  engine::TestScene scene(R"(
    - name: Camera
      components: [Camera: {fieldOfView: 60}]
    - {name: Ring, position: [-120, -20, 300]}
    - name: Root
      components: [UIRoot: {height: 720}]
      children:
        - {name: Card, template: Prefabs/GUI/Help/KeyboardMouseSpeed, position: [-350, 0, 0]}
        - name: BottomLeft
          position: [-640, -360, 0]
          children: [{name: Ring, template: Prefabs/GUI/Hud/CourseIndicator}]
  )");
  engine::SceneObject& indicator = scene["Root/BottomLeft/Ring"];
  indicator.GetComponent<GamePlayEventIndicator>()->SetEnabled(false);
  Place(scene, indicator, scene["Ring"], {1280, 720});
  engine::SceneObject& words = scene["Root/BottomLeft/Ring/OnScreen/Text"];
  words.GetComponent<engine::UILabel>()->SetText("RING 4 / 4");
  scene.RunTicks(1);
  const engine::Rect card = RectOf(*scene["Root/Card/Box"].GetComponent<engine::Widget>());
  auto printed = [&] { return PrintedRect(words); };
  ASSERT_TRUE(printed().Overlaps(card)) << "the ring's place would print on the card";
  scene.RunTicks(3);
  EXPECT_FALSE(printed().Overlaps(card)) << "at " << printed().y << ", the card from " << card.y;
}

// A ring checked off while the next one stands where the word of it pops up: the word moves
// out of the way of the next ring's marker and its place, so that the ring stays in sight.
TEST(ShippedIndicators, TheRingClearedWordMovesOffTheNextRing) {
  engine::SetContentFolder(kContent);
  engine::ExpectErrorLog("IngameScreen Element: No GameSystems Instance Present");
  engine::TestScene scene(R"(
    - name: Camera
      components: [Camera: {fieldOfView: 60}]
    - {name: Ring, position: [0, 0, 300]}
    - name: Root
      components: [UIRoot: {height: 720}]
      children:
        - {name: Cleared, template: Prefabs/GUI/Hud/CheckedOff, position: [0, 10, 0], active: false}
        - name: BottomLeft
          position: [-640, -360, 0]
          children: [{name: Ring, template: Prefabs/GUI/Hud/CourseIndicator}]
  )");
  engine::SceneObject& indicator = scene["Root/BottomLeft/Ring"];
  indicator.GetComponent<GamePlayEventIndicator>()->SetEnabled(false);
  IndicatorPlacement* placement = Place(scene, indicator, scene["Ring"], {1280, 720});
  scene["Root/BottomLeft/Ring/OnScreen/Text"].GetComponent<engine::UILabel>()->SetText(
      "RING 4 / 4");
  placement->m_onScreenSpriteWidget->object().GetComponent<UITweenController>()->PlayForward();
  scene.RunTicks(kPopTicks);
  scene["Root/Cleared"].SetActive(true);
  scene.RunTicks(1);
  const engine::Widget& words = *scene["Root/Cleared/Text"].GetComponent<engine::UILabel>();
  const engine::Widget& ring =
      *scene["Root/BottomLeft/Ring/OnScreen/Frame"].GetComponent<engine::Widget>();
  ASSERT_TRUE(RectOf(words).Overlaps(RectOf(ring))) << "the word would pop up on the ring";
  scene.RunTicks(3);
  EXPECT_FALSE(RectOf(words).Overlaps(RectOf(ring)))
      << "the word at " << RectOf(words).y << ", the ring from " << RectOf(ring).y;
}

// The harbour on the horizon under a plate of the HUD (the alarm that a skiff is alongside, the
// escorted ship's panel): its mark and how far the ship still has to sail print clear of the
// plate, mark, figure and unit together.
TEST(ShippedIndicators, TheDistanceToTheHarbourMovesOutFromUnderAPlateOfTheHud) {
  struct Case {
    const char* plate;  // a child of the root: the template and its position
    const char* platePath;
  };
  const Case cases[] = {
      {"{name: Plating, template: Prefabs/GUI/Hud/BoardingAlarm, position: [0, 168, 0]}",
       "Root/Plating/Plate"},
      {"{name: Plating, template: Prefabs/GUI/Hud/CargoShipWidget, position: [0, 150, 0]}",
       "Root/Plating/Plate"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plate);
    engine::SetContentFolder(kContent);
    engine::ExpectErrorLog("IngameScreen Element: No GameSystems Instance Present");
    engine::TestScene scene(std::string(R"(
    - name: Camera
      components: [Camera: {fieldOfView: 60}]
    - {name: Harbour, position: [0, 205, 1000]}
    - name: Root
      components: [UIRoot: {height: 720}]
      children:
        - )") + c.plate + R"(
        - name: BottomLeft
          position: [-640, -360, 0]
          children: [{name: Harbour, template: Prefabs/GUI/Hud/EscortIndicator}]
  )");
    // The ship's panel shows as it does once it has its ship.
    if (auto* panel = scene["Root/Plating"].GetComponent<CargoShipWidget>()) {
      panel->SetEnabled(false);
      scene["Root/Plating"].GetComponent<engine::Widget>()->SetAlpha(1);
    }
    engine::SceneObject& indicator = scene["Root/BottomLeft/Harbour"];
    indicator.GetComponent<GamePlayEventIndicator>()->SetEnabled(false);
    Place(scene, indicator, scene["Harbour"], {1280, 720});
    engine::SceneObject& figure = scene["Root/BottomLeft/Harbour/OnScreen/Mark/Reading/Distance"];
    engine::SceneObject& unit = scene["Root/BottomLeft/Harbour/OnScreen/Mark/Reading/Unit"];
    engine::SceneObject& mark = scene["Root/BottomLeft/Harbour/OnScreen/Mark/Frame"];
    figure.GetComponent<engine::UILabel>()->SetText("2382");
    scene.RunTicks(1);
    // Where its characters are drawn.
    auto printed = [](engine::SceneObject& words) {
      glm::vec2 low(1e9f), high(-1e9f);
      for (const engine::CharacterBox& box :
           words.GetComponent<engine::UILabel>()->characterBoxes()) {
        low = glm::min(low, glm::vec2(words.TransformPoint(glm::vec3(box.bottomLeft, 0))));
        high = glm::max(high, glm::vec2(words.TransformPoint(glm::vec3(box.topRight, 0))));
      }
      return engine::Rect::MinMaxRect(low.x, low.y, high.x, high.y);
    };
    auto corners = [](engine::SceneObject& object) {
      return RectOf(*object.GetComponent<engine::Widget>());
    };
    auto plate = [&] { return corners(scene[c.platePath]); };
    ASSERT_TRUE(printed(figure).Overlaps(plate())) << "the figure would print on the plate";
    ASSERT_TRUE(corners(mark).Overlaps(plate())) << "the mark would stand on the plate";
    const float apart = unit.position().y - figure.position().y;
    const float beside = mark.position().y - figure.position().y;
    // Once the plate has popped in.
    scene.RunTicks(30);
    EXPECT_FALSE(printed(figure).Overlaps(plate()));
    EXPECT_FALSE(printed(unit).Overlaps(plate()));
    EXPECT_FALSE(corners(mark).Overlaps(plate()));
    EXPECT_FLOAT_EQ(unit.position().y - figure.position().y, apart) << "the unit goes with it";
    EXPECT_FLOAT_EQ(mark.position().y - figure.position().y, beside) << "and so does the mark";
  }
}

}  // namespace
}  // namespace game
