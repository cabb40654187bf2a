in vec3 v_world;
in vec4 v_color;
in vec2 v_uv;
uniform vec4 _Color;
uniform float _Alpha;
uniform vec4 _PlayerPosition;  // the helicopter, in world units; the wall shows round it
uniform float _Reach;          // units from the helicopter where the wall fades out
out vec4 fragColor;

// The edge of the playable area: a wall of moving diagonal bands that lights up round the
// helicopter as it comes close, and is invisible elsewhere.
void main() {
  float reach = max(_Reach, 1.0);
  float near = 1.0 - smoothstep(0.0, reach, distance(v_world, _PlayerPosition.xyz));
  float bands = 0.5 + 0.5 * sin((v_world.x + v_world.z + v_world.y) * 0.08 - u_time * 2.0);
  float grid = max(step(0.93, fract(v_world.y * 0.02)), step(0.96, fract((v_world.x + v_world.z) * 0.02)));
  float alpha = near * near * (0.25 + 0.45 * bands + 0.5 * grid);
  vec4 color = _Color * v_color;
  fragColor = vec4(color.rgb, clamp(alpha * color.a * _Alpha, 0.0, 1.0));
}
