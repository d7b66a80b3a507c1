#pragma once

namespace engine::GlShaderSources {

// Each source follows the platform's version line (GlPlatform::kShaderVersion).

// 3D meshes: colour x vertex colour x texture, optionally lit by one directional light plus
// ambient, then linear distance fog.
inline constexpr const char* kSceneVertex = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uUvRect;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorldPosition = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vUv = uUvRect.xy + aUv * (uUvRect.zw - uUvRect.xy);
  vColor = aColor;
  gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kSceneFragment = R"(in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform bool uLit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform bool uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform vec3 uCameraPosition;
out vec4 fragColor;
void main() {
  vec4 color = uColor * vColor * texture(uTexture, vUv);
  if (uLit) {
    float diffuse = max(dot(normalize(vNormal), -uLightDirection), 0.0);
    color.rgb *= uAmbient + uLightColor * diffuse;
  }
  if (uFog) {
    float distanceToEye = distance(vWorldPosition, uCameraPosition);
    float clear = clamp((uFogRange.y - distanceToEye) / max(uFogRange.y - uFogRange.x, 0.0001),
                        0.0, 1.0);
    color.rgb = mix(uFogColor, color.rgb, clear);
  }
  fragColor = color;
}
)";

// UI and screen-space quads: positions in screen pixels, origin at the lower left.
inline constexpr const char* kScreenVertex = R"(layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kScreenFragment = R"(in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

}  // namespace engine::GlShaderSources
