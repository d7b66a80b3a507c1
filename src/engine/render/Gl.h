#pragma once

// The GL API of the platform: OpenGL 3.3 core on the desktop, exported by the system's GL
// library; OpenGL ES 3.0 in the browser (WebGL 2). The shaders are written once, in the GLSL
// both accept, and compiled after the platform's version line.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
// Named for the desktop's branch only: WebGL 2 has no texture swizzle (kTextureSwizzle).
#define GL_TEXTURE_SWIZZLE_RGBA 0x8E46
#else
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
#endif

namespace engine::GlPlatform {

#ifdef __EMSCRIPTEN__
inline constexpr const char* kShaderVersion = "#version 300 es\nprecision highp float;\n";
// WebGL 2 has no texture swizzle: one-byte textures are uploaded as white with alpha.
inline constexpr bool kTextureSwizzle = false;
#else
inline constexpr const char* kShaderVersion = "#version 330 core\n";
inline constexpr bool kTextureSwizzle = true;
#endif

}  // namespace engine::GlPlatform
