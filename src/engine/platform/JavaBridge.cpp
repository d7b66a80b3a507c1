/*
 * Keeps the App's Java bridge and carries messages from the Java side to scene objects.
 * SendMessage puts a message straight into the App's queue, while Post leaves it in a process-wide
 * list under a mutex. DeliverMessages, run by a module before Update, joins the list to the queue
 * and hands the messages to root objects by name. With no bridge installed, Get supplies one whose
 * lookups and calls throw.
 */
#include "engine/platform/JavaBridge.h"

#include <stdexcept>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ModuleOrder.h"

namespace engine {

namespace {

// A platform without Java: nothing can be found or called.
class NoJavaBridge : public IJavaBridge {
 public:
  JavaObject FindClass(const std::string& className) override { throw Missing(className); }
  void CallStaticVoid(JavaObject, const std::string& method, const JavaArguments&) override {
    throw Missing(method);
  }
  JavaObject CallStaticObject(JavaObject, const std::string& method,
                              const JavaArguments&) override {
    throw Missing(method);
  }
  JavaObject GetStaticObjectField(JavaObject, const std::string& field) override {
    throw Missing(field);
  }
  std::int32_t GetStaticIntField(JavaObject, const std::string& field) override {
    throw Missing(field);
  }
  void CallVoid(JavaObject, const std::string& method, const JavaArguments&) override {
    throw Missing(method);
  }
  std::string CallString(JavaObject, const std::string& method, const JavaArguments&) override {
    throw Missing(method);
  }
  JavaObject CallObject(JavaObject, const std::string& method, const JavaArguments&) override {
    throw Missing(method);
  }
  bool CallBool(JavaObject, const std::string& method, const JavaArguments&) override {
    throw Missing(method);
  }
  JavaObject NewObject(const std::string& className, const JavaArguments&) override {
    throw Missing(className);
  }
  JavaObject NewString(const std::string&) override { throw Missing("java.lang.String"); }
  JavaMethod GetMethodID(JavaObject, const std::string& name, const std::string&) override {
    throw Missing(name);
  }
  JavaObject CallObjectMethod(JavaObject, JavaMethod, const JavaArguments&) override {
    throw Missing("a method");
  }
  // Does nothing rather than throw, so cleanup after a failed call cannot raise a second error.
  void DeleteLocalRef(JavaObject) override {}
  void RunOnUiThread(std::function<void()> action) override { action(); }

 private:
  // Returns the exception instead of throwing it, so the throw stands in each caller and those
  // with a result need no return statement.
  static std::runtime_error Missing(const std::string& what) {
    return std::runtime_error("No Java on this platform: cannot reach " + what);
  }
};

// Hands the Java side's messages over at one point of every frame.
struct JavaMessageDelivery : AppModule {
  void BeforeUpdate() override { JavaBridge::DeliverMessages(); }
};

ENGINE_MODULE(JavaMessageDelivery, ModuleOrder::kJavaMessages);

}  // namespace

JavaBridge::State& JavaBridge::state() {
  return App::Get().Module<State>();
}

IJavaBridge& JavaBridge::Get() {
  // Made on first use and kept in the App's state, so later calls get the same object until
  // Install replaces it.
  if (!state().bridge) state().bridge = std::make_shared<NoJavaBridge>();
  return *state().bridge;
}

void JavaBridge::Install(std::shared_ptr<IJavaBridge> bridge) {
  // Drops the App's share of the former bridge: a reference taken from Get earlier is valid
  // afterwards only if someone else still holds that bridge.
  state().bridge = std::move(bridge);
}

std::shared_ptr<IJavaBridge> JavaBridge::installed() {
  return state().bridge;
}

void JavaBridge::SendMessage(std::string objectName, std::string method, std::string argument) {
  // Takes no lock, so it must be called on the thread that runs the App; other threads use Post.
  state().messages.push_back({std::move(objectName), std::move(method), std::move(argument)});
}

void JavaBridge::Post(std::string objectName, std::string method, std::string argument) {
  // Touches only the process-wide list and not state(), which is why it works without an App.
  const std::lock_guard lock(postedMutex_);
  posted_.push_back({std::move(objectName), std::move(method), std::move(argument)});
}

void JavaBridge::DeliverMessages() {
  auto& queue = state().messages;
  {
    // Held only while the messages move over. Receivers run after it is released, so one of them
    // may call Post without deadlocking on this non-recursive mutex. Posted messages line up
    // behind those already queued.
    const std::lock_guard lock(postedMutex_);
    for (auto& message : posted_) queue.push_back(std::move(message));
    posted_.clear();
  }
  // The count is taken once: with 2 messages queued and the first receiver sending another, 2 are
  // delivered and the new one stays. The empty check covers a receiver that calls DeliverMessages
  // itself and drains the queue.
  for (size_t count = queue.size(); count > 0 && !queue.empty(); --count) {
    const Message message = std::move(queue.front());
    queue.pop_front();
    GameObject* receiver = nullptr;
    for (const auto& root : App::Get().roots()) {
      // The search goes on after a match, so among live roots of the same name the last one
      // receives the message; children are not searched.
      if (root->name() == message.objectName && !root->destroyed()) receiver = root.get();
    }
    if (!receiver) {
      Log::Warning("No object \"" + message.objectName + "\" receives the Java message " +
                   message.method);
      continue;
    }
    receiver->SendMessage(message.method, message.argument);
  }
}

}  // namespace engine
