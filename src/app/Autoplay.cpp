/*
 * Drives the game one frame at a time: Update first finishes a pending tap, then gives the frame
 * to the popup on top, the playing screen, the home screen or the win screen. Outside the run
 * itself, a handler picks one control and passes it to TapWhenSettled in frame after frame until
 * the press happens. The tap on play opens a level and the return to the home screen closes it;
 * inLevel_ and leftHome_ together tell that return from the frames before the level has appeared.
 */
#include "app/Autoplay.h"

#include <fmt/format.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "flow/BotAnswer.h"
#include "flow/GameManager.h"
#include "flow/PlayInfo.h"
#include "profile/Chests.h"
#include "profile/HeroShop.h"
#include "profile/OroProfile.h"
#include "screens/State_Main.h"
#include "screens/State_Playing.h"
#include "screens/State_Win.h"
#include "screens/UiDailyReward.h"
#include "services/DailyReward.h"
#include "world/Factory.h"
#include "world/PlayGround.h"

REGISTER_COMPONENT(Autoplay);

namespace {

constexpr const char* kGems = "gems";

// The hero is steered only in these states; in others OnPlaying lifts the finger.
bool Running(Hero::StateMode state) {
  return state == Hero::StateMode::Moving || state == Hero::StateMode::Impulsed;
}

int HeroesOwned() {
  return static_cast<int>(Infrastructure::Profile::GetData<Oro::ProfileModel>()->heros.size());
}

}  // namespace

// Only the gems are a gain; keys, food and skill are the profile's totals at the moment of the
// call.
std::string Autoplay::LevelLine(int level, bool won, int gemsGained) {
  return fmt::format("level {}: {} gems +{} keys {} food {} skill {}", level, won ? "Win" : "Lose",
                     gemsGained, Oro::Profile::Keys(), Oro::Profile::Foods(),
                     Oro::Profile::Skill());
}

std::string Autoplay::ProfileLine() const {
  return fmt::format(
      "profile: level {} gems {} keys {} food {} skill {} session {} heroes {} chests {} spent {} "
      "earned {}",
      Oro::Profile::Level(), Oro::Profile::Gems(), Oro::Profile::Keys(), Oro::Profile::Foods(),
      Oro::Profile::Skill(), Oro::Profile::Sessions(), HeroesOwned(), Oro::Chests::TotalOpened(),
      gemsSpent_, gemsEarned_);
}

void Autoplay::Update() {
  // The release takes a frame of its own, so the press lasts one whole frame and no second tap can
  // begin before it ends.
  if (tapping_) {
    engine::Input::PointerRelease(tapPoint_);
    tapping_ = false;
    return;
  }
  Brevon::GameState* state = Brevon::GameManager::CurrentState();
  const bool home = dynamic_cast<State_Main*>(state) != nullptr;
  // The home screen opens once the profile has loaded.
  if (home && !counting_) BeginCounting();
  // A level ends when the home screen is back, before its popups pay anything.
  if (home && inLevel_ && leftHome_) EndLevel();
  // A popup goes before the screen beneath it. leftHome_ is left alone here, so a popup over the
  // home screen does not count as having left it.
  if (Brevon::GameManager::CurrentPopup()) return OnPopup();
  if (dynamic_cast<State_Playing*>(state)) {
    leftHome_ = inLevel_;
    return OnPlaying();
  }
  // The finger that shaped the hero lifts before any control is tapped.
  drag_.Release();
  if (home) return OnHome();
  leftHome_ = inLevel_;
  if (dynamic_cast<State_Win*>(state)) return OnWin();
}

void Autoplay::BeginCounting() {
  // Set so that the handlers below are added once; a second pair would count the same gems twice.
  counting_ = true;
  Oro::Profile::OnEarn().Add(*this,
                             [this](const std::string&, const std::string& currency, int value) {
                               if (currency == kGems) gemsEarned_ += value;
                             });
  Oro::Profile::OnSpend().Add(*this,
                              [this](const std::string&, const std::string& currency, int value) {
                                if (currency == kGems) gemsSpent_ += value;
                              });
}

void Autoplay::OnHome() {
  // A tap that did not start the level is tried again.
  if (inLevel_) inLevel_ = false;
  auto* home = dynamic_cast<State_Main*>(Brevon::GameManager::CurrentState());
  // These errands come before the check for the last level, so the final report waits until they
  // are done.
  if (OnHomeMeta(*home)) return;
  if (played_ >= levels) {
    if (onReport) onReport(ProfileLine());
    engine::Application::Quit();
    // Stops further updates, so the profile is reported once even if frames still run after the
    // quit request.
    SetEnabled(false);
    return;
  }
  if (!TapWhenSettled(home->play.get())) return;
  inLevel_ = true;
  won_ = false;
  claimed_ = false;
  runSeconds_ = 0;
  levelNumber_ = Oro::PlayInfo::level().number;
  // EndLevel reports the difference from this balance: 120 gems now and 150 on the return give
  // +30.
  gemsBefore_ = Oro::Profile::Gems();
  // Without a policy OnPlaying keeps the finger up, so the hero's shape is left as it is.
  if (fit) policy_ = std::make_unique<FitPolicy>();
}

bool Autoplay::OnHomeMeta(State_Main& home) {
  auto* daily = home.gameObject()->GetComponentInChildren<UiDailyReward>();
  if (daily && Oro::DailyReward::Ready() && Brevon::BotCanTap(daily->button.get())) {
    TapWhenSettled(daily->button.get());
    // True even while the button is still settling. Otherwise OnHome would go on to the play
    // button in the same frame, and the two would keep resetting each other's wait.
    return true;
  }
  if (Oro::HeroShop::FirstSetBuyableWithGems() >= 0 && Brevon::BotCanTap(home.herosButton.get())) {
    TapWhenSettled(home.herosButton.get());
    return true;
  }
  return false;
}

void Autoplay::OnPlaying() {
  auto* playing = dynamic_cast<State_Playing*>(Brevon::GameManager::CurrentState());
  Hero* hero = PlayGround::hero().get();
  // Grows only in frames where the playing screen is current and no popup is open.
  runSeconds_ += engine::Time::deltaTime();
  if (runSeconds_ > kMaxRunSeconds) {
    drag_.Release();
    TapWhenSettled(playing->pauseButton.get());
    return;
  }
  if (!hero || !Running(hero->State()) || !policy_) return drag_.Release();
  drag_.Steer(hero->visula->localScale().y, policy_->Target(*hero), engine::Time::deltaTime());
}

void Autoplay::OnPopup() {
  drag_.Release();
  Brevon::GameState* popup = Brevon::GameManager::CurrentPopup();
  auto* answered = dynamic_cast<Brevon::BotAnswered*>(popup);
  if (!answered) {
    // Compared with the last one found, so a popup that stays open is not logged again every
    // frame.
    if (unanswered_.get() != popup) {
      engine::Log::Error("Autoplay: " + popup->gameObject()->name() + " gives no bot answer");
    }
    unanswered_ = popup;
    return;
  }
  const Brevon::BotTap tap = answered->BotAnswer({revive, claim});
  if (!tap.button) return;
  if (TapWhenSettled(tap.button, tap.extraSeconds) && tap.onTap) tap.onTap();
}

void Autoplay::OnWin() {
  auto* win = dynamic_cast<State_Win*>(Brevon::GameManager::CurrentState());
  // Reaching this screen is what makes a level a win; a level that comes home without it is
  // reported as lost.
  won_ = true;
  engine::Button* claimButton = win->adButton.get();
  const bool offered = claimButton && claimButton->gameObject()->activeInHierarchy();
  if (claim && offered && !claimed_) {
    // Marked when the press begins, so the claim is tapped only once in a level.
    if (TapWhenSettled(claimButton)) claimed_ = true;
    return;
  }
  engine::Button* next = win->nextButton.get();
  if (next && next->gameObject()->activeInHierarchy()) {
    TapWhenSettled(next);
  } else if (!claimed_ || !claim || Brevon::BotCanTap(claimButton)) {
    // Declined, or the claim's advert ended without its reward (the offer is usable again).
    TapWhenSettled(win->noButton.get());
  }
}

// Must be called every frame with the same button, as each call adds one frame's time. At 60
// frames a second the 1.1 s take about 66 calls; another button or a frame in which this one is
// unusable starts the wait again. Unscaled time keeps it running when the game's time is slowed or
// stopped.
bool Autoplay::TapWhenSettled(engine::Button* button, float extraSeconds) {
  if (!Brevon::BotCanTap(button)) {
    waitingFor_ = nullptr;
    return false;
  }
  if (waitingFor_.get() != button) {
    waitingFor_ = button;
    settled_ = 0;
  }
  settled_ += engine::Time::unscaledDeltaTime();
  if (settled_ < kSettleSeconds + extraSeconds) return false;
  Press(static_cast<engine::RectTransform*>(button->transform())->GetWorldCenter());
  waitingFor_ = nullptr;
  return true;
}

// The point is kept so that the release lands where the press did, even if the button has moved
// since.
void Autoplay::Press(glm::vec2 point) {
  tapPoint_ = point;
  engine::Input::PointerPress(point);
  tapping_ = true;
}

void Autoplay::EndLevel() {
  inLevel_ = false;
  leftHome_ = false;
  ++played_;
  policy_.reset();
  if (onReport) onReport(LevelLine(levelNumber_, won_, Oro::Profile::Gems() - gemsBefore_));
}
