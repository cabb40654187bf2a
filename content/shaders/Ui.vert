in vec2 a_position;   // pixels from the top left
in vec2 a_uv;
in vec4 a_color;
in vec4 a_clip;       // x0, y0, x1, y1 in pixels
uniform vec2 u_screen;
out vec2 v_uv;
out vec4 v_color;
out vec2 v_pixel;
out vec4 v_clip;

void main() {
  v_uv = a_uv;
  v_color = a_color;
  v_pixel = a_position;
  v_clip = a_clip;
  vec2 ndc = a_position / u_screen * 2.0 - 1.0;
  gl_Position = vec4(ndc.x, -ndc.y, 0.0, 1.0);
}
