#pragma once

#include <glm/glm.hpp>

#include "engine/render/Camera.h"
#include "framework/Base.h"

class Hero;

// Moves the main camera with the hero: drifting cinematics before the start and after the
// finish, a follow view while running, a still camera once the hero is losing.
class HeroCamera : public Brevon::Base {
 public:
  // Degrees per second the field of view moves towards fov.
  static constexpr float kFovSpeed = 20;
  // Obstacles this much nearer to the camera than the hero (passed ones while following, those
  // between the home or finish view and the hero) are hidden: they would fill the screen.
  static constexpr float kNearerDepth = 1.5f;

  // Target field of view.
  float fov = 0;
  // Camera position relative to the hero.
  glm::vec3 position{0.0f};
  // Camera Euler angles relative to the hero.
  glm::vec3 rotation{0.0f};

  template <class F>
  void Fields(F& /*f*/) {}

  void Start() override;
  void Update() override;

 private:
  void Cinematic(engine::Camera& camera, engine::Transform& hero, const glm::vec3& basePosition,
                 const glm::vec3& baseRotation);
  void Follow(engine::Camera& camera, engine::Transform& hero, bool imortal);
  void Detach(engine::Camera& camera);
  static void HideObstaclesBeforeHero(const engine::Camera& camera, const Hero& hero);
  void AttachTo(engine::Camera& camera, engine::Transform& hero);
  float BlendFactor() const;
};
