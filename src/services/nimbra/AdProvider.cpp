/*
 * Keeps an interstitial, a rewarded advert and a banner loaded and gives each accepted show one
 * outcome. SDK events change the three slots; LoadLoop turns an empty slot into a load request,
 * and CallbackLoop polls the slots and runs the callers' handlers. A counter in each slot carries
 * a show through: Reset arms it at -2, Call sets it to 2, and Invoke counts it down to delivery at
 * 0 and then to -1, which is idle.
 */
#include "services/nimbra/AdProvider.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Startup.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"

STARTUP_HOOK(AfterSceneLoad, OrvelNimbra::AdProvider::Install);

namespace OrvelNimbra {

namespace {

double Now() {
  return engine::Time::realtimeSinceStartup();
}

void LogAdWarning(const std::string& text) {
  engine::Log::Warning(std::string("[Ad] ") + OrvelNimbra::logName + text);
}

}  // namespace

AdProvider::AdState AdProvider::AdInfo::State() const {
  std::lock_guard guard(lock_);
  return state_;
}

void AdProvider::AdInfo::SetState(AdState state) {
  std::lock_guard guard(lock_);
  state_ = state;
  stateSince = Now();
}

// A reward counts while the show is armed (-2) or its countdown runs (above 0), so one that
// arrives just after the close event still reaches the caller. After delivery it is ignored.
void AdProvider::AdInfo::SetRewarded(bool rewarded) {
  std::lock_guard guard(lock_);
  if (call_ == -2 || call_ > 0) rewarded_ = rewarded;
}

void AdProvider::AdInfo::Reset(std::function<void(bool)> OnClose, std::function<void()> OnFailed) {
  {
    std::lock_guard guard(lock_);
    call_ = -2;
    rewarded_ = false;
  }
  showStarted = Now();
  onClose_ = std::move(OnClose);
  onFailed_ = std::move(OnFailed);
}

void AdProvider::AdInfo::Call(bool failed) {
  bool decides = false;
  {
    std::lock_guard guard(lock_);
    if (call_ == -1 || call_ == 0) {
      LogAdWarning("An advert outcome came with no show pending; ignored");
      return;
    }
    // The first event finds -2 and picks which handler survives. If a close sets 2, a poll makes
    // it 1 and a reward then sets 2 again, so delivery comes on the second poll after the last
    // event, roughly 0.1 to 0.2 seconds later.
    decides = call_ == -2;
    call_ = 2;
  }
  if (!decides) return;
  if (failed) {
    onClose_ = nullptr;
  } else {
    onFailed_ = nullptr;
  }
}

void AdProvider::AdInfo::Invoke() {
  bool deliver = false;
  bool rewarded = false;
  {
    std::lock_guard guard(lock_);
    if (call_ >= 0) --call_;
    deliver = call_ == 0;
    rewarded = rewarded_;
  }
  if (!deliver) return;
  // The lock is released and both handlers are moved out before either runs: a handler may start
  // another show, whose Reset takes the lock and stores new handlers. Call has already cleared one
  // of the two.
  auto onClose = std::exchange(onClose_, nullptr);
  auto onFailed = std::exchange(onFailed_, nullptr);
  if (onClose) onClose(rewarded);
  if (onFailed) onFailed();
}

bool AdProvider::AdInfo::awaitingOutcome() const {
  std::lock_guard guard(lock_);
  return call_ == -2;
}

void AdProvider::Install() {
  // A second provider would take the SDK's event slots from the one the facade holds.
  if (engine::App::Get().FindObjectOfType<AdProvider>(true)) return;
  auto* carrier = engine::GameObject::Create("AdProvider");
  carrier->hideFlags = engine::HideFlags::HideInHierarchy;
  engine::App::Get().DontDestroyOnLoad(carrier);
  auto* provider = carrier->AddComponent<AdProvider>();
  // The facade shares the component but never owns it: it dies with its object.
  Infrastructure::Ad::Initialize(
      std::shared_ptr<AdProvider>(provider->weak_from_this().lock(), provider));
}

void AdProvider::ShowInterstitial(std::function<void(bool)> OnClose,
                                  std::function<void()> OnFailed) {
  if (interstitial.State() != AdState::Ready) {
    if (OnFailed) OnFailed();
    return;
  }
  interstitial.Reset(std::move(OnClose), std::move(OnFailed));
  OrvelNimbra::Ad::ShowInterstitial();
}

void AdProvider::ShowRewarded(std::function<void(bool)> OnClose, std::function<void()> OnFailed) {
  if (rewareded.State() != AdState::Ready) {
    if (OnFailed) OnFailed();
    return;
  }
  rewareded.SetRewarded(false);
  rewareded.Reset(std::move(OnClose), std::move(OnFailed));
  OrvelNimbra::Ad::ShowRewarded();
}

void AdProvider::ShowBanner(std::function<void()> OnFailed) {
  if (banner.State() != AdState::Ready) return;
  banner.Reset(nullptr, std::move(OnFailed));
  OrvelNimbra::Ad::ShowBanner();
}

void AdProvider::HideBanner() {
  // An empty banner slot makes LoadLoop ask for a new banner at its next tick, unless a retry time
  // is still ahead.
  banner.SetState(AdState::Empty);
  OrvelNimbra::Ad::HideBanner();
}

const AdProvider::AdInfo& AdProvider::slot(OrvelNimbra::AdType type) const {
  return *const_cast<AdProvider*>(this)->SlotOf(type);
}

AdProvider::AdInfo* AdProvider::SlotOf(OrvelNimbra::AdType type) {
  switch (type) {
    case OrvelNimbra::AdType::Interstitial:
      return &interstitial;
    case OrvelNimbra::AdType::Rewarded:
      return &rewareded;
    case OrvelNimbra::AdType::Banner:
      return &banner;
    case OrvelNimbra::AdType::Null:
      break;
  }
  return nullptr;
}

void AdProvider::Start() {
  // The handlers go in before LoadLoop, which asks for adverts without waiting for a first tick;
  // an SDK message that finds no handler is dropped.
  AssignEvents();
  StartRoutine(CallbackLoop());
  StartRoutine(LoadLoop());
}

void AdProvider::AssignEvents() {
  using Events = OrvelNimbra::Events;
  using Type = OrvelNimbra::AdType;
  // The provider owns its handlers: they go with it.
  Events::OnAdLoaded().Add(*this, [this](Type type) { OnLoaded(type); });
  Events::OnAdLoadFailed().Add(*this, [this](Type type) { OnLoadFailed(type); });
  // Emptying the slot as the advert appears lets LoadLoop fetch the next one while this one is on
  // screen.
  Events::OnAdShowed().Add(*this, [this](Type type) {
    if (type == Type::Interstitial || type == Type::Rewarded)
      SlotOf(type)->SetState(AdState::Empty);
  });
  Events::OnAdClosed().Add(*this, [this](Type type) {
    if (type == Type::Interstitial || type == Type::Rewarded) SlotOf(type)->Call(false);
  });
  Events::OnAdRewarded().Add(*this, [this](Type type) {
    if (type != Type::Rewarded) return;
    rewareded.SetRewarded(true);
    rewareded.Call(false);
  });
  Events::OnAdShowFailed().Add(*this, [this](Type type) {
    if (AdInfo* info = SlotOf(type)) info->Call(true);
  });
}

void AdProvider::OnLoaded(OrvelNimbra::AdType type) {
  AdInfo* info = SlotOf(type);
  if (!info) return;
  info->SetState(AdState::Ready);
  info->retryDelay = 0;
}

void AdProvider::OnLoadFailed(OrvelNimbra::AdType type) {
  AdInfo* info = SlotOf(type);
  if (!info) return;
  info->SetState(AdState::Empty);
  // From 0 the doubling is clamped up to 1 second, then gives 2, 4 and so on up to 64; a
  // successful load sets it back to 0.
  info->retryDelay = std::clamp(info->retryDelay * 2, kLoadTickSeconds, kMaxRetryDelaySeconds);
  info->retryAt = Now() + info->retryDelay;
}

engine::Routine AdProvider::CallbackLoop() {
  while (true) {
    co_await engine::Wait::Realtime(kPollSeconds);
    for (AdInfo* info : {&banner, &rewareded, &interstitial}) {
      // The timeout check goes first, so a show that it ends starts its countdown in the same
      // poll.
      EndSilentShow(*info);
      info->Invoke();
    }
  }
}

engine::Routine AdProvider::LoadLoop() {
  while (true) {
    KeepLoaded(interstitial, &OrvelNimbra::Ad::LoadInterstitial);
    KeepLoaded(rewareded, &OrvelNimbra::Ad::LoadRewarded);
    KeepLoaded(banner, &OrvelNimbra::Ad::LoadBanner);
    co_await engine::Wait::Realtime(kLoadTickSeconds);
  }
}

void AdProvider::KeepLoaded(AdInfo& info, void (*load)()) {
  // The retry time had passed before this load was requested, so the emptied slot is asked for
  // again right below.
  if (info.State() == AdState::Loading && Now() - info.stateSince > kLoadTimeoutSeconds) {
    LogAdWarning("An advert load went unanswered; asking again");
    info.SetState(AdState::Empty);
  }
  if (info.State() != AdState::Empty || Now() < info.retryAt) return;
  // Loading is set before load() runs, so an answer raised during the call is not overwritten.
  info.SetState(AdState::Loading);
  load();
}

void AdProvider::EndSilentShow(AdInfo& info) {
  if (!info.awaitingOutcome() || Now() - info.showStarted < kShowTimeoutSeconds) return;
  LogAdWarning("An advert show went unanswered; ended without reward");
  info.Call(false);
}

}  // namespace OrvelNimbra
