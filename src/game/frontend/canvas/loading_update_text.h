#pragma once

// The start-up's progress on the loader's screen: "Launching - Wait for backend....", each part
// in the player's language where the text database has it, under the key made of its words
// ("Startup_WaitForBackend").

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace game {

class IMessageService;
namespace Messages {
struct GameSystemMessage_LoadingUpdate;
}

class LoadingUpdateText : public engine::Component {
 public:
  static constexpr std::string_view kKeyPrefix = "Startup_";

  /// "Startup_" and the text's words run together, each capitalised.
  static std::string KeyFor(std::string_view text);
  /// The first line of the text's row in the player's language, or the text itself.
  static std::string Localised(const std::string& text);

  static void Describe(engine::Type<LoadingUpdateText>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnLoadingUpdate(const Messages::GameSystemMessage_LoadingUpdate& message);
  void Show();

  IMessageService* _messageService = nullptr;
  std::string id_;  ///< The last step's parts, as told.
  std::string info_;
  bool shownInLanguage_ = false;  ///< The last step was shown with the texts in.
};

}  // namespace game
