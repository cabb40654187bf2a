in vec3 v_world;
in vec3 v_normal;
in vec4 v_color;
uniform vec4 _Color;
uniform vec4 _Emission;
uniform float _Alpha;
uniform samplerCube _Cube;    // what a shiny surface reflects: the level's sky
uniform float _Reflectivity;  // facing the eye; grazing views reflect more
uniform float u_hasCube;
out vec4 fragColor;

void main() {
  vec3 n = normalize(v_normal);
  vec3 albedo = _Color.rgb * v_color.rgb;
  float sun = max(dot(n, u_sunDir), 0.0);
  // Vertex colours carry the baked occlusion (and the model's colours).
  vec3 color = albedo * (Ambient(n) + u_sunColor * sun);
  if (u_hasCube > 0.5) {
    vec3 view = normalize(v_world - u_cameraPos);
    float facing = max(dot(-view, n), 0.0);
    float fresnel = _Reflectivity + (1.0 - _Reflectivity) * pow(1.0 - facing, 5.0);
    color = mix(color, texture(_Cube, reflect(view, n)).rgb, clamp(fresnel, 0.0, 1.0));
  }
  color += _Emission.rgb;
  fragColor = vec4(ApplyFog(color, v_world), _Alpha * v_color.a);
}
