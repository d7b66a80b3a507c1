#pragma once

#include <functional>

#include "engine/core/Installed.h"

// The rating prompt's course: happy moments counted in the preference store; at the third the
// prompt opens, and a player who once chose more than two stars is never asked again.
class Rateus {
 public:
  using Action = std::function<void()>;

  static constexpr const char* kJoyKey = "Rateing.Joy";
  static constexpr const char* kCurrentKey = "Rateing.Current";
  static constexpr int kPromptJoy = 3;
  static constexpr int kHighestLowRating = 2;

  static int Joy();
  static void SetJoy(int value);
  static int Current();
  static void SetCurrent(int value);
  static void AddJoy(int value);
  // Opens the installed prompt with nextTask as its continuation, or runs nextTask at once.
  static void CheckJoy(Action nextTask);
  // After the prompt: a good rating opens the app's page in the store.
  static void Send();

  // Opens the rating popup, which runs nextTask once it closes; the game installs it.
  class IPrompt {
   public:
    virtual ~IPrompt() = default;
    virtual void Open(Action nextTask) = 0;
  };
  using Prompt = engine::Installed<IPrompt>;
};
