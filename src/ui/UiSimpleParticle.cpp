/*
 * Simulates and draws short-lived quads as one UI graphic. Add appends a quad with random life,
 * size and sway; Update ages the quads, removes finished ones and raises the stop events, then
 * marks the mesh dirty. OnPopulateMesh rebuilds the geometry from the positions Advance last
 * worked out. All of them work on quads_, and age runs from 0 to 1 as the position on the
 * over-life curves.
 */
#include "ui/UiSimpleParticle.h"

#include <array>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

REGISTER_COMPONENT_AS(Brevon::UiSimpleParticle, "UiSimpleParticle");

namespace Brevon {

namespace {

// Canvas units per unit of the push curves, at a canvas scale of 1.
constexpr float kPushUnits = 100;

// Back and forth between 0 and 1.
float PingPong(float t) {
  // 1.3 gives 0.7, and -0.4 gives 0.4.
  const float wrapped = std::fmod(std::abs(t), 2.0f);
  return wrapped > 1 ? 2 - wrapped : wrapped;
}

glm::vec3 Perpendicular(glm::vec3 flight) {
  // A quarter turn anticlockwise. A flight of zero length has no side, so it yields zero and the
  // quad does not sway.
  const glm::vec2 right(-flight.y, flight.x);
  const float length = glm::length(right);
  return length > 0 ? glm::vec3(right / length, 0) : glm::vec3(0);
}

}  // namespace

void UiSimpleParticle::Add(glm::vec3 startPoint) {
  // The call appends a quad, so back() below is the new one. Its flight runs towards the origin,
  // which makes the side set there the opposite of the one Add computed.
  Add(startPoint, glm::vec3(0), glm::vec4(1), 1);
  // The one-point form takes its side from the start point itself.
  quads_.back().right = Perpendicular(startPoint);
}

void UiSimpleParticle::Add(glm::vec3 startPoint, glm::vec3 endPoint, glm::vec4 quadColor,
                           float quadSize) {
  Quad quad;
  quad.lifetime = engine::Random::Range(startLife.x, startLife.y);
  // From -1 to 1: the sign picks the side of the sway, the size its strength.
  quad.noise = 2 * engine::Random::Range(0.0f, 1.0f) - 1;
  quad.size = engine::Random::Range(startSize.x, startSize.y) * quadSize;
  quad.color = quadColor;
  quad.start = glm::vec3(glm::vec2(startPoint), 0);
  quad.end = glm::vec3(glm::vec2(endPoint), 0);
  quad.right = Perpendicular(quad.end - quad.start);
  quad.position = quad.start;
  quads_.push_back(quad);
}

void UiSimpleParticle::Clear() {
  quads_.clear();
  SetVerticesDirty();
}

void UiSimpleParticle::Update() {
  if (quads_.empty()) return;
  const engine::Canvas* owner = canvas();
  const float scale = owner && owner->scaleFactor > 0 ? owner->scaleFactor : 1.0f;
  // Dividing by the canvas scale keeps pushes the same size on screen: at scale 2, 50 units cover
  // 100 pixels.
  const float k = kPushUnits / scale;
  for (size_t i = 0; i < quads_.size();) {
    if (Advance(quads_[i], k)) {
      ++i;
      continue;
    }
    // The next quad moves into slot i, so i stays put. Removal comes before the events, and the
    // loop rereads the size, so a handler may add or clear quads.
    quads_.erase(quads_.begin() + static_cast<std::ptrdiff_t>(i));
    OnQuadStop.Invoke();
    if (quads_.empty()) OnParticleStop.Invoke();
  }
  SetVerticesDirty();
}

bool UiSimpleParticle::Advance(Quad& quad, float k) {
  // A lifetime of 0 or less ends the quad at once instead of never.
  if (quad.lifetime <= 0) return false;
  // Age is a fraction of the lifetime: 0.02 seconds of a 2 second life add 0.01.
  quad.age += engine::Time::unscaledDeltaTime() / quad.lifetime;
  if (quad.age > 1) return false;
  const float delta = engine::Time::deltaTime();
  // Gravity and wind shift the end point and accumulate there; the quad feels them in proportion
  // to v, so not at all while v is 0.
  quad.end += glm::vec3(0, 1, 0) * k * gravityOverLife.Evaluate(quad.age) * delta;
  quad.end += glm::vec3(1, 0, 0) * k * windOverLife.Evaluate(quad.age) * delta;
  const float v = velocityOverLife.Evaluate(quad.age);
  quad.position = quad.start + (quad.end - quad.start) * v;
  // The sway is added on top of the path and not stored in it. A noise of 0.5 at v = 0.8 reads the
  // curve at 0.7.
  quad.position += quad.right * quad.noise * k * noiseOverLife.Evaluate(PingPong(quad.noise + v));
  return true;
}

void UiSimpleParticle::OnPopulateMesh(engine::VertexHelper& mesh) {
  mesh.Clear();
  // Texture rows run from the top: the sprite's lower edge has the larger v.
  glm::vec4 uv(0);
  // Without a sprite texture, the four corners share the texture coordinate 0.
  if (sprite && sprite->texture()) uv = sprite->uvRect();
  for (const Quad& quad : quads_) {
    if (quad.age >= 0 && quad.age <= 1) AddQuad(quad, mesh, uv);
  }
}

void UiSimpleParticle::AddQuad(const Quad& quad, engine::VertexHelper& mesh, glm::vec4 uv) const {
  const float theta = 360 * rotateOverLife.Evaluate(quad.age);
  const float s = quad.size * sizeOverLife.Evaluate(quad.age);
  // The over-life colour, the quad's own and the graphic's multiply, so white in two of them
  // leaves the third unchanged.
  const glm::vec4 tint = colorOverLife.Evaluate(quad.age) * quad.color * color;
  // The graphic's rectangle is the base size: a width of 50 at s = 0.5 gives a half width of 12.5.
  const glm::vec2 half = glm::vec2(meshRect().width, meshRect().height) * 0.5f * s;
  const float c = std::cos(theta), sn = std::sin(theta);
  const auto corner = [&](float x, float y) {
    return glm::vec2(x * c - y * sn, x * sn + y * c) + glm::vec2(quad.position);
  };
  // Corners go from lower left up and round to lower right; the texture coordinates must keep the
  // same order or the sprite would be flipped or twisted.
  mesh.AddQuad(
      {corner(-half.x, -half.y), corner(-half.x, half.y), corner(half.x, half.y),
       corner(half.x, -half.y)},
      tint,
      {glm::vec2(uv.x, uv.w), glm::vec2(uv.x, uv.y), glm::vec2(uv.z, uv.y), glm::vec2(uv.z, uv.w)});
}

}  // namespace Brevon
