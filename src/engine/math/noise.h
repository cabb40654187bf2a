#pragma once

// Smooth gradient noise over the plane, for the swell of the sea, gusts of wind and the wander of
// drifting ice. The same point always gives the same value, on every machine; nearby points give
// nearby values; it repeats every 256 units along each axis. Whole-number points all give 0.5.

namespace engine {

/// Noise at (x, y), in 0..1 and centred on 0.5; NaN when a coordinate is not finite.
float PerlinNoise(float x, float y);

}  // namespace engine
