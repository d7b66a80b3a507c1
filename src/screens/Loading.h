#pragma once

#include "engine/core/AppModule.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/core/Task.h"

class Popup_Loading;

// Holds the loading cover open while anyone needs it: from the first scene until loading has
// completed and the app has run for kMinimumSeconds.
class Loading {
 public:
  static constexpr int kSettleMilliseconds = 100;
  static constexpr double kMinimumSeconds = 3.0;

  // One more holder; opens the cover when none is open.
  static void Show();
  // One holder fewer; the last one closes the cover. Nothing without a cover or during a
  // forced update.
  static void Hide();
  static int count() { return state().count; }
  static Popup_Loading* instance();
  static bool ForcedUpdate();

  // Start-up hook: the cover at scene load, hidden once loading has completed.
  static void Initialize();

 private:
  static engine::Task<> HideWhenSettled();
  struct State : engine::AppModule {
    int count = 0;
    engine::Ref<Popup_Loading> instance;
    engine::Subscription loadCompleted;
  };
  static State& state();
};
