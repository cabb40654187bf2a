#pragma once

// Tells the player at the sight that the guns' rounds struck home, however small the target is
// on screen: a pale cross round the sight for each hit that costs a target health, a larger red
// one that lingers for the hit that destroys it, each with a tick heard at any distance. The
// cross fades over the second half of its time; rounds that strike while it shows renew it, and
// a plain hit never cuts a destroying hit's showing short. It holds still while the game is
// paused, as the rounds do.

#include <string>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class UISprite;
}

namespace game {

class HitMarker : public engine::Component {
 public:
  engine::Ref<engine::UISprite> mark;  ///< The cross; hidden between hits.
  float hitSeconds = 0.25f;            ///< How long a hit shows.
  float killSeconds = 0.7f;            ///< How long a destroying hit shows.
  engine::Color hitColor = engine::Color::white;
  engine::Color killColor = engine::Color::red;
  float killScale = 1.4f;      ///< The cross's size for a destroying hit, to a hit's.
  std::string hitSound;        ///< Audio item of a hit; empty is silent.
  std::string killSound;       ///< Audio item of a destroying hit; empty is silent.
  float soundSpacing = 0.12f;  ///< Seconds between two hit ticks at least.

  /// Shows a hit; `destroyed` when it destroyed its target.
  void Show(bool destroyed);
  /// Seconds the cross still shows.
  float showing() const { return left_; }
  bool showingADestroyingHit() const { return left_ > 0 && destroyed_; }

  static void Describe(engine::Type<HitMarker>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Paint();

  float left_ = 0;
  float length_ = 0;
  float sinceSound_ = 1;
  bool destroyed_ = false;
};

}  // namespace game
