in vec3 v_world;
in vec4 v_color;
in vec2 v_uv;
out vec4 fragColor;

// Marks on the sea: a wake strip (uv.y >= 0: across in x, along in y) breaks up into streaks
// towards its edges; a shadow disc (uv.y in -2..-1) is soft all round; a waterline ring (uv.y in
// -3..-2) laps round what floats or stands in the sea.
void main() {
  float alpha;
  if (v_uv.y < -2.0) {
    vec2 p = vec2(v_uv.x, -v_uv.y - 2.0) * 2.0 - 1.0;
    float r = length(p);
    float angle = atan(p.y, p.x);
    // The footprint's edge lies near 0.62 of the ring's reach; foam is thickest just outside it
    // and its outer edge wanders and breathes a little.
    float reach = 0.86 + 0.06 * sin(angle * 5.0 + u_time * 0.7) + 0.04 * sin(angle * 11.0 - u_time * 1.3);
    float streaks = 0.75 + 0.25 * sin(angle * 37.0 + r * 20.0 - u_time * 2.0);
    alpha = smoothstep(0.5, 0.66, r) * (1.0 - smoothstep(0.66, reach, r)) * streaks;
  } else if (v_uv.y < 0.0) {
    vec2 p = vec2(v_uv.x, -v_uv.y - 1.0) * 2.0 - 1.0;
    alpha = 1.0 - smoothstep(0.2, 1.0, length(p));
  } else {
    float across = abs(v_uv.x * 2.0 - 1.0);
    float streaks = 0.6 + 0.4 * sin(v_uv.x * 31.0 + v_uv.y * 0.7) * sin(v_uv.x * 13.0 - v_uv.y * 1.9);
    alpha = (1.0 - smoothstep(0.35, 1.0, across)) * mix(1.0, streaks, across);
  }
  // Foam is lit like the sea it floats on; a shadow (uv.y in -2..-1) stays as dark as it is.
  bool shadow = v_uv.y < 0.0 && v_uv.y >= -2.0;
  vec3 light = shadow ? vec3(1.0) : Ambient(vec3(0, 1, 0)) + u_sunColor * max(u_sunDir.y, 0.0);
  fragColor = vec4(ApplyFog(v_color.rgb * min(light, vec3(1.0)), v_world), v_color.a * alpha);
}
