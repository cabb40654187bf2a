in vec3 v_world;
in vec4 v_color;
in vec2 v_uv;
uniform vec4 _Color;
uniform float _Alpha;
uniform sampler2D _MainTex;
uniform float u_hasTexture;
out vec4 fragColor;

void main() {
  vec4 texel = u_hasTexture > 0.5 ? texture(_MainTex, v_uv) : vec4(1.0);
  vec4 color = _Color * v_color * texel;
  fragColor = vec4(ApplyFog(color.rgb, v_world), color.a * _Alpha);
}
