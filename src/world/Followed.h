#pragma once

#include "engine/assets/ReferenceCodecs.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "world/RoadSeeker.h"

// The food: flees along the road ahead of the hero, escapes near the end, is caught by touch.
class Followed : public RoadSeeker {
 public:
  // Progress beyond which the food has escaped.
  static constexpr float kEscapeProgress = 0.98f;

  // Receives the food's look.
  engine::Ref<engine::Transform> visula;

  template <class F>
  void Fields(F& f) {
    f("visula", visula);
  }

  // Builds the look of food followedId under visula; returns this food.
  Followed* Setup(int followedId);
  // Enables the food's seeker.
  void Go();
  // The speed for the food's current progress.
  float Speed() const;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void Update() override;

 private:
  // Stops and destroys the food: escaped or caught.
  void Vanish();
};
