/*
 * Counts the holders of one loading popup, which closes when the count falls to 0. Initialize
 * takes a hold at scene load, and the load-completed event starts the task that releases it.
 */
#include "screens/Loading.h"

#include <cmath>

#include "config/InfrastructureConfig.h"
#include "engine/core/App.h"
#include "engine/core/Startup.h"
#include "engine/core/Time.h"
#include "flow/GameManager.h"
#include "flow/Loader.h"
#include "screens/Popup_Loading.h"

STARTUP_HOOK(AfterSceneLoad, Loading::Initialize);

Loading::State& Loading::state() {
  return engine::App::Get().Module<State>();
}

Popup_Loading* Loading::instance() {
  return state().instance.get();
}

bool Loading::ForcedUpdate() {
  return Infrastructure::Config::Update().mode == Infrastructure::Model::Update::Mode::Force;
}

void Loading::Show() {
  ++state().count;
  if (!state().instance) state().instance = Brevon::GameManager::OpenPopup<Popup_Loading>();
}

void Loading::Hide() {
  if (!state().instance || ForcedUpdate()) return;
  // With two holders the first call leaves 1 and returns; the second reaches 0 and closes the
  // cover.
  if (--state().count > 0) return;
  Brevon::GameManager::Back(state().instance.get());
  state().instance = nullptr;
}

void Loading::Initialize() {
  Show();
  state().loadCompleted =
      Infrastructure::Loader::OnLoadCompleted().Subscribe([] { HideWhenSettled(); });
}

engine::Task<> Loading::HideWhenSettled() {
  co_await engine::Delay(kSettleMilliseconds);
  const double running = engine::Time::time();
  // The settling delay counts towards the minimum: at 1.8 seconds, (3.0 - 1.8) * 1000 leaves 1200
  // ms to wait.
  if (running < kMinimumSeconds) {
    co_await engine::Delay(static_cast<int>(std::lround((kMinimumSeconds - running) * 1000)));
  }
  Hide();
}
