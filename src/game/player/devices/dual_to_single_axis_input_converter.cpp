/*
 * Turns one axis of a two-axis source into a single value each frame. Update picks the smoothed or
 * the raw axis, inverts and amplifies it if asked, converts the range, then applies the dead zone
 * and the smoothing. m_prevInputValue carries the output from one frame to the next, and
 * availability is passed on from the source.
 */
#include "game/player/devices/dual_to_single_axis_input_converter.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/field_codec.h"

namespace game {

bool DualToSingleAxisInputConverter::isAvailable() {
  QLDualAxisInputDevice* source = dualAxisInputDevice.TryGet();
  m_isAvailable = source && source->isAvailable();
  return m_isAvailable;
}

void DualToSingleAxisInputConverter::OnEnable() {
  if (QLDualAxisInputDevice* source = dualAxisInputDevice.TryGet())
    if (!source->object().active()) source->object().SetActive(true);
}

void DualToSingleAxisInputConverter::Update() {
  // A missing source reads as no input.
  QLDualAxisInputDevice* source = dualAxisInputDevice.TryGet();
  float a = 0;
  if (source) {
    const bool horizontal = selectedAxis == SelectedAxis::Horizontal;
    a = useRawInput ? (horizontal ? source->inputXRaw : source->inputYRaw)
                    : (horizontal ? source->inputX : source->inputY);
  }
  m_rawInputValue = a;
  // The clamp keeps the amplified value within -1..1: at a multiplier of 2, 0.3 becomes -0.6 and
  // 0.7 becomes -1.
  if (invertAxis) a = -std::clamp(a * amplifyMultiplier, -1.0f, 1.0f);
  a = ConvertRange(inputRangeConversion, a);
  m_rawInputValue = a;
  // The dead zone applies to the converted value. Starting from 0 with sensitivity 0.25, a steady
  // 0.8 gives 0.2, then 0.35.
  if (std::fabs(a) > deadZone)
    inputValue = m_prevInputValue + (a - m_prevInputValue) * std::clamp(m_sensitivity, 0.0f, 1.0f);
  else
    inputValue = 0;
  // The 0 of the dead zone is stored too, so the next push is smoothed from 0 and not from an old
  // value.
  m_prevInputValue = inputValue;
}

void DualToSingleAxisInputConverter::Describe(engine::Type<DualToSingleAxisInputConverter>& type) {
  type.Field("dualAxisInputDevice", &DualToSingleAxisInputConverter::dualAxisInputDevice)
      .Field("selectedAxis", &DualToSingleAxisInputConverter::selectedAxis)
      .Field("useRawInput", &DualToSingleAxisInputConverter::useRawInput)
      .Field("amplifyMultiplier", &DualToSingleAxisInputConverter::amplifyMultiplier)
      .Field("invertAxis", &DualToSingleAxisInputConverter::invertAxis)
      .Field("inputRangeConversion", &DualToSingleAxisInputConverter::inputRangeConversion);
}
REGISTER_COMPONENT(DualToSingleAxisInputConverter, QLSingleAxisInputDevice);

}  // namespace game
