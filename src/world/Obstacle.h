#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/AppModule.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "framework/Base.h"
#include "framework/IMessages.h"

// Something on the road the hero must squeeze past: touching it knocks the hero back and,
// from level 2 on, knocks the obstacle away.
class Obstacle : public Brevon::Base, public Brevon::IMessages {
 public:
  static constexpr int kLayer = 11;
  static constexpr int kKnockedAwayLayer = 15;
  // Seconds a knocked-away obstacle lives on.
  static constexpr float kKnockedAwayLifetime = 4;

  // The live obstacles, in creation order.
  static const std::vector<engine::Ref<Obstacle>>& all() { return state().all; }
  // Deactivate(deactive) on every obstacle of all.
  static void SetAllDeactivate(bool deactive);

  template <class F>
  void Fields(F& /*f*/) {}

  // Shows the factory's deactivated material, or the obstacle's own one.
  void Deactivate(bool deactive);
  // Stops or resumes drawing the obstacle (one the hero has passed stays out of the view).
  void SetHidden(bool hidden);
  // Knocks the obstacle away with `velocity` plus a little randomness; once only.
  void Hit(glm::vec3 velocity);
  // Reacts to a grenade's blast.
  void OnMessage(const Brevon::Messages::Param& param) override;

  void Awake() override;
  void OnDestroy() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionStay(const engine::Collision& collision) override;

 private:
  void Touched(const engine::Collision& collision);

  engine::Ref<engine::Renderer> renderman;
  std::shared_ptr<engine::Material> defaultMaterial;
  struct State : engine::AppModule {
    std::vector<engine::Ref<Obstacle>> all;
  };
  static State& state();
  // Leaves the list of live obstacles.
  void Leave();
};
