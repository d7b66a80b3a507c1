#pragma once

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "flow/GameState.h"

// The settings popup: music, sound and vibration switches, and a code field whose debug
// access code, once the edit ends, switches the debug mode on.
class Popup_Settings : public Brevon::GameState {
 public:
  engine::Ref<engine::Toggle> musicToggle;
  engine::Ref<engine::Toggle> soundToggle;
  engine::Ref<engine::Toggle> vibraToggle;
  engine::Ref<engine::InputField> codeInput;
  engine::Ref<engine::Button> closeButton;

  template <class F>
  void Fields(F& f) {
    f("musicToggle", musicToggle);
    f("soundToggle", soundToggle);
    f("vibraToggle", vibraToggle);
    f("codeInput", codeInput);
    f("closeButton", closeButton);
  }

  // The developer command that launches the ad mediation test suite.
  static void TestAdMob();
  // The mediation test suite is an Android library: on the desktop this only says so.
  static void ShowInternal(const std::optional<std::string>& appId, bool forAdManager);

  void Start() override;

 private:
  static void CheckCode(const std::string& code);
};
