in vec3 v_world;
in float v_height;
uniform vec3 u_deep;
uniform vec3 u_shallow;
uniform vec3 _AdditiveColor;
uniform float u_chop;       // strength of the short waves
uniform float u_pixelAngle; // radians one pixel spans
uniform vec4 u_wash[4];     // rotors low over the sea: x, z, strength 0..1, spray ring radius
uniform int u_washCount;
out vec4 fragColor;

// The software renderer draws the sea's half of the screen, so its shader is costed in
// operations a pixel: the built-in trigonometry, pow and atan cost several times the arithmetic
// below, which matches them to well within a step of colour.

// cos and sin to within 1e-5: the phase is folded onto a half wave and an odd polynomial does
// the rest.
float WaveCos(float x) {
  float v = abs(fract(x * 0.15915494) - 0.5) * 4.0 - 1.0;
  float v2 = v * v;
  return v * (1.5707963 + v2 * (-0.6459637 + v2 * (0.0796896 - v2 * 0.0046737)));
}
float WaveSin(float x) { return WaveCos(x - 1.5707963); }

// Slopes of the short waves at three scales, each of crossing trains (fewer at the lowest
// quality); directions and lengths are unrelated to one another, so the pattern never repeats
// visibly. Each train fades out where its waves grow smaller than a pixel, before they shimmer.
vec2 Wave(vec2 p, vec2 d, float k, float amplitude, float speed, float t, float footprint) {
  float fade = clamp(1.6 - k * footprint * 1.2, 0.0, 1.0);
  return d * (WaveCos(dot(p, d) * k + t * speed) * k * amplitude * fade);
}

// The long trains rise and fall in groups along their crests, which breaks up even stripes.
vec2 GroupedWave(vec2 p, vec2 d, float k, float amplitude, float speed, float t, float footprint) {
  float groups = 0.65 + 0.35 * WaveSin(dot(p, vec2(-d.y, d.x)) * k * 0.11 + dot(p, d) * k * 0.07);
  return Wave(p, d, k, amplitude * groups, speed, t, footprint);
}

// FAR_SEA is the sea far enough from the eye that trains have faded out there (the renderer
// draws the grid's outer rings with it): at 1 every train from the third on, at 2 also the
// second, at 3 all of them.
#ifndef FAR_SEA
#define FAR_SEA 0
#endif
vec2 Slope(vec2 p, float t, float footprint) {
  vec2 s = vec2(0.0);
#if FAR_SEA < 3
  s += GroupedWave(p, vec2(0.80, 0.60), 0.13, 0.70, 1.1, t, footprint);
#endif
#if FAR_SEA < 2
  s += GroupedWave(p, vec2(-0.55, 0.83), 0.23, 0.35, 1.5, t, footprint);
#endif
#if FAR_SEA < 1
  s += Wave(p, vec2(0.28, -0.96), 0.61, 0.11, 2.4, t, footprint);
#if QUALITY > 0
  s += Wave(p, vec2(-0.91, -0.41), 0.97, 0.06, 3.0, t, footprint);
  s += Wave(p, vec2(0.96, -0.28), 1.71, 0.028, 4.1, t, footprint);
  s += Wave(p, vec2(0.13, 0.99), 2.93, 0.013, 5.3, t, footprint);
#endif
#endif
  return s;
}

// The angle of `p` about the origin, -pi..pi, to within 1e-4 radians.
float Angle(vec2 p) {
  vec2 a = abs(p);
  float r = min(a.x, a.y) / max(max(a.x, a.y), 1e-20);
  float r2 = r * r;
  float angle = r * (0.9998660 + r2 * (-0.3302995 + r2 * (0.1801410 + r2 * (-0.0851330 + r2 * 0.0208351))));
  if (a.y > a.x) angle = 1.5707963 - angle;
  if (p.x < 0.0) angle = 3.1415927 - angle;
  return p.y < 0.0 ? -angle : angle;
}

#ifdef ROTOR_WASH
// A rotor's downdraught: ripples running outwards, and how much white spray there is here.
// Beyond 1.6 times the ring's radius both have faded to nothing.
float RotorWashAt(vec4 wash, vec2 p, float t, inout vec2 slope) {
  vec2 away = p - wash.xy;
  float d = max(length(away), 0.001);
  float radius = wash.w;
  float strength = wash.z;
  float reach = 1.0 - smoothstep(radius * 0.9, radius * 1.6, d);
  slope += away / d * WaveCos(d * 0.45 - t * 9.0) * 0.2 * strength * reach;
  // A ring of spray, broken up by angle so that it flickers rather than forms a hoop.
  float around = Angle(away);
  float breakup = 0.55 + 0.45 * WaveSin(around * 23.0 + t * 5.0) * WaveSin(around * 9.0 - t * 3.0 + d * 0.2);
  float q = (d - radius * 0.75) / (radius * 0.22);
  float ring = exp2(-1.442695 * q * q);
  return ring * breakup * strength * 1.4;
}

// ROTOR_WASH is how many washes a variant stirs the sea with: one, the player's alone, as good
// as always, with its uniform read directly and no loop; or up to four, as many as u_washCount.
// A loop and an array read at a varying index cost the software renderer more at every pixel
// than the wash itself.
float RotorWash(vec2 p, float t, inout vec2 slope) {
#if ROTOR_WASH == 1
  return clamp(RotorWashAt(u_wash[0], p, t, slope), 0.0, 1.0);
#else
  float spray = 0.0;
  for (int i = 0; i < ROTOR_WASH; ++i) {
    if (i >= u_washCount) break;
    spray += RotorWashAt(u_wash[i], p, t, slope);
  }
  return clamp(spray, 0.0, 1.0);
#endif
}
#endif

void main() {
  vec3 toEye = u_cameraPos - v_world;
  float distance = length(toEye);
  vec3 v = toEye / distance;
  // Far away the short waves average out; fading them keeps the distance from shimmering.
  // World units a pixel covers here, stretched where the sea is seen edge on.
  float footprint = distance * u_pixelAngle / max(v.y, 0.05);
  vec2 slope = Slope(v_world.xz, u_time, footprint) * u_chop;
  // The washes cost as much again as the rest: the renderer draws them only where they reach.
#ifdef ROTOR_WASH
  float spray = RotorWash(v_world.xz, u_time, slope);
#else
  float spray = 0.0;
#endif
  vec3 n = normalize(vec3(-slope.x, 1.0, -slope.y));

  float facing = max(dot(n, v), 0.0);
  float grazing = 1.0 - facing;
  float g2 = grazing * grazing;
  float fresnel = 0.02 + 0.98 * g2 * g2 * grazing;
  vec3 r = reflect(-v, n);
  r.y = abs(r.y);
  vec3 sky = SkyColor(r);
  vec3 body = mix(u_deep, u_shallow, clamp(v_height * 0.25 + 0.3, 0.0, 1.0) * 0.5);
  vec3 water = body * (Ambient(vec3(0, 1, 0)) * 0.9 + u_sunColor * 0.25 * max(u_sunDir.y, 0.0));
  vec3 color = mix(water, sky, fresnel);

  // The sun's path: a tight glitter over a broad sheen that widens with distance, where the
  // waves too small to draw still roughen the surface.
  // x^n is taken as e^(n (x - 1)), which it matches for these high powers near x = 1 (where the
  // glitter is) and where both have faded to nothing.
  float toSun = max(dot(r, u_sunDir), 0.0);
  float rough = clamp(distance / 3000.0, 0.0, 1.0);
  float below = (toSun - 1.0) * 1.442695;
  color += u_sunColor * (exp2(below * mix(600.0, 150.0, rough)) * mix(5.0, 1.5, rough) +
                         exp2(below * mix(60.0, 14.0, rough)) * 0.25);

  // Foam on the crests of the swell, lit like everything else.
  float crest = smoothstep(0.8, 1.0, v_height) * (1.0 - smoothstep(200.0, 900.0, distance));
  vec3 foam = vec3(0.92, 0.96, 0.98) * (Ambient(vec3(0, 1, 0)) + u_sunColor * max(u_sunDir.y, 0.0));
  color = mix(color, foam, max(crest * 0.3, spray * 0.85));
  color += _AdditiveColor;
  fragColor = vec4(ApplyFog(color, v_world), 1.0);
}
