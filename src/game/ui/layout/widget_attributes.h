#pragma once

// The interface's shared widget settings, one in the UI: the atlas that button pictures inside
// texts come from.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class WidgetAttributes : public engine::Component {
 public:
  std::string m_mainAtlas = "glyphs";  ///< Folder under content/sprites.

  static WidgetAttributes* Instance() { return instance_.TryGet(); }
  const std::string& MainAtlas() const { return m_mainAtlas; }

  static void Describe(engine::Type<WidgetAttributes>& type);

 protected:
  void OnCreate() override;

 private:
  static inline engine::Ref<WidgetAttributes> instance_;
};

}  // namespace game
