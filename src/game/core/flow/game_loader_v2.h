#pragma once

// The loader scene's start-up sequence, run once: the save database, the network, the backend,
// privacy and analytics, the consent dialog on the first run, the game services and the
// leaderboard cache, then the main scene beside the loader, the game loop, and the loader scene
// unloaded. Each stage publishes its progress for the loading text and reports its duration.
//
// A service stage that fails or takes more than 15 s is logged and passed: a broken service must
// not keep the player out of the game. Only the consent dialog waits as long as the player does.

#include <string>

#include "engine/scene/ref.h"
#include "engine/scene/task.h"
#include "game/core/systems/game_loader_base_class.h"

namespace game {

class GameObjectStateMachine;
class IBackendService;
class IMessageService;
class IPrivacyService;
class IQLAnalytics;

class GameLoaderV2 : public GameLoaderBaseClass {
 public:
  /// Longest a service stage may take, in real seconds.
  static constexpr double kServiceStageSeconds = 15;

  /// The legal and consent state; it deactivates itself once the dialog is answered.
  engine::Ref<engine::SceneObject> displayLegalStateAnalytics;
  /// The developer launch options; it deactivates itself once they are applied.
  engine::Ref<engine::SceneObject> displayLaunchOptionsState;
  engine::Ref<engine::SceneObject> loadingState;
  /// "No connection": faded in through its "SetAlpha" operation while the network is unverified.
  engine::Ref<engine::SceneObject> networkConnectionPopup;
  engine::Ref<GameObjectStateMachine> stateMachine;

  /// Set by `--launch-options` in a developer build: the launch options come before anything else.
  static inline bool launchOptionsRequested = false;

  /// The whole sequence; a second call throws "Already Launching".
  engine::Task<> Launch();

  float networkPopupAlpha() const { return popupAlpha_; }

  static void Describe(engine::Type<GameLoaderV2>& type);

 protected:
  void OnCreate() override;
  void Start() override;

 private:
  engine::Task<> WaitForNetwork();
  engine::Task<> WaitForBackend();
  engine::Task<> DisplayLegalState_Analytics();
  engine::Task<> DisplayLaunchOptionsStateAsync();
  engine::Task<> EnableSocialFeatures();
  engine::Task<> LoadMainMenu();
  engine::Task<> TransitionToGame();
  /// Awaits a service call for at most the stage limit; failures and delays are logged.
  engine::Task<> Bounded(std::string what, engine::Task<bool> call);
  void Progress(std::string info, float progress);
  void ReportTime(const std::string& tracker, double seconds);
  void SetPopupAlpha(float alpha);

  IPrivacyService* _privacyService = nullptr;
  IBackendService* _backendService = nullptr;
  IMessageService* _messageService = nullptr;
  IQLAnalytics* _qlAnalytics = nullptr;
  bool _launching = false;
  float popupAlpha_ = 0;
};

}  // namespace game
