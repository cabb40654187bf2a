in vec3 a_position;
in vec4 a_color;
out vec3 v_world;
out vec4 v_color;

void main() {
  v_world = a_position;
  v_color = a_color;
  gl_Position = u_viewProj * vec4(a_position, 1.0);
}
