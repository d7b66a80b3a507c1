/*
 * Turns a RenderFrame into GL calls through two programs: one for world geometry, one for
 * screen-pixel triangles that serves both the UI and the sky gradient. Draw stores the screen size
 * first, because ClearView, DrawScreenGeometry and Screenshot read it later. It then clears and
 * draws the views in order, lays the UI over them and prunes the caches. GL state is shared by all
 * the passes, so a pass sets the depth, blend and cull state it needs on entry, and scissoring and
 * depth writes are put back before the next clear.
 */
#include "engine/render/GlRenderer.h"

#include <algorithm>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/render/GlShaderSources.h"
#include "engine/render/PngWriter.h"

namespace engine {

namespace {

// Clamping comes before scaling, so out-of-range colours saturate instead of wrapping in the byte
// conversion: 1.7 becomes 255, -0.2 becomes 0 and 0.2 becomes 51.
glm::u8vec4 ToBytes(const glm::vec4& color) {
  return glm::u8vec4(glm::round(glm::clamp(color, 0.0f, 1.0f) * 255.0f));
}

void UseOpaqueState() {
  glEnable(GL_DEPTH_TEST);
  // LEQUAL lets a later surface at exactly the same depth draw over an earlier one.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
}

void UseBlending() {
  glEnable(GL_BLEND);
  // Alpha has its own factors so that coverage accumulates: 0.5 drawn over 0.5 gives 0.5 + 0.5 *
  // 0.5 = 0.75. With the colour factors it would give 0.5 and the target would not grow more
  // opaque.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void UseScreenState() {
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  UseBlending();
}

}  // namespace

// Both programs are built before the check, so one run logs the failures of both. If just one
// builds, its unique_ptr releases it on return.
std::unique_ptr<GlRenderer> GlRenderer::Create() {
  auto scene =
      GlProgram::Create("scene", GlShaderSources::kSceneVertex, GlShaderSources::kSceneFragment);
  auto screen =
      GlProgram::Create("screen", GlShaderSources::kScreenVertex, GlShaderSources::kScreenFragment);
  if (!scene || !screen) return nullptr;
  return std::unique_ptr<GlRenderer>(new GlRenderer(std::move(scene), std::move(screen)));
}

GlRenderer::GlRenderer(std::unique_ptr<GlProgram> scene, std::unique_ptr<GlProgram> screen)
    : sceneProgram_(std::move(scene)), screenProgram_(std::move(screen)) {
  const GlProgram& p = *sceneProgram_;
  // Aggregate initialisation goes by position, so this list must keep the declaration order of
  // SceneUniforms. All the members are GLint, so a swapped pair would still compile.
  scene_ = {p.Uniform("uModel"),        p.Uniform("uViewProjection"),
            p.Uniform("uNormalMatrix"), p.Uniform("uUvRect"),
            p.Uniform("uTexture"),      p.Uniform("uColor"),
            p.Uniform("uLit"),          p.Uniform("uLightDirection"),
            p.Uniform("uLightColor"),   p.Uniform("uAmbient"),
            p.Uniform("uFog"),          p.Uniform("uFogColor"),
            p.Uniform("uFogRange"),     p.Uniform("uCameraPosition")};
  screen_ = {screenProgram_->Uniform("uScreenSize"), screenProgram_->Uniform("uTexture")};

  // A vertex array records the attribute pointers with the buffer bound at each pointer call, and
  // also the index buffer binding. Both buffers are therefore bound while it is current, and later
  // draws need to bind just the vertex array to get them back.
  glGenVertexArrays(1, &screenVertexArray_);
  glBindVertexArray(screenVertexArray_);
  glGenBuffers(1, &screenVertexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, screenVertexBuffer_);
  glGenBuffers(1, &screenIndexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, screenIndexBuffer_);
  constexpr GLsizei stride = sizeof(UiVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(UiVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
  glEnableVertexAttribArray(2);
  // GL_TRUE normalises the colour bytes, so the shader reads 255 as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<const void*>(offsetof(UiVertex, color)));

  glGenVertexArrays(1, &particleVertexArray_);
  glBindVertexArray(particleVertexArray_);
  glGenBuffers(1, &particleVertexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, particleVertexBuffer_);
  glGenBuffers(1, &particleIndexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, particleIndexBuffer_);
  constexpr GLsizei particleStride = sizeof(ParticleVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, particleStride,
                        reinterpret_cast<const void*>(offsetof(ParticleVertex, position)));
  // These locations are the scene shader's: 2 is the uv and 3 the colour. Location 1, the normal,
  // has no array here, so particles read its constant value.
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, particleStride,
                        reinterpret_cast<const void*>(offsetof(ParticleVertex, uv)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, particleStride,
                        reinterpret_cast<const void*>(offsetof(ParticleVertex, color)));
  // Unbinding keeps later index buffer binds from being recorded in the particle vertex array.
  glBindVertexArray(0);

  // The sky is one quad of two triangles. Indices and command stay fixed, while ClearView refills
  // the four corners. The null texture resolves to plain white, which leaves the corner colours
  // unchanged.
  sky_.indices = {0, 1, 2, 0, 2, 3};
  sky_.commands = {UiDrawCommand{nullptr, 0, 6}};
}

// Deleting GL objects needs the context they were made in, so the renderer must be destroyed while
// that context is still current.
GlRenderer::~GlRenderer() {
  glDeleteVertexArrays(1, &screenVertexArray_);
  glDeleteBuffers(1, &screenVertexBuffer_);
  glDeleteBuffers(1, &screenIndexBuffer_);
  glDeleteVertexArrays(1, &particleVertexArray_);
  glDeleteBuffers(1, &particleVertexBuffer_);
  glDeleteBuffers(1, &particleIndexBuffer_);
}

void GlRenderer::Draw(const RenderFrame& frame) {
  size_ = frame.screenSize;
  glViewport(0, 0, size_.x, size_.y);
  // glClear obeys the scissor box and the depth mask, so both are reset before clearing.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  // With no camera nothing else would clear the back buffer, and the UI would be drawn over
  // leftover pixels.
  if (frame.views.empty()) {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  for (const CameraView& view : frame.views) {
    ClearView(view);
    DrawView(view, frame.lighting);
  }
  DrawUi(frame.ui);
  // Pruning follows the drawing, so textures that died since the last frame are freed here, with
  // the context current, and not at the moment their last owner lets go.
  meshes_.Prune();
  textures_.Prune();
}

void GlRenderer::ClearView(const CameraView& view) {
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  switch (view.clearFlags) {
    case Camera::ClearFlags::SolidColor: {
      const glm::vec4& color = view.backgroundColor;
      glClearColor(color.r, color.g, color.b, color.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    }
    case Camera::ClearFlags::Skybox: {
      // Colour needs no clear because the gradient quad covers the whole screen.
      glClear(GL_DEPTH_BUFFER_BIT);
      const glm::vec2 size(size_);
      const glm::u8vec4 horizon = ToBytes(view.skyHorizonColor);
      const glm::u8vec4 top = ToBytes(view.skyTopColor);
      // The origin is at the lower left, so the first two corners are the bottom edge. The
      // rasteriser blends from horizon to top between the edges.
      sky_.vertices = {{{0, 0}, {0, 0}, horizon},
                       {{size.x, 0}, {0, 0}, horizon},
                       {{size.x, size.y}, {0, 0}, top},
                       {{0, size.y}, {0, 0}, top}};
      UseScreenState();
      // UseScreenState turns blending on. It goes off again here so that a sky colour with alpha
      // below 1 replaces the old pixels instead of mixing with them.
      glDisable(GL_BLEND);
      DrawScreenGeometry(sky_);
      break;
    }
    case Camera::ClearFlags::Depth:
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case Camera::ClearFlags::Nothing:
      break;
  }
}

void GlRenderer::DrawView(const CameraView& view, const SceneLighting& lighting) {
  sceneProgram_->Use();
  const glm::mat4 viewProjection = view.projection * view.view;
  glUniformMatrix4fv(scene_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3fv(scene_.cameraPosition, 1, glm::value_ptr(view.position));
  glUniform3fv(scene_.lightDirection, 1, glm::value_ptr(lighting.lightDirection));
  // Without a light the colour is black, which cancels the diffuse term and leaves lit items with
  // ambient alone.
  const glm::vec3 lightColor = lighting.hasLight ? lighting.lightColor : glm::vec3(0.0f);
  glUniform3fv(scene_.lightColor, 1, glm::value_ptr(lightColor));
  glUniform3fv(scene_.ambient, 1, glm::value_ptr(lighting.ambient));
  glUniform1i(scene_.fog, lighting.fog ? 1 : 0);
  glUniform3fv(scene_.fogColor, 1, glm::value_ptr(lighting.fogColor));
  glUniform2f(scene_.fogRange, lighting.fogStart, lighting.fogEnd);
  glUniform1i(scene_.texture, 0);
  glActiveTexture(GL_TEXTURE0);
  // Meshes carry no vertex colours: the attribute reads as white.
  glVertexAttrib4f(3, 1.0f, 1.0f, 1.0f, 1.0f);
  // The whole view's particles go up once, before any item is drawn. DrawParticles then picks its
  // own range out of the shared buffers, and the next view's upload replaces them.
  UploadParticles(view.particleVertices);

  UseOpaqueState();
  for (const DrawItem& item : view.opaque) DrawMesh(item);
  UseBlending();
  // Transparent items are still tested against opaque depth but do not write it, so one cannot
  // hide another behind it. They blend in list order and nothing here sorts them, so the view must
  // supply them from back to front.
  glDepthMask(GL_FALSE);
  for (const DrawItem& item : view.transparent) {
    // A null mesh marks a run of particle quads.
    item.mesh ? DrawMesh(item) : DrawParticles(item);
  }
  // Restores what DrawMesh and the transparent pass changed.
  glDepthMask(GL_TRUE);
  glFrontFace(GL_CW);
  glBindVertexArray(0);
}

void GlRenderer::SetItemUniforms(const DrawItem& item) {
  // Normals need the inverse transpose to stay perpendicular under uneven scale: with scale (2, 1,
  // 1) a normal's x is multiplied by 0.5, not 2. The shader normalises the length later.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
  glUniformMatrix4fv(scene_.model, 1, GL_FALSE, glm::value_ptr(item.model));
  glUniformMatrix3fv(scene_.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
  glUniform4fv(scene_.color, 1, glm::value_ptr(item.color));
  glUniform4fv(scene_.uvRect, 1, glm::value_ptr(item.uvRect));
  glUniform1i(scene_.lit, item.lit ? 1 : 0);
  // Get may bind and upload a texture itself, so it relies on texture unit 0 being active, which
  // DrawView arranges.
  glBindTexture(GL_TEXTURE_2D, textures_.Get(item.texture));
}

void GlRenderer::DrawMesh(const DrawItem& item) {
  const GlMesh& mesh = meshes_.Get(item.mesh);
  SetItemUniforms(item);
  // Front faces wind clockwise; a mirroring scale turns them around.
  glFrontFace(glm::determinant(glm::mat3(item.model)) < 0 ? GL_CCW : GL_CW);
  glBindVertexArray(mesh.vertexArray);
  glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
}

void GlRenderer::UploadParticles(const std::vector<ParticleVertex>& vertices) {
  if (vertices.empty()) return;
  glBindVertexArray(particleVertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, particleVertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(ParticleVertex)),
               vertices.data(), GL_STREAM_DRAW);
  // Four corners make a quad; a remainder of fewer than four gets no indices.
  const auto quads = static_cast<std::uint32_t>(vertices.size() / 4);
  // The index pattern does not depend on the vertices, so it is rebuilt just when a view needs
  // more quads than before. Growth at least doubles: going from 8 to 10 quads allocates 16, which
  // is 96 indices, so slowly rising counts do not rebuild it on each upload.
  if (quads > particleIndexQuads_) {
    particleIndexQuads_ = std::max(quads, particleIndexQuads_ * 2);
    std::vector<std::uint32_t> indices;
    indices.reserve(static_cast<size_t>(particleIndexQuads_) * 6);
    for (std::uint32_t quad = 0; quad < particleIndexQuads_; ++quad) {
      // Quad 1 starts at corner 4 and yields 4, 5, 6 and 4, 6, 7.
      const std::uint32_t corner = quad * 4;
      indices.insert(indices.end(),
                     {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3});
    }
    // This fills the particle index buffer because the particle vertex array bound above carries
    // that binding.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
  }
  glBindVertexArray(0);
}

void GlRenderer::DrawParticles(const DrawItem& item) {
  SetItemUniforms(item);
  // Quads face the camera either way round.
  glDisable(GL_CULL_FACE);
  glBindVertexArray(particleVertexArray_);
  // The last argument is a byte offset into the index buffer: firstQuad 2 with quadCount 3 draws
  // 18 indices starting at byte 2 * 6 * 4 = 48.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(item.quadCount * 6), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(item.firstQuad * 6 * sizeof(std::uint32_t)));
  glEnable(GL_CULL_FACE);
  // Drawing from a colour array leaves the constant colour undefined.
  glVertexAttrib4f(3, 1.0f, 1.0f, 1.0f, 1.0f);
}

void GlRenderer::DrawUi(const std::vector<const UiDrawList*>& lists) {
  UseScreenState();
  for (const UiDrawList* list : lists) {
    // Indices outside the buffers would make the draw undefined, so a bad list is skipped whole.
    // The flag is not cleared again, which keeps a list that is bad in each frame from flooding
    // the log.
    if (IsValid(*list)) {
      DrawScreenGeometry(*list);
    } else if (!reportedInvalidUi_) {
      reportedInvalidUi_ = true;
      Log::Error("A UI draw list refers to indices or vertices it does not have; skipped");
    }
  }
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
}

bool GlRenderer::IsValid(const UiDrawList& list) {
  for (const UiDrawCommand& command : list.commands) {
    // The sum is taken in size_t so that it is not limited to the width of the fields. With 10
    // indices, a command of 6 starting at 6 ends at 12 and is rejected.
    if (static_cast<size_t>(command.firstIndex) + command.indexCount > list.indices.size()) {
      return false;
    }
  }
  for (const std::uint32_t index : list.indices) {
    if (index >= list.vertices.size()) return false;
  }
  return true;
}

void GlRenderer::DrawScreenGeometry(const UiDrawList& list) {
  if (list.commands.empty()) return;
  screenProgram_->Use();
  glUniform2f(screen_.screenSize, static_cast<float>(size_.x), static_cast<float>(size_.y));
  glUniform1i(screen_.texture, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(screenVertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, screenVertexBuffer_);
  // The buffers are refilled for each list, so a list must be drawn before the next is uploaded.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(UiVertex)),
               list.vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(list.indices.size() * sizeof(std::uint32_t)),
               list.indices.data(), GL_STREAM_DRAW);
  for (const UiDrawCommand& command : list.commands) {
    // A negative clip width means no clipping, while a width of zero is a real box that hides
    // everything.
    if (command.clip.z < 0) {
      glDisable(GL_SCISSOR_TEST);
    } else {
      const glm::ivec4 clip(glm::round(command.clip));
      glEnable(GL_SCISSOR_TEST);
      // glScissor rejects negative sizes and would leave the previous box in force, so they become
      // 0.
      glScissor(clip.x, clip.y, std::max(0, clip.z), std::max(0, clip.w));
    }
    glBindTexture(GL_TEXTURE_2D, textures_.Get(command.texture));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(command.firstIndex * sizeof(std::uint32_t)));
  }
  glBindVertexArray(0);
}

bool GlRenderer::Screenshot(const std::filesystem::path& file) {
  if (size_.x <= 0 || size_.y <= 0) {
    Log::Error("Screenshot " + file.string() + ": no frame has been drawn yet");
    return false;
  }
  // Three tightly packed bytes per pixel; the cast makes the product size_t from the first factor
  // on.
  std::vector<std::uint8_t> pixels(static_cast<size_t>(size_.x) * size_.y * 3);
  glReadBuffer(GL_BACK);
  // GL pads rows to 4 bytes by default: a row 3 pixels wide would take 12 bytes instead of 9 and
  // overrun the vector.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // Reads the back buffer, whose contents are undefined after a swap, so call this between Draw
  // and the swap. Rows arrive bottom first, as the writer's name expects.
  glReadPixels(0, 0, size_.x, size_.y, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  return PngWriter::WriteBottomUpRgb(file, size_.x, size_.y, pixels);
}

}  // namespace engine
