in vec3 v_world;
in vec3 v_normal;
in vec4 v_color;
uniform vec4 _Color;
uniform vec4 _Emission;
uniform float _Alpha;
out vec4 fragColor;

void main() {
  vec3 n = normalize(v_normal);
  vec3 albedo = _Color.rgb * v_color.rgb;
  float sun = max(dot(n, u_sunDir), 0.0);
  // Vertex colours carry the baked occlusion (and the model's colours).
  vec3 color = albedo * (Ambient(n) + u_sunColor * sun);
  color += _Emission.rgb;
  fragColor = vec4(ApplyFog(color, v_world), _Alpha * v_color.a);
}
