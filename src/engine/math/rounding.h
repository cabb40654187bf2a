#pragma once

// Rounding of floats to whole numbers the same way on every machine and in every build. Halves go
// to the even neighbour (2.5 to 2, 3.5 to 4), so that rounding many values adds no drift upwards.
// Conversions to int saturate: beyond the range of int they give its limit, and NaN gives 0.

namespace engine {

float RoundHalfEven(float value);
int RoundToInt(float value);

}  // namespace engine
