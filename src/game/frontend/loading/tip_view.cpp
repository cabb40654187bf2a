#include "game/frontend/loading/tip_view.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "game/core/config/ql_config.h"
#include "game/core/flow/game_manager.h"
#include "game/core/systems/game_systems.h"
#include "game/player/controls/control_manager.h"
#include "game/player/schemes/control_scheme.h"

namespace game {

using engine::Ref;
using engine::SceneObject;

namespace {

void Deactivate(const Ref<SceneObject>& object) {
  if (SceneObject* target = object.TryGet()) target->SetActive(false);
}

}  // namespace

void TipView::Describe(engine::Type<TipView>& type) {
  type.Field("alwaysStartWithFirstTip", &TipView::alwaysStartWithFirstTip,
             "a new cycle of random tips starts with the first")
      .Field("showLostController", &TipView::showLostController,
             "warn instead of a tip when the selected scheme is unavailable")
      .Field("showAdInfoLevelIndex", &TipView::showAdInfoLevelIndex,
             "the level on which the ad panel shows once")
      .Field("displayMode", &TipView::displayMode)
      .Field("tipObjects", &TipView::tipObjects)
      .Field("lostControllerObject", &TipView::lostControllerObject, "optional")
      .Field("adInfoObject", &TipView::adInfoObject, "optional")
      .Operation("ShowTip", &TipView::ShowTip)
      .Operation("HideTip", &TipView::HideTip)
      .Operation("Reset", &TipView::Reset);
}
REGISTER_COMPONENT(TipView, engine::Component);

bool TipView::IsLevelSpecific(const SceneObject& tip) const {
  const GameManager* manager = GameSystems::GameManager();
  // Every name contains the empty id, so without a level no tip belongs to it.
  if (!manager || manager->currentLevelID.empty()) return false;
  return tip.name().find(manager->currentLevelID) != std::string::npos;
}

SceneObject* TipView::GetLevelSpecificTip() const {
  for (const Ref<SceneObject>& tip : tipObjects) {
    if (SceneObject* object = tip.TryGet(); object && IsLevelSpecific(*object)) return object;
  }
  return nullptr;
}

bool TipView::HasLevelSpecificTip() const { return GetLevelSpecificTip() != nullptr; }

bool TipView::LevelSpecificTipHasBeenShown() const {
  return std::any_of(m_shown.begin(), m_shown.end(),
                     [this](const Ref<SceneObject>& tip) { return tip && IsLevelSpecific(*tip); });
}

bool TipView::HasTipToShow() const {
  // An empty list has nothing to show, and the loading screen must not wait on it.
  if (tipObjects.empty()) return false;
  switch (displayMode) {
    case DisplayMode::Random:
    case DisplayMode::Sequence:
    case DisplayMode::LevelSpecificOrRandom:
      return true;
    case DisplayMode::LevelSpecific:
      return HasLevelSpecificTip();
    case DisplayMode::LevelSpecificUnShowned:
      return HasLevelSpecificTip() && !LevelSpecificTipHasBeenShown();
  }
  return false;
}

void TipView::OnEnable() {
  for (const Ref<SceneObject>& tip : tipObjects) Deactivate(tip);
  Deactivate(adInfoObject);
  Deactivate(lostControllerObject);

  const ControlManager* controls = GameSystems::ControlManager();
  ControlScheme* scheme = controls ? controls->selectedControlScheme.TryGet() : nullptr;
  if (GameSystems::isReady && scheme && !scheme->available() && showLostController) {
    ShowLostControllerWidget();
    return;
  }
  // A screen that switches its panels on, off and on again as it opens is one loading screen:
  // it keeps the tip it was given rather than using up the next one.
  const std::int64_t frame = engine::Time::frameCount();
  if (frame == m_frameOfLastTip && m_currentTipObject) {
    if (SceneObject* tip = m_currentTipObject.TryGet()) tip->SetActive(true);
    return;
  }
  m_frameOfLastTip = frame;
  ShowTip();
}

void TipView::ShowTip() {
  switch (displayMode) {
    case DisplayMode::Sequence:
      ShowNextSequentialTip();
      return;
    case DisplayMode::LevelSpecific:
    case DisplayMode::LevelSpecificUnShowned:
    case DisplayMode::LevelSpecificOrRandom:
      // The level's own tip whenever it has one; it stays shown in the cycle until a random
      // pick starts the next.
      if (SceneObject* tip = GetLevelSpecificTip()) {
        HideTip();
        ShowTipAt(IndexOf(tip));
        return;
      }
      ShowRandomTip();
      return;
    case DisplayMode::Random:
      ShowRandomTip();
      return;
  }
}

void TipView::ShowRandomTip() {
  HideTip();
  if (!m_currentTipObject || m_notShown.empty()) Reset();
  if (m_notShown.empty()) return;  // no tips at all
  if (alwaysStartWithFirstTip && m_shown.empty()) {
    ShowTipAt(0);
    return;
  }
  // A picture's choice, not the game's: the levels draw the same numbers whatever was shown.
  const int pick =
      engine::World::Get().visualRandom().Range(0, static_cast<int>(m_notShown.size()));
  ShowTipAt(IndexOf(m_notShown[pick].TryGet()));
}

void TipView::ShowNextSequentialTip() {
  HideTip();
  if (!m_currentTipObject || m_notShown.empty()) Reset();
  if (m_notShown.empty()) return;
  ShowTipAt(IndexOf(m_notShown.front().TryGet()));
}

void TipView::ShowTipAt(int index) {
  if (index < 0 || index >= static_cast<int>(tipObjects.size())) return;
  const GameManager* manager = GameSystems::GameManager();
  if (QLConfig::PlatformSupportsAds && GameSystems::isReady && manager &&
      manager->currentLevelIndex == showAdInfoLevelIndex && adInfoObject && !staticShownAdInfo) {
    // The ad panel takes this loading screen; the tip stays unshown for a later one.
    ShowAdInfoTip();
    return;
  }
  HideAdInfoTip();
  m_currentTipIndex = index;
  m_currentTipObject = tipObjects[index];
  m_shown.push_back(m_currentTipObject);
  const std::uint64_t id = m_currentTipObject.id();
  std::erase_if(m_notShown, [id](const Ref<SceneObject>& tip) { return tip.id() == id; });
  if (SceneObject* tip = m_currentTipObject.TryGet()) tip->SetActive(true);
}

int TipView::IndexOf(const SceneObject* tip) const {
  for (int i = 0; i < static_cast<int>(tipObjects.size()); ++i) {
    if (tipObjects[i].TryGet() == tip) return i;
  }
  return -1;
}

void TipView::Reset() {
  m_shown.clear();
  m_notShown.clear();
  for (const Ref<SceneObject>& tip : tipObjects) {
    if (tip) m_notShown.push_back(tip);
  }
  staticShownAdInfo = false;
}

void TipView::HideTip() { Deactivate(m_currentTipObject); }

void TipView::ShowAdInfoTip() {
  if (SceneObject* panel = adInfoObject.TryGet()) {
    panel->SetActive(true);
    staticShownAdInfo = true;
  }
}

void TipView::HideAdInfoTip() { Deactivate(adInfoObject); }

void TipView::ShowLostControllerWidget() {
  if (SceneObject* widget = lostControllerObject.TryGet()) widget->SetActive(true);
}

void TipView::HideLostControllerWidget() { Deactivate(lostControllerObject); }

}  // namespace game
