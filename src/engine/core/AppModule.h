#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// A subsystem that the frame loop drives at its fixed points (physics, UI events, rendering).
// Module types register a factory once (ENGINE_MODULE); every App makes one of each.
class AppModule {
 public:
  using Factory = std::function<std::unique_ptr<AppModule>()>;

  virtual ~AppModule() = default;
  // Step 3, once per fixed step after FixedUpdate.
  virtual void FixedStep() {}
  // Step 4, before Update (UI pointer events).
  virtual void BeforeUpdate() {}
  // Step 7 (camera callbacks and drawing), in ascending order of registration.
  virtual void Render() {}

  // Modules are created, and driven, in ascending `order`.
  static bool Register(int order, Factory factory);
  static std::vector<std::unique_ptr<AppModule>> CreateAll();
};

}  // namespace engine

#define ORO_MODULE_CONCAT2(a, b) a##b
#define ORO_MODULE_CONCAT(a, b) ORO_MODULE_CONCAT2(a, b)
// Makes every App own a `type` module: ENGINE_MODULE(PhysicsWorld, 100).
#define ENGINE_MODULE(type, order)                                                    \
  static const bool ORO_MODULE_CONCAT(moduleRegistered_, __LINE__) [[maybe_unused]] = \
      ::engine::AppModule::Register(order, [] { return std::make_unique<type>(); })
