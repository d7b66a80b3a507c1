#pragma once

#include <functional>
#include <mutex>

#include "engine/core/Routine.h"
#include "framework/Base.h"
#include "services/Ad.h"
#include "services/nimbra/OrvelNimbra.h"

namespace OrvelNimbra {

// The ad facade's provider on the SDK: keeps one advert of each kind loaded and turns the
// SDK's loosely ordered callbacks into exactly one outcome per show, delivered on a short
// fixed delay. Lives on the hidden object "AdProvider"; its loops run on real time, so they
// go on while an advert holds the game's time scale at 0.
class AdProvider : public Brevon::Base, public Infrastructure::Ad::IProvider {
 public:
  enum class AdState { Empty = 0, Loading = 1, Ready = 2 };

  // One advert kind: its load state and the pending outcome of its current show.
  class AdInfo {
   public:
    AdState State() const;
    void SetState(AdState state);
    void SetRewarded(bool rewarded);
    // Arms a show: no outcome yet, no reward, these handlers.
    void Reset(std::function<void(bool)> OnClose, std::function<void()> OnFailed);
    // An outcome event of the SDK. The first of a show decides it (failed or closed); later
    // ones in the merge window only restart the countdown. Without a show armed it is
    // logged and ignored.
    void Call(bool failed);
    // One poll: delivers the outcome when its countdown reaches 0.
    void Invoke();
    // Whether a show is armed and no SDK event has come for it.
    bool awaitingOutcome() const;

    double stateSince = 0;
    double showStarted = 0;
    double retryAt = 0;
    double retryDelay = 0;

   private:
    mutable std::mutex lock_;
    AdState state_ = AdState::Empty;
    int call_ = -1;
    bool rewarded_ = false;
    std::function<void(bool)> onClose_;
    std::function<void()> onFailed_;
  };

  static constexpr double kLoadTickSeconds = 1.0;
  static constexpr double kPollSeconds = 0.1;
  // A show that the SDK never answers ends as closed without reward.
  static constexpr double kShowTimeoutSeconds = 90.0;
  // A load that the SDK never answers is asked again.
  static constexpr double kLoadTimeoutSeconds = 30.0;
  // Failed loads of a kind are retried after 1, 2, 4, ... seconds, at most this long.
  static constexpr double kMaxRetryDelaySeconds = 64.0;

  // Start-up hook: the hidden "AdProvider" object, installed into the ad facade; nothing when
  // one exists.
  static void Install();

  void ShowInterstitial(std::function<void(bool)> OnClose, std::function<void()> OnFailed) override;
  void ShowRewarded(std::function<void(bool)> OnClose, std::function<void()> OnFailed) override;
  void ShowBanner(std::function<void()> OnFailed) override;
  void HideBanner();

  const AdInfo& slot(OrvelNimbra::AdType type) const;

  void Start() override;

  AdInfo interstitial;
  AdInfo rewareded;
  AdInfo banner;

 private:
  AdInfo* SlotOf(OrvelNimbra::AdType type);
  void AssignEvents();
  void OnLoaded(OrvelNimbra::AdType type);
  void OnLoadFailed(OrvelNimbra::AdType type);
  engine::Routine CallbackLoop();
  engine::Routine LoadLoop();
  // Requests a load of an empty slot whose retry time has come; drops a load gone silent.
  void KeepLoaded(AdInfo& info, void (*load)());
  // Ends a show the SDK has stayed silent about.
  void EndSilentShow(AdInfo& info);
};

}  // namespace OrvelNimbra
