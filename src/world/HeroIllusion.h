#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/assets/ReferenceCodecs.h"
#include "engine/core/AppModule.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "framework/Base.h"
#include "world/PhysicsLayer.h"

// The hero's ghost: a translucent box of the hero's shape on the next obstacle's target,
// stretched back towards the hero.
class HeroIllusion : public Brevon::Base {
 public:
  static constexpr int kTargetLayer = PhysicsLayer::IllusionTarget;
  static constexpr int kHeroLayer = 9;

  // Origin and direction of the cast back towards the hero while shown.
  engine::Ref<engine::Transform> back;
  // Origin and direction of the forward cast while hidden.
  engine::Ref<engine::Transform> front;
  // The coloured faces.
  std::vector<engine::Ref<engine::Renderer>> sides;
  // Whether the illusion is attached to a target.
  bool visibled = true;
  // Half size of the cast box.
  glm::vec3 halfExtent{2, 2, 0.1f};

  // The hero's colour for this run.
  static glm::vec4& Color() { return state().color; }

  template <class F>
  void Fields(F& f) {
    f("back", back);
    f("front", front);
    f("sides", sides);
    f("visibled", visibled);
    f("halfExtent", halfExtent);
  }

  // Stores `color` and gives it to the front and side faces, each keeping its own alpha.
  void SetColor(glm::vec4 color);
  // Detaches from the target back under the hero, children inactive.
  void Hide();
  // Whether the hero is Moving or Impulsed.
  bool CanDisplay() const;

  void Start() override;
  void Update() override;

 private:
  void SeekTarget();
  void StretchToHero();
  void SetChildrenActive(bool active);
  struct State : engine::AppModule {
    glm::vec4 color{1.0f};
  };
  static State& state();
};
