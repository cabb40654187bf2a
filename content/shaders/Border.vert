in vec3 a_position;
in vec4 a_color;
in vec2 a_uv;
in mat4 a_model;
in vec4 a_tint;
out vec3 v_world;
out vec4 v_color;
out vec2 v_uv;

void main() {
  vec4 world = a_model * vec4(a_position, 1.0);
  v_world = world.xyz;
  v_color = a_color * a_tint;
  v_uv = a_uv;
  gl_Position = u_viewProj * world;
}
