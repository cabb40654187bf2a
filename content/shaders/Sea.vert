in vec3 a_position;
uniform vec3 u_seaOrigin;   // the grid's centre, snapped to whole steps under the camera
out vec3 v_world;
out float v_height;

// Long swells move the grid itself near the camera; the short waves live in the fragment shader.
void main() {
  vec3 world = u_seaOrigin + vec3(a_position.x, 0.0, a_position.z);
  float wave;
  world.y = SeaSwell(world.xz, wave);
  v_world = world;
  v_height = wave;
  gl_Position = u_viewProj * vec4(world, 1.0);
}
