#pragma once

#include <functional>

#include "engine/platform/IIntents.h"
#include "engine/platform/IJavaBridge.h"

namespace engine {

// The device's intents through the App's Java bridge: an android.content.Intent made, filled
// and started from the current activity. A failure (no app for the intent, any Java exception)
// is logged and answered false.
class JavaIntents : public IIntents {
 public:
  static constexpr const char* kIntentClass = "android.content.Intent";

  bool View(const std::string& packageName, const std::string& uri) override;
  bool OpenURL(const std::string& url) override;
  bool Send(const std::string& title, const std::string& text) override;

 private:
  // Fills a new intent; every object it makes goes into `made` to be let go of.
  using Fill = std::function<void(IJavaBridge& java, JavaObject intentClass, JavaObject intent,
                                  std::vector<JavaObject>& made)>;
  static bool Start(const std::string& what, const Fill& fill);
};

}  // namespace engine
