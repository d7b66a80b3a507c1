#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/ReferenceCodecs.h"
#include "engine/core/Ref.h"
#include "framework/Base.h"
#include "framework/Utils.h"
#include "ui/UiSimpleParticle.h"

// Emits UI particles around its rectangle: continuously at a rate and in timed bursts.
class UiParticle : public Brevon::Base {
 public:
  // One emitter into a UiSimpleParticle.
  struct Particle {
    engine::Ref<Brevon::UiSimpleParticle> particle;
    // Each quad's colour, drawn between the two.
    Brevon::UiSimpleParticle::Gradient startColor;
    // x of the start and of the end point, as factors of the edge point's x.
    glm::vec2 widthFactor{0.5f, 1.5f};
    glm::vec2 heightFactor{0.5f, 1.5f};
    // Quads per second; 0 or less for none.
    float rateOverTime = 10;
    // x: seconds after the start; y, z: fewest and most quads.
    std::vector<glm::vec3> bursts;
    bool stopped = true;
    Brevon::Utils::StopWatch rateTimer;
    Brevon::Utils::StopWatch burstTimer;
    int burstIndex = 0;

    template <class F>
    void Fields(F& f) {
      f("particle", particle);
      f("startColor", startColor);
      f("widthFactor", widthFactor);
      f("heightFactor", heightFactor);
      f("rateOverTime", rateOverTime);
      f("bursts", bursts);
    }

    void Start();
    void Stop(bool clearAll);
    void Update(glm::vec2 rectSize);
    void Emit(glm::vec2 rectSize);
  };

  bool playOnAwake = true;
  std::vector<Particle> particles;

  template <class F>
  void Fields(F& f) {
    f("playOnAwake", playOnAwake);
    f("particles", particles);
  }

  void Play();
  void Stop(bool clearAll = false);

  void Awake() override;
  void Update() override;
};
