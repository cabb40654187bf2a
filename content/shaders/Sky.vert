in vec3 a_position;
uniform mat4 u_inverseViewProj;
out vec3 v_dir;

// A full-screen triangle at the far end of the depth range; each pixel gets its view direction.
void main() {
  vec4 far = u_inverseViewProj * vec4(a_position.xy, 0.5, 1.0);
  v_dir = far.xyz / far.w - u_cameraPos;
  gl_Position = vec4(a_position.xy, 0.0, 1.0);
}
