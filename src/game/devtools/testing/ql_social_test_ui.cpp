/*
 * Draws the panel through a GUI pass that lives from `OnEnable` to `OnDisable`. `Start` looks the
 * services up and starts a routine that polls until the social service is initialised and then
 * sets `_isReady`, which lets `Draw` show the table states. Drawing does not wait for that
 * routine, so `Draw` checks the pointers itself.
 */
#include "game/devtools/testing/ql_social_test_ui.h"

#include <fmt/format.h>

#include "engine/math/random.h"
#include "engine/math/rounding.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"
#include "game/core/services/dependency_locator.h"
#include "game/progress/leader_boards.h"
#include "game/services/i_social_service.h"

namespace game {

void QLSocialTestUI::Describe(engine::Type<QLSocialTestUI>& type) {
  type.Field("labelStyle", &QLSocialTestUI::labelStyle)
      .Field("buttonStyle", &QLSocialTestUI::buttonStyle)
      .Operation("ReportRandomScore", &QLSocialTestUI::ReportRandomScore);
}
REGISTER_COMPONENT(QLSocialTestUI, engine::Component);

void QLSocialTestUI::OnCreate() { labelStyle.text = engine::Color::white; }

void QLSocialTestUI::Start() {
  if (DependencyLocator::Has<ISocialService>())
    _socialService = DependencyLocator::Get<ISocialService>();
  // The registered tables, which the start-up has initialised already; a scene opened on its own
  // has none, and the panel then shows the service's lines only.
  if (DependencyLocator::Has<ILeaderBoards>())
    _leaderBoards = DependencyLocator::Get<ILeaderBoards>();
  StartRoutine(WaitForSocial());
}

// Looks the service up again after each frame of waiting, so one registered after `Start` is still
// found. The leaderboards are looked up in `Start` alone, so tables registered later stay off the
// panel.
engine::Routine QLSocialTestUI::WaitForSocial() {
  while (!_socialService || !_socialService->Initialized()) {
    engine::log::Info("Waiting For Social");
    co_await engine::Frames(1);
    if (DependencyLocator::Has<ISocialService>())
      _socialService = DependencyLocator::Get<ISocialService>();
  }
  _isReady = true;
}

// The pass captures `this`, so it must be removed before the component goes; `pass_` keeps the id
// for that.
void QLSocialTestUI::OnEnable() {
  pass_ = engine::DevGui::Get().AddPass(this, [this] { Draw(); });
}

// `TryGet` allows for the GUI being gone already, in which case there is no pass to remove.
void QLSocialTestUI::OnDisable() {
  if (engine::DevGui* gui = engine::DevGui::TryGet()) gui->RemovePass(pass_);
}

void QLSocialTestUI::Draw() {
  engine::DevGui& gui = engine::DevGui::Get();
  // One 24th of the view height, with halves rounded to the even number: 1080 gives 45, and 876
  // gives 36.5 and so 36.
  const float size = engine::RoundHalfEven(static_cast<float>(gui.viewSize().y) / 24);
  labelStyle.size = size;
  buttonStyle.size = size;
  if (!_socialService) {
    engine::log::Info("Cant find social");
    return;
  }
  // Tested before the sign-in state and the token are read, so neither is asked of a service that
  // is not initialised.
  const bool initialized = _socialService->Initialized();
  gui.Label(fmt::format("Is Ready: {}", initialized ? "True" : "False"), labelStyle);
  gui.Label("Authentication Type: " +
                std::string(initialized ? engine::EnumName(_socialService->AuthenticationState())
                                        : "None"),
            labelStyle);
  // Only whether there is a token: the token itself never reaches the screen.
  gui.Label(
      fmt::format("Social Token: {}",
                  initialized && !_socialService->AuthorizationToken().empty() ? "True" : "False"),
      labelStyle);
  if (_isReady && _leaderBoards) {
    gui.Label("Table State " + std::string(engine::EnumName(_leaderBoards->TablesState())),
              labelStyle);
    gui.Label(
        "Remote Data State: " + std::string(engine::EnumName(_leaderBoards->RemoteDataState())),
        labelStyle);
    gui.Label(
        "Cached Data State: " + std::string(engine::EnumName(_leaderBoards->CachedDataState())),
        labelStyle);
  }
  if (gui.Button("Report Random Score", buttonStyle)) ReportRandomScore();
}

// Also registered as an operation, so it can be called before a service is found; it then does
// nothing.
void QLSocialTestUI::ReportRandomScore() {
  if (!_socialService) return;
  _socialService->ReportScore(engine::World::Get().random().Range(1, 30));
}

}  // namespace game
