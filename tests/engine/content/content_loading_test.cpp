/*
 * Turns short YAML texts into scenes and compares the resulting objects, components and references
 * with what was written. Scene text may name templates and data assets that are added to the
 * TestScene after its construction, so the tests add them before the first lookup by path or
 * Build. The Lamp template serves several tests, as it holds references to its own child, to its
 * own root and to the template itself. Recorder's journal shows the order of the creation and
 * enable handlers.
 */
#include <gtest/gtest.h>

#include "engine/content/resources.h"
#include "engine/testing/test_scene.h"
#include "sample_types.h"

namespace engine::sample {
namespace {

// The halo and brightness differ from Lantern's defaults, so a value that fell back to a default
// would show. "target: Bulb" and ".." are paths inside the hierarchy, while origin and control
// name the template itself. Control is typed to the Switchable interface, which Pump implements
// here and Lantern does not.
constexpr const char* kLamp = R"(
name: Lamp
components:
  - Lantern: {brightness: 2, halo: {size: 2, color: [0.5, 0.5, 0.5, 1]}, target: Bulb,
              origin: {template: Effects/Lamp}, control: {template: Effects/Lamp}}
  - Pump
children: [{name: Bulb, position: [0, 1, 0], components: [Lantern: {target: ..}]}]
)";

// A key under overrides names either a component (Lantern) or a child (Bulb). Overrides merge down
// to single fields: halo.size becomes 4 while the colour stays at the template's 0.5 instead of
// going back to 1. The instance's own components and children come on top of the template's, so
// Bulb keeps index 0 and Spare gets 1.
TEST(ContentLoading, InstanceOverridesOneFieldOfANestedRecordAndAddsItsOwnParts) {
  TestScene scene(R"(
    name: Buoy
    children:
      - name: Light
        template: Effects/Lamp
        position: [0, 12, 0]
        overrides: {Lantern: {halo: {size: 4}}, Bulb: {position: [0, 2, 0]}}
        components: [Recorder]
        children: [{name: Spare}]
  )");
  scene.AddTemplate("Effects/Lamp", kLamp);

  SceneObject& light = scene["Buoy/Light"];
  auto* lantern = light.GetComponent<Lantern>();
  ASSERT_NE(lantern, nullptr);
  EXPECT_EQ(lantern->halo.size, 4.0f);
  EXPECT_EQ(lantern->halo.color.r, 0.5f);
  EXPECT_EQ(lantern->brightness, 2.0f);
  EXPECT_EQ(light.localPosition(), glm::vec3(0, 12, 0));
  EXPECT_EQ(scene["Buoy/Light/Bulb"].localPosition(), glm::vec3(0, 2, 0));
  EXPECT_NE(light.GetComponent<Recorder>(), nullptr);
  ASSERT_EQ(light.childCount(), 2u);
  EXPECT_EQ(light.child(1).name(), "Spare");

  // Overriding must change the instance alone: the template still has size 2 and its bulb at
  // height 1.
  SceneObject* original = Resources::LoadTemplate("Effects/Lamp");
  ASSERT_NE(original, nullptr);
  EXPECT_EQ(original->GetComponent<Lantern>()->halo.size, 2.0f);
  EXPECT_EQ(original->FindChild("Bulb")->localPosition(), glm::vec3(0, 1, 0));
}

// The index in brackets counts from zero among components of the same type, so "Lantern[1]" is the
// second one and the first keeps count 0 and stays enabled.
TEST(ContentLoading, AnOverrideReachesTheSecondComponentOfAType) {
  TestScene scene(R"(
    name: Pair
    template: Effects/Twin
    overrides:
      "Lantern[1]": {count: 5, enabled: false}
  )");
  scene.AddTemplate("Effects/Twin", "name: Twin\ncomponents: [Lantern, Lantern]\n");
  std::vector<Lantern*> lanterns = scene["Pair"].GetComponents<Lantern>();
  ASSERT_EQ(lanterns.size(), 2u);
  EXPECT_EQ(lanterns[0]->count, 0);
  EXPECT_TRUE(lanterns[0]->enabled());
  EXPECT_EQ(lanterns[1]->count, 5);
  EXPECT_FALSE(lanterns[1]->enabled());
}

// A path reference is aimed at the matching object in the new copy, so each lamp targets its own
// Bulb. A reference written as a template goes on pointing at the one loaded template, which is
// marked as a template and inactive.
TEST(ContentLoading, ReferencesPointIntoEachCopyWhileTemplateReferencesStay) {
  TestScene scene(R"(
    - {name: A, template: Effects/Lamp}
    - {name: B, template: Effects/Lamp}
  )");
  scene.AddTemplate("Effects/Lamp", kLamp);
  SceneObject* original = Resources::LoadTemplate("Effects/Lamp");
  ASSERT_NE(original, nullptr);
  EXPECT_TRUE(original->isTemplate());
  EXPECT_FALSE(original->active());
  EXPECT_EQ(original->GetComponent<Lantern>()->origin.TryGet(), original);

  // Copying an object that is already in the scene must re-aim its references too: the copy's
  // target is its own Bulb, not the one under A.
  SceneObject& copy = scene.world().Instantiate(scene["A"]);
  for (SceneObject* lamp : {&scene["A"], &scene["B"], &copy}) {
    auto* lantern = lamp->GetComponent<Lantern>();
    EXPECT_EQ(lantern->target.TryGet(), lamp->FindChild("Bulb")) << lamp->name();
    EXPECT_EQ(lantern->origin.TryGet(), original) << lamp->name();
    EXPECT_EQ(lantern->control.TryGet(), original->GetComponent<Pump>()) << lamp->name();
    // A path to the root is an ordinary reference, even where the root is a template's.
    EXPECT_EQ(lamp->FindChild("Bulb")->GetComponent<Lantern>()->target.TryGet(), lamp);
  }
}

// Creation goes through the text from top to bottom with a parent before its children, over all
// roots, and enabling follows in the same order. A handler for enabling can therefore count on the
// other objects of the text having been created. A component authored as disabled still gets its
// creation handler but no enable handler.
TEST(ContentLoading, CreationHandlersRunInFileOrderBeforeAnyEnableHandler) {
  TestScene scene(R"(
    - name: First
      components: [Recorder]
      children: [{name: Inner, components: [Recorder]}]
    - {name: Second, components: [Recorder]}
    - {name: Third, components: [Recorder: {enabled: false}]}
  )");
  scene.Build();
  EXPECT_EQ(
      Recorder::Journal(),
      (std::vector<std::string>{"Create First", "Create Inner", "Create Second", "Create Third",
                                "Enable First", "Enable Inner", "Enable Second"}));
  EXPECT_FALSE(scene["Third"].GetComponent<Recorder>()->enabled());
}

// The same 0.9 goes into a float and a double. Had the double been read through a float, it would
// hold about 0.89999998 and the exact comparison would fail. The quoted 0.9 stays text.
TEST(ContentLoading, NumbersReadExactlyAndAnAbsentListDiffersFromAnEmptyOne) {
  TestScene scene(R"(
    - {name: Given, components: [Lantern: {brightness: 0.9, range: 0.9, count: -3, steps: [],
                                           levels: [], pattern: Pulse, label: "0.9"}]}
    - {name: Absent, components: [Lantern]}
  )");
  auto& given = *scene["Given"].GetComponent<Lantern>();
  EXPECT_EQ(given.brightness, 0.9f);
  EXPECT_EQ(given.range, 0.9);
  EXPECT_EQ(given.count, -3);
  EXPECT_EQ(given.label, "0.9");
  EXPECT_EQ(given.pattern, Pattern::Pulse);
  // An empty list written for an optional field gives a value that is empty, while leaving the
  // field out gives no value. For a plain list, [] replaces the default {1, 2} and leaving it out
  // keeps that default.
  ASSERT_TRUE(given.steps.has_value());
  EXPECT_TRUE(given.steps->empty());
  EXPECT_TRUE(given.levels.empty());

  auto& absent = *scene["Absent"].GetComponent<Lantern>();
  EXPECT_FALSE(absent.steps.has_value());
  EXPECT_EQ(absent.levels, (std::vector<int>{1, 2}));
}

// A box is written with its full size but kept as half sizes: [4, 2, 6] becomes extents (2, 1, 3).
// A curve key may have two numbers or four, the third being the incoming tangent. The end of the
// curve that the text does not mention keeps Clamp.
TEST(ContentLoading, BoxesCurvesAndPosesReadAsAuthored) {
  TestScene scene(R"(
    name: Zone
    position: [1, 2, 3]
    rotation: [0, 90, 0]
    scale: [2, 2, 2]
    layer: 5
    tag: Goal
    active: false
    components:
      - Lantern: {area: {center: [0, 1, 0], size: [4, 2, 6]},
                  fade: {keys: [[0, 1], [2, 0, -0.5, -0.5]], post: Loop}}
  )");
  // Lookup by path finds the object although it is authored as inactive.
  SceneObject& zone = scene["Zone"];
  auto& lantern = *zone.GetComponent<Lantern>();
  EXPECT_EQ(lantern.area.center, glm::vec3(0, 1, 0));
  EXPECT_EQ(lantern.area.extents, glm::vec3(2, 1, 3));
  ASSERT_EQ(lantern.fade.keys.size(), 2u);
  EXPECT_EQ(lantern.fade.keys[1].inTangent, -0.5f);
  EXPECT_EQ(lantern.fade.postWrap, WrapMode::Loop);
  EXPECT_EQ(lantern.fade.preWrap, WrapMode::Clamp);
  EXPECT_EQ(zone.localPosition(), glm::vec3(1, 2, 3));
  EXPECT_NEAR(zone.localEulerAngles().y, 90.0f, 1e-3f);
  EXPECT_EQ(zone.localScale(), glm::vec3(2));
  EXPECT_EQ(zone.layer(), 5);
  EXPECT_EQ(zone.tag(), "Goal");
  EXPECT_FALSE(zone.activeSelf());
}

// Control names its component outright, whereas partner gives just a path and takes the component
// that fits the field's type: the Lantern, though it comes third on Engine.
TEST(ContentLoading, AReferenceToAnInterfaceFindsTheComponentThatImplementsIt) {
  TestScene scene(R"(
    name: Station
    components: [Lantern: {control: {path: Engine, component: Pump}, partner: Engine}]
    children: [{name: Engine, components: [Recorder, Pump, Lantern]}]
  )");
  auto& lantern = *scene["Station"].GetComponent<Lantern>();
  ASSERT_TRUE(lantern.control);
  lantern.control->Toggle();
  EXPECT_TRUE(scene["Station/Engine"].GetComponent<Pump>()->running);
  EXPECT_EQ(lantern.partner.TryGet(), scene["Station/Engine"].GetComponent<Lantern>());
}

// A path with a leading slash starts at the scene's roots, one without it at the object that holds
// the callback. Both lead to the same Lamp here, so its lit goes from 0 to 3 and then to 4.
TEST(ContentLoading, CallbacksSendTheirOperationWithItsArgument) {
  TestScene scene(R"(
    name: Switch
    components: [Lantern: {onLit: [{target: /Switch/Lamp, operation: Light, argument: 3},
                                   {target: Lamp, operation: Light, argument: 1}]}]
    children: [{name: Lamp, components: [Lantern]}]
  )");
  scene["Switch"].GetComponent<Lantern>()->onLit.Invoke();
  EXPECT_EQ(scene["Switch/Lamp"].GetComponent<Lantern>()->lit, 4);
}

// Both lanterns and a direct load get the same object, so a speed written through one is read
// through the other. Code that changes a data asset at run time changes it for its other users as
// well.
TEST(ContentLoading, ADataAssetIsOneSharedInstance) {
  TestScene scene(R"(
    - {name: A, components: [Lantern: {tuning: tuning/fast}]}
    - {name: B, components: [Lantern: {tuning: tuning/fast}]}
  )");
  scene.library().AddDataText("tuning/fast", "type: Tuning\nspeed: 0.9\nstars: [1, 2.5]\n");
  auto& a = *scene["A"].GetComponent<Lantern>();
  auto& b = *scene["B"].GetComponent<Lantern>();
  ASSERT_TRUE(a.tuning);
  EXPECT_EQ(a.tuning->speed, 0.9f);
  EXPECT_EQ(a.tuning->stars, (std::vector<float>{1, 2.5f}));
  EXPECT_EQ(a.tuning.path(), "tuning/fast");
  a.tuning->speed = 3;
  EXPECT_EQ(b.tuning->speed, 3.0f);
  EXPECT_EQ(Resources::LoadData<Tuning>("tuning/fast").get(), b.tuning.get());
}

TEST(ContentLoading, MissingResourcesAreNoneWithoutAnError) {
  TestScene scene("name: Empty");
  scene.Build();
  EXPECT_EQ(Resources::LoadTemplate("Effects/Nothing"), nullptr);
  EXPECT_FALSE(Resources::TemplateExists("Effects/Nothing"));
  EXPECT_FALSE(Resources::TextExists("notes/none"));
  EXPECT_FALSE(Resources::LoadText("notes/none").has_value());
  EXPECT_FALSE(Resources::DataExists("tuning/none"));
  // A path that climbs out of the content gives the same null result as an unknown name.
  EXPECT_EQ(Resources::LoadTemplate("../../etc/passwd"), nullptr);
}

// The asset can be used as soon as the request is made, but done turns true no earlier than the
// next tick, so code that waits for done waits at least that long.
TEST(ContentLoading, ARequestHandsItsTemplateOverAtOnceAndIsDoneInALaterTick) {
  TestScene scene("name: Empty");
  scene.AddTemplate("Effects/Lamp", kLamp);
  scene.Build();
  std::shared_ptr<ResourceRequest> request = Resources::RequestTemplate("Effects/Lamp");
  EXPECT_EQ(request->asset(), Resources::LoadTemplate("Effects/Lamp"));
  EXPECT_FALSE(request->done());
  scene.RunTicks(1);
  EXPECT_TRUE(request->done());
}

}  // namespace
}  // namespace engine::sample
