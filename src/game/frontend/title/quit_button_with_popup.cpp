/*
 * Guards quitting behind a pop-up and a real-time cool-down. ShowPopup and HidePopup are the only
 * places that flip m_displayingPopUp, and both stamp m_timeOfLastAction, which CoolDownInProgress
 * measures against for OnClick, Quit and Cancel. Hiding gives the menu back through a delayed
 * routine instead of at once.
 */
#include "game/frontend/title/quit_button_with_popup.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/storage/log.h"
#include "engine/widgets/widget.h"
#include "game/core/systems/game_systems.h"

namespace game {

namespace {
constexpr double kRestoreMenuSeconds = 0.25;
}

void QuitButtonWithPopup::Describe(engine::Type<QuitButtonWithPopup>& type) {
  type.Field("popupGameObject", &QuitButtonWithPopup::popupGameObject)
      .Field("navigation", &QuitButtonWithPopup::navigation)
      .Field("buttonWidgets", &QuitButtonWithPopup::buttonWidgets)
      .Field("m_coolDowmTime", &QuitButtonWithPopup::m_coolDowmTime)
      .Operation("OnClick", &QuitButtonWithPopup::OnClick)
      .Operation("Quit", &QuitButtonWithPopup::Quit)
      .Operation("Cancel", &QuitButtonWithPopup::Cancel);
}
REGISTER_COMPONENT(QuitButtonWithPopup, engine::Component);

// Enabling starts from a closed pop-up, which also starts a cool-down, so a press straight after
// is refused.
void QuitButtonWithPopup::OnEnable() { HidePopup(); }

bool QuitButtonWithPopup::CoolDownInProgress() const {
  // With the default 0.5, a change at 10.0 s refuses presses until 10.5 s.
  return engine::Time::realTime() < m_timeOfLastAction + m_coolDowmTime;
}

void QuitButtonWithPopup::OnClick() {
  engine::log::Info("QuitButtonPopUp OnClick");
  if (m_displayingPopUp || CoolDownInProgress()) return;
  ShowPopup();
}

void QuitButtonWithPopup::Cancel() {
  if (!CoolDownInProgress()) HidePopup();
}

void QuitButtonWithPopup::Quit() {
  if (!GameSystems::isReady || CoolDownInProgress() || !GameSystems::instance) return;
  GameSystems::instance->QuitApplication();
}

void QuitButtonWithPopup::ShowPopup() {
  engine::log::Info("QuitButtonPopUp Show");
  if (popupGameObject) popupGameObject->SetActive(true);
  m_displayingPopUp = true;
  m_timeOfLastAction = engine::Time::realTime();
  if (navigation) navigation->SetActive(false);
  if (buttonWidgets) buttonWidgets->SetAlpha(0);
}

void QuitButtonWithPopup::HidePopup() {
  engine::log::Info("QuitButtonPopUp Hide");
  if (popupGameObject) popupGameObject->SetActive(false);
  m_displayingPopUp = false;
  m_timeOfLastAction = engine::Time::realTime();
  StartRoutine(RestoreMenuAfterHiding());
}

engine::Routine QuitButtonWithPopup::RestoreMenuAfterHiding() {
  // With the default cool-down the menu is back after about 0.25 s, before OnClick can reopen the
  // pop-up at 0.5 s; a cool-down under 0.25 s makes the check below matter.
  co_await engine::RealSeconds(kRestoreMenuSeconds);
  // The pop-up may have opened again meanwhile; the menu then stays covered.
  if (m_displayingPopUp) co_return;
  if (navigation) navigation->SetActive(true);
  if (buttonWidgets) buttonWidgets->SetAlpha(1);
}

}  // namespace game
