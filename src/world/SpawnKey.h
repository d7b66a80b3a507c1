#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/Base.h"

// Places a key when the level pays keys; touching it lets the key vanish.
class SpawnKey : public Brevon::Base {
 public:
  // Seconds the key stays after the touch.
  static constexpr float kKeyVanishDelay = 0.7f;

  template <class F>
  void Fields(F& /*f*/) {}

  // Removes the spawner and destroys its key a moment later.
  void Perform();

  engine::Transform* Key() const { return key.get(); }

  void Start() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Ref<engine::Transform> key;
  bool performed_ = false;
};
