#pragma once

#include "engine/core/Component.h"

namespace Infrastructure {

// The profile's hidden companion on the object "Profile": saves when the app goes to the
// background and when it quits.
class ProfileLifecycle : public engine::Component {
 public:
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
};

}  // namespace Infrastructure
