#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace OrvelNimbra::Desktop {

// The desktop SDK's presence in the scene, on the hidden object "NimbraSdk": its delays run
// here, on unscaled time, so they go on while an advert holds the time scale at 0.
class DesktopSdkHost : public engine::Component {
 public:
  // The host, made on first use.
  static DesktopSdkHost& Get();

  // Calls action after `seconds` of unscaled time.
  void After(double seconds, std::function<void()> action);

 private:
  static engine::Routine Later(double seconds, std::function<void()> action);
};

}  // namespace OrvelNimbra::Desktop
