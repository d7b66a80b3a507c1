/*
 * Drives the home screen between runs. Start takes stock of the last result, prepares and builds
 * the next level, and only then lifts the veil and shows the menu. StartGame registers the win and
 * lose handlers, starts the payout run and hands over to the playing state. The menu buttons share
 * one guarded way of opening popups.
 */
#include "screens/State_Main.h"

#include "config/InfrastructureConfig.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "flow/GameManager.h"
#include "framework/AudioManager.h"
#include "profile/LevelPayout.h"
#include "profile/NextLevel.h"
#include "profile/OroProfile.h"
#include "screens/Popup_Confirm.h"
#include "screens/Popup_Heros.h"
#include "screens/Popup_Lose.h"
#include "screens/Popup_OpenChest.h"
#include "screens/Popup_Settings.h"
#include "screens/Popup_Worlds.h"
#include "screens/ScreenStack.h"
#include "screens/State_Playing.h"
#include "screens/State_Win.h"
#include "services/Ad.h"
#include "services/Rateus.h"
#include "ui/UiScreenFade.h"
#include "ui/UiShowHide.h"
#include "world/PlayGround.h"

REGISTER_COMPONENT(State_Main);

namespace {

// Music: a track drawn from 0..99 (the audio manager wraps it), louder than the effects.
constexpr int kMusicDraws = 100;
constexpr float kMusicVolume = 2;
constexpr float kMusicFadeIn = 2;
constexpr float kMusicFadeOut = 1;

}  // namespace

void State_Main::ResetLevelModel() {
  Oro::NextLevel::Prepare();
}

void State_Main::ResetLevelModel(int levelNumber) {
  Oro::NextLevel::Prepare(levelNumber);
}

void State_Main::Awake() {
  if (play) play->onClick.Add(*this, [this] { StartGame(); });
}

void State_Main::Start() {
  if (settingsButton) settingsButton->onClick.Add(*this, [this] { Open<Popup_Settings>(); });
  if (herosButton) herosButton->onClick.Add(*this, [this] { Open<Popup_Heros>(); });
  if (levelsButton) {
    levelsButton->onClick.Add(*this, [this] { Open<Popup_Worlds>(); });
  }
  const auto& reward = Oro::PlayInfo::result().reward;
  // Read before ResetLevelModel, while the result is still the last run's; gems or a hero add one
  // joy, which CheckJoy below can then take into account.
  if (reward.gems > 0 || reward.hero > 0) Rateus::AddJoy(1);
  ResetLevelModel();
  PlayGround::Instance().Load();
  // The new level stands: a veil over the old one lifts. The home screen, its counters
  // included, stands behind the rating prompt and the chest board rather than coming in once
  // they close.
  Brevon::UiScreenFade::Reveal();
  Brevon::UiShowHide::ShowAll(*transform());
  Rateus::CheckJoy(nullptr);
  Brevon::AudioManager::PlayMusic(engine::Random::Range(0, kMusicDraws), kMusicVolume, kMusicFadeIn,
                                  kMusicFadeOut);
  if (Oro::Profile::Keys() >= Oro::Profile::kMaxKeys) {
    Brevon::GameManager::OpenPopup<Popup_OpenChest>();
  }
  Infrastructure::Ad::ShowBanner(Infrastructure::Config::AdPlaces().banner);
}

void State_Main::StartGame() {
  // Play does nothing while this screen is closing or a popup lies over it, so a run can't start
  // beneath the rating prompt or the chest board.
  if (!ScreenStack::IsOpen(this) || Brevon::GameManager::CurrentPopup()) return;
  Oro::PlayInfo::onLosed().AddUnownedForHomeScreen(&State_Main::OnLose);
  Oro::PlayInfo::onWin().AddUnownedForHomeScreen(&State_Main::OnWin);
  Oro::LevelPayout::StartRun();
  Brevon::GameManager::OpenState<State_Playing>(false);
}

void State_Main::Back() {
  auto* confirm = Brevon::GameManager::OpenPopup<Brevon::Popup_Confirm>();
  if (!confirm) return;
  confirm->Setup(kQuitQuestion, true, true, [](bool quit) {
    if (quit) engine::Application::Quit();
  });
}

void State_Main::OnWin(const Oro::PlayInfo::Exit& /*exitPlaying*/) {
  // Paid first, so the payout is done before the win screen's Start reads the result's reward.
  Oro::LevelPayout::PayWin();
  Brevon::GameManager::OpenState<State_Win>(false);
}

void State_Main::OnLose(const Oro::PlayInfo::Exit& exitPlaying) {
  auto* lose = Brevon::GameManager::OpenPopup<Popup_Lose>();
  // The exit callback is captured by copy because the popup runs this after OnLose has returned.
  // Play is left first, then the level is loaded; without a popup both happen at once.
  const auto rebuild = [exitPlaying] {
    exitPlaying();
    PlayGround::Instance().Load();
  };
  if (lose) {
    lose->Setup(rebuild);
  } else {
    rebuild();
  }
}

// Private and used only by Start in this file, so the template's body can stay here, below its
// uses.
template <class T>
void State_Main::Open() {
  if (ScreenStack::IsOpen(this)) Brevon::GameManager::OpenPopup<T>();
}
