in vec3 v_dir;
uniform vec4 u_sky;       // sun size (radians), hardness, opacity, clouds
uniform vec2 u_night;     // stars, aurora
uniform vec4 u_tint;
uniform samplerCube _Tex;  // an authored sky, in place of the gradient, clouds and stars
uniform float u_hasCube;
out vec4 fragColor;

// Arithmetic hashing: no sine, which costs the software renderer dearly on every pixel.
float Hash(vec2 p) {
  vec3 q = fract(vec3(p.xyx) * 0.1031);
  q += dot(q, q.yzx + 33.33);
  return fract((q.x + q.y) * q.z);
}

float Noise(vec2 p) {
  vec2 i = floor(p);
  vec2 f = fract(p);
  f = f * f * (3.0 - 2.0 * f);
  return mix(mix(Hash(i), Hash(i + vec2(1, 0)), f.x), mix(Hash(i + vec2(0, 1)), Hash(i + vec2(1, 1)), f.x), f.y);
}

// The software renderer runs every branch of a shader for every pixel, whether a pixel takes it or
// not, so what only some skies have is compiled in only for them: the renderer draws a painted
// sky with PAINTED_SKY, and one with stars or an aurora (or a sun below the horizon) with
// NIGHT_SKY.
void main() {
  vec3 dir = normalize(v_dir);
#ifdef PAINTED_SKY
  vec3 color = texture(_Tex, dir).rgb;
  bool painted = true;
#else
  vec3 color = SkyColor(dir);
  bool painted = false;
#endif

  // Soft bands of cloud on a plane above the sea, thinning towards the zenith and the horizon.
  if (!painted && u_sky.w > 0.0 && dir.y > 0.0) {
    vec2 p = dir.xz / (dir.y + 0.08) * vec2(0.9, 2.6) + vec2(u_time * 0.004, 0.0);
#if QUALITY > 0
    float n = Noise(p * 1.3) * 0.65 + Noise(p * 3.7 + 7.0) * 0.35;
#else
    float n = Noise(p * 1.3) * 0.8 + 0.1;
#endif
    float cover = smoothstep(1.0 - u_sky.w * 0.9, 1.15 - u_sky.w * 0.6, n);
    cover *= smoothstep(0.0, 0.12, dir.y) * (1.0 - smoothstep(0.55, 0.95, dir.y));
    float lit = 0.75 + 0.35 * max(dot(dir, u_sunDir), 0.0);
    vec3 cloud = mix(u_fogColor, vec3(1.0), 0.55) * lit + u_sunColor * 0.08;
    color = mix(color, cloud, cover * 0.8);
  }

#ifdef NIGHT_SKY
  // Stars and an aurora, for the night; stars come out by themselves once the sun has set.
  float stars = max(u_night.x, clamp(-u_sunDir.y * 6.0, 0.0, 1.0));
  if (!painted && stars > 0.0 && dir.y > 0.0) {
    vec2 cell = floor(dir.xz / (dir.y + 0.3) * 180.0);
    float star = step(0.9965, Hash(cell)) * (0.6 + 0.4 * sin(u_time * 3.0 + Hash(cell + 3.0) * 40.0));
    color += vec3(star) * stars * smoothstep(0.05, 0.3, dir.y);
  }
  if (!painted && u_night.y > 0.0 && dir.y > 0.0) {
    float along = atan(dir.x, dir.z);
    float wave = 0.32 + 0.07 * sin(along * 3.0 + u_time * 0.05) + 0.03 * sin(along * 11.0 - u_time * 0.11);
    float band = exp(-pow((dir.y - wave) * 9.0, 2.0));
    float curtain = 0.55 + 0.45 * sin(along * 60.0 + sin(along * 17.0 + u_time * 0.3) * 3.0);
    vec3 glow = mix(vec3(0.1, 0.95, 0.55), vec3(0.45, 0.3, 0.9), smoothstep(0.0, 0.12, dir.y - wave));
    color += glow * band * curtain * u_night.y * 0.8;
  }
#endif

  // The sun's disc; for small angles 1 - cos a is a^2 / 2, which spares an arc cosine.
  float away = 1.0 - dot(dir, u_sunDir);
  float edge = u_sky.x * (1.0 - 0.7 * u_sky.y);
  float inner = u_sky.x - edge;
  float disc = 1.0 - smoothstep(0.5 * inner * inner, 0.5 * u_sky.x * u_sky.x, away);
  color = mix(color, u_sunColor * 1.6 + vec3(0.25), disc * u_sky.z * smoothstep(-0.02, 0.01, dir.y));
  fragColor = vec4(color * u_tint.rgb, 1.0);
}
