in vec3 a_position;
in vec4 a_color;
in vec2 a_uv;
out vec3 v_world;
out vec4 v_color;
out vec2 v_uv;

void main() {
  v_world = a_position;
  v_color = a_color;
  v_uv = a_uv;
  gl_Position = u_viewProj * vec4(a_position, 1.0);
}
