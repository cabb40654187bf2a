#pragma once

// A developer's panel on the game service: whether it is up, how the player is signed in, and
// the leaderboard tables' states; a button reports a random score.

#include "engine/devgui/dev_gui.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace game {

class ILeaderBoards;
class ISocialService;

class QLSocialTestUI : public engine::Component {
 public:
  engine::DevGuiStyle labelStyle;
  engine::DevGuiStyle buttonStyle;
  bool _isReady = false;

  /// Reports a whole score from 1 to 29 to the game service.
  void ReportRandomScore();

  static void Describe(engine::Type<QLSocialTestUI>& type);

 protected:
  void OnCreate() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine WaitForSocial();
  void Draw();

  ISocialService* _socialService = nullptr;
  ILeaderBoards* _leaderBoards = nullptr;
  int pass_ = 0;
};

}  // namespace game
