/*
 * Adds one to a running total whenever a collider with an attached rigidbody enters its trigger;
 * other colliders are ignored.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

// A trigger that counts the bodies' entries.
class Gate : public engine::Component {
 public:
  int entries() const { return entries_; }

  void OnTriggerEnter(engine::Collider& other) override {
    if (other.attachedRigidbody()) ++entries_;
  }

 private:
  int entries_ = 0;
};
