/*
 * Shows one quality level and applies it when clicked. AssignQualityLevel gives the entry its
 * index, from which both the translated text and the engine's name are derived; until then
 * enabling, LateUpdate and clicks do nothing with it. The check mark follows QLConfig by polling,
 * not by an event.
 */
#include "game/frontend/options/quality_table_item.h"

#include <string>

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_toggle.h"
#include "game/core/config/ql_config.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/systems/game_systems.h"
#include "game/core/text/text_database.h"
#include "game/services/i_ql_analytics.h"
#include "game/ui/labels/ql_widget_utils.h"

namespace game {

namespace {
// The mark is compared only on frames divisible by this, so a change made on frame 21 shows on
// frame 40.
constexpr int kCheckEveryFrames = 20;

std::string EngineName(int index) {
  const auto names = QLConfig::QualityLevelNames();
  // An index outside the list, including the unassigned -1, gives an empty string.
  return index >= 0 && index < static_cast<int>(names.size()) ? std::string(names[index])
                                                              : std::string();
}
}  // namespace

void QualityTableItem::Describe(engine::Type<QualityTableItem>& type) {
  type.Field("m_namelabel", &QualityTableItem::m_namelabel)
      .Operation("OnClick", &QualityTableItem::OnClick);
}
REGISTER_COMPONENT(QualityTableItem, engine::Component);

void QualityTableItem::OnCreate() {
  if (engine::UIToggle* toggle = object().GetComponent<engine::UIToggle>()) toggle_ = *toggle;
}

void QualityTableItem::AssignQualityLevel(int index) {
  if (m_namelabel) m_namelabel->SetText(EngineName(index));
  // Must be stored before AssignText, which reads it for the key and the fallback.
  m_index = index;
  AssignText();
}

void QualityTableItem::AssignText() {
  if (!m_namelabel) return;
  TextDatabase* database = TextDatabase::Instance.get();
  const std::string key = "Settings_QualityLevel_" + std::to_string(m_index);
  // Index 2 looks up "Settings_QualityLevel_2". Unless the systems are ready and the key exists,
  // the engine's name is shown instead.
  if (GameSystems::instance && GameSystems::isReady && database && database->Find(key)) {
    m_namelabel->SetText(
        QLWidgetUtils::FormatTextArrayToWidgetLabel(database->GetLocalizedText(key)));
    return;
  }
  m_namelabel->SetText(EngineName(m_index));
}

void QualityTableItem::OnEnable() {
  // Looks the text up again at each enabling, so a translation that was not available at
  // assignment can still appear.
  if (m_index >= 0) AssignText();
}

void QualityTableItem::LateUpdate() {
  if (m_index < 0 || !toggle_ || engine::Time::frameCount() % kCheckEveryFrames != 0) return;
  const bool current = QLConfig::QualityLevelIndex() == m_index;
  if (toggle_->value() != current) toggle_->SetValue(current);
}

void QualityTableItem::OnClick() {
  if (!GameSystems::isReady || m_index < 0) return;
  // The level is set by the engine's name, since the label may hold a translation. The analytics
  // report takes the label's text when there is a label.
  QLConfig::SetQualityLevel(EngineName(m_index));
  if (DependencyLocator::Has<IQLAnalytics>())
    if (IQLAnalytics* analytics = DependencyLocator::Get<IQLAnalytics>())
      analytics->ReportQualitySetting(m_namelabel ? m_namelabel->text() : EngineName(m_index));
}

}  // namespace game
