/*
 * The typed show calls check the place's type and pass it to one common path, which applies the
 * level gate and the on/off pattern, reports the request and calls the provider. The outcome
 * returns through two closures sharing a single answered flag, so the pause is released and the
 * callback run at most once. When loading completes, remote values replace the level limits or the
 * whole ad-place model, and the result is saved.
 */
#include "services/Ad.h"

#include <string>

#include "config/DynamicModelText.h"
#include "config/InfrastructureConfig.h"
#include "engine/core/App.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/core/PauseToken.h"
#include "engine/core/TypeName.h"
#include "flow/Loader.h"
#include "profile/Profile.h"
#include "services/Analytics.h"

namespace Infrastructure {

Ad::State& Ad::state() {
  return engine::App::Get().Module<State>();
}

void Ad::Initialize(std::shared_ptr<IProvider> adProvider) {
  // Keeping the first provider also keeps the load subscription single.
  if (!adProvider || state().provider) return;
  state().provider = std::move(adProvider);
  engine::Log::Info(std::string(kLogName) +
                    "Initialized with Ad provider: " + engine::FullTypeNameOf(*state().provider));
  state().loadCompleted = Loader::OnLoadCompleted().Subscribe(&Ad::ApplyRemoteConfig);
}

void Ad::ShowBanner(Place& adPlace) {
  if (CheckType(adPlace, Type::Banner, "ShowBanner")) Show(adPlace, nullptr);
}

void Ad::ShowRewarded(Place& adPlace, Callback callback) {
  if (CheckType(adPlace, Type::Rewarded, "ShowRewarded")) Show(adPlace, std::move(callback));
}

void Ad::ShowInterstitial(Place& adPlace, Callback callback) {
  if (CheckType(adPlace, Type::Interstitial, "ShowInterstitial")) {
    Show(adPlace, std::move(callback));
  }
}

// The place's gate is the facade's, so the place's own check lives beside it.
bool AdPlace::IsActive() const {
  if (!Ad::VerifyAdPlace(*this) || active.empty()) return false;
  // The pattern repeats by the running Index: with active {1, 0}, indexes 0 and 2 show and index 1
  // is skipped. The empty check above guards the modulo.
  return active[static_cast<size_t>(Index) % active.size()] > 0;
}

bool Ad::VerifyAdPlace(const Place& adplace) {
  // An installed gate decides alone, and the level limits below are then not consulted.
  if (const IPlaceGate* gate = PlaceGate::Get()) return gate->Allows(adplace);
  const auto& gates = Config::AdPlaces();
  const int level = Profile::Level();
  switch (adplace.type) {
    case Type::Interstitial:
      // The limit itself is still excluded: with a minimum of 3, the first advert can come at
      // level 4.
      return level > gates.interstitialMinLevel;
    case Type::Rewarded:
      return level > gates.rewardedMinLevel;
    case Type::Banner:
      return level > gates.bannerMinLevel;
  }
  return false;
}

bool Ad::CheckType(const Place& adPlace, Type type, std::string_view operation) {
  if (adPlace.type == type) return true;
  engine::Log::Error("Type mismatch on Ad." + std::string(operation) + "(" +
                     engine::FullTypeNameOf(adPlace) + ")!");
  return false;
}

void Ad::Show(Place& adPlace, Callback callback) {
  const auto answer = [callback = std::move(callback)](bool success) {
    if (callback) callback(success);
  };
  // Checked ahead of the increment, so a refusal by the gate does not use up a step of the
  // pattern.
  if (!VerifyAdPlace(adPlace)) return answer(false);
  // Read before Index moves on; a skipped turn still advances, otherwise a 0 in the pattern would
  // block the place for good.
  const bool active = adPlace.IsActive();
  ++adPlace.Index;
  if (!active) return answer(false);

  // Game time stands still while a full-screen advert is up.
  const auto pause = std::make_shared<engine::PauseToken>();
  Analytics::Ad::Request(adPlace);
  // A copy: a remote payload may replace the live place while the advert is up.
  const Place place = adPlace;
  // The first answer counts; a provider that answers twice changes nothing more.
  auto answered = std::make_shared<bool>(false);
  const auto closed = [=](bool success) {
    if (std::exchange(*answered, true)) return;
    pause->Release();
    answer(success);
  };
  const auto failed = [=] {
    if (std::exchange(*answered, true)) return;
    Analytics::Ad::Failed(place);
    pause->Release();
    answer(false);
  };
  if (!state().provider) {
    engine::Log::Warning(std::string(kLogName) + "No ad provider installed for " + place.name);
    return failed();
  }
  try {
    // A banner takes no hold on game time and gets only the failure closure, so its callback hears
    // nothing of a successful show.
    if (place.type == Type::Banner) return state().provider->ShowBanner(failed);
    // Held before the provider is called, because the provider may answer within the call and the
    // release must come after the hold.
    pause->Hold();
    if (place.type == Type::Interstitial) return state().provider->ShowInterstitial(closed, failed);
    state().provider->ShowRewarded(closed, failed);
  } catch (...) {
    engine::Log::Exception(std::current_exception());
    // A provider that throws counts as a failed show, unless it had already answered.
    failed();
  }
}

void Ad::ApplyRemoteConfig() {
  engine::Log::Info(std::string(kLogName) + "Check advertisement remote config");
  const std::string text = Analytics::RemoteConfig::Get("adplaces", "");
  auto& model = Config::AdPlaces();
  if (text.size() >= kMinPayloadLength) {
    engine::Log::Info(std::string(kLogName) + "Remote config -> adplaces received! " + text);
    try {
      auto received = Brevon::ReadKeepingMisfits(text, model, "[Ad] Remote adplaces");
      // The live model is replaced only as a whole, and only when adplaces is above 0.
      if (received.adplaces > 0) model = std::move(received);
    } catch (const engine::JsonError& error) {
      engine::Log::Error(std::string(kLogName) + "Remote adplaces do not decode: " + error.what());
      // Leaves before Save, so a text that does not decode changes neither the live model nor the
      // stored one.
      return;
    }
  } else {
    // The current limit is passed as the default, so a key without a remote value leaves it
    // unchanged.
    model.bannerMinLevel = Analytics::RemoteConfig::Get("ad_banner_minlevel", model.bannerMinLevel);
    model.rewardedMinLevel =
        Analytics::RemoteConfig::Get("ad_rewarded_minlevel", model.rewardedMinLevel);
    model.interstitialMinLevel =
        Analytics::RemoteConfig::Get("ad_interstitial_minlevel", model.interstitialMinLevel);
  }
  Config::Save();
}

}  // namespace Infrastructure
