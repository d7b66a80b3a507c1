/*
 * Setters change only the record in memory; Save writes it out whole.
 */
#include "config/Settings.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/App.h"
#include "framework/PlayerPrefsEx.h"

REGISTER_COMPONENT(Settings);

Settings::State& Settings::state() {
  return engine::App::Get().Module<State>();
}

void Settings::Awake() {
  data() = Brevon::PlayerPrefsEx::GetObject(kStoreKey, Data{});
  // The scene's text replaces the stored one, so an edited text reaches players with older
  // records.
  data().terms = terms;
}

void Settings::OnApplicationPause(bool /*paused*/) {
  Save();
}

void Settings::OnApplicationQuit() {
  Save();
}

void Settings::Save() {
  Brevon::PlayerPrefsEx::SetObject(kStoreKey, data());
}
