/*
 * One component serves five displays: type picks, once in Start, either a fixed text or a routine
 * that keeps polling the profile or the run's result. The gem routines compare the polled value
 * with the last one shown and animate the difference through CountUp. The combo routine shares the
 * bar with the fever countdown, and the decreasing flag decides which of the two may draw on it.
 */
#include "screens/UiPlayModelView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/OroConfig.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "flow/PlayInfo.h"
#include "framework/AudioManager.h"
#include "profile/Profile.h"
#include "ui/UiShowHide.h"
#include "world/Factory.h"
#include "world/Hero.h"
#include "world/PlayGround.h"

REGISTER_COMPONENT(UiPlayModelView);

namespace {

constexpr glm::vec4 kFeverColor{0.95f, 0.2f, 0.25f, 1};
constexpr glm::vec4 kComboColor{0.3f, 0.85f, 0.35f, 1};
// The gem sound plays on 2 frames in 10 while counting up.
constexpr int kSoundDraws = 10;
constexpr int kSoundHits = 1;
constexpr float kShakeMin = 0.9f;
constexpr float kShakeMax = 1.1f;
constexpr float kProfileParticleWait = 1.5f;
constexpr float kRewardParticleWait = 1;

bool Immortal() {
  const Hero* hero = PlayGround::hero().get();
  return hero && hero->IsImortal();
}

}  // namespace

void UiPlayModelView::Start() {
  switch (type) {
    case Type::ProfileGems:
      StartRoutine(ProfileGems());
      break;
    case Type::LevelName:
      if (label) label->text = Oro::PlayInfo::level().name;
      break;
    case Type::CollectedGems:
      StartRoutine(CollectedGems());
      break;
    case Type::Combo:
      StartRoutine(Combo());
      break;
    case Type::RewardGems:
      StartRoutine(RewardGems());
      break;
  }
}

void UiPlayModelView::Show(int value) {
  if (label) label->text = std::to_string(value);
}

// The caller owns t and starts it at 0, calling once per frame until false. Unscaled time keeps
// the count moving while game time stands still. With from 100, to 200 and t at a quarter of
// kCountSeconds, the label shows 125; a falling value works the same way with a negative
// difference.
bool UiPlayModelView::CountUp(float& t, int from, int to, engine::Transform& shaken, bool sound) {
  t += engine::Time::unscaledDeltaTime();
  if (t >= kCountSeconds) {
    // The last step resets the scale and shows the exact target, so neither the random shake nor
    // rounding remains.
    shaken.SetLocalScale(glm::vec3(1));
    Show(to);
    return false;
  }
  Show(static_cast<int>(std::lround(from + (to - from) * (t / kCountSeconds))));
  shaken.SetLocalScale(glm::vec3(engine::Random::Range(kShakeMin, kShakeMax)));
  if (sound && engine::Random::Range(0, kSoundDraws) <= kSoundHits) {
    Brevon::AudioManager::PlaySound(Oro::Factory::Sounds().getGems);
  }
  return true;
}

engine::Routine UiPlayModelView::ProfileGems() {
  int last = Infrastructure::Profile::Gems();
  Show(last);
  engine::Transform* shaken = label ? label->transform() : transform();
  while (true) {
    co_await engine::Wait::EndOfFrame();
    const int gems = Infrastructure::Profile::Gems();
    if (gems == last) continue;
    // Only a rise with a particle assigned gets the burst, the wait and the sound; a fall, or a
    // rise without a particle, counts at once and silently.
    const bool rose = gems > last && particle;
    if (rose) {
      particle->Play(true);
      co_await engine::Wait::Seconds(kProfileParticleWait);
    }
    for (float t = 0; CountUp(t, last, gems, *shaken, rose);) co_await engine::Wait::NextFrame();
    // Set to the value just counted to, not to a fresh reading: if gems go from 10 to 15 and reach
    // 18 during the animation, the next pass counts from 15 to 18.
    last = gems;
  }
}

engine::Routine UiPlayModelView::CollectedGems() {
  while (true) {
    const auto& result = Oro::PlayInfo::result();
    if (label)
      label->text = std::to_string(result.grabGems) + "/" + std::to_string(result.totalGems);
    co_await engine::Wait::Seconds(kRefreshSeconds);
  }
}

engine::Routine UiPlayModelView::RewardGems() {
  // Starting from 0 makes a reward that is already set count up in full instead of appearing at
  // once.
  int last = 0;
  Show(last);
  // Counts up where the player sees it: once the element has begun to show.
  co_await engine::Wait::Until([this] {
    const auto* showHide = GetComponent<Brevon::UiShowHide>();
    return !showHide || showHide->Visible();
  });
  while (true) {
    co_await engine::Wait::EndOfFrame();
    const int gems = Oro::PlayInfo::result().reward.gems;
    if (gems == last) continue;
    if (gems > last && particle) particle->Play(true);
    co_await engine::Wait::Seconds(kRewardParticleWait);
    for (float t = 0; CountUp(t, last, gems, *transform(), false);) {
      co_await engine::Wait::NextFrame();
    }
    last = gems;
  }
}

engine::Routine UiPlayModelView::Combo() {
  while (true) {
    if (!decreasing) {
      if (Immortal()) {
        // Set before the countdown starts, so later passes neither start a second countdown nor
        // redraw the combo over it.
        decreasing = true;
        StartRoutine(FeverCountdown());
      } else {
        ShowCombo();
      }
    }
    co_await engine::Wait::Seconds(kRefreshSeconds);
  }
}

void UiPlayModelView::ShowCombo() {
  const int combo = Oro::PlayInfo::result().combo;
  const int comboCount = Oro::PlayInfo::level().comboCount;
  // No combos on gem-rush levels: the bar stays empty and hidden.
  const float fill =
      comboCount > 0 ? std::clamp(static_cast<float>(combo) / comboCount, 0.0f, 1.0f) : 0.0f;
  if (progressBar) {
    progressBar->gameObject()->SetActive(combo > 0 && comboCount > 0);
    if (comboCount > 0) progressBar->Set(static_cast<float>(combo), static_cast<float>(comboCount));
  }
  if (progressImage) progressImage->fillAmount = fill;
}

engine::Routine UiPlayModelView::FeverCountdown() {
  SetBarColor(kFeverColor);
  const float duration = Oro::Config::Gameplay().comboDuration;
  if (progressBar) progressBar->gameObject()->SetActive(true);
  // The bar drains from the full duration and the loop ends with kFeverHideSeconds left, when the
  // bar is hidden.
  for (float t = duration; t > kFeverHideSeconds;) {
    t -= engine::Time::unscaledDeltaTime();
    if (progressBar) progressBar->Set(t, duration);
    co_await engine::Wait::EndOfFrame();
  }
  if (progressBar) progressBar->gameObject()->SetActive(false);
  // The flag is handed back only when the hero's immortality has really ended; clearing it earlier
  // would let the next Combo pass start another countdown for the same fever.
  co_await engine::Wait::Until([] { return !Immortal(); });
  decreasing = false;
  SetBarColor(kComboColor);
}

void UiPlayModelView::SetBarColor(glm::vec4 color) {
  if (!progressBar) return;
  if (auto* image = progressBar->GetComponent<engine::Image>()) image->color = color;
}
