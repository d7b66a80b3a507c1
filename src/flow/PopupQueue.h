#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/Base.h"

namespace Brevon {

// Commands run one at a time while no popup is open, each after its own delay.
class PopupQueue {
 public:
  struct Command {
    float delay = 0;
    std::function<void()> func;
  };

  // Queues a command; the hidden runner object is created on first use.
  static void Add(float delay, std::function<void()> func);
  static const std::vector<Command>& commands() { return commands_; }
  static void Clear() { commands_.clear(); }

 private:
  class Runner : public Base {
   public:
    void Update() override;

   private:
    float counter_ = 0;
  };

  static void EnsureRunner();

  static inline std::vector<Command> commands_ = [] {
    std::vector<Command> commands;
    commands.reserve(20);
    return commands;
  }();
  static inline engine::Ref<Runner> runner_;
};

}  // namespace Brevon
