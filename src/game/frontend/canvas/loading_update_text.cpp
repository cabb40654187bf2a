#include "game/frontend/canvas/loading_update_text.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/widgets/ui_label.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/services/i_message_service.h"
#include "game/core/services/messages/game_system_message_loading_update.h"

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

void LoadingUpdateText::OnLoadingUpdate(const Messages::GameSystemMessage_LoadingUpdate& message) {
  if (engine::UILabel* label = object().GetComponent<engine::UILabel>())
    label->SetText(message.Id + " - " + message.Info);
}

}  // namespace game
