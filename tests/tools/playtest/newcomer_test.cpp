// The pilot who sees only the screen: its eyes read what is drawn and nothing else, and its mind
// turns towards what the screen marks and presses what the screen offers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_event_system.h"
#include "tools/playtest/newcomer_mind.h"
#include "tools/playtest/screen_eyes.h"

namespace playtest {
namespace {

bool Shows(const ScreenView& view, const std::string& text) {
  for (const SeenWidget& widget : view.widgets)
    if (widget.text == text) return true;
  return false;
}

TEST(NewcomerEyes, SeeOnlyWhatIsDrawnInsideTheScreen) {
  engine::TestScene scene(R"(
    name: UI
    components: [UIRoot: {}]
    children:
      - {name: Shown, position: [-320, 0, 0], components: [UILabel: {text: "HERE", width: 200, height: 40}]}
      - {name: Faded, components: [UILabel: {text: "FADED", width: 200, height: 40, color: [1, 1, 1, 0.05]}]}
      - {name: Away, position: [2000, 0, 0], components: [UILabel: {text: "AWAY", width: 200, height: 40}]}
      - name: Hidden
        components: [UIPanel: {alpha: 0}]
        children: [{name: Inside, components: [UILabel: {text: "INSIDE", width: 200, height: 40}]}]
      - {name: Off, active: false, components: [UILabel: {text: "OFF", width: 200, height: 40}]}
      - name: Go
        position: [0, -200, 0]
        components: [Widget: {width: 240, height: 60}, UiCollider: {}, UIButton: {}]
        children: [{name: Label, components: [UILabel: {text: "CONTINUE", width: 200, height: 40}]}]
  )");
  scene.RunTicks(1);
  engine::UiEventSystem::Get().SetSelected(&scene["UI/Go"]);

  const ScreenView view = ScreenEyes::Look();

  EXPECT_TRUE(Shows(view, "HERE"));
  for (const char* unseen : {"FADED", "AWAY", "INSIDE", "OFF"})
    EXPECT_FALSE(Shows(view, unseen)) << unseen << " is not drawn on the screen";
  const SeenWidget* here = nullptr;
  for (const SeenWidget& widget : view.widgets)
    if (widget.text == "HERE") here = &widget;
  ASSERT_TRUE(here);
  EXPECT_NEAR(here->centre.x, 0.25f, 1e-3f) << "a quarter of the way across a 1280 view";
  EXPECT_NEAR(here->centre.y, 0.5f, 1e-3f);
  ASSERT_EQ(view.buttons.size(), 1u);
  EXPECT_EQ(view.buttons[0].label, "CONTINUE");
  EXPECT_TRUE(view.buttons[0].focused);
  EXPECT_NEAR(view.buttons[0].centre.y, 0.5f - 200.0f / 720, 1e-3f);
}

SeenWidget Picture(const std::string& name, glm::vec2 centre) {
  SeenWidget widget;
  widget.picture = name;
  widget.centre = centre;
  widget.size = {0.05f, 0.09f};
  return widget;
}

TEST(NewcomerMind, TurnsTowardsAMarkerOrAnArrowOnTheLeft) {
  struct Case {
    const char* picture;
    glm::vec2 at;
    float mostAimX;
  };
  for (const Case& test :
       {Case{"marker_objective", {0.2f, 0.55f}, 0.3f}, Case{"arrow_objective", {0.12f, 0.5f}, 0.1f},
        Case{"arrow_enemy", {0.2f, 0.3f}, 0.1f},
        // Low on the left of the ring: behind on the left, so round to the left, not out ahead.
        Case{"arrow_objective", {0.3f, 0.12f}, 0.1f}}) {
    ScreenView view;
    view.widgets.push_back(Picture("reticule", {0.5f, 0.5f}));
    view.widgets.push_back(Picture(test.picture, test.at));
    NewcomerMind mind(false);

    const NewcomerMind::Intent intent = mind.Decide(view, 10);

    EXPECT_TRUE(intent.flying) << test.picture;
    EXPECT_TRUE(intent.lost.empty()) << test.picture << ": " << intent.lost;
    EXPECT_LE(intent.aim.x, test.mostAimX) << test.picture << " lies to the left";
    EXPECT_FLOAT_EQ(std::fmod(intent.aim.x, NewcomerMind::kAimStep), 0.0f)
        << "the aim is put only coarsely";
  }
}

TEST(NewcomerMind, IsLostInFlightWithNoMarkerAndSaysWhy) {
  ScreenView view;
  view.widgets.push_back(Picture("reticule", {0.5f, 0.6f}));
  NewcomerMind mind(false);

  const NewcomerMind::Intent intent = mind.Decide(view, 10);

  EXPECT_TRUE(intent.flying);
  EXPECT_NE(intent.lost.find("no marker"), std::string::npos) << intent.lost;
}

SeenWidget Words(const std::string& text, glm::vec2 centre) {
  SeenWidget widget;
  widget.look = SeenWidget::Look::Text;
  widget.text = text;
  widget.centre = centre;
  widget.size = {0.3f, 0.05f};
  return widget;
}

// Keeping a ship, the screen seen from afar: her white marker ahead on the left.
ScreenView KeepingAShip() {
  ScreenView view;
  view.widgets.push_back(Picture("reticule", {0.5f, 0.7f}));
  view.widgets.push_back(Words("Keep the pirates off the ship", {0.5f, 0.9f}));
  view.widgets.push_back(Picture("marker_friend", {0.25f, 0.75f}));
  return view;
}

TEST(NewcomerMind, KeepingAShipGoesForThePirateByHerAndNotAFarOneInTheSights) {
  struct Case {
    const char* what;
    std::vector<SeenWidget> more;
  };
  for (const Case& test : {
           Case{"a pirate by her, another in the sights",
                {Picture("lock_bracket_red", {0.27f, 0.68f}),
                 Picture("lock_bracket_red", {0.52f, 0.7f})}},
           Case{"a pirate in the sights, far to her right, and none by her",
                {Picture("lock_bracket_red", {0.56f, 0.72f})}},
           // Her boarding marker stands high over her: near her, its arrow points at the sky.
           Case{"her boarding marker's arrow up at the top",
                {Picture("arrow_enemy", {0.5f, 0.97f}), Picture("icon_boarder", {0.5f, 0.9f})}},
       }) {
    ScreenView view = KeepingAShip();
    view.widgets.insert(view.widgets.end(), test.more.begin(), test.more.end());
    NewcomerMind mind(false);

    const NewcomerMind::Intent intent = mind.Decide(view, 10);

    EXPECT_LT(intent.aim.x, 0.5f) << test.what << ": it turns left, to her (" << intent.doing
                                  << ")";
    EXPECT_TRUE(intent.lost.empty()) << test.what << ": " << intent.lost;
    const NewcomerMind::Intent later = mind.Decide(view, 10 + NewcomerMind::kStuckSeconds + 1);
    EXPECT_TRUE(later.lost.empty())
        << test.what
        << ": a long watch over her with no new word is not being stuck: " << later.lost;
  }
}

TEST(NewcomerMind, ByTheShipKeepsItsHeightAndSaysWhenNoBoarderShowsByHer) {
  ScreenView view;
  view.widgets.push_back(Picture("reticule", {0.5f, 0.7f}));
  view.widgets.push_back(
      Words("SKIFF ALONGSIDE: SINK IT BEFORE ITS CREW IS ABOARD", {0.5f, 0.25f}));
  // Her arrow points down: she is right under the helicopter.
  view.widgets.push_back(Picture("arrow_friend", {0.5f, 0.08f}));
  NewcomerMind mind(false);

  const NewcomerMind::Intent first = mind.Decide(view, 10);
  EXPECT_TRUE(first.lost.empty()) << "an alarm just given is not yet a puzzle: " << first.lost;
  const NewcomerMind::Intent later = mind.Decide(view, 10 + NewcomerMind::kAlarmSeconds + 1);
  EXPECT_NE(later.lost.find("which of her sides"), std::string::npos) << later.lost;

  // A pirate's bracket low beside her: it is gone for, with no dive into her decks.
  view.widgets.push_back(Picture("lock_bracket_red", {0.15f, 0.35f}));
  const NewcomerMind::Intent after = mind.Decide(view, 30);
  EXPECT_TRUE(after.lost.empty()) << after.lost;
  EXPECT_LT(after.aim.x, 0.5f) << after.doing;
  EXPECT_GE(after.aim.y, 0.5f - NewcomerMind::kMostDive - 1e-4f) << after.doing;

  // Two alike by her: it says it cannot tell which one is boarding.
  view.widgets.push_back(Picture("lock_bracket_red", {0.7f, 0.3f}));
  const NewcomerMind::Intent two = mind.Decide(view, 31);
  EXPECT_NE(two.lost.find("which one lies alongside her"), std::string::npos) << two.lost;
}

// A float of the range close under the nose and off to one side: the sights cannot come down on
// it from there, so it flies out straight for a while before it turns in again, rather than
// circling it where the guns never bear.
TEST(NewcomerMind, FliesOutFromARangeTargetCloseBelowBesideItBeforeTurningIn) {
  ScreenView view;
  view.widgets.push_back(Picture("reticule", {0.5f, 0.7f}));
  view.widgets.push_back(Words("Shoot down the balloons and the float", {0.5f, 0.9f}));
  view.widgets.push_back(Picture("lock_bracket", {0.85f, 0.3f}));
  NewcomerMind mind(false);

  const NewcomerMind::Intent first = mind.Decide(view, 10);
  EXPECT_NE(first.doing.find("opening out"), std::string::npos) << first.doing;
  EXPECT_GT(first.throttle, 0);

  // A moment later the float lies out to the side, no longer under the nose: it keeps going out.
  view.widgets[2].centre = {0.9f, 0.55f};
  const NewcomerMind::Intent later = mind.Decide(view, 10 + NewcomerMind::kRunOutSeconds / 2);
  EXPECT_NE(later.doing.find("opening out"), std::string::npos) << later.doing;
  const NewcomerMind::Intent after = mind.Decide(view, 11 + NewcomerMind::kRunOutSeconds);
  EXPECT_EQ(after.doing.find("opening out"), std::string::npos) << after.doing;
}

TEST(NewcomerMind, GoesRoundTheShipWhenAPirateHeldByHerSideIsNotSunk) {
  // Her marker ahead, a pirate's bracket at her left side held in the lock, and another by her.
  ScreenView view = KeepingAShip();
  view.widgets[2].centre = {0.55f, 0.75f};
  view.widgets.push_back(Picture("lock_bracket_red", {0.5f, 0.68f}));
  view.widgets.push_back(Picture("reticule_lock", {0.5f, 0.68f}));
  view.widgets.push_back(Picture("lock_bracket_red", {0.66f, 0.66f}));
  const auto goesRound = [](const NewcomerMind::Intent& intent) {
    return intent.doing.find("going round") != std::string::npos;
  };

  NewcomerMind mind(false);
  double at = 10;
  for (int look = 0; look < NewcomerMind::kLooksUnhit; ++look, at += 0.25) {
    const NewcomerMind::Intent intent = mind.Decide(view, at);
    ASSERT_FALSE(goesRound(intent)) << "look " << look << ": the guns are given their time";
    EXPECT_TRUE(intent.fire) << "look " << look;
  }
  const NewcomerMind::Intent round = mind.Decide(view, at);
  EXPECT_TRUE(goesRound(round)) << round.doing;
  EXPECT_EQ(round.throttle, 1);
  EXPECT_LT(round.aim.x, 0.5f) << "round her left end, the side the pirate lies on";
  EXPECT_TRUE(goesRound(mind.Decide(view, at + NewcomerMind::kGoRoundSeconds - 0.5)));

  // Round her end, she and the pirates lie behind, their arrows pointing down: it is well out
  // already, and turns back at once rather than fly on out.
  ScreenView behind;
  behind.widgets.push_back(view.widgets[0]);
  behind.widgets.push_back(view.widgets[1]);
  behind.widgets.push_back(Picture("arrow_friend", {0.47f, 0.2f}));
  behind.widgets.push_back(Picture("arrow_enemy", {0.52f, 0.08f}));
  const NewcomerMind::Intent back = mind.Decide(behind, at + NewcomerMind::kGoRoundSeconds + 0.5);
  EXPECT_FALSE(goesRound(back)) << back.doing;
  EXPECT_EQ(back.doing.find("opening out"), std::string::npos) << back.doing;
  EXPECT_GT(std::abs(back.aim.x - 0.5f), 0.3f) << "a hard turn back: " << back.doing;

  // A bracket gone meanwhile is a pirate sunk: the guns reach, and it stays where it is.
  NewcomerMind hitting(false);
  at = 10;
  for (int look = 0; look < NewcomerMind::kLooksUnhit / 2; ++look, at += 0.25)
    hitting.Decide(view, at);
  view.widgets.pop_back();
  for (int look = 0; look <= NewcomerMind::kLooksUnhit / 2 + 1; ++look, at += 0.25)
    EXPECT_FALSE(goesRound(hitting.Decide(view, at))) << "look " << look;
}

TEST(NewcomerMind, KeepingAShipGoesFirstForTheBoatUnderHerBoardingMarker) {
  // Far off her, two pirates ahead; the one under her boarding marker, which counts her time
  // down, is the one going aboard, though the other is nearer the sights and nearer her marker.
  ScreenView view = KeepingAShip();
  view.widgets.push_back(Picture("lock_bracket_red", {0.3f, 0.72f}));
  view.widgets.push_back(Picture("lock_bracket_red", {0.7f, 0.7f}));
  view.widgets.push_back(Picture("marker_enemy", {0.7f, 0.8f}));
  view.widgets.push_back(Words("0:40", {0.7f, 0.84f}));
  NewcomerMind mind(false);

  const NewcomerMind::Intent intent = mind.Decide(view, 10);

  EXPECT_GT(intent.aim.x, 0.5f) << intent.doing;
  EXPECT_TRUE(intent.lost.empty()) << intent.lost;
  EXPECT_GE(intent.aim.y, 0.5f - NewcomerMind::kMostDive) << intent.doing;

  // That boat lying under the sights: the nose goes down to it only gently, for under her rail
  // her hull and her cargo stand between it and a helicopter down on the sea.
  view.widgets[4].centre = {0.7f, 0.6f};
  view.widgets[5].centre = {0.7f, 0.68f};
  view.widgets[6].centre = {0.7f, 0.72f};
  const NewcomerMind::Intent lower = NewcomerMind(false).Decide(view, 10);
  EXPECT_NE(lower.doing.find("red bracket"), std::string::npos) << lower.doing;
  EXPECT_GE(lower.aim.y, 0.5f - NewcomerMind::kMostDive) << lower.doing;
}

TEST(NewcomerMind, OpensOutFromAPirateUnderTheNoseAndGoesDownToOneStillFarBelow) {
  // Keeping a ship, by her, a pirate's bracket at her side right under the nose: too close for
  // the sights.
  ScreenView view = KeepingAShip();
  view.widgets[2].centre = {0.4f, 0.4f};
  view.widgets.push_back(Picture("lock_bracket_red", {0.45f, 0.3f}));
  const auto opensOut = [](const NewcomerMind::Intent& intent) {
    return intent.doing.find("opening out") != std::string::npos && intent.throttle == 1 &&
           intent.aim == glm::vec2(0.5f);
  };
  NewcomerMind mind(false);
  ASSERT_TRUE(opensOut(mind.Decide(view, 10))) << mind.Decide(view, 10).doing;

  // The run goes on though the bracket has slid off to a side meanwhile.
  ScreenView aside = view;
  aside.widgets.back().centre = {0.1f, 0.3f};
  EXPECT_TRUE(opensOut(mind.Decide(aside, 10 + NewcomerMind::kRunOutSeconds - 0.5)));

  // Still well under the sights once the run is done: it lies far below, and the nose goes
  // down to it, under the gentle descent kept by her decks.
  const NewcomerMind::Intent down = mind.Decide(view, 10 + NewcomerMind::kRunOutSeconds + 0.25);
  EXPECT_NE(down.doing.find("going down"), std::string::npos) << down.doing;
  EXPECT_LT(down.aim.y, 0.5f - NewcomerMind::kMostDive) << down.doing;
}

TEST(NewcomerMind, AnswersWhatItFliesWithWithTheControlsInHand) {
  ScreenView view;
  SeenButton keys{"Keyboard and mouse", {0.3f, 0.4f}, {0.2f, 0.1f}, true, false};
  SeenButton pad{"Game pad", {0.7f, 0.4f}, {0.2f, 0.1f}, false, false};
  SeenButton quit{"QUIT", {0.5f, 0.2f}, {0.2f, 0.1f}, false, false};
  view.buttons = {keys, pad, quit};

  NewcomerMind onKeys(false);
  const NewcomerMind::Intent click = onKeys.Decide(view, 1);
  EXPECT_EQ(click.press, NewcomerMind::Intent::Press::Click);
  EXPECT_EQ(click.clickAt, keys.centre);

  NewcomerMind onPad(true);
  EXPECT_EQ(onPad.Decide(view, 1).press, NewcomerMind::Intent::Press::Right)
      << "the focus moves from the keys' button over to the pad's";
  view.buttons[0].focused = false;
  view.buttons[1].focused = true;
  for (int look = 1; look < NewcomerMind::kLooksBetweenPresses; ++look)
    EXPECT_EQ(onPad.Decide(view, 1).press, NewcomerMind::Intent::Press::None)
        << "a press waits for the screen to answer the last one";
  EXPECT_EQ(onPad.Decide(view, 1).press, NewcomerMind::Intent::Press::Submit);
}

TEST(NewcomerMind, GoesOnFromACardWithTheKeyItNamesAndNeverQuits) {
  ScreenView card;
  card.buttons = {SeenButton{
      "KEYBOARD AND MOUSE STEER FIRE ENTER GO ON", {0.2f, 0.5f}, {0.3f, 0.5f}, false, false}};
  NewcomerMind mind(false);
  EXPECT_EQ(mind.Decide(card, 30).press, NewcomerMind::Intent::Press::Submit)
      << "a card naming the controls chosen is no question of which to choose";

  ScreenView quitting;
  quitting.buttons = {SeenButton{"QUIT", {0.4f, 0.4f}, {0.2f, 0.1f}, true, false},
                      SeenButton{"YES", {0.6f, 0.4f}, {0.2f, 0.1f}, false, false}};
  NewcomerMind careful(true);
  const NewcomerMind::Intent intent = careful.Decide(quitting, 1);
  EXPECT_EQ(intent.press, NewcomerMind::Intent::Press::None);
  EXPECT_FALSE(intent.lost.empty()) << "no button says to go on";
}

}  // namespace
}  // namespace playtest
