#pragma once

// How a person who plays for the first time decides, from what the screen shows and nothing
// else (screen_eyes.h). In a dialog or a menu it reads the buttons and presses the one that goes
// on: the controls it holds when asked what it flies with, else the one that says to continue or
// to play; a card that names the key to go on gets that key. In flight it reads the help cards
// and does what they say, remembers what the radio or the banner last asked, and flies to the
// marker that shows where: a pirate's red one first (a boarder's before the rest), then the
// objective's amber one, then a friend's; by a ship it keeps, her white marker comes before the
// amber one of where she is going. Of several markers it takes the one whose words the banner
// echoes, or whose shape the task names. An arrow at the screen's edge is turned towards. It
// leaves the HUD's own plates and an arrow's badge be, puts the aim where it wants to fly (as
// the help card says) only as exactly as an eye and a hand can, fires at what sits in the lock
// zone round its sights when it is asked to shoot, and holds still once a lock it is asked to
// hold shows. A lock held long for nothing makes it try another marker. Keeping a ship, it goes
// for the pirate nearest her on the screen, turns to a red arrow to bring one into view, and
// goes out after pirates only for a while after it was last by her; by her it keeps its height
// over her decks, and when an alarm says a crew is boarding her and none shows by her, it says
// so. Where the screen shows it no way on it looks round, and says it is lost: what it saw and
// what it was asked.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "tools/playtest/newcomer_words.h"
#include "tools/playtest/screen_eyes.h"

namespace playtest {

class NewcomerMind {
 public:
  /// What the hands do until the next look.
  struct Intent {
    enum class Press { None, Click, Submit, Left, Right, Up, Down };
    Press press = Press::None;
    glm::vec2 clickAt{0.5f};  ///< For a click: the place of the view.
    bool flying = false;      ///< False: hands off the flight controls.
    glm::vec2 aim{0.5f};      ///< Where the aim is put, 0..1 from the bottom left.
    int throttle = 0;         ///< -1 slower, 0 as it is, +1 faster.
    bool fire = false;
    /// Empty while it knows what to do; else what it looked for and did not find.
    std::string lost;
    /// What it is doing, in a few words.
    std::string doing;
  };

  /// `tongue`: the language the game is played in, which it reads.
  explicit NewcomerMind(bool onPad, Tongue tongue = Tongue::English)
      : onPad_(onPad), reader_(tongue) {}

  /// Decides from one look at the screen; `seconds` is the time of the look.
  Intent Decide(const ScreenView& view, double seconds);

  /// What it remembers it was asked to do, lower-cased; empty before anything was asked.
  const std::string& task() const { return task_; }

  /// Looks between two presses of a button: a screen fades in and is read first.
  static constexpr int kLooksBetweenPresses = 4;
  /// How finely the aim is put: a share of the view.
  static constexpr float kAimStep = 1.0f / 16;
  /// How far the aim goes from the middle for a marker's distance from the sights.
  static constexpr float kAimGain = 2.0f;
  /// A marker this near the sights, sideways and up or down (shares of the view), is in the
  /// zone round them where the guns lock on.
  static constexpr glm::vec2 kLockReach{0.1f, 0.13f};
  /// Markers this near each other (a share of the view) are taken as together.
  static constexpr float kNearMarker = 0.2f;
  /// Seconds a ship's place is remembered after her marker has gone.
  static constexpr double kRememberSeconds = 8;
  /// Seconds of the same request with nothing moving on, after which it counts itself stuck.
  static constexpr double kStuckSeconds = 100;
  /// Looks with a lock held, and nothing coming of it, before it tries another marker; and for
  /// how long, in seconds, it then looks for the other.
  static constexpr int kLooksToDoubt = 16;
  static constexpr double kDoubtSeconds = 15;
  /// Keeping a ship: looks with a pirate held in the guns' lock and still there, after which it
  /// takes the rounds to be stopped by her hull; then for how long, in seconds, it goes round
  /// her end, and how far off her marker (a share of the view) it steers to pass it.
  static constexpr int kLooksUnhit = 12;
  static constexpr double kGoRoundSeconds = 3;
  static constexpr float kGoRoundReach = 0.4f;
  /// How far a ship's white marker stands over her hull, a share of the view's height.
  static constexpr float kShipMarkLift = 60.0f / 720;
  /// Keeping a ship: she, or a pirate on the sea, this far under the sights is close by.
  static constexpr float kCloseUnder = 0.2f;
  /// Seconds it counts itself by her after it last saw her close.
  static constexpr double kNearHerSeconds = 4;
  /// By her, the aim goes at most this far under the middle: a gentle descent.
  static constexpr float kMostDive = 1.0f / 16;
  /// Seconds after it was last by her that it still goes out after a pirate coming for her.
  static constexpr double kSortieSeconds = 45;
  /// A pirate this near her hull on the screen is after her: near her, or seen from afar.
  static constexpr float kByHerClose = 0.3f;
  static constexpr float kByHerFar = 0.12f;
  /// Seconds of an alarm of boarders with none of them in sight by her, after which it says
  /// what the screen does not show.
  static constexpr double kAlarmSeconds = 8;
  /// With what it is after under it, seconds it flies straight out, then seconds it turns back.
  static constexpr double kOpenOutSeconds = 3;
  static constexpr double kTurnBackSeconds = 5;
  /// Seconds it keeps flying straight out from a pirate too close under the nose once it has
  /// begun, whatever the pirate's marker does meanwhile: a shorter run only circles it.
  static constexpr double kRunOutSeconds = 4;
  /// A pirate still well under the sights just after such a run lies far below, not close by:
  /// for so many seconds after it was last seen so, the nose goes down to it.
  static constexpr double kDescendSeconds = 2;

 private:
  bool Menu(const ScreenView& view, Intent& intent);
  bool HelpCards(const std::string& text, Intent& intent);
  void Fly(const ScreenView& view, const std::string& text, double seconds, Intent& intent);
  void Remember(const std::string& text);
  bool TaskSays(const Said& said) const;
  /// What it was asked is to keep a ship.
  bool Guarding() const;
  /// Of several markers of one colour, the one the screen means.
  const SeenWidget* Likeliest(const ScreenView& view, const std::vector<const SeenWidget*>& markers,
                              glm::vec2 ahead) const;

  bool onPad_;
  Reader reader_;
  int looksSincePress_ = kLooksBetweenPresses;
  /// What the radio or the banner said last that asked for something: a person remembers it
  /// after the line has gone.
  std::string task_;
  double shipSeenAt_ = -1e9;   // when the ship kept was last marked on the screen
  double taskSince_ = 0;       // when it was last asked something new
  int lockedLooks_ = 0;        // looks with a lock to be held shown
  double doubtUntil_ = 0;      // till then the marker it held in vain is passed over
  bool doubting_ = false;      // this look falls before doubtUntil_
  glm::vec2 rest_{0.5f};       // where the stick rests on the screen, as last seen
  double belowSince_ = -1;     // since when an arrow points down at what it is after; -1: none
  double shipCloseAt_ = -1e9;  // when the ship kept was last seen close by
  int unhitLooks_ = 0;         // looks with a pirate held in the lock and not sunk
  int bracketsSeen_ = 0;       // pirates' brackets on the last look
  double goRoundUntil_ = -1;   // till then it goes round the ship's end
  float goRoundSide_ = 1;      // -1 round her left end, +1 round her right
  double alarmSince_ = -1;     // since when the screen says a crew is boarding; -1: it does not
  double runOutUntil_ = -1;    // till then it flies straight out from a pirate under it
  double descendUntil_ = -1;   // till then it goes down to a pirate far below
};

}  // namespace playtest
