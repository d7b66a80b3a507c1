#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/App.h"
#include "engine/core/AppModule.h"
#include "engine/core/Log.h"

namespace engine {

// The implementation of interface I that the running App uses, installed at start-up by the
// layer that knows the answers (a test installs a fake). A lower layer declares I and asks
// for it; it never knows who answers. Held per App, so a new App starts with none.
template <class I>
class Installed {
 public:
  static void Install(std::shared_ptr<I> implementation) {
    module().implementation = std::move(implementation);
  }
  // The App's implementation, or null, for an optional one.
  static I* Get() { return module().implementation.get(); }
  // The App's implementation, or null; the first miss of each App logs `missing` as a warning,
  // where the caller says which safe default it takes.
  static I* Find(const std::string& missing) {
    Module& held = module();
    if (!held.implementation && !held.missReported) {
      held.missReported = true;
      Log::Warning(missing);
    }
    return held.implementation.get();
  }

 private:
  struct Module : AppModule {
    std::shared_ptr<I> implementation;
    bool missReported = false;
  };
  static Module& module() { return App::Get().Module<Module>(); }
};

}  // namespace engine
