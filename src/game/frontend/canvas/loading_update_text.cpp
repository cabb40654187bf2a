#include "game/frontend/canvas/loading_update_text.h"

#include <cctype>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/widgets/ui_label.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/services/i_message_service.h"
#include "game/core/services/messages/game_system_message_loading_update.h"
#include "game/core/text/text_database.h"

namespace game {

void LoadingUpdateText::Describe(engine::Type<LoadingUpdateText>&) {}
REGISTER_COMPONENT(LoadingUpdateText, engine::Component);

void LoadingUpdateText::OnCreate() {
  if (DependencyLocator::Has<IMessageService>())
    _messageService = DependencyLocator::Get<IMessageService>();
  if (engine::UILabel* label = object().GetComponent<engine::UILabel>()) label->SetText("");
}

void LoadingUpdateText::OnEnable() {
  if (_messageService) _messageService->Subscribe(this, &LoadingUpdateText::OnLoadingUpdate);
}

void LoadingUpdateText::OnDisable() {
  if (_messageService) _messageService->Unsubscribe(this, &LoadingUpdateText::OnLoadingUpdate);
}

std::string LoadingUpdateText::KeyFor(std::string_view text) {
  std::string key(kKeyPrefix);
  bool wordStart = true;
  for (char c : text) {
    if (!std::isalnum(static_cast<unsigned char>(c))) {
      wordStart = true;
      continue;
    }
    key += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    wordStart = false;
  }
  return key;
}

std::string LoadingUpdateText::Localised(const std::string& text) {
  const std::string key = KeyFor(text);
  // The loader speaks before the texts may be in: until then, and for a step the table does not
  // name, the step's own words stand.
  if (!TextDatabase::IsReady() || !TextDatabase::Instance->Find(key)) return text;
  const std::vector<std::string> lines = TextDatabase::Instance->GetLocalizedText(key);
  return lines.empty() ? text : lines.front();
}

void LoadingUpdateText::OnLoadingUpdate(const Messages::GameSystemMessage_LoadingUpdate& message) {
  id_ = message.Id;
  info_ = message.Info;
  Show();
}

void LoadingUpdateText::Show() {
  shownInLanguage_ = TextDatabase::IsReady();
  if (engine::UILabel* label = object().GetComponent<engine::UILabel>())
    label->SetText(Localised(id_) + " - " + Localised(info_));
}

void LoadingUpdateText::Update() {
  // A step told before the texts were in is told again in the player's language once they are.
  if (!shownInLanguage_ && !id_.empty() && TextDatabase::IsReady()) Show();
}

}  // namespace game
