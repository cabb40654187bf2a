in vec3 v_world;
in vec4 v_color;
in vec2 v_uv;
uniform sampler2D _MainTex;
uniform float u_hasTexture;
out vec4 fragColor;

void main() {
  // Without a texture a particle is a soft round puff.
  float round = 1.0 - smoothstep(0.3, 1.0, length(v_uv * 2.0 - 1.0));
  vec4 texel = u_hasTexture > 0.5 ? texture(_MainTex, v_uv) : vec4(1.0, 1.0, 1.0, round);
  vec4 color = v_color * texel;
  fragColor = vec4(ApplyFog(color.rgb, v_world), color.a);
}
