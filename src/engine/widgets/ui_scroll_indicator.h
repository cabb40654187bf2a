#pragma once

// `UIScrollIndicator` turns the widget it sits on (a thumb, drawn over its track) into the sign
// that a scroll view holds more than it shows: the thumb is as long along the track as the part in
// sight is of the whole, and stands where that part lies. It is hidden while everything is in
// sight. The thumb moves along its parent's y, from the track's top at +trackLength / 2.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {

class UIScrollView;

class UIScrollIndicator : public Component {
 public:
  Ref<UIScrollView> scrollView;
  int trackLength = 400;  ///< UI units along which the thumb runs.
  int shortest = 40;      ///< UI units the thumb keeps however long the content.

  static void Describe(Type<UIScrollIndicator>& type);

 protected:
  void LateUpdate() override;
};

}  // namespace engine
