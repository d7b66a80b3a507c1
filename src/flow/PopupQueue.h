#pragma once

#include <functional>
#include <vector>

#include "engine/core/AppModule.h"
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
  static const std::vector<Command>& commands() { return state().commands; }
  static void Clear() { state().commands.clear(); }

 private:
  class Runner : public Base {
   public:
    void Update() override;

   private:
    float counter_ = 0;
  };

  static void EnsureRunner();

  struct State : engine::AppModule {
    State() { commands.reserve(20); }
    std::vector<Command> commands;
    engine::Ref<Runner> runner;
  };
  static State& state();
};

}  // namespace Brevon
