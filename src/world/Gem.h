#pragma once

#include "framework/Base.h"

// The gem's trigger: any entry collects the gem.
class Gem : public Brevon::Base {
 public:
  template <class F>
  void Fields(F& /*f*/) {}

  void OnTriggerEnter(engine::Collider& other) override;
};
