#pragma once

// The start-up's progress on the loader's screen: "Launching - Wait for backend....".

#include "engine/scene/component.h"

namespace game {

class IMessageService;
namespace Messages {
struct GameSystemMessage_LoadingUpdate;
}

class LoadingUpdateText : public engine::Component {
 public:
  static void Describe(engine::Type<LoadingUpdateText>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnLoadingUpdate(const Messages::GameSystemMessage_LoadingUpdate& message);

  IMessageService* _messageService = nullptr;
};

}  // namespace game
