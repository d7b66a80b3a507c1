#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/platform/DesktopAndroid.h"
#include "engine/platform/IJavaBridge.h"
#include "services/desktop/DesktopAds.h"
#include "services/desktop/DesktopAnalyticsLog.h"
#include "services/desktop/DesktopCloud.h"
#include "services/desktop/DesktopRemoteConfig.h"
#include "services/desktop/DesktopSdkSettings.h"

namespace OrvelNimbra::Desktop {

// The services SDK on a desktop: the platform's Java bridge answering for the SDK's entry
// class and its four objects by their Java method names, and sending the SDK's callback
// messages to the object "Nimbra"; the mediation test suite's launch is logged. The Android
// classes are answered by the desktop's stand-in of them (engine::DesktopAndroid). Calls it
// does not know throw, as Java would.
class DesktopSdk : public engine::IJavaBridge {
 public:
  static constexpr const char* kMediationTestSuite =
      "com.google.android.ads.mediationtestsuite.MediationTestSuite";

  // useOpener: whether pages are handed to the desktop's opener (nobody at the screen: not).
  explicit DesktopSdk(DesktopSdkSettings settings, bool useOpener = true);

  // Installs a stand-in with these settings as the App's Java bridge.
  static void Install(DesktopSdkSettings settings, bool useOpener = true);
  // The installed stand-in, or null when the bridge is another.
  static DesktopSdk* Installed();

  DesktopAds& ads() { return ads_; }
  const DesktopSdkSettings& settings() const { return *settings_; }

  engine::JavaObject FindClass(const std::string& className) override;
  void CallStaticVoid(engine::JavaObject javaClass, const std::string& method,
                      const engine::JavaArguments& arguments) override;
  engine::JavaObject CallStaticObject(engine::JavaObject javaClass, const std::string& method,
                                      const engine::JavaArguments& arguments) override;
  engine::JavaObject GetStaticObjectField(engine::JavaObject javaClass,
                                          const std::string& field) override;
  std::int32_t GetStaticIntField(engine::JavaObject javaClass, const std::string& field) override;
  void CallVoid(engine::JavaObject object, const std::string& method,
                const engine::JavaArguments& arguments) override;
  std::string CallString(engine::JavaObject object, const std::string& method,
                         const engine::JavaArguments& arguments) override;
  engine::JavaObject CallObject(engine::JavaObject object, const std::string& method,
                                const engine::JavaArguments& arguments) override;
  bool CallBool(engine::JavaObject object, const std::string& method,
                const engine::JavaArguments& arguments) override;
  using engine::IJavaBridge::NewObject;
  engine::JavaObject NewObject(const std::string& className,
                               const engine::JavaArguments& arguments) override;
  engine::JavaObject NewString(const std::string& text) override;
  engine::JavaMethod GetMethodID(engine::JavaObject object, const std::string& name,
                                 const std::string& signature) override;
  engine::JavaObject CallObjectMethod(engine::JavaObject object, engine::JavaMethod method,
                                      const engine::JavaArguments& arguments) override;
  void DeleteLocalRef(engine::JavaObject object) override;
  void RunOnUiThread(std::function<void()> action) override { action(); }

 private:
  enum Handle : std::uint64_t {
    kEntry = 1,
    kAd,
    kAnalytics,
    kRemoteConfig,
    kPlayServices,
    kMediation
  };

  void CallAd(const std::string& method);
  void CallAnalytics(const std::string& method, const engine::JavaArguments& arguments);
  void CallPlayServices(const std::string& method, const engine::JavaArguments& arguments);
  engine::JavaObject Keep(nlohmann::ordered_json value);
  const nlohmann::ordered_json& Held(engine::JavaObject object) const;

  // On the heap: the parts keep a reference to it.
  std::unique_ptr<DesktopSdkSettings> settings_;
  bool initialized_ = false;
  engine::DesktopAndroid android_;
  DesktopAds ads_;
  DesktopAnalyticsLog analytics_;
  DesktopRemoteConfig remoteConfig_;
  DesktopCloud cloud_;
  // Strings and hash maps made through the bridge, by handle.
  std::map<std::uint64_t, nlohmann::ordered_json> held_;
  std::uint64_t nextHandle_ = 100;
};

}  // namespace OrvelNimbra::Desktop
