#pragma once

#include <glm/glm.hpp>

namespace engine {

// One live particle of a ParticleSystem, in the system's simulation space.
struct Particle {
  glm::vec3 position{0.0f};
  // Units per second.
  glm::vec3 velocity{0.0f};
  glm::vec4 color{1.0f};
  // Edge of its square, in world units.
  float size = 1;
  // Seconds it lives in all, and seconds it has left.
  float startLifetime = 1;
  float remainingLifetime = 1;

  // 0 at birth, 1 at death.
  float age() const { return startLifetime > 0 ? 1 - remainingLifetime / startLifetime : 1; }
};

// A corner of a particle's camera-facing quad, in world space.
struct ParticleVertex {
  glm::vec3 position{0.0f};
  glm::vec2 uv{0.0f};
  glm::vec4 color{1.0f};
};

}  // namespace engine
