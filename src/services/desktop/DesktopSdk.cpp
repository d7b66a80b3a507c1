/*
 * Answers Java-style calls in C++ by matching class, method and field names. A caller finds the
 * entry class, calls initialize on it, reads its static fields to get the service handles, then
 * calls methods on those; CallVoid routes each handle to the part that does the work. Handles are
 * plain numbers: fixed ones for the services, growing ones for the strings and maps kept in held_
 * until they are released. Most calls offer the handle to android_ first and look at the SDK's own
 * only when it does not hold it.
 */
#include "services/desktop/DesktopSdk.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/JavaBridge.h"
#include "services/nimbra/OrvelNimbra.h"

namespace OrvelNimbra::Desktop {

namespace {

constexpr const char* kHashMap = "java.util.HashMap";
constexpr std::uint64_t kPutMethod = 1;

// The parameter names of the analytics methods, in argument order.
const std::map<std::string, std::vector<std::string>, std::less<>>& AnalyticsParameters() {
  // Serves both as the list of known analytics methods and as their signatures: the number of
  // names is the number of arguments a call must bring, and each name becomes a key in the logged
  // line.
  static const std::map<std::string, std::vector<std::string>, std::less<>> parameters = {
      {"setUserProperty", {"key", "value"}},     {"levelStart", {"level"}},
      {"levelEnd", {"level", "outcome"}},        {"earnResource", {"currency", "value"}},
      {"spendResource", {"currency", "value"}},  {"adShowRequest", {"adType", "placement"}},
      {"adShowFailed", {"adType", "placement"}}, {"logEvent", {"name", "params"}},
  };
  return parameters;
}

std::runtime_error NoSuchMethod(const std::string& method) {
  return std::runtime_error("java.lang.NoSuchMethodError: " + method);
}

// Returns a reference into arguments, so the result must not outlive them. A missing argument and
// one of another type are both reported as an unknown method, much as a Java lookup by signature
// would fail.
const std::string& Text(const engine::JavaArguments& arguments, size_t index,
                        const std::string& method) {
  if (index >= arguments.size() || !std::holds_alternative<std::string>(arguments[index])) {
    throw NoSuchMethod(method + " with these arguments");
  }
  return std::get<std::string>(arguments[index]);
}

}  // namespace

// settings_ is declared before the parts, so it is already built when they are given a reference
// to it. Moving it below them in the class would have them bound through an unset pointer.
DesktopSdk::DesktopSdk(DesktopSdkSettings settings, bool useOpener)
    : settings_(std::make_unique<DesktopSdkSettings>(std::move(settings))),
      android_(useOpener),
      ads_(*settings_),
      remoteConfig_(*settings_),
      cloud_(*settings_) {}

void DesktopSdk::Install(DesktopSdkSettings settings, bool useOpener) {
  engine::JavaBridge::Install(std::make_shared<DesktopSdk>(std::move(settings), useOpener));
}

// The pointer does not own the bridge: it must not be kept beyond the time the bridge stays
// installed.
DesktopSdk* DesktopSdk::Installed() {
  return dynamic_cast<DesktopSdk*>(engine::JavaBridge::installed().get());
}

engine::JavaObject DesktopSdk::FindClass(const std::string& className) {
  if (className == OrvelNimbra::kEntryClass) return {kEntry};
  if (className == kHashMap) return {kEntry + 1000};
  if (className == kMediationTestSuite) return {kMediation};
  if (engine::DesktopAndroid::Answers(className)) return android_.FindClass(className);
  throw std::runtime_error("java.lang.ClassNotFoundException: " + className);
}

void DesktopSdk::CallStaticVoid(engine::JavaObject javaClass, const std::string& method,
                                const engine::JavaArguments& arguments) {
  if (android_.Holds(javaClass)) return android_.CallStaticVoid(javaClass, method, arguments);
  if (javaClass.id == kMediation && (method == "launch" || method == "launchForAdManager")) {
    engine::Log::Info("[Ad] The mediation test suite opens here on a phone (" + method + ")");
    return;
  }
  if (javaClass.id == kMediation && method == "setUserAgentSuffix") return;
  // Only initialize on the entry class is left at this point; its arguments are ignored and
  // repeating it changes nothing.
  if (javaClass.id != kEntry || method != "initialize") throw NoSuchMethod(method);
  initialized_ = true;
}

engine::JavaObject DesktopSdk::CallStaticObject(engine::JavaObject javaClass,
                                                const std::string& method,
                                                const engine::JavaArguments& arguments) {
  if (android_.Holds(javaClass)) return android_.CallStaticObject(javaClass, method, arguments);
  throw NoSuchMethod(method);
}

std::int32_t DesktopSdk::GetStaticIntField(engine::JavaObject javaClass, const std::string& field) {
  if (android_.Holds(javaClass)) return android_.GetStaticIntField(javaClass, field);
  throw std::runtime_error("java.lang.NoSuchFieldError: " + field);
}

engine::JavaObject DesktopSdk::CallObject(engine::JavaObject object, const std::string& method,
                                          const engine::JavaArguments& arguments) {
  if (android_.Holds(object)) return android_.CallObject(object, method, arguments);
  throw NoSuchMethod(method);
}

bool DesktopSdk::CallBool(engine::JavaObject object, const std::string& method,
                          const engine::JavaArguments& arguments) {
  if (android_.Holds(object)) return android_.CallBool(object, method, arguments);
  throw NoSuchMethod(method);
}

engine::JavaObject DesktopSdk::GetStaticObjectField(engine::JavaObject javaClass,
                                                    const std::string& field) {
  if (android_.Holds(javaClass)) return android_.GetStaticObjectField(javaClass, field);
  if (javaClass.id != kEntry) throw std::runtime_error("java.lang.NoSuchFieldError: " + field);
  // Checked before the field name, so before initialize even an unknown field reports the missing
  // initialization. The service handles are given out only after it.
  if (!initialized_) throw std::runtime_error("java.lang.IllegalStateException: not initialized");
  if (field == "ad") return {kAd};
  if (field == "analytics") return {kAnalytics};
  if (field == "remoteConfig") return {kRemoteConfig};
  if (field == "playServices") return {kPlayServices};
  throw std::runtime_error("java.lang.NoSuchFieldError: " + field);
}

void DesktopSdk::CallVoid(engine::JavaObject object, const std::string& method,
                          const engine::JavaArguments& arguments) {
  if (android_.Holds(object)) return android_.CallVoid(object, method, arguments);
  switch (object.id) {
    case kAd:
      return CallAd(method);
    case kAnalytics:
      return CallAnalytics(method, arguments);
    case kRemoteConfig:
      if (method != "fetchRemoteConfig") throw NoSuchMethod(method);
      return remoteConfig_.Fetch();
    case kPlayServices:
      return CallPlayServices(method, arguments);
    default:
      throw NoSuchMethod(method);
  }
}

// Builds the method names from the kinds: Rewarded gives loadRewardedAd and showRewardedAd. Hiding
// exists for the banner alone, so it is matched separately.
void DesktopSdk::CallAd(const std::string& method) {
  static const std::map<std::string, std::string, std::less<>> kinds = {
      {"Interstitial", "Interstitial"}, {"Rewarded", "Rewarded"}, {"Banner", "Banner"}};
  for (const auto& [name, kind] : kinds) {
    if (method == "load" + name + "Ad") return ads_.Load(kind);
    if (method == "show" + name + "Ad") return ads_.Show(kind);
  }
  if (method == "hideBannerAd") return ads_.HideBanner();
  throw NoSuchMethod(method);
}

// Writes one line per call, with the time and method name first and the arguments after them in
// order. For example, levelEnd with "7" and "win" adds level "7" and outcome "win". The line is
// appended only after every argument has been converted, so a call that throws on the way logs
// nothing.
void DesktopSdk::CallAnalytics(const std::string& method, const engine::JavaArguments& arguments) {
  const auto found = AnalyticsParameters().find(method);
  if (found == AnalyticsParameters().end() || found->second.size() != arguments.size()) {
    throw NoSuchMethod(method);
  }
  nlohmann::ordered_json line = {{"time", engine::Time::unscaledTime()}, {"call", method}};
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& name = found->second[i];
    std::visit(
        [&](const auto& value) {
          using T = std::decay_t<decltype(value)>;
          // A handle means nothing in the log, so the JSON kept for it is written instead, such as
          // the map passed as logEvent's params. Other argument types go in as they are.
          if constexpr (std::is_same_v<T, engine::JavaObject>) {
            line[name] = Held(value);
          } else {
            line[name] = value;
          }
        },
        arguments[i]);
  }
  analytics_.Append(line);
}

void DesktopSdk::CallPlayServices(const std::string& method,
                                  const engine::JavaArguments& arguments) {
  if (method == "signIn") return cloud_.SignIn();
  if (method == "load") return cloud_.Load(Text(arguments, 0, method));
  if (method == "save") return cloud_.Save(Text(arguments, 0, method), Text(arguments, 1, method));
  throw NoSuchMethod(method);
}

std::string DesktopSdk::CallString(engine::JavaObject object, const std::string& method,
                                   const engine::JavaArguments& arguments) {
  if (object.id != kRemoteConfig || method != "getRemoteConfigValue") throw NoSuchMethod(method);
  // The second argument is the default, returned when the key is not in the table.
  return remoteConfig_.Get(Text(arguments, 0, method), Text(arguments, 1, method));
}

engine::JavaObject DesktopSdk::NewObject(const std::string& className,
                                         const engine::JavaArguments& arguments) {
  if (engine::DesktopAndroid::Answers(className)) return android_.NewObject(className, arguments);
  if (className != kHashMap)
    throw std::runtime_error("java.lang.InstantiationException: " + className);
  // A Java map is kept as a JSON object, which is what lets GetMethodID recognize it and analytics
  // log it directly. The constructor arguments are not used.
  return Keep(nlohmann::ordered_json::object());
}

engine::JavaObject DesktopSdk::NewString(const std::string& text) {
  return Keep(text);
}

// An unknown or released handle throws from Held before the name is looked at. Otherwise only put
// with this exact signature, on a kept map, has a method id.
engine::JavaMethod DesktopSdk::GetMethodID(engine::JavaObject object, const std::string& name,
                                           const std::string& signature) {
  if (!Held(object).is_object() || name != "put" ||
      signature != "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;") {
    throw NoSuchMethod(name + signature);
  }
  return {kPutMethod};
}

engine::JavaObject DesktopSdk::CallObjectMethod(engine::JavaObject object,
                                                engine::JavaMethod method,
                                                const engine::JavaArguments& arguments) {
  if (method.id != kPutMethod || arguments.size() != 2) throw NoSuchMethod("put");
  const auto& key = Held(std::get<engine::JavaObject>(arguments[0]));
  const auto& value = Held(std::get<engine::JavaObject>(arguments[1]));
  // The value is copied into the map, so the caller may release the key and value handles straight
  // after. Putting the same key again overwrites it, and a key that is not a string throws.
  held_.at(object.id)[key.get<std::string>()] = value;
  // Java's put returns the previous value; here the result is an empty handle in each case.
  return {};
}

void DesktopSdk::DeleteLocalRef(engine::JavaObject object) {
  if (android_.Holds(object)) return android_.DeleteLocalRef(object);
  // Erasing an id that is not kept does nothing, so releasing a service handle such as kAd is
  // harmless.
  held_.erase(object.id);
}

// Ids start at 100, above the fixed Handle values 1 to 6, and are not reused after a release: the
// first value kept gets 100, the next 101, even if 100 is already gone.
engine::JavaObject DesktopSdk::Keep(nlohmann::ordered_json value) {
  held_[nextHandle_] = std::move(value);
  return {nextHandle_++};
}

// The reference stays valid while other values are added or released, since map nodes do not move;
// it ends when this handle itself is deleted.
const nlohmann::ordered_json& DesktopSdk::Held(engine::JavaObject object) const {
  const auto found = held_.find(object.id);
  if (found == held_.end()) throw std::runtime_error("java.lang.NullPointerException");
  return found->second;
}

}  // namespace OrvelNimbra::Desktop
