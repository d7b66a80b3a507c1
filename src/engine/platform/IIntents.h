#pragma once

#include <string>

namespace engine {

// The device's intents: views of an address, in a given app or in whatever handles it, and
// texts sent to whichever app the player picks.
class IIntents {
 public:
  virtual ~IIntents() = default;
  // Views `uri` in the app `packageName` (any app when it holds no "."); false when no app
  // can handle it.
  virtual bool View(const std::string& packageName, const std::string& uri) = 0;
  // Opens `url` through the system's URL handler; false when there is none.
  virtual bool OpenURL(const std::string& url) = 0;
  // Sends a plain text (the title only when not empty); false when nothing takes it.
  virtual bool Send(const std::string& title, const std::string& text) = 0;
};

}  // namespace engine
