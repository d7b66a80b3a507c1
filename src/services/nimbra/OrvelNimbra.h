#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/AppModule.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/platform/IJavaBridge.h"

namespace OrvelNimbra {

// The only code that talks to the services SDK. Outward it calls Java methods on the SDK's
// four objects through the platform's Java bridge; inward it sits on the hidden object
// "Nimbra", which the SDK sends its callback messages to, and turns them into the handler
// slots of Events. It holds no logic of its own: the adapters build on it.
class OrvelNimbra : public engine::Component {
 public:
  enum class AdType { Null = 0, Banner = 1, Rewarded = 2, Interstitial = 3 };

  static constexpr const char* logName = "[Nimbra] ";
  // The object the SDK addresses its messages to.
  static constexpr const char* kObjectName = "Nimbra";
  // The SDK's entry class: a static initialize() and the four object fields.
  static constexpr const char* kEntryClass = "com.orvel.nimbra.Nimbra";
  // Arguments longer than this, or holding a line break, are logged by their size.
  static constexpr size_t kLoggedArgumentLength = 120;

  using AdEvent = engine::Event<AdType>;
  using TextEvent = engine::Event<const std::string&>;
  using ResultEvent = engine::Event<bool>;
  // The SDK's callbacks; a callback that no handler hears is logged and dropped.
  struct Events {
    static AdEvent& OnAdLoaded() { return state().onAdLoaded; }
    static AdEvent& OnAdLoadFailed() { return state().onAdLoadFailed; }
    static AdEvent& OnAdShowed() { return state().onAdShowed; }
    static AdEvent& OnAdClosed() { return state().onAdClosed; }
    static AdEvent& OnAdRewarded() { return state().onAdRewarded; }
    static AdEvent& OnAdShowFailed() { return state().onAdShowFailed; }
    static TextEvent& OnRemoteConfigFetched() { return state().onRemoteConfigFetched; }
    static engine::Event<>& OnRemoteConfigFailed() { return state().onRemoteConfigFailed; }
    static ResultEvent& OnPlayServiceSigninResult() { return state().onPlayServiceSigninResult; }
    static ResultEvent& OnPlayServiceSaveResult() { return state().onPlayServiceSaveResult; }
    static TextEvent& OnPlayServiceLoadData() { return state().onPlayServiceLoadData; }
  };

  struct Ad {
    static void LoadBanner();
    static void ShowBanner();
    static void HideBanner();
    static void LoadInterstitial();
    static void ShowInterstitial();
    static void LoadRewarded();
    static void ShowRewarded();
  };

  struct Analytics {
    static void SetUserProperty(const std::string& key, const std::string& value);
    static void LevelStart(const std::string& levelName);
    static void LevelEnd(const std::string& levelName, const std::string& success);
    static void EarnResource(const std::string& currency, long long value);
    static void SpendResource(const std::string& currency, long long value);
    static void AdShowRequest(const std::string& adType, const std::string& placement);
    static void AdShowFailed(const std::string& adType, const std::string& placement);
    static void LogEvent(const std::string& eventName,
                         const std::map<std::string, std::string>& eventParams);
  };

  struct RemoteConfig {
    static void FetchRemoteConfig();
    // The SDK's text for key; defaultValue when there is no SDK object or the call throws.
    static std::string GetRemoteConfigValue(const std::string& key,
                                            const std::string& defaultValue);
  };

  struct PlayServices {
    static void SignIn();
    static void Load(const std::string& filename);
    static void Save(const std::string& filename, const std::string& data,
                     const std::string& description);
  };

  // "Interstitial", "Rewarded" and "Banner" (exactly); any other text is Null.
  static AdType ParseAdType(std::string_view text);

  // A text as the log shows it: itself, or its size when it is longer than a line.
  static std::string Abridged(const std::string& text);

  // Start-up hook before the first scene: the "Nimbra" object, then the SDK's objects.
  static void Initialize();

  bool ReceiveMessage(std::string_view message, const std::any& argument) override;

 private:
  struct State : engine::AppModule {
    engine::JavaObject objectAdProvider;
    engine::JavaObject objectAnalytics;
    engine::JavaObject objectRemoteConfig;
    engine::JavaObject objectPlayServices;
    AdEvent onAdLoaded, onAdLoadFailed, onAdShowed, onAdClosed, onAdRewarded, onAdShowFailed;
    TextEvent onRemoteConfigFetched;
    engine::Event<> onRemoteConfigFailed;
    ResultEvent onPlayServiceSigninResult, onPlayServiceSaveResult;
    TextEvent onPlayServiceLoadData;
  };
  static State& state();

  static void ReadSdkObjects();
  // Calls method on object through the bridge; nothing with an empty handle; a throw is logged.
  static void Call(engine::JavaObject object, const char* method,
                   const engine::JavaArguments& arguments = {});
  // Calls method on the UI thread, as the SDK's adverts need.
  static void CallOnUiThread(engine::JavaObject object, const char* method);
  static engine::JavaObject ConvertDictionaryToMap(
      const std::map<std::string, std::string>& eventParams);

  static bool Dispatch(std::string_view message, const std::string& argument);
  static void RaiseAd(std::string_view message, AdEvent& event, const std::string& argument);
  static bool ParseBool(std::string_view message, const std::string& argument);
  template <class... Args>
  static void Raise(std::string_view message, engine::Event<Args...>& event,
                    std::type_identity_t<Args>... args);
};

}  // namespace OrvelNimbra
