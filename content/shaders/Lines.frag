in vec3 v_world;
in vec4 v_color;
uniform float u_fogged;
out vec4 fragColor;

void main() {
  vec3 color = u_fogged > 0.5 ? ApplyFog(v_color.rgb, v_world) : v_color.rgb;
  fragColor = vec4(color, v_color.a);
}
