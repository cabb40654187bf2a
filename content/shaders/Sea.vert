in vec3 a_position;
uniform vec3 u_seaOrigin;   // the grid's centre, snapped to whole steps under the camera
uniform float u_swell;      // height of the long waves, units
out vec3 v_world;
out float v_height;

// Long swells move the grid itself near the camera; the short waves live in the fragment shader.
void main() {
  vec3 world = u_seaOrigin + vec3(a_position.x, 0.0, a_position.z);
  float distance = length(world.xz - u_cameraPos.xz);
  float fade = 1.0 - smoothstep(250.0, 1400.0, distance);
  float h = sin(dot(world.xz, vec2(0.021, 0.013)) + u_time * 0.9) * 0.6 +
            sin(dot(world.xz, vec2(-0.012, 0.027)) + u_time * 1.1) * 0.4;
  world.y = h * u_swell * fade;
  v_world = world;
  v_height = h;
  gl_Position = u_viewProj * vec4(world, 1.0);
}
