#pragma once

#include <string>

#include "engine/core/AppModule.h"
#include "framework/Base.h"

// The player's persisted game settings: haptic feedback and the terms agreement. The App keeps
// the record; the component placed in the scene loads it and saves it on pause, resume and quit.
class Settings : public Brevon::Base {
 public:
  struct Data {
    std::string terms;
    bool termsAgree = false;
    bool vibration = true;

    template <class F>
    void Fields(F& f) {
      f("terms", terms);
      f("termsAgree", termsAgree);
      f("vibration", vibration);
    }
  };

  static constexpr const char* kStoreKey = "Settings.Data";

  // The terms text authored in the scene.
  std::string terms;

  template <class F>
  void Fields(F& f) {
    f("terms", terms);
  }

  static bool Vibration() { return data().vibration; }
  static void SetVibration(bool on) { data().vibration = on; }
  static bool TermsAgree() { return data().termsAgree; }
  static void SetTermsAgree(bool agree) { data().termsAgree = agree; }
  static const std::string& TermsDescription() { return data().terms; }

  static Data& data() { return state().data; }

  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  struct State : engine::AppModule {
    Data data;
  };
  static State& state();
  static void Save();
};
