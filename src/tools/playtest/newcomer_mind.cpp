#include "tools/playtest/newcomer_mind.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "tools/playtest/newcomer_words.h"

namespace playtest {

namespace {

using Press = NewcomerMind::Intent::Press;

bool Says(const std::string& text, std::string_view words) {
  return text.find(words) != std::string::npos;
}

// How wide a line reads, in letters of the Latin alphabets: a letter of the East Asian scripts
// counts as two.
std::size_t Width(const std::string& line) {
  std::size_t width = 0;
  for (const char c : line) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0) == 0x80) continue;  // the rest of a longer letter
    width += byte >= 0xE1 ? 2 : 1;
  }
  return width;
}

// Labels that ask which controls the player holds.
bool AsksForControls(const Reader& reader, const std::string& label) {
  return reader.Says(label, words::kControls);
}

// A card that names the key that goes on, and says so.
bool GoesOnByKey(const Reader& reader, const std::string& label) {
  return reader.Says(label, words::kKeyNames) && reader.Says(label, words::kGoOn);
}

// How much a person holding `onPad` controls wants to press a button that says `label`: 0 never.
int Appeal(const Reader& reader, const std::string& label, bool controlsAsked, bool onPad) {
  if (controlsAsked) {
    if (onPad) {
      if (reader.Is(label, words::kPad) || Says(label, "game pad") || Says(label, "gamepad"))
        return 10;
      return Says(label, "pad") ? 8 : 0;
    }
    if (reader.Says(label, words::kKeysAndMouse)) return 10;
    if (Says(label, "mouse") && !Says(label, "motion")) return 8;
    return 0;
  }
  if (reader.Says(label, words::kAway)) return 0;
  if (reader.Is(label, words::kYesOrNo)) return 0;  // a question a newcomer does not answer blind
  if (reader.Says(label, words::kOn)) return 5;
  return reader.Is(label, words::kOnWhole) ? 5 : 0;
}

// The helicopter's sights: the reticule in the middle part of the screen (a loading screen
// turns a small one in its corner).
const SeenWidget* Sights(const ScreenView& view) {
  for (const SeenWidget& widget : view.widgets)
    if (widget.picture == "reticule" && std::abs(widget.centre.x - 0.5f) < 0.3f) return &widget;
  return nullptr;
}

// The marker lies in the zone round the sights where the guns lock on, as far as the eye can
// tell: within the zone's reach sideways and up or down.
bool InLockZone(const SeenWidget& marker, glm::vec2 sights) {
  const glm::vec2 off = glm::abs(marker.centre - sights);
  return off.x < NewcomerMind::kLockReach.x && off.y < NewcomerMind::kLockReach.y;
}

// A place for the hand, to the nearest step from the stick's rest, where it flies straight on.
glm::vec2 Coarse(glm::vec2 place, glm::vec2 rest) {
  const glm::vec2 stepped =
      rest + glm::round((place - rest) / NewcomerMind::kAimStep) * NewcomerMind::kAimStep;
  return glm::clamp(stepped, glm::vec2(0), glm::vec2(1));
}

// Where the mouse's stick rests: the mark that the HUD draws in the sight; without one (keys,
// a pad) the middle of the view.
glm::vec2 StickRest(const ScreenView& view) {
  for (const SeenWidget& widget : view.widgets)
    if (widget.picture == "stick_rest") return widget.centre;
  return glm::vec2(0.5f);
}

// How far over a boat its boarding marker is drawn, as a share of the view's height, at the
// range the boat comes into reach.
constexpr float kBoarderMarkHeight = 0.18f;

// How far an arrow may lean from straight down and still point down, across per down, in shares
// of the view (about twenty degrees on a wide screen). An arrow for something behind stands on
// the side to turn to; one that points down is for something under the view ahead.
constexpr float kDownLean = 0.25f;

// An arrow at the screen's edge that points down: what it points to is under the view.
bool PointsDown(glm::vec2 way) { return way.y < 0 && std::abs(way.x) < -way.y * kDownLean; }

// How far from level an arrow at the side may stand and still be level, in shares of the view.
constexpr float kLevel = 0.01f;

// An arrow level at the side of the screen: what it points to is well behind, that way round.
bool PointsBehind(glm::vec2 way) { return std::abs(way.y) < kLevel && std::abs(way.x) > 0.1f; }

// Under the view or behind: of a ship kept close, she is near.
bool UnderOrBehind(glm::vec2 way) { return PointsDown(way) || PointsBehind(way); }

// How far from an arrow's middle its badge is drawn, as a share of the view.
constexpr float kBadgeReach = 0.09f;

// The arrows that carry a badge of that picture at their foot.
std::vector<const SeenWidget*> Badged(const ScreenView& view,
                                      const std::vector<const SeenWidget*>& arrows,
                                      const std::string& badge) {
  std::vector<const SeenWidget*> found;
  for (const SeenWidget* arrow : arrows)
    for (const SeenWidget& widget : view.widgets)
      if (widget.picture == badge && glm::distance(widget.centre, arrow->centre) < kBadgeReach) {
        found.push_back(arrow);
        break;
      }
  return found;
}

// A small picture right by an arrow at the screen's edge belongs to the arrow (a ring at its
// foot says what it points to); it is not a marker of its own.
bool PartOfAnArrow(const SeenWidget& widget, const std::vector<const SeenWidget*>& arrows) {
  if (widget.picture.starts_with("arrow_")) return false;
  for (const SeenWidget* arrow : arrows)
    if (glm::distance(arrow->centre, widget.centre) < kBadgeReach) return true;
  return false;
}

// A picture on a plate of the HUD (a counter, a word that something was done) is part of the
// HUD; a marker in the world is drawn on the view itself.
bool OnAPlate(const SeenWidget& widget, const std::vector<const SeenWidget*>& plates) {
  for (const SeenWidget* plate : plates) {
    const glm::vec2 off = glm::abs(widget.centre - plate->centre);
    if (off.x < plate->size.x * 0.5f && off.y < plate->size.y * 0.5f) return true;
  }
  return false;
}

// The words printed by a marker (just over or under it) are said elsewhere on the screen too,
// as the banner says the objective that a marker is labelled with.
bool Echoed(const ScreenView& view, const SeenWidget& marker) {
  const SeenWidget* words = nullptr;
  for (const SeenWidget& widget : view.widgets) {
    if (widget.look != SeenWidget::Look::Text) continue;
    const glm::vec2 off = glm::abs(widget.centre - marker.centre);
    if (off.x < 0.05f && off.y < 0.12f) words = &widget;
  }
  if (!words) return false;
  const std::string said = Lowered(words->text);
  for (const SeenWidget& widget : view.widgets)
    if (&widget != words && widget.look == SeenWidget::Look::Text && Lowered(widget.text) == said)
      return true;
  return false;
}

// A time left, as a clock shows it ("0:12").
bool ReadsAsTimeLeft(const std::string& text) {
  const std::size_t colon = text.find(':');
  return colon != std::string::npos && colon > 0 && colon + 3 == text.size() &&
         std::all_of(text.begin(), text.end(),
                     [](unsigned char c) { return std::isdigit(c) != 0 || c == ':'; });
}

// Of the markers, one with a time left counting under or over it; null when none has one.
const SeenWidget* Counting(const ScreenView& view, const std::vector<const SeenWidget*>& markers) {
  for (const SeenWidget* marker : markers)
    for (const SeenWidget& widget : view.widgets) {
      const glm::vec2 off = glm::abs(widget.centre - marker->centre);
      if (widget.look == SeenWidget::Look::Text && off.x < 0.05f && off.y < 0.12f &&
          ReadsAsTimeLeft(widget.text))
        return marker;
    }
  return nullptr;
}

// The drawn pictures named exactly so.
std::vector<const SeenWidget*> Named(const ScreenView& view,
                                     const std::vector<std::string>& names) {
  std::vector<const SeenWidget*> found;
  const std::vector<const SeenWidget*> arrows = view.Pictures("arrow_");
  std::vector<const SeenWidget*> plates;
  for (const SeenWidget& widget : view.widgets)
    if (widget.picture == "panel") plates.push_back(&widget);
  for (const SeenWidget& widget : view.widgets) {
    if (widget.look != SeenWidget::Look::Picture || PartOfAnArrow(widget, arrows) ||
        OnAPlate(widget, plates))
      continue;
    for (const std::string& name : names)
      if (widget.picture == name) found.push_back(&widget);
  }
  return found;
}

// How far under a boarding marker its boat's bracket may lie, and how far to a side, in shares
// of the view: farther off the marker stands lower over the boat.
constexpr float kUnderMarkDepth = 0.3f;
constexpr float kUnderMarkSide = 0.06f;

// Of the pirates' brackets, the one right under a boarding marker, nearest it; null when none.
const SeenWidget* Under(const SeenWidget& marker, const std::vector<const SeenWidget*>& brackets) {
  const SeenWidget* best = nullptr;
  for (const SeenWidget* bracket : brackets) {
    const float depth = marker.centre.y - bracket->centre.y;
    if (depth < -0.02f || depth > kUnderMarkDepth ||
        std::abs(bracket->centre.x - marker.centre.x) > kUnderMarkSide)
      continue;
    if (!best || depth < marker.centre.y - best->centre.y) best = bracket;
  }
  return best;
}

const SeenWidget* NearestTo(const std::vector<const SeenWidget*>& seen, glm::vec2 place) {
  const SeenWidget* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (const SeenWidget* widget : seen) {
    const float d = glm::distance(widget->centre, place);
    if (d < bestDistance) {
      bestDistance = d;
      best = widget;
    }
  }
  return best;
}

}  // namespace

const SeenWidget* NewcomerMind::Likeliest(const ScreenView& view,
                                          const std::vector<const SeenWidget*>& markers,
                                          glm::vec2 ahead) const {
  // The words by a marker that the banner also says, or a marker of the shape that the task
  // names, tell which of several is meant; else the one nearest the sights.
  std::vector<const SeenWidget*> named;
  for (const SeenWidget* marker : markers)
    if (Echoed(view, *marker)) named.push_back(marker);
  if (!named.empty()) return NearestTo(named, ahead);
  // In order: what is asked first outweighs a bonus named after it ("the ring, if you're
  // sharp").
  static const std::array<std::pair<const Said*, const char*>, 3> kShapes = {
      std::pair{&words::kPadShape, "marker_objective"},
      std::pair{&words::kLockShape, "lock_bracket"}, std::pair{&words::kRingShape, "icon_ring"}};
  std::vector<const SeenWidget*> shaped;
  for (const auto& [shape, picture] : kShapes) {
    if (!reader_.Says(task_, *shape)) continue;
    for (const SeenWidget* marker : markers)
      if (marker->picture == picture) shaped.push_back(marker);
    if (!shaped.empty()) break;
  }
  const std::vector<const SeenWidget*>& likely = shaped.empty() ? markers : shaped;
  if (doubting_ && likely.size() > 1) {
    // The one held in vain was nearest the sights: now the farthest is tried.
    const SeenWidget* farthest = nullptr;
    for (const SeenWidget* marker : likely)
      if (!farthest ||
          glm::distance(marker->centre, ahead) > glm::distance(farthest->centre, ahead))
        farthest = marker;
    return farthest;
  }
  return NearestTo(likely, ahead);
}

bool NewcomerMind::TaskSays(const Said& said) const { return reader_.Says(task_, said); }

bool NewcomerMind::Guarding() const {
  // Asked to keep a ship, a person stays by her rather than fly on to where she is going.
  return TaskSays(words::kGuarding);
}

void NewcomerMind::Remember(const std::string& text) {
  // A line of the radio or the banner that asks for something; the latest one counts.
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    // A help card says how the controls work, not what to do.
    const bool card = reader_.Says(line, words::kCard);
    if (Width(line) > 12 && !card && reader_.Says(line, words::kAsking)) task_ = line;
    start = end + 1;
  }
}

NewcomerMind::Intent NewcomerMind::Decide(const ScreenView& view, double seconds) {
  Intent intent;
  ++looksSincePress_;
  const std::string text = view.AllText();
  const std::string before = task_;
  Remember(text);
  if (task_ != before) {
    taskSince_ = seconds;
    lockedLooks_ = 0;
  }
  rest_ = StickRest(view);
  if (Menu(view, intent)) return intent;
  if (!Sights(view)) {
    // No sights: not flying yet (a loading screen, a cut-scene) or a screen without a way on.
    for (const SeenButton& button : view.buttons)
      if (!button.label.empty()) intent.lost = "a screen with buttons, none of which says to go on";
    intent.doing = "waiting";
    if (reader_.ShowsLine(text, words::kGoOn)) {
      // A card that says which key goes on.
      intent.doing = "going on from a card";
      if (looksSincePress_ >= kLooksBetweenPresses) {
        intent.press = Press::Submit;
        looksSincePress_ = 0;
      }
    } else if (intent.lost.empty() && seconds - taskSince_ > kStuckSeconds) {
      intent.lost =
          fmt::format("for over {:.0f} s nothing on the screen has asked anything", kStuckSeconds);
    }
    return intent;
  }
  intent.flying = true;
  Fly(view, text, seconds, intent);
  if (HelpCards(text, intent)) intent.lost.clear();
  if (Says(text, "sit tight")) {
    intent = Intent{};
    intent.flying = true;
    intent.doing = "sitting tight, as the radio says";
  }
  // Keeping a ship goes on as long as her voyage, with no new word asked: that is no sign of
  // being stuck.
  if (intent.lost.empty() && !Guarding() && seconds - taskSince_ > kStuckSeconds) {
    intent.lost = fmt::format("for over {:.0f} s nothing on the screen has moved on from \"{}\"",
                              kStuckSeconds, task_);
  }
  if (intent.press != Press::None) looksSincePress_ = 0;
  return intent;
}

bool NewcomerMind::Menu(const ScreenView& view, Intent& intent) {
  // The question of what it flies with offers a choice: two or more buttons that name controls
  // (a card that names the controls chosen is no question).
  int controlChoices = 0;
  for (const SeenButton& button : view.buttons)
    if (!button.greyed && AsksForControls(reader_, Lowered(button.label))) ++controlChoices;
  const bool controlsAsked = controlChoices > 1;
  const SeenButton* wanted = nullptr;
  int best = 0;
  for (const SeenButton& button : view.buttons) {
    if (button.greyed || button.label.empty()) continue;
    const int appeal = Appeal(reader_, Lowered(button.label), controlsAsked, onPad_);
    if (appeal > best) {
      best = appeal;
      wanted = &button;
    }
  }
  if (!wanted) return false;
  intent.doing = "pressing \"" + wanted->label + "\"";
  if (looksSincePress_ < kLooksBetweenPresses) return true;
  looksSincePress_ = 0;
  if (GoesOnByKey(reader_, Lowered(wanted->label))) {
    // A card that says which key goes on: that key.
    intent.press = Press::Submit;
    return true;
  }
  if (!onPad_) {
    intent.press = Press::Click;
    intent.clickAt = wanted->centre;
    return true;
  }
  const SeenButton* focused = view.Focused();
  if (focused == wanted) {
    intent.press = Press::Submit;
  } else if (!focused) {
    intent.press = Press::Down;  // a first press of the pad shows where its focus is
  } else {
    const glm::vec2 way = wanted->centre - focused->centre;
    if (std::abs(way.x) >= std::abs(way.y)) {
      intent.press = way.x > 0 ? Press::Right : Press::Left;
    } else {
      intent.press = way.y > 0 ? Press::Up : Press::Down;
    }
  }
  return true;
}

bool NewcomerMind::HelpCards(const std::string& text, Intent& intent) {
  bool asked = false;
  if (reader_.ShowsLine(text, words::kGoOn) && looksSincePress_ >= kLooksBetweenPresses) {
    intent.press = Press::Submit;
    asked = true;
  }
  if (reader_.Says(text, words::kTrySteering)) {
    // Tries the steering out, as the card asks.
    intent.aim = rest_ + glm::vec2(4 * kAimStep, 0);
    asked = true;
  }
  if (reader_.Says(text, words::kTryFaster) && intent.throttle <= 0) {
    intent.throttle = 1;
    asked = true;
  }
  if (asked) intent.doing += ", doing what a help card says";
  return asked;
}

void NewcomerMind::Fly(const ScreenView& view, const std::string& text, double seconds,
                       Intent& intent) {
  const SeenWidget* sights = Sights(view);
  const glm::vec2 ahead = sights ? sights->centre : glm::vec2(0.5f);
  doubting_ = seconds < doubtUntil_;
  struct Kind {
    std::vector<std::string> pictures;
    bool onScreen;
    bool hostile;
    const char* what;
  };
  // A red marker over a boat says it is boarding; a red bracket, a pirate in reach; an arrow,
  // one out of view. Amber marks the objective, white a friend.
  const Kind boarding{{"marker_enemy"}, true, true, "a boarding pirate's red marker"};
  const Kind pirate{{"lock_bracket_red"}, true, true, "a pirate's red bracket"};
  const Kind pirateAway{{"arrow_enemy"}, false, true, "a red arrow"};
  const Kind objective{{"marker_objective", "icon_ring", "lock_bracket", "checkpoint"},
                       true,
                       false,
                       "an amber marker"};
  const Kind objectiveAway{{"arrow_objective"}, false, false, "an amber arrow"};
  const Kind friendly{{"marker_friend"}, true, false, "a white marker"};
  const Kind friendAway{{"arrow_friend"}, false, false, "a navy arrow"};
  const bool guarding = Guarding();
  std::vector<const Kind*> order = {&boarding, &pirate, &pirateAway};
  if (guarding || TaskSays(words::kFollow)) {
    order.insert(order.end(), {&friendly, &friendAway, &objective, &objectiveAway});
  } else if (doubting_) {
    // The marker held did nothing: the one the arrow points to is tried.
    order.insert(order.end(), {&objectiveAway, &objective, &friendly, &friendAway});
  } else {
    order.insert(order.end(), {&objective, &objectiveAway, &friendly, &friendAway});
  }
  // Where the eye goes first: to a boat that is boarding, else to the ship kept, else to where
  // the sights are; the marker nearest that place is taken.
  glm::vec2 focus = ahead;
  const std::vector<const SeenWidget*> boarders = Named(view, boarding.pictures);
  const std::vector<const SeenWidget*> pirates = Named(view, pirate.pictures);
  const SeenWidget* ship = nullptr;
  bool shipAway = false;  // only her arrow shows
  if (guarding) {
    // A ship marked with the time left before she is boarded is the one in need.
    ship = Counting(view, Named(view, {"marker_objective"}));
    if (!ship) ship = NearestTo(Named(view, friendly.pictures), ahead);
    if (!ship) ship = NearestTo(Named(view, {"marker_objective"}), ahead);
    shipAway = !ship && !Named(view, friendAway.pictures).empty();
    if (ship || shipAway) shipSeenAt_ = seconds;
  }
  const SeenWidget* target = nullptr;
  const Kind* kind = nullptr;
  bool keepHeight = false;  // by the ship kept: her decks and cranes stand high over the sea
  const std::vector<const SeenWidget*> boardersAway =
      Badged(view, Named(view, pirateAway.pictures), "icon_boarder");
  if (guarding) {
    // Where she lies: her white marker stands a little over her hull.
    const SeenWidget* shipArrow = NearestTo(Named(view, friendAway.pictures), ahead);
    const glm::vec2 hull = ship ? ship->centre - glm::vec2(0, kShipMarkLift) : ahead;
    // Close by her: her marker has gone as the helicopter came over her, her arrow points
    // down or stands level behind, or she lies well under the sights.
    const bool arrowDown = shipArrow && UnderOrBehind(shipArrow->centre - glm::vec2(0.5f));
    if ((!ship && !shipArrow && seconds - shipSeenAt_ < kRememberSeconds) || arrowDown ||
        (ship && ship->centre.y < ahead.y - kCloseUnder))
      shipCloseAt_ = seconds;
    const bool nearHer = seconds - shipCloseAt_ < kNearHerSeconds;
    keepHeight = nearHer;
    const SeenWidget* boarder = NearestTo(boarders, hull);
    // A crew at her rails: her boarding marker or its arrow shows, or the alarm says so.
    const bool alarm =
        boarder || !boardersAway.empty() || reader_.Says(text, words::kBoardingAlarm);
    if (alarm) {
      alarmSince_ = alarmSince_ < 0 ? seconds : alarmSince_;
    } else {
      alarmSince_ = -1;
    }
    // The pirates after her: those by her on the screen and, while the helicopter is by her,
    // those on the sea close under it. For a while after it was last by her it goes out to
    // meet any; later, one far off across the water is let be, however it looks in the sights,
    // for she is what is kept. Of those, the one nearest her comes first.
    const bool sortie = seconds - shipCloseAt_ < kSortieSeconds;
    std::vector<const SeenWidget*> afterHer;
    for (const SeenWidget* each : pirates) {
      const bool byHer =
          ship && glm::distance(each->centre, hull) < (nearHer ? kByHerClose : kByHerFar);
      if (byHer || sortie || (nearHer && each->centre.y < ahead.y - kCloseUnder))
        afterHer.push_back(each);
    }
    const glm::vec2 from =
        ship ? hull : (boarder ? boarder->centre - glm::vec2(0, kBoarderMarkHeight) : ahead);
    // Out of view, a pirate's red arrow says where one is coming from: while it may go out to
    // meet one, it turns that way, so that the pirate comes into view.
    std::vector<const SeenWidget*> coming;
    for (const SeenWidget* each : Named(view, pirateAway.pictures))
      if (std::find(boardersAway.begin(), boardersAway.end(), each) == boardersAway.end())
        coming.push_back(each);
    // The boat under her boarding marker is the one whose crew is going aboard: it comes before
    // any other, and away from her, its marker or its arrow is the way back to her.
    const SeenWidget* underBoarder = boarder ? Under(*boarder, pirates) : nullptr;
    const SeenWidget* boarderArrow = NearestTo(boardersAway, ahead);
    if (boarderArrow && boarderArrow->centre.y >= 0.5f + kNearMarker) boarderArrow = nullptr;
    if (underBoarder) {
      target = underBoarder;
      kind = &pirate;
      // A crew going aboard lies close under her rail: from down on the sea her hull and her
      // deck cargo stand between, so it comes at the boat from over her decks' height.
      keepHeight = true;
    } else if (boarder && !nearHer) {
      target = boarder;
      kind = &boarding;
    } else if (boarderArrow && !nearHer) {
      target = boarderArrow;
      kind = &pirateAway;
    } else if (const SeenWidget* nearest = NearestTo(afterHer, from)) {
      target = nearest;
      kind = &pirate;
    } else if (const SeenWidget* arrow = NearestTo(coming, ahead); arrow && sortie) {
      target = arrow;
      kind = &pirateAway;
    } else if (ship) {
      target = ship;
      kind = &friendly;
    } else if (shipArrow && !arrowDown) {
      target = shipArrow;
      kind = &friendAway;
    } else if (boarder) {
      target = boarder;
      kind = &boarding;
    } else if (const SeenWidget* away = NearestTo(boardersAway, ahead);
               away && away->centre.y < 0.5f + kNearMarker) {
      // Her boarding marker stands high over her: close by, its arrow points up at the sky,
      // which is no way to her.
      target = away;
      kind = &pirateAway;
    } else if (nearHer || seconds - shipSeenAt_ < kRememberSeconds) {
      // By her with no pirate near: round her, so that whoever comes for her comes into view.
      intent.aim = Coarse(rest_ + glm::vec2(3 * kAimStep, 0), rest_);
      intent.doing = "circling round the ship, watching for skiffs";
    }
    if (alarm && afterHer.size() > 1 && seconds - alarmSince_ > kAlarmSeconds) {
      // It goes for the one nearest her on the screen, which may be beyond her, not at her side.
      intent.lost = fmt::format(
          "for over {:.0f} s the screen has said a crew is boarding the ship, and {} pirates' "
          "brackets show, all alike: nothing says which one lies alongside her, nor how far each "
          "is from her",
          kAlarmSeconds, afterHer.size());
    }
    if (alarm && nearHer && afterHer.empty() && seconds - alarmSince_ > kAlarmSeconds) {
      intent.lost = fmt::format(
          "for over {:.0f} s the screen has said a crew is boarding the ship, and the helicopter "
          "is by her, but no pirate's bracket shows by her: nothing says which of her sides the "
          "skiff lies on",
          kAlarmSeconds);
    }
    if (!target) {
      if (intent.doing.empty()) {
        intent.aim = Coarse(rest_ + glm::vec2(3 * kAimStep, 0), rest_);
        intent.doing = "turning to look round";
        intent.lost =
            "keeping a ship, and neither her marker nor her arrow shows (task: \"" + task_ + "\")";
      }
      return;
    }
  } else if (const SeenWidget* boarder = NearestTo(boarders, ahead)) {
    // Its marker stands high over the boat; the boat's own bracket is below it.
    focus = boarder->centre - glm::vec2(0, kBoarderMarkHeight);
    target = NearestTo(pirates, focus);
    kind = &pirate;
    if (!target || glm::distance(target->centre, focus) > kNearMarker) {
      target = boarder;
      kind = &boarding;
    }
  } else if (const SeenWidget* boarderAway = NearestTo(boardersAway, ahead)) {
    // An arrow badged with a boarder points to a crew going aboard: that one comes first.
    target = boarderAway;
    kind = &pirateAway;
  } else if (const SeenWidget* inReach = NearestTo(pirates, ahead)) {
    target = inReach;
    kind = &pirate;
  }
  for (const Kind* each : order) {
    if (target) break;
    target = Likeliest(view, Named(view, each->pictures), ahead);
    kind = each;
  }
  if (!target) {
    // Nothing shows the way: it looks round, in a wide level turn.
    intent.aim = Coarse(rest_ + glm::vec2(3 * kAimStep, 0), rest_);
    intent.lost =
        "flying, and no marker or arrow on the screen shows where to go (task: \"" + task_ + "\")";
    intent.doing = "turning to look round";
    return;
  }
  intent.doing = std::string("flying to ") + kind->what + " (" + target->picture + ")";
  const glm::vec2 middle = rest_;
  if (kind->onScreen) {
    // The sights are put on the marker: the aim goes from the middle as far as, and a little
    // farther than, the marker lies from the sights. A boarder's marker stands high over its
    // boat, so the sights go under it, to the sea.
    const glm::vec2 onto =
        kind == &boarding ? target->centre - glm::vec2(0, kBoarderMarkHeight) : target->centre;
    intent.aim = Coarse(
        middle + glm::clamp((onto - ahead) * kAimGain, glm::vec2(-0.5f), glm::vec2(0.5f)), rest_);
  } else {
    // An arrow at the edge: a hard level turn towards its side (one straight below, behind,
    // either way); one straight up points on ahead, beyond the top of the view.
    const glm::vec2 way = target->centre - middle;
    const bool below = PointsDown(way);
    // Just back from going round her end it is well out already: it turns back at once.
    const bool justRoundHer = seconds < goRoundUntil_ + kTurnBackSeconds;
    if (!below) {
      belowSince_ = -1;
    } else if (belowSince_ < 0) {
      belowSince_ = seconds;
    }
    if (way.y > 0 && std::abs(way.x) < way.y * 0.5f) {
      intent.aim = Coarse(rest_ + glm::vec2(way.x, kAimStep), rest_);
      intent.throttle = 1;
    } else if (below && !justRoundHer &&
               std::fmod(seconds - belowSince_, kOpenOutSeconds + kTurnBackSeconds) <
                   kOpenOutSeconds) {
      // Pointing down: it is under or close behind, where no turn brings it into view. Out
      // first, straight and fast, then round.
      intent.aim = rest_;
      intent.throttle = 1;
      intent.doing = std::string("opening out from ") + kind->what + " (" + target->picture + ")";
    } else {
      const float side = way.x < -kAimStep ? -1.0f : 1.0f;
      intent.aim = Coarse(rest_ + glm::vec2(side * 0.45f, 0), rest_);
    }
  }
  const bool landing = TaskSays(words::kLanding);
  // A marker at or over the sights is still far ahead; one well under them is close below.
  const bool farAhead = kind->onScreen && std::abs(target->centre.x - ahead.x) < 0.15f &&
                        target->centre.y > ahead.y - 0.05f;
  const bool closeBelow = kind->onScreen && target->centre.y < ahead.y - 0.25f;
  const bool toHold = !kind->hostile && TaskSays(words::kHolding);
  const bool toShoot = kind->hostile || (TaskSays(words::kShooting) && !toHold);
  // A pirate too close under the nose: it flies straight out for a while before it turns in
  // again. One still well under the sights right after such a run lies far below: down to it.
  const bool pirateUnder = kind->hostile && kind->onScreen && closeBelow;
  // By her, the nose may go down only gently: a pirate under the lock zone is too steep below.
  const bool tooSteep =
      keepHeight && kind->hostile && kind->onScreen && target->centre.y < ahead.y - kLockReach.y;
  // A float or balloon of a lesson's range is flown out from in the same way as a pirate.
  const bool running = (kind->hostile || toShoot) && seconds < runOutUntil_;
  if (pirateUnder && !running && seconds < runOutUntil_ + 1 && seconds >= descendUntil_)
    descendUntil_ = seconds + kDescendSeconds;
  const bool descending = kind->hostile && kind->onScreen && seconds < descendUntil_;
  if (running) {
    intent.aim = rest_;
    intent.throttle = 1;
    intent.doing = std::string("opening out from ") + kind->what + " (" + target->picture + ")";
  } else if (descending) {
    intent.throttle = 0;
    intent.doing = std::string("going down to ") + kind->what + " (" + target->picture + ")";
  } else if (reader_.Says(text, words::kTooClose)) {
    intent.throttle = -1;
  } else if (reader_.Says(text, words::kTooFar)) {
    intent.throttle = 1;
  } else if ((toShoot || toHold) && InLockZone(*target, ahead)) {
    // In the sights and still level with them, it is far: closer, until it sinks under them;
    // then the range is held. Once the lock shows, the hand holds still and only nudges.
    intent.throttle = target->centre.y > ahead.y - kAimStep * 0.5f ? 1 : 0;
    if (!Named(view, {"reticule_lock"}).empty()) {
      intent.aim = Coarse(middle + (target->centre - ahead) * (kAimGain * 0.25f), rest_);
      // A lock held long with nothing happening is on the wrong one.
      if (toHold && ++lockedLooks_ > kLooksToDoubt) {
        doubtUntil_ = seconds + kDoubtSeconds;
        lockedLooks_ = 0;
      }
      // By a ship, a pirate that the guns have held for a while and that is still there lies
      // where the rounds do not reach it, behind her hull: it goes round her end on the
      // pirate's side of her, to come at it from the open sea.
      if (guarding && toShoot && ++unhitLooks_ > kLooksUnhit) {
        unhitLooks_ = 0;
        goRoundUntil_ = seconds + kGoRoundSeconds;
        goRoundSide_ = target->centre.x < (ship ? ship->centre.x : ahead.x) ? -1.0f : 1.0f;
      }
    }
  } else if ((toShoot || toHold) && (closeBelow || tooSteep) &&
             std::abs(target->centre.x - ahead.x) < (kind->hostile || !toShoot ? 0.3f : 0.45f)) {
    // Too close under the nose to bring the sights down on it: out and round again.
    intent.aim = rest_;
    intent.throttle = 1;
    intent.doing = std::string("opening out from ") + kind->what + " (" + target->picture + ")";
    if (kind->hostile || toShoot) runOutUntil_ = seconds + kRunOutSeconds;
  } else if (closeBelow) {
    intent.throttle = -1;
  } else if (farAhead && !(landing && kind == &objective)) {
    intent.throttle = 1;
  }
  if (guarding && seconds < goRoundUntil_) {
    // Past her end, fast: the aim goes to a point well off her marker on that side, or, with
    // her marker out of sight, straight on.
    const float past = ship ? ship->centre.x + goRoundSide_ * kGoRoundReach : ahead.x;
    intent.aim =
        Coarse({glm::clamp(rest_.x + (past - ahead.x) * kAimGain, 0.0f, 1.0f), rest_.y}, rest_);
    intent.throttle = 1;
    intent.doing = "going round the ship: the rounds do not reach the pirate held";
  }
  // By her, it does not dive after a pirate at her side, which would take it into her decks.
  if (keepHeight && !descending) intent.aim.y = std::max(intent.aim.y, rest_.y - kMostDive);
  intent.fire = kind->onScreen && toShoot && InLockZone(*target, ahead);
  // One bracket fewer is a pirate sunk: the guns do reach.
  if (static_cast<int>(pirates.size()) < bracketsSeen_) unhitLooks_ = 0;
  bracketsSeen_ = static_cast<int>(pirates.size());
  // Any pirate's bracket inside the lock zone gets a burst.
  for (const SeenWidget* each : pirates) intent.fire = intent.fire || InLockZone(*each, ahead);
}

}  // namespace playtest
