#pragma once

#include "engine/platform/IJavaBridge.h"

namespace engine {

// The engine's current Android activity: SDL's activity hands it out as its context.
class JavaActivity {
 public:
  static constexpr const char* kPlayerClass = "org.libsdl.app.SDLActivity";

  // A new reference to the activity, for the caller to let go of; throws as the bridge does.
  static JavaObject Current(IJavaBridge& java) {
    return java.CallStaticObject(java.FindClass(kPlayerClass), "getContext", {});
  }
};

}  // namespace engine
