in vec3 a_position;
in vec3 a_normal;
in vec4 a_color;
in mat4 a_model;
in vec4 a_tint;
out vec3 v_world;
out vec3 v_normal;
out vec4 v_color;
uniform float _RideSwell;  // 1: a mark on the sea (shore foam) that rides the swell

void main() {
  vec4 world = a_model * vec4(a_position, 1.0);
  if (_RideSwell > 0.5) {
    float wave;
    world.y += SeaSwell(world.xz, wave);
  }
  v_world = world.xyz;
  v_normal = mat3(a_model) * a_normal;
  v_color = a_color * a_tint;
  gl_Position = u_viewProj * world;
}
