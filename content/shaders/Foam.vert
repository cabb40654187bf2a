in vec3 a_position;
in vec4 a_color;
in vec2 a_uv;
out vec3 v_world;
out vec4 v_color;
out vec2 v_uv;

void main() {
  float wave;
  vec3 world = a_position;
  world.y += SeaSwell(world.xz, wave);
  v_world = world;
  v_color = a_color;
  v_uv = a_uv;
  gl_Position = u_viewProj * vec4(world, 1.0);
}
