#pragma once

#include "framework/Base.h"

// Loses the run when the hero touches it; fires once.
class DeadZone : public Brevon::Base {
 public:
  template <class F>
  void Fields(F& /*f*/) {}

  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void Touched(const engine::GameObject& other);
};
