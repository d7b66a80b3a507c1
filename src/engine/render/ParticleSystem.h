#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/assets/ReferenceCodecs.h"
#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/render/Material.h"
#include "engine/render/Particle.h"

namespace engine {

// A simple particle emitter. Particles are born on a shape at a rate and in timed bursts, fly at
// their start speed under scaled gravity and die at the end of their lifetime, on game time and
// headless too. A cycle lasts `main.duration`; a looping system starts the next one, any other
// stops emitting and stops playing once its last particle has died. The renderer draws the live
// particles as camera-facing quads (AppendQuads).
class ParticleSystem : public Component {
 public:
  // A number that is constant (min == max) or drawn uniformly between min and max per particle.
  struct MinMaxCurve {
    MinMaxCurve() = default;
    // Implicit, so that a constant can be assigned: main.startSize = 0.5f.
    MinMaxCurve(float constant) : min(constant), max(constant) {}
    MinMaxCurve(float low, float high) : min(low), max(high) {}
    // The constant value (the upper bound when it is a range).
    float constant() const { return max; }
    float Draw() const;

    float min = 0;
    float max = 0;
  };

  // A colour that is constant or drawn between two colours per particle.
  struct MinMaxGradient {
    MinMaxGradient() = default;
    // Implicit, so that a colour can be assigned: main.startColor = glm::vec4(1, 0, 0, 1).
    MinMaxGradient(const glm::vec4& constant) : min(constant), max(constant) {}
    MinMaxGradient(const glm::vec4& low, const glm::vec4& high) : min(low), max(high) {}
    // The constant colour (the second one when it is a range).
    const glm::vec4& color() const { return max; }
    glm::vec4 Draw() const;

    glm::vec4 min{1.0f};
    glm::vec4 max{1.0f};
  };

  // Local: particles move with the object; World: they stay where they were born.
  enum class SimulationSpace { Local = 0, World = 1 };
  // Point: from the origin along +Z; Sphere: inside `radius`, flying outwards; Cone: from a disc
  // of `radius` along +Z, spread by up to `angle` degrees at its rim; Box: inside `scale`,
  // along +Z.
  enum class ShapeType { Point = 0, Sphere = 1, Cone = 2, Box = 3 };

  struct MainModule {
    // Seconds of one cycle.
    float duration = 5;
    bool loop = true;
    MinMaxCurve startLifetime{5};
    MinMaxCurve startSpeed{5};
    MinMaxCurve startSize{1};
    MinMaxGradient startColor;
    // Times the world's gravity, 9.81 units per second squared downwards.
    float gravityModifier = 0;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    // Plays whenever the object becomes active.
    bool playOnAwake = true;
    int maxParticles = 1000;

    template <class F>
    void Fields(F& f) {
      f("duration", duration);
      f("loop", loop);
      f("startLifetime", startLifetime);
      f("startSpeed", startSpeed);
      f("startSize", startSize);
      f("startColor", startColor);
      f("gravityModifier", gravityModifier);
      f("simulationSpace", simulationSpace);
      f("playOnAwake", playOnAwake);
      f("maxParticles", maxParticles);
    }
  };

  struct Burst {
    // Seconds into each cycle.
    float time = 0;
    int count = 30;

    template <class F>
    void Fields(F& f) {
      f("time", time);
      f("count", count);
    }
  };

  struct EmissionModule {
    bool enabled = true;
    // Particles per second.
    float rateOverTime = 10;
    std::vector<Burst> bursts;

    template <class F>
    void Fields(F& f) {
      f("enabled", enabled);
      f("rateOverTime", rateOverTime);
      f("bursts", bursts);
    }
  };

  struct ShapeModule {
    ShapeType shapeType = ShapeType::Cone;
    float radius = 1;
    // Degrees.
    float angle = 25;
    // Size of the box.
    glm::vec3 scale{1.0f};

    template <class F>
    void Fields(F& f) {
      f("shapeType", shapeType);
      f("radius", radius);
      f("angle", angle);
      f("scale", scale);
    }
  };

  ~ParticleSystem() override;

  // Enabled systems on active objects, in order of enabling.
  static const std::vector<ParticleSystem*>& enabledSystems();

  MainModule main;
  EmissionModule emission;
  ShapeModule shape;
  // How the quads are drawn (texture, blending); null leaves it to the renderer.
  std::shared_ptr<Material> material;

  // Starts a new cycle, unless it is already emitting; with children, the same for every
  // particle system below.
  void Play(bool withChildren = true);
  // Stops emitting and playing; live particles fly on until they die.
  void Stop(bool withChildren = true);
  // Removes every live particle.
  void Clear(bool withChildren = true);
  // Emits `count` particles now, playing or not.
  void Emit(int count);

  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && !cycleEnded_; }
  // Not playing and no particle left.
  bool isStopped() const { return !playing_ && particles_.empty(); }
  // Seconds into the current cycle.
  float time() const { return time_; }
  size_t particleCount() const { return particles_.size(); }
  const std::vector<Particle>& particles() const { return particles_; }

  // From the space the particles live in to world space.
  glm::mat4 simulationToWorld() const;
  // Four corners per live particle, facing a camera whose world right and up axes are given:
  // lower left, lower right, upper right, upper left (uv 0,0 to 1,1). Draw each four as the
  // triangles (0, 1, 2) and (0, 2, 3).
  void AppendQuads(const glm::vec3& cameraRight, const glm::vec3& cameraUp,
                   std::vector<ParticleVertex>& vertices) const;

  template <class F>
  void Fields(F& f) {
    f("main", main);
    f("emission", emission);
    f("shape", shape);
    f("material", material);
  }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // Calls visit on this system and, with children, on every system below it (inactive ones
  // included), in tree order, without collecting them.
  void ForFamily(bool withChildren, void (*visit)(ParticleSystem&));
  void PlayOwn();
  void StopOwn();
  void Age(float delta);
  void Advance(float delta);
  // Bursts due in [from, to) of the cycle, and the rate's share of the span.
  void EmitBetween(float from, float to);
  void Spawn();
  glm::vec3 Gravity() const;

  std::vector<Particle> particles_;
  float time_ = 0;
  bool playing_ = false;
  // The cycle of a system that does not loop has run out: it no longer emits.
  bool cycleEnded_ = false;
  // Fraction of a particle the rate owes.
  float rateDebt_ = 0;
};

// A constant as a number, a range as {"min", "max"}.
template <>
struct FieldCodec<ParticleSystem::MinMaxCurve> {
  static void Read(const nlohmann::ordered_json& value, ParticleSystem::MinMaxCurve& member,
                   FieldReadContext& context);
  static void Write(nlohmann::ordered_json& value, const ParticleSystem::MinMaxCurve& member);
};

// A constant as a colour {"x", "y", "z", "w"}, a range as {"min": colour, "max": colour}.
template <>
struct FieldCodec<ParticleSystem::MinMaxGradient> {
  static void Read(const nlohmann::ordered_json& value, ParticleSystem::MinMaxGradient& member,
                   FieldReadContext& context);
  static void Write(nlohmann::ordered_json& value, const ParticleSystem::MinMaxGradient& member);
};

}  // namespace engine
