#pragma once

// A `UITexture` draws a whole picture made by code (a render target, a map, a preview) across its
// rectangle. It accepts none, and then draws nothing.

#include <memory>

#include "engine/math/rect.h"
#include "engine/widgets/widget.h"

namespace engine {

class UiImage;

class UITexture : public Widget {
 public:
  Rect uv{0, 0, 1, 1};  ///< The part of the picture shown, from its top left.

  void SetTexture(std::shared_ptr<UiImage> image);
  const std::shared_ptr<UiImage>& texture() const { return image_; }

  static void Describe(Type<UITexture>& type);

 protected:
  void BuildMesh(std::vector<WidgetQuad>& out) override;

 private:
  std::shared_ptr<UiImage> image_;
};

}  // namespace engine
