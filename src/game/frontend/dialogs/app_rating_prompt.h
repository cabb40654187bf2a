#pragma once

// The game's own rating dialog, with three buttons bound by name: `Rate` opens the store page in
// the desktop's browser and `Never` stops the asking, both for good; `Later` asks again another
// day. The dialog's object is hidden until the rating service shows it.

#include <string>

#include "engine/scene/component.h"

namespace game {

class AppRatingPrompt : public engine::Component {
 public:
  void Show(const std::string& url);
  void Rate();
  void Later();
  void Never();

  const std::string& url() const { return url_; }

  static void Describe(engine::Type<AppRatingPrompt>& type);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Close();

  std::string url_;
};

}  // namespace game
