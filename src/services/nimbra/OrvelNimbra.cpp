/*
 * Carries calls from the game to a Java SDK and the SDK's messages back as events. Initialize
 * comes first: it makes the hidden object, starts the SDK and stores a Java handle for each
 * service; a call on an unset handle does nothing. Requests go out through Call or CallOnUiThread,
 * which log exceptions instead of passing them on. Results come back as a name and a text:
 * ReceiveMessage hands them to Dispatch, which parses the text where needed and raises the
 * matching event.
 */
#include "services/nimbra/OrvelNimbra.h"

#include <algorithm>
#include <cctype>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Startup.h"
#include "engine/platform/JavaBridge.h"

STARTUP_HOOK(BeforeSceneLoad, OrvelNimbra::OrvelNimbra::Initialize);

namespace OrvelNimbra {

namespace {

void LogInfo(const std::string& text) {
  engine::Log::Info(std::string(OrvelNimbra::logName) + text);
}

void LogWarning(const std::string& text) {
  engine::Log::Warning(std::string(OrvelNimbra::logName) + text);
}

}  // namespace

OrvelNimbra::State& OrvelNimbra::state() {
  return engine::App::Get().Module<State>();
}

void OrvelNimbra::Initialize() {
  LogInfo("Initializing Nimbra...");
  auto* carrier = engine::GameObject::Create(kObjectName);
  carrier->hideFlags = engine::HideFlags::HideInHierarchy;
  engine::App::Get().DontDestroyOnLoad(carrier);
  carrier->AddComponent<OrvelNimbra>();
  // A failed SDK start is logged and the game goes on: handles left unset make the calls below
  // return at once, and remote values fall back to their defaults. The carrier is made first, so
  // it exists either way.
  try {
    ReadSdkObjects();
  } catch (...) {
    engine::Log::Exception(std::current_exception());
  }
  LogInfo("Initialized Nimbra");
}

// Each handle is kept as soon as it is read: a failure midway leaves the earlier ones set.
void OrvelNimbra::ReadSdkObjects() {
  auto& java = engine::JavaBridge::Get();
  const engine::JavaObject entry = java.FindClass(kEntryClass);
  java.CallStaticVoid(entry, "initialize", {});
  state().objectAdProvider = java.GetStaticObjectField(entry, "ad");
  state().objectAnalytics = java.GetStaticObjectField(entry, "analytics");
  state().objectRemoteConfig = java.GetStaticObjectField(entry, "remoteConfig");
  state().objectPlayServices = java.GetStaticObjectField(entry, "playServices");
}

void OrvelNimbra::Call(engine::JavaObject object, const char* method,
                       const engine::JavaArguments& arguments) {
  // Callers get no sign of failure: an unset handle is skipped and an exception ends in the log.
  // Code that needs a result must subscribe to the event for it.
  if (!object) return;
  try {
    engine::JavaBridge::Get().CallVoid(object, method, arguments);
  } catch (...) {
    engine::Log::Exception(std::current_exception());
  }
}

// The action holds the bridge itself: on a phone it runs on the UI thread, off the App.
void OrvelNimbra::CallOnUiThread(engine::JavaObject object, const char* method) {
  if (!object) return;
  engine::JavaBridge::Get();
  const std::shared_ptr<engine::IJavaBridge> java = engine::JavaBridge::installed();
  try {
    java->RunOnUiThread([java, object, method] {
      // The action may run on another thread after the outer try has been left, so it needs its
      // own; the outer one covers a failure to hand the action over.
      try {
        java->CallVoid(object, method, {});
      } catch (...) {
        engine::Log::Exception(std::current_exception());
      }
    });
  } catch (...) {
    engine::Log::Exception(std::current_exception());
  }
}

// The seven advert calls share this route to the UI thread, while analytics, remote config and
// play services run on the caller's thread. An outcome comes back as a message, not as a return
// value.
void OrvelNimbra::Ad::LoadBanner() {
  CallOnUiThread(state().objectAdProvider, "loadBannerAd");
}
void OrvelNimbra::Ad::ShowBanner() {
  CallOnUiThread(state().objectAdProvider, "showBannerAd");
}
void OrvelNimbra::Ad::HideBanner() {
  CallOnUiThread(state().objectAdProvider, "hideBannerAd");
}
void OrvelNimbra::Ad::LoadInterstitial() {
  CallOnUiThread(state().objectAdProvider, "loadInterstitialAd");
}
void OrvelNimbra::Ad::ShowInterstitial() {
  CallOnUiThread(state().objectAdProvider, "showInterstitialAd");
}
void OrvelNimbra::Ad::LoadRewarded() {
  CallOnUiThread(state().objectAdProvider, "loadRewardedAd");
}
void OrvelNimbra::Ad::ShowRewarded() {
  CallOnUiThread(state().objectAdProvider, "showRewardedAd");
}

void OrvelNimbra::Analytics::SetUserProperty(const std::string& key, const std::string& value) {
  Call(state().objectAnalytics, "setUserProperty", {key, value});
}
void OrvelNimbra::Analytics::LevelStart(const std::string& levelName) {
  Call(state().objectAnalytics, "levelStart", {levelName});
}
void OrvelNimbra::Analytics::LevelEnd(const std::string& levelName, const std::string& success) {
  Call(state().objectAnalytics, "levelEnd", {levelName, success});
}
void OrvelNimbra::Analytics::EarnResource(const std::string& currency, long long value) {
  // The cast fixes the argument's type: long long and std::int64_t are distinct types on some
  // platforms, even where both have 64 bits.
  Call(state().objectAnalytics, "earnResource", {currency, static_cast<std::int64_t>(value)});
}
void OrvelNimbra::Analytics::SpendResource(const std::string& currency, long long value) {
  Call(state().objectAnalytics, "spendResource", {currency, static_cast<std::int64_t>(value)});
}
void OrvelNimbra::Analytics::AdShowRequest(const std::string& adType,
                                           const std::string& placement) {
  Call(state().objectAnalytics, "adShowRequest", {adType, placement});
}
void OrvelNimbra::Analytics::AdShowFailed(const std::string& adType, const std::string& placement) {
  Call(state().objectAnalytics, "adShowFailed", {adType, placement});
}

void OrvelNimbra::Analytics::LogEvent(const std::string& eventName,
                                      const std::map<std::string, std::string>& eventParams) {
  if (!state().objectAnalytics) return;
  try {
    const engine::JavaObject map = ConvertDictionaryToMap(eventParams);
    Call(state().objectAnalytics, "logEvent", {eventName, map});
    // Call swallows exceptions, so the map's reference is released even when logEvent fails. The
    // surrounding try is there for the steps that use the bridge directly.
    engine::JavaBridge::Get().DeleteLocalRef(map);
  } catch (...) {
    engine::Log::Exception(std::current_exception());
  }
}

engine::JavaObject OrvelNimbra::ConvertDictionaryToMap(
    const std::map<std::string, std::string>& eventParams) {
  auto& java = engine::JavaBridge::Get();
  const engine::JavaObject map = java.NewObject("java.util.HashMap");
  // Java erases generics, so the signature of put takes and returns plain Object.
  const engine::JavaMethod put =
      java.GetMethodID(map, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
  for (const auto& [key, value] : eventParams) {
    const engine::JavaObject javaKey = java.NewString(key);
    const engine::JavaObject javaValue = java.NewString(value);
    // put returns the key's previous value, one more reference to release. JNI local references
    // are limited in number; freeing key, value and result in each round leaves just the map's
    // own, which the caller must delete.
    java.DeleteLocalRef(java.CallObjectMethod(map, put, {javaKey, javaValue}));
    java.DeleteLocalRef(javaKey);
    java.DeleteLocalRef(javaValue);
  }
  return map;
}

void OrvelNimbra::RemoteConfig::FetchRemoteConfig() {
  Call(state().objectRemoteConfig, "fetchRemoteConfig");
}

std::string OrvelNimbra::RemoteConfig::GetRemoteConfigValue(const std::string& key,
                                                            const std::string& defaultValue) {
  // The default is returned here when there is no handle or the call throws; it also goes to the
  // SDK as an argument.
  if (!state().objectRemoteConfig) return defaultValue;
  try {
    return engine::JavaBridge::Get().CallString(state().objectRemoteConfig, "getRemoteConfigValue",
                                                {key, defaultValue});
  } catch (...) {
    engine::Log::Exception(std::current_exception());
    return defaultValue;
  }
}

void OrvelNimbra::PlayServices::SignIn() {
  Call(state().objectPlayServices, "signIn");
}
void OrvelNimbra::PlayServices::Load(const std::string& filename) {
  Call(state().objectPlayServices, "load", {filename});
}
void OrvelNimbra::PlayServices::Save(const std::string& filename, const std::string& data,
                                     const std::string& description) {
  Call(state().objectPlayServices, "save", {filename, data, description});
}

OrvelNimbra::AdType OrvelNimbra::ParseAdType(std::string_view text) {
  // The match is exact and case counts: "Rewarded" is known, "rewarded" gives Null.
  if (text == "Interstitial") return AdType::Interstitial;
  if (text == "Rewarded") return AdType::Rewarded;
  if (text == "Banner") return AdType::Banner;
  return AdType::Null;
}

bool OrvelNimbra::ReceiveMessage(std::string_view message, const std::any& argument) {
  // The pointer form of any_cast gives null instead of throwing, and it matches std::string
  // exactly: a const char* or an int is refused.
  const auto* text = std::any_cast<std::string>(&argument);
  if (!text) {
    LogWarning(std::string(message) + " came without a text argument; ignored");
    return false;
  }
  if (Dispatch(message, *text)) return true;
  LogWarning("Unknown message " + std::string(message) + " : " + Abridged(*text) + "; ignored");
  return false;
}

bool OrvelNimbra::Dispatch(std::string_view message, const std::string& argument) {
  auto& slots = state();
  // The raise functions return void, so the comma form runs them and then returns true. True means
  // that the name is known, not that a handler ran or that the text was valid.
  if (message == "OnAdLoaded") return RaiseAd(message, slots.onAdLoaded, argument), true;
  if (message == "OnAdFailedToLoad") return RaiseAd(message, slots.onAdLoadFailed, argument), true;
  if (message == "OnAdShowed") return RaiseAd(message, slots.onAdShowed, argument), true;
  if (message == "OnAdClosed") return RaiseAd(message, slots.onAdClosed, argument), true;
  if (message == "OnAdRewarded") return RaiseAd(message, slots.onAdRewarded, argument), true;
  if (message == "OnAdFailedToShow") return RaiseAd(message, slots.onAdShowFailed, argument), true;
  if (message == "OnRemoteConfigFetched") {
    LogInfo(std::string(message) + " : " + Abridged(argument));
    return Raise(message, slots.onRemoteConfigFetched, argument), true;
  }
  if (message == "OnRemoteConfigFetchFailed") {
    LogInfo(std::string(message) + " " + Abridged(argument));
    return Raise(message, slots.onRemoteConfigFailed), true;
  }
  if (message == "OnSignInResult" || message == "OnSaveResult") {
    LogInfo(std::string(message) + " : " + Abridged(argument));
    const bool result = ParseBool(message, argument);
    auto& event = message == "OnSignInResult" ? slots.onPlayServiceSigninResult
                                              : slots.onPlayServiceSaveResult;
    return Raise(message, event, result), true;
  }
  if (message == "OnLoadResult") {
    LogInfo(std::string(message) + " : " + Abridged(argument));
    return Raise(message, slots.onPlayServiceLoadData, argument), true;
  }
  return false;
}

void OrvelNimbra::RaiseAd(std::string_view message, AdEvent& event, const std::string& argument) {
  LogInfo(std::string(message) + " : " + Abridged(argument));
  const AdType type = ParseAdType(argument);
  // An unknown type is still raised, as Null, so handlers must expect it; those of AdProvider find
  // no slot for it and do nothing.
  if (type == AdType::Null) LogWarning("Unknown ad type \"" + Abridged(argument) + "\"");
  Raise(message, event, type);
}

// The text in lower case equal to "true"; anything but true or false is reported as well.
bool OrvelNimbra::ParseBool(std::string_view message, const std::string& argument) {
  std::string lower = argument;
  // std::tolower needs a value in the range of unsigned char; a negative char would be undefined
  // behaviour. "TRUE" gives true, while "1" is reported and gives false.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower != "true" && lower != "false") {
    LogWarning(std::string(message) + " expects true or false, not \"" + Abridged(argument) +
               "\"; taken as false");
  }
  return lower == "true";
}

// type_identity_t keeps the values out of template deduction: Args come from the event alone, and
// each value converts to the type the event declares instead of clashing with it.
template <class... Args>
void OrvelNimbra::Raise(std::string_view message, engine::Event<Args...>& event,
                        std::type_identity_t<Args>... args) {
  // Nothing is queued: a message that comes before its subscriber is lost, so subscribe before
  // making the request.
  if (event.empty()) {
    LogInfo(std::string(message) + " has no handler; dropped");
    return;
  }
  event.InvokeGuarded(args...);
}

std::string OrvelNimbra::Abridged(const std::string& text) {
  // A line break hides even a short text, which keeps each log entry on one line: "a\nb" becomes
  // "<3 characters>". size() counts bytes, so a non-ASCII letter in UTF-8 counts more than once.
  if (text.size() <= kLoggedArgumentLength && text.find('\n') == std::string::npos) return text;
  return "<" + std::to_string(text.size()) + " characters>";
}

}  // namespace OrvelNimbra
