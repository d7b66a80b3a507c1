#pragma once

#include <map>
#include <string>

#include "engine/platform/DesktopIntents.h"
#include "engine/platform/DesktopNotifications.h"
#include "engine/platform/IJavaBridge.h"

namespace engine {

// The Android classes the game calls, answered on a desktop: SDL's activity and its
// startActivity, android.content.Intent and android.net.Uri (a view is handed to the desktop's
// intents, which open a page through the desktop's opener; a view in an app, such as the
// store's, finds none and fails as Android does with ActivityNotFoundException; a sent text is
// logged), android.os.Build$VERSION, and the "vibrator" service, which has no amplitude control
// and logs each vibration. Anything else throws as a missing class or method would.
class DesktopAndroid : public IJavaBridge {
 public:
  static constexpr int kSdkLevel = 33;

  explicit DesktopAndroid(bool useOpener = true) : intents_(useOpener) {}

  // Whether className is one of the classes answered here.
  static bool Answers(const std::string& className);
  // Whether object is one this stand-in handed out.
  bool Holds(JavaObject object) const { return objects_.contains(object.id); }

  JavaObject FindClass(const std::string& className) override;
  void CallStaticVoid(JavaObject javaClass, const std::string& method,
                      const JavaArguments& arguments) override;
  JavaObject CallStaticObject(JavaObject javaClass, const std::string& method,
                              const JavaArguments& arguments) override;
  JavaObject GetStaticObjectField(JavaObject javaClass, const std::string& field) override;
  std::int32_t GetStaticIntField(JavaObject javaClass, const std::string& field) override;
  void CallVoid(JavaObject object, const std::string& method,
                const JavaArguments& arguments) override;
  std::string CallString(JavaObject object, const std::string& method,
                         const JavaArguments& arguments) override;
  JavaObject CallObject(JavaObject object, const std::string& method,
                        const JavaArguments& arguments) override;
  bool CallBool(JavaObject object, const std::string& method,
                const JavaArguments& arguments) override;
  using IJavaBridge::NewObject;
  JavaObject NewObject(const std::string& className, const JavaArguments& arguments) override;
  JavaObject NewString(const std::string& text) override;
  JavaMethod GetMethodID(JavaObject object, const std::string& name,
                         const std::string& signature) override;
  JavaObject CallObjectMethod(JavaObject object, JavaMethod method,
                              const JavaArguments& arguments) override;
  void DeleteLocalRef(JavaObject object) override;
  void RunOnUiThread(std::function<void()> action) override { action(); }

 private:
  // A Java object as far as the game looks at it: its class, its text and its named parts.
  struct Object {
    std::string className;
    std::string text;
    std::map<std::string, std::string, std::less<>> parts;
  };

  JavaObject Make(Object object);
  const Object& Held(JavaObject object) const;
  std::string Text(const JavaArguments& arguments, size_t index) const;
  void StartActivity(const Object& intent);
  void Schedule(const std::string& method, const JavaArguments& arguments);
  void CreateChannel(const Object& channel);
  void SetChannel(JavaObject channel, const std::string& method, const JavaArguments& arguments);

  DesktopIntents intents_;
  DesktopNotifications notifications_;
  // Handles from here on: the services SDK's stand-in hands out the lower ones.
  std::uint64_t nextHandle_ = 1'000'000;
  std::map<std::uint64_t, Object> objects_;
};

}  // namespace engine
