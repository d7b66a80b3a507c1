#pragma once

#include "framework/Base.h"
#include "framework/ExecutionOrder.h"

// Hides its object for a player still on the first level.
class UiViewOnLevel : public Brevon::Base {
 public:
  template <class F>
  void Fields(F& /*f*/) {}

  int ExecutionOrder() const override { return Brevon::ExecutionOrder::kUiViewOnLevel; }
  void Awake() override;
};
