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
    float lap = 0.75 + 0.25 * sin(angle * 23.0 + u_time * 1.7) * sin(angle * 9.0 - u_time * 0.9);
    alpha = smoothstep(0.62, 0.8 * lap, r) * (1.0 - smoothstep(0.8 * lap, 1.0, r));
  } else if (v_uv.y < 0.0) {
    vec2 p = vec2(v_uv.x, -v_uv.y - 1.0) * 2.0 - 1.0;
    alpha = 1.0 - smoothstep(0.2, 1.0, length(p));
  } else {
    float across = abs(v_uv.x * 2.0 - 1.0);
    float streaks = 0.6 + 0.4 * sin(v_uv.x * 31.0 + v_uv.y * 0.7) * sin(v_uv.x * 13.0 - v_uv.y * 1.9);
    alpha = (1.0 - smoothstep(0.35, 1.0, across)) * mix(1.0, streaks, across);
  }
  fragColor = vec4(ApplyFog(v_color.rgb, v_world), v_color.a * alpha);
}
