/*
 * Steps particles on game time and builds their quads. Each Update ages and moves the live
 * particles first, then runs the cycle clock forward, emitting the bursts and the rate's share of
 * each span it crosses, so a newborn first moves in a later Update. Emission, whether timed or
 * asked for through Emit, goes through Spawn, which holds the particle cap. Two flags carry the
 * state: playing_ alone means emitting, and playing_ with cycleEnded_ means waiting for the last
 * particles to die. The codecs at the end store a constant more briefly than a range.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/EnabledSet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

REGISTER_COMPONENT_AS(engine::ParticleSystem, "ParticleSystem");

namespace engine {

namespace {

const glm::vec3 kGravity{0.0f, -9.81f, 0.0f};
// A cycle never lasts less, so that a frame crosses few cycles.
constexpr float kMinDuration = 0.05f;
// Cap on the particles a system keeps room for up front.
constexpr int kMaxReserved = 10000;

// Uniform inside the unit ball.
glm::vec3 RandomInsideSphere() {
  // Points in the surrounding cube are redrawn until one falls in the ball, which about 52 in 100
  // do; scaling a random direction by an even length would crowd the centre.
  for (;;) {
    const glm::vec3 point{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f),
                          Random::Range(-1.0f, 1.0f)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

// Uniform inside the unit disc.
glm::vec2 RandomInsideCircle() {
  const float angle = Random::Range(0.0f, glm::two_pi<float>());
  // The square root keeps the density even: a draw of 0.25 gives distance 0.5, and the disc of
  // half the radius holds a quarter of the area.
  const float distance = std::sqrt(Random::value());
  return {distance * std::cos(angle), distance * std::sin(angle)};
}

// The systems on node's object and every object below it, depth first, as
// GetComponentsInChildren(true) finds them.
void VisitSystems(Transform& node, void (*visit)(ParticleSystem&)) {
  for (const auto& component : node.gameObject()->components()) {
    auto* system = dynamic_cast<ParticleSystem*>(component.get());
    if (system && !system->destroyed()) visit(*system);
  }
  for (size_t i = 0; i < node.childCount(); ++i) VisitSystems(*node.GetChild(i), visit);
}

glm::vec3 RandomDirection() {
  for (;;) {
    const glm::vec3 point = RandomInsideSphere();
    const float length = glm::length(point);
    if (length > 1e-3f) return point / length;
  }
}

struct Emission {
  glm::vec3 position{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

Emission SampleShape(const ParticleSystem::ShapeModule& shape) {
  using ShapeType = ParticleSystem::ShapeType;
  switch (shape.shapeType) {
    case ShapeType::Point:
      return {};
    case ShapeType::Sphere: {
      const glm::vec3 point = RandomInsideSphere();
      const float length = glm::length(point);
      return {point * shape.radius, length > 1e-3f ? point / length : RandomDirection()};
    }
    case ShapeType::Cone: {
      // The spread grows from the axis to `angle` at the rim.
      const glm::vec2 disc = RandomInsideCircle();
      const float angle = glm::radians(std::clamp(shape.angle, 0.0f, 90.0f));
      // With an angle of 25 degrees, a birth at the rim leans 25 degrees from +Z and one at half
      // the radius about 13.
      return {glm::vec3(disc * shape.radius, 0.0f),
              glm::normalize(glm::vec3(disc * std::sin(angle), std::cos(angle)))};
    }
    case ShapeType::Box:
      return {glm::vec3(Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f),
                        Random::Range(-0.5f, 0.5f)) *
              shape.scale};
  }
  return {};
}

}  // namespace

float ParticleSystem::MinMaxCurve::Draw() const {
  return min == max ? max : Random::Range(std::min(min, max), std::max(min, max));
}

glm::vec4 ParticleSystem::MinMaxGradient::Draw() const {
  // One random number blends the four channels together, so the result lies on the straight line
  // between the two colours.
  return min == max ? max : glm::mix(min, max, Random::value());
}

// The set holds plain pointers, so a system leaves it here even if OnDisable has not run.
ParticleSystem::~ParticleSystem() {
  EnabledSet<ParticleSystem>::Remove(this);
}

const std::vector<ParticleSystem*>& ParticleSystem::enabledSystems() {
  return EnabledSet<ParticleSystem>::items();
}

void ParticleSystem::Play(bool withChildren) {
  ForFamily(withChildren, [](ParticleSystem& system) { system.PlayOwn(); });
}

void ParticleSystem::Stop(bool withChildren) {
  ForFamily(withChildren, [](ParticleSystem& system) { system.StopOwn(); });
}

void ParticleSystem::Clear(bool withChildren) {
  ForFamily(withChildren, [](ParticleSystem& system) { system.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn();
}

glm::mat4 ParticleSystem::simulationToWorld() const {
  if (main.simulationSpace == SimulationSpace::World || !transform()) return glm::mat4(1.0f);
  return transform()->localToWorldMatrix();
}

void ParticleSystem::AppendQuads(const glm::vec3& cameraRight, const glm::vec3& cameraUp,
                                 std::vector<ParticleVertex>& vertices) const {
  const glm::mat4 toWorld = simulationToWorld();
  for (const Particle& particle : particles_) {
    const glm::vec3 center = glm::vec3(toWorld * glm::vec4(particle.position, 1.0f));
    // Size is applied along the camera's axes after the centre is in world space, so the object's
    // scale spreads the particles but leaves their squares alone.
    const glm::vec3 right = cameraRight * (particle.size * 0.5f);
    const glm::vec3 up = cameraUp * (particle.size * 0.5f);
    vertices.push_back({center - right - up, {0, 0}, particle.color});
    vertices.push_back({center + right - up, {1, 0}, particle.color});
    vertices.push_back({center + right + up, {1, 1}, particle.color});
    vertices.push_back({center - right + up, {0, 1}, particle.color});
  }
}

void ParticleSystem::OnEnable() {
  EnabledSet<ParticleSystem>::Add(this);
  particles_.reserve(static_cast<size_t>(std::clamp(main.maxParticles, 0, kMaxReserved)));
  if (main.playOnAwake) PlayOwn();
}

void ParticleSystem::OnDisable() {
  EnabledSet<ParticleSystem>::Remove(this);
  StopOwn();
  particles_.clear();
}

void ParticleSystem::Update() {
  const float delta = Time::deltaTime();
  if (delta <= 0) return;
  Age(delta);
  if (playing_ && !cycleEnded_) Advance(delta);
  // A system that no longer emits has finished once its last particle is gone.
  if (cycleEnded_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::ForFamily(bool withChildren, void (*visit)(ParticleSystem&)) {
  if (!withChildren || !gameObject()) {
    visit(*this);
    return;
  }
  // The walk starts at this object itself, so other systems on the same object are visited too.
  VisitSystems(*transform(), visit);
}

void ParticleSystem::PlayOwn() {
  // A system still emitting keeps its clock; one waiting for its last particles starts a new cycle
  // and keeps them.
  if (isEmitting()) return;
  playing_ = true;
  cycleEnded_ = false;
  time_ = 0;
  rateDebt_ = 0;
}

void ParticleSystem::StopOwn() {
  playing_ = false;
  cycleEnded_ = false;
}

void ParticleSystem::Age(float delta) {
  const glm::vec3 fall = Gravity() * (main.gravityModifier * delta);
  for (size_t i = 0; i < particles_.size();) {
    Particle& particle = particles_[i];
    particle.remainingLifetime -= delta;
    if (particle.remainingLifetime <= 0) {
      // The last particle fills the gap, and i stays put so that it is aged in this pass too. This
      // avoids shifting the rest but does not keep the particles in order.
      particle = particles_.back();
      particles_.pop_back();
      continue;
    }
    particle.velocity += fall;
    particle.position += particle.velocity * delta;
    ++i;
  }
}

void ParticleSystem::Advance(float delta) {
  const float duration = std::max(main.duration, kMinDuration);
  // A long frame may cross several cycles: with looping, a duration of 0.05 and a delta of 0.12,
  // it emits over 0.05, 0.05 and 0.02.
  while (delta > 0) {
    const float step = std::min(delta, duration - time_);
    EmitBetween(time_, time_ + step);
    time_ += step;
    delta -= step;
    if (time_ < duration) break;
    if (!main.loop) {
      cycleEnded_ = true;
      break;
    }
    time_ = 0;
  }
}

void ParticleSystem::EmitBetween(float from, float to) {
  if (!emission.enabled) return;
  for (const Burst& burst : emission.bursts) {
    // The end is left out so that a burst on the border of two spans fires once; a burst at or
    // past the duration does not fire.
    if (burst.time >= from && burst.time < to) Emit(burst.count);
  }
  // The fraction is carried over: at rate 10 and frames of 0.016 seconds each adds 0.16, so the
  // seventh reaches 1.12, emits one and keeps 0.12.
  rateDebt_ += std::max(emission.rateOverTime, 0.0f) * (to - from);
  const int due = static_cast<int>(rateDebt_);
  rateDebt_ -= static_cast<float>(due);
  Emit(due);
}

void ParticleSystem::Spawn() {
  if (particles_.size() >= static_cast<size_t>(std::max(main.maxParticles, 0))) return;
  const float lifetime = main.startLifetime.Draw();
  if (lifetime <= 0) return;
  Emission birth = SampleShape(shape);
  glm::vec3 velocity = birth.direction * main.startSpeed.Draw();
  if (main.simulationSpace == SimulationSpace::World && transform()) {
    // World particles take the object's pose once, at birth; local ones are placed through
    // simulationToWorld when drawn.
    birth.position = transform()->TransformPoint(birth.position);
    velocity = transform()->TransformDirection(velocity);
  }
  particles_.push_back({birth.position, velocity, main.startColor.Draw(), main.startSize.Draw(),
                        lifetime, lifetime});
}

glm::vec3 ParticleSystem::Gravity() const {
  if (main.simulationSpace == SimulationSpace::World || !transform()) return kGravity;
  // Turns world down into the object's frame, so that local particles still fall down in the
  // world: for an object rolled half a turn it is +9.81 along Y.
  return glm::inverse(transform()->rotation()) * kGravity;
}

void FieldCodec<ParticleSystem::MinMaxCurve>::Read(const nlohmann::ordered_json& value,
                                                   ParticleSystem::MinMaxCurve& member,
                                                   FieldReadContext& context) {
  if (value.is_number()) {
    member = value.get<float>();
  } else if (value.is_object()) {
    detail::ReadMember(value, "min", member.min, context);
    detail::ReadMember(value, "max", member.max, context);
  } else {
    context.Misfit(value, "a number or an object of min and max");
  }
}

void FieldCodec<ParticleSystem::MinMaxCurve>::Write(nlohmann::ordered_json& value,
                                                    const ParticleSystem::MinMaxCurve& member) {
  if (member.min == member.max) {
    value = member.max;
  } else {
    value = {{"min", member.min}, {"max", member.max}};
  }
}

void FieldCodec<ParticleSystem::MinMaxGradient>::Read(const nlohmann::ordered_json& value,
                                                      ParticleSystem::MinMaxGradient& member,
                                                      FieldReadContext& context) {
  if (!value.is_object()) return context.Misfit(value, "an object of a colour or of min and max");
  // A colour's own members are x, y, z and w, so either of these keys marks a range.
  if (value.contains("min") || value.contains("max")) {
    detail::ReadMember(value, "min", member.min, context);
    detail::ReadMember(value, "max", member.max, context);
  } else {
    FieldCodec<glm::vec4>::Read(value, member.max, context);
    member.min = member.max;
  }
}

void FieldCodec<ParticleSystem::MinMaxGradient>::Write(
    nlohmann::ordered_json& value, const ParticleSystem::MinMaxGradient& member) {
  if (member.min == member.max) {
    FieldCodec<glm::vec4>::Write(value, member.max);
  } else {
    // Starting from an empty object drops what value held before, since a string key on a number
    // or array would throw.
    value = nlohmann::ordered_json::object();
    FieldCodec<glm::vec4>::Write(value["min"], member.min);
    FieldCodec<glm::vec4>::Write(value["max"], member.max);
  }
}

}  // namespace engine
