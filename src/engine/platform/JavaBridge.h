#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/AppModule.h"
#include "engine/platform/IJavaBridge.h"

namespace engine {

// The App's Java bridge and the messages the Java side sends to scene objects by name. A
// message is queued from any caller and delivered once per frame, before Update, to the root
// object of that name (GameObject::SendMessage with the text as argument). Without an
// installed bridge every call throws, as on a platform with no Java.
class JavaBridge {
 public:
  static IJavaBridge& Get();
  static void Install(std::shared_ptr<IJavaBridge> bridge);
  // The installed bridge, or null.
  static std::shared_ptr<IJavaBridge> installed();

  static void SendMessage(std::string objectName, std::string method, std::string argument);
  // SendMessage from any thread (the Java side's own): the message joins the App's queue at
  // the next delivery.
  static void Post(std::string objectName, std::string method, std::string argument);
  // Delivers the queued messages; those sent meanwhile wait for the next frame.
  static void DeliverMessages();

 private:
  struct Message {
    std::string objectName;
    std::string method;
    std::string argument;
  };

  struct State : AppModule {
    std::shared_ptr<IJavaBridge> bridge;
    std::deque<Message> messages;
  };
  static State& state();

  // process-wide: Java threads post at any time, with or without an App; guards posted_.
  static inline std::mutex postedMutex_;
  // process-wide: posted from Java threads, taken by the running App's next frame.
  static inline std::vector<Message> posted_;
};

}  // namespace engine
