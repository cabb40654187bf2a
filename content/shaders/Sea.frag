in vec3 v_world;
in float v_height;
uniform vec3 u_deep;
uniform vec3 u_shallow;
uniform vec3 _AdditiveColor;
uniform float u_chop;       // strength of the short waves
out vec4 fragColor;

// Slopes of the short waves at three scales (two at the lowest quality); directions and lengths
// are unrelated to one another, so the pattern never repeats visibly.
vec2 Slope(vec2 p, float t) {
  vec2 s = vec2(0.0);
  vec2 d1 = vec2(0.80, 0.60);
  s += d1 * cos(dot(p, d1) * 0.19 + t * 1.4) * 0.19 * 0.55;
  vec2 d2 = vec2(-0.38, 0.93);
  s += d2 * cos(dot(p, d2) * 0.47 + t * 2.1) * 0.47 * 0.16;
#if QUALITY > 0
  vec2 d3 = vec2(0.96, -0.28);
  s += d3 * cos(dot(p, d3) * 1.13 + t * 3.3) * 1.13 * 0.05;
  vec2 d4 = vec2(0.23, 0.97);
  s += d4 * cos(dot(p, d4) * 2.71 + t * 4.9) * 2.71 * 0.013;
#endif
  return s;
}

void main() {
  vec3 toEye = u_cameraPos - v_world;
  float distance = length(toEye);
  vec3 v = toEye / distance;
  // Far away the short waves average out; fading them keeps the distance from shimmering.
  float detail = u_chop / (1.0 + distance * 0.004);
  vec2 slope = Slope(v_world.xz, u_time) * detail;
  vec3 n = normalize(vec3(-slope.x, 1.0, -slope.y));

  float facing = max(dot(n, v), 0.0);
  float fresnel = 0.02 + 0.98 * pow(1.0 - facing, 5.0);
  vec3 r = reflect(-v, n);
  r.y = abs(r.y);
  vec3 sky = SkyColor(r);
  vec3 body = mix(u_deep, u_shallow, clamp(v_height * 0.25 + 0.3, 0.0, 1.0) * 0.5);
  vec3 water = body * (Ambient(vec3(0, 1, 0)) * 0.9 + u_sunColor * 0.25 * max(u_sunDir.y, 0.0));
  vec3 color = mix(water, sky, fresnel);

  // The sun's path: a tight glitter over a broad sheen.
  float toSun = max(dot(r, u_sunDir), 0.0);
  color += u_sunColor * (pow(toSun, 600.0) * 5.0 + pow(toSun, 60.0) * 0.25);

  // Foam on the crests of the swell.
  float crest = smoothstep(0.72, 1.0, v_height + slope.x * 0.6);
  color = mix(color, vec3(0.92, 0.96, 0.98), crest * 0.35 * (1.0 - smoothstep(200.0, 900.0, distance)));
  color += _AdditiveColor;
  fragColor = vec4(ApplyFog(color, v_world), 1.0);
}
