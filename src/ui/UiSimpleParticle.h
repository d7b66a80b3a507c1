#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/ReferenceCodecs.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Brevon {

// UI particles: textured quads that each fly from a start point to an end point inside the
// graphic's rectangle along curves of their age, drawn as the graphic's mesh. Ages advance on
// unscaled time, wind and gravity on scaled time.
class UiSimpleParticle : public engine::Graphic {
 public:
  // A colour from `start` at age 0 to `end` at age 1.
  struct Gradient {
    glm::vec4 start{1.0f};
    glm::vec4 end{1.0f};

    glm::vec4 Evaluate(float t) const { return glm::mix(start, end, glm::clamp(t, 0.0f, 1.0f)); }
    template <class F>
    void Fields(F& f) {
      f("start", start);
      f("end", end);
    }
  };

  struct Quad {
    float lifetime = 1;
    // 0 at birth, 1 at death.
    float age = 0;
    // -1 .. 1, drawn per quad.
    float noise = 0;
    float size = 1;
    glm::vec4 color{1.0f};
    glm::vec3 start{0.0f};
    glm::vec3 end{0.0f};
    // The unit perpendicular to the flight.
    glm::vec3 right{0.0f};
    glm::vec3 position{0.0f};
  };

  static constexpr size_t kInitialCapacity = 128;

  std::shared_ptr<engine::Sprite> sprite;
  // Seconds of life, drawn per quad between x and y.
  glm::vec2 startLife{1.0f, 1.0f};
  glm::vec2 startSize{1.0f, 1.0f};
  Gradient colorOverLife;
  engine::AnimationCurve sizeOverLife{{{0, 0}, {0.5f, 1}, {1, 0}}};
  engine::AnimationCurve rotateOverLife{{{0, 0}, {1, 0}}};
  engine::AnimationCurve velocityOverLife{{{0, 0}, {1, 1}}};
  engine::AnimationCurve windOverLife{{{0, 0}, {1, 0}}};
  engine::AnimationCurve gravityOverLife{{{0, 0}, {1, 0}}};
  // Evaluated back and forth (ping-pong) beyond 0 .. 1.
  engine::AnimationCurve noiseOverLife{{{0, 0}, {1, 0}}};
  // Raised once for each quad that dies.
  engine::Event<> OnQuadStop;
  // Raised when a death leaves no quad.
  engine::Event<> OnParticleStop;

  template <class F>
  void Fields(F& f) {
    Graphic::Fields(f);
    f("sprite", sprite);
    f("startLife", startLife);
    f("startSize", startSize);
    f("colorOverLife", colorOverLife);
    f("sizeOverLife", sizeOverLife);
    f("rotateOverLife", rotateOverLife);
    f("velocityOverLife", velocityOverLife);
    f("windOverLife", windOverLife);
    f("gravityOverLife", gravityOverLife);
    f("noiseOverLife", noiseOverLife);
  }

  UiSimpleParticle() { quads_.reserve(kInitialCapacity); }

  // A white quad from `startPoint` to the centre.
  void Add(glm::vec3 startPoint);
  void Add(glm::vec3 startPoint, glm::vec3 endPoint, glm::vec4 quadColor, float quadSize = 1);
  // Removes every quad without raising events.
  void Clear();
  const std::vector<Quad>& quads() const { return quads_; }

  std::shared_ptr<engine::Texture> mainTexture() const override {
    return sprite ? sprite->texture() : nullptr;
  }
  void Update() override;
  void OnPopulateMesh(engine::VertexHelper& mesh) override;

 private:
  // Advances one quad; false when it has died.
  bool Advance(Quad& quad, float k);
  void AddQuad(const Quad& quad, engine::VertexHelper& mesh, glm::vec4 uv) const;

  std::vector<Quad> quads_;
};

}  // namespace Brevon
