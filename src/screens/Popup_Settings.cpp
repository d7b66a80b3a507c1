/*
 * Fills the three switches from the current audio volumes and vibration setting, then hooks each
 * so that a change is written straight back. Text from the code field goes through CheckCode when
 * an edit ends. Controls missing from the layout are skipped.
 */
#include "screens/Popup_Settings.h"

#include "config/InfrastructureConfig.h"
#include "config/Settings.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "framework/AudioManager.h"
#include "framework/Core.h"
#include "services/MediationTestSuite.h"
#include "ui/UiShowHide.h"

REGISTER_COMPONENT(Popup_Settings);

void Popup_Settings::TestAdMob() {
  ShowInternal(std::nullopt, false);
}

void Popup_Settings::ShowInternal(const std::optional<std::string>& appId, bool forAdManager) {
  Infrastructure::MediationTestSuite::ShowInternal(appId, forAdManager);
}

void Popup_Settings::Start() {
  if (musicToggle) {
    // A volume has a range but the switch only two states: a volume of 0.4 shows as on and stays
    // 0.4 until the player moves the switch, which then writes 0 or 1.
    musicToggle->SetIsOnWithoutNotify(Brevon::AudioManager::MusicVolume() > 0);
    musicToggle->onValueChanged.Add(
        *this, [](bool on) { Brevon::AudioManager::SetMusicVolume(on ? 1.0f : 0.0f); });
  }
  if (soundToggle) {
    soundToggle->SetIsOnWithoutNotify(Brevon::AudioManager::SoundVolume() > 0);
    soundToggle->onValueChanged.Add(
        *this, [](bool on) { Brevon::AudioManager::SetSoundVolume(on ? 1.0f : 0.0f); });
  }
  if (vibraToggle) {
    vibraToggle->SetIsOnWithoutNotify(Settings::Vibration());
    vibraToggle->onValueChanged.Add(*this, [](bool on) { Settings::SetVibration(on); });
  }
  if (codeInput) codeInput->onEndEdit.Add(*this, [](const std::string& code) { CheckCode(code); });
  if (closeButton) closeButton->onClick.Add(*this, [this] { Back(); });
  Brevon::UiShowHide::ShowAll(*transform());
}

void Popup_Settings::CheckCode(const std::string& code) {
  // Runs after each edit, so other text is ignored silently.
  if (!Brevon::Core::IsDebugAccessCode(code)) return;
  Infrastructure::Config::SetDebugMode(true);
  engine::Log::Info("[Settings] Debug mode on");
}
