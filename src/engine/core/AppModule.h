#pragma once

namespace engine {

// A subsystem that the frame loop drives at its fixed points (physics, UI events, rendering).
class AppModule {
 public:
  virtual ~AppModule() = default;
  // Step 3, once per fixed step after FixedUpdate.
  virtual void FixedStep() {}
  // Step 4, before Update (UI pointer events).
  virtual void BeforeUpdate() {}
  // Step 7 (camera callbacks and drawing).
  virtual void Render() {}
};

}  // namespace engine
