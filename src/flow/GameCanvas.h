#pragma once

#include "framework/Base.h"
#include "framework/ExecutionOrder.h"

namespace Brevon {

// Marks the main UI canvas: screens without a canvas of their own are attached to it.
class GameCanvas : public Base {
 public:
  int ExecutionOrder() const override { return Brevon::ExecutionOrder::kGameCanvas; }
  void Awake() override;
};

}  // namespace Brevon
