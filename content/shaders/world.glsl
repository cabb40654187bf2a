// Shared by every world shader: the camera, the sun, ambient light, fog and the sky's colour in a
// direction (the sea reflects it, fog takes its horizon).

uniform mat4 u_viewProj;
uniform vec3 u_cameraPos;
uniform vec3 u_sunDir;      // towards the sun
uniform vec3 u_sunColor;
uniform vec3 u_ambientSky;
uniform vec3 u_ambientEquator;
uniform vec3 u_ambientGround;
uniform vec4 u_fog;         // mode (-1 off, 0 linear, 1 exp, 2 exp squared), density, start, end
uniform vec3 u_fogColor;
uniform vec3 u_zenith;
uniform vec3 u_skyGround;
uniform float u_halo;
uniform float u_time;       // seconds, wraps every hour

vec3 Ambient(vec3 n) {
  float up = n.y;
  vec3 sky = mix(u_ambientEquator, u_ambientSky, clamp(up, 0.0, 1.0));
  return mix(sky, u_ambientGround, clamp(-up, 0.0, 1.0));
}

float FogAmount(float distance) {
  if (u_fog.x < -0.5) return 0.0;
  if (u_fog.x < 0.5) return clamp((distance - u_fog.z) / max(u_fog.w - u_fog.z, 1.0), 0.0, 1.0);
  float d = u_fog.y * distance;
  return 1.0 - exp(u_fog.x < 1.5 ? -d : -d * d);
}

vec3 ApplyFog(vec3 color, vec3 worldPos) {
  return mix(color, u_fogColor, FogAmount(length(worldPos - u_cameraPos)));
}

vec3 SkyColor(vec3 dir) {
  float h = dir.y;
  vec3 color = h > 0.0 ? mix(u_fogColor, u_zenith, sqrt(min(h, 1.0)))
                       : mix(u_fogColor, u_skyGround, clamp(-h * 6.0, 0.0, 1.0));
  float s = max(dot(dir, u_sunDir), 0.0);
  float s2 = s * s;
  float s6 = s2 * s2 * s2;
  float s48 = s6 * s6;
  s48 *= s48;
  s48 *= s48;
  color += u_sunColor * u_halo * (0.18 * s6 + 0.45 * s48);
  return color;
}

uniform float u_swell;      // height of the sea's long waves, units

// The sea's long swell at a point, in units; marks on the sea (foam, shadows) ride on it too.
float SeaSwell(vec2 xz, out float wave) {
  float distance = length(xz - u_cameraPos.xz);
  float fade = 1.0 - smoothstep(250.0, 1400.0, distance);
  wave = sin(dot(xz, vec2(0.021, 0.013)) + u_time * 0.9) * 0.6 +
         sin(dot(xz, vec2(-0.012, 0.027)) + u_time * 1.1) * 0.4;
  return wave * u_swell * fade;
}
