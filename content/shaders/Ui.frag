in vec2 v_uv;
in vec4 v_color;
in vec2 v_pixel;
in vec4 v_clip;
uniform sampler2D u_texture;
out vec4 fragColor;

void main() {
  if (v_pixel.x < v_clip.x || v_pixel.y < v_clip.y || v_pixel.x > v_clip.z || v_pixel.y > v_clip.w)
    discard;
  fragColor = texture(u_texture, v_uv) * v_color;
}
