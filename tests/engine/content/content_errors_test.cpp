/*
 * Feeds broken scene texts to a content library and checks that the load fails with an error that
 * tells the author what is wrong and, mostly, where. A table holds one mistake per row, and a
 * parameterised test builds each row as the scene Bad. The fixture supplies the templates and the
 * data asset that rows refer to or narrowly miss, and collects reported errors in a list. A last
 * test checks that one load reports several errors and that the same library can still load good
 * content.
 */
#include <gtest/gtest.h>

#include "engine/content/content_library.h"
#include "engine/scene/scene.h"
#include "sample_types.h"

namespace engine::sample {
namespace {

// One row of the table. Most rows misspell a name by a letter so that the error can suggest the
// right one. The alias row grows tenfold with each level: l0 has 10 numbers, l1 has 100, and l5
// would have a million, so it has to be refused by its size and not by its syntax.
struct BadContent {
  const char* name;
  const char* scene;     // the roots of scenes/Bad.yaml, from its line 2
  const char* expected;  // one reported error contains this
};

// Each case is a scene that must not load, and the error that says why.
const BadContent kBadContent[] = {
    {"UnknownComponent", "  - {name: A, components: [Lanten]}",
     "scenes/Bad.yaml:2: unknown component 'Lanten'; did you mean 'Lantern'?"},
    {"UnknownField", "  - {name: A, components: [Lantern: {brightnes: 2}]}",
     "scenes/Bad.yaml:2: Lantern has no field 'brightnes'; did you mean 'brightness'?"},
    {"UnknownObjectKey", "  - name: A\n    positon: [0, 0, 0]",
     "scenes/Bad.yaml:3: an object has no 'positon'; did you mean 'position'?"},
    {"UnknownPath",
     "  - name: A\n    components: [Lantern: {target: Lamp/Bulbb}]\n"
     "    children: [{name: Lamp, children: [{name: Bulb}]}]",
     "scenes/Bad.yaml:3: no object 'Lamp/Bulbb' from A: Lamp has no child 'Bulbb'; did you mean "
     "'Bulb'?"},
    {"UnknownRoot", "  - {name: A, components: [Lantern: {target: /Be}]}\n  - {name: Bee}",
     "scenes/Bad.yaml:2: no root named 'Be'; did you mean 'Bee'?"},
    {"UnknownTemplate", "  - {name: A, template: Effects/Lmp}",
     "scenes/Bad.yaml:2: no template 'Effects/Lmp'; did you mean 'Effects/Lamp'?"},
    {"UnknownEnumName", "  - {name: A, components: [Lantern: {pattern: Blnk}]}",
     "scenes/Bad.yaml:2: unknown Pattern 'Blnk'; did you mean 'Blink'?"},
    {"UnknownDataAsset", "  - {name: A, components: [Lantern: {tuning: tuning/slw}]}",
     "scenes/Bad.yaml:2: no data asset 'tuning/slw'; did you mean 'tuning/slow'?"},
    {"UnknownOperation",
     "  - {name: A, components: [Lantern: {onLit: [{target: ., operation: Lite}]}]}",
     "scenes/Bad.yaml:2: A has no operation 'Lite'; did you mean 'Light'?"},
    {"UnknownOverride",
     "  - name: A\n    template: Effects/Lamp\n    overrides: {Lantrn: {count: 1}}",
     "scenes/Bad.yaml:4: Lamp has no component or child 'Lantrn'; did you mean 'Lantern'?"},
    {"SecondComponentOfATypeMissing",
     "  - name: A\n    template: Effects/Lamp\n    overrides:\n      \"Lantern[1]\": {count: 1}",
     "scenes/Bad.yaml:5: Lamp has 1 Lantern, so there is no Lantern[1]"},
    {"WrongComponentBehindAReference",
     "  - name: A\n    components: [Lantern: {partner: Bulb}]\n    children: [{name: Bulb, "
     "components: [Recorder]}]",
     "scenes/Bad.yaml:3: Bulb has no Lantern: it has Recorder"},
    {"NamedComponentMissingBehindAReference",
     "  - name: A\n    components: [Lantern: {partner: {path: Bulb, component: Pump}}]\n"
     "    children: [{name: Bulb, components: [Lantern, Pump]}]",
     "scenes/Bad.yaml:3: Bulb has no Pump: it has Lantern, Pump"},
    {"InterfaceMissingBehindAReference",
     "  - name: A\n    components: [Lantern: {control: Bulb}]\n    children: [{name: Bulb}]",
     "scenes/Bad.yaml:3: Bulb has no Switchable: it has no components"},
    {"BadNumber", "  - {name: A, components: [Lantern: {brightness: 1.5x}]}",
     "scenes/Bad.yaml:2: '1.5x' is not a number"},
    {"FractionForAWholeNumber", "  - {name: A, components: [Lantern: {count: 1.5}]}",
     "scenes/Bad.yaml:2: '1.5' is not a whole number"},
    {"QuotedNumberIsText", "  - {name: A, components: [Lantern: {brightness: \"0.9\"}]}",
     "scenes/Bad.yaml:2: expected a number, found a quoted text"},
    {"ShortVector", "  - {name: A, position: [1, 2]}",
     "scenes/Bad.yaml:2: expected a list of 3 numbers, found 2 items"},
    {"TemplateContainingItself", "  - {name: A, template: Loop/A}",
     "templates/Loop/B.yaml:2: template Loop/A contains itself: Loop/A -> Loop/B -> Loop/A"},
    {"UnknownSceneKey", "  - {name: A}\nweathr: {fog: 1}",
     "scenes/Bad.yaml:3: a scene has no 'weathr'"},
    {"NotYaml", "  - {name: A", "scenes/Bad.yaml:"},
    {"AliasInsideItself", "  - name: A\n    children: &kids [{name: B, children: *kids}]",
     "the file nests too deeply or repeats too much"},
    {"AliasesCopiedAMillionTimes",
     "  - name: A\n"
     "    l0: &a [1, 1, 1, 1, 1, 1, 1, 1, 1, 1]\n"
     "    l1: &b [*a, *a, *a, *a, *a, *a, *a, *a, *a, *a]\n"
     "    l2: &c [*b, *b, *b, *b, *b, *b, *b, *b, *b, *b]\n"
     "    l3: &d [*c, *c, *c, *c, *c, *c, *c, *c, *c, *c]\n"
     "    l4: &e [*d, *d, *d, *d, *d, *d, *d, *d, *d, *d]\n"
     "    l5: [*e, *e, *e, *e, *e, *e, *e, *e, *e, *e]",
     "the file nests too deeply or repeats too much"},
};

class ContentErrors : public testing::TestWithParam<BadContent> {
 protected:
  ContentErrors() {
    // Errors arrive through this callback while building, and they pile up across builds until a
    // test clears the list.
    library_.SetErrorReporter([this](const std::string& error) { errors_.push_back(error); });
    // The correct names behind the near misses: Effects/Lmp should suggest Effects/Lamp, and
    // tuning/slw should suggest tuning/slow. The template has one Lantern, so an override for
    // `Lantern[1]`, counted from 0, finds none.
    library_.AddTemplateText("Effects/Lamp", "name: Lamp\ncomponents: [Lantern]\n");
    library_.AddTemplateText("Loop/A", "name: A\nchildren: [{name: B, template: Loop/B}]\n");
    library_.AddTemplateText("Loop/B", "name: B\nchildren: [{name: A, template: Loop/A}]\n");
    library_.AddDataText("tuning/slow", "type: Tuning\nspeed: 0.5\n");
  }

  // Builds scenes/<name>.yaml; true when it loaded.
  bool Build(const std::string& name, const std::string& text) {
    library_.AddSceneText(name, text);
    Scene scene(name, -1);
    // Emptied first, so that whatever roots are there afterwards come from this build.
    roots_.clear();
    return library_.Build(name, scene, roots_);
  }

  // Joins the errors one to a line, both for searching and for showing in full when a check fails.
  std::string AllErrors() const {
    std::string all;
    for (const std::string& error : errors_) all += error + "\n";
    return all;
  }

  ContentLibrary library_;
  std::vector<std::string> errors_;
  std::vector<std::unique_ptr<SceneObject>> roots_;
};

TEST_P(ContentErrors, FailsTheLoadNamingFileLineAndTheNearestName) {
  EXPECT_FALSE(Build("Bad", std::string("roots:\n") + GetParam().scene + "\n"));
  // A failed load must leave no half-built objects behind.
  EXPECT_TRUE(roots_.empty());
  // Looks for a part of the text, so a row may leave out the end of a message, as the NotYaml row
  // does with the parser's own words.
  EXPECT_NE(AllErrors().find(GetParam().expected), std::string::npos) << AllErrors();
}

INSTANTIATE_TEST_SUITE_P(EachKind, ContentErrors, testing::ValuesIn(kBadContent),
                         [](const testing::TestParamInfo<BadContent>& info) {
                           // The row's name becomes part of the test's name, so it has to be
                           // unique and made of letters, digits or underscores.
                           return std::string(info.param.name);
                         });

// Uses the fixture without a row, so GetParam must not be called here.
TEST_F(ContentErrors, ReportsEveryErrorOfAFileAndGoodContentStillLoads) {
  EXPECT_FALSE(Build("Bad",
                     "roots:\n"
                     "  - {name: A, components: [Lanten]}\n"
                     "  - {name: B, components: [Lantern: {count: x}]}\n"));
  // One error for the unknown component in A and one for the text given as a whole number in B:
  // the first must not end the reading.
  EXPECT_EQ(errors_.size(), 2u) << AllErrors();

  // Only errors of the next build should show if it fails.
  errors_.clear();
  EXPECT_TRUE(Build("Good", "roots:\n  - {name: A, template: Effects/Lamp}\n")) << AllErrors();
  ASSERT_EQ(roots_.size(), 1u);
  EXPECT_NE(roots_[0]->GetComponent<Lantern>(), nullptr);
}

}  // namespace
}  // namespace engine::sample
