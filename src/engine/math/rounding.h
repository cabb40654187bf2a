#pragma once

// Rounding of floats to whole numbers the same way on every machine and in every build. Halves go
// to the even neighbour (2.5 to 2, 3.5 to 4), so that rounding many values adds no drift upwards.
// Conversions to int saturate: beyond the range of int they give its limit, and NaN gives 0.

namespace engine {

float RoundHalfEven(float value);
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

/// Whether two floats are equal but for rounding: within a millionth of the larger one, or of 1
/// near zero. Equal infinities are; NaN never is.
bool Approximately(float a, float b);

}  // namespace engine
