#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// A part of the running engine that lives and dies with its App: a subsystem that the frame
// loop drives at its fixed points (physics, UI events, rendering), or state that the game keeps
// for as long as the App runs (made on first use through App::Module).
// Driven module types register a factory once (ENGINE_MODULE); every App makes one of each.
class AppModule {
 public:
  using Factory = std::function<std::unique_ptr<AppModule>()>;

  // A driven module as an App makes it: its type's slot and the module.
  struct Made {
    size_t slot;
    std::unique_ptr<AppModule> module;
  };

  virtual ~AppModule() = default;
  // Step 3, once per fixed step after FixedUpdate.
  virtual void FixedStep() {}
  // Step 4, before Update (UI pointer events).
  virtual void BeforeUpdate() {}
  // Step 7 (camera callbacks and drawing), in ascending order of registration.
  virtual void Render() {}

  // The index of module type T among an App's modules, the same in every App.
  template <class T>
  static size_t SlotOf() {
    static const size_t slot = NextSlot();
    return slot;
  }

  // Driven modules are created, and driven, in ascending `order` (see ModuleOrder.h).
  static bool Register(int order, size_t slot, Factory factory);
  static std::vector<Made> CreateAll();

 private:
  static size_t NextSlot();
};

}  // namespace engine

#define ORO_MODULE_CONCAT2(a, b) a##b
#define ORO_MODULE_CONCAT(a, b) ORO_MODULE_CONCAT2(a, b)
// Makes every App own and drive a `type` module: ENGINE_MODULE(PhysicsWorld,
// ModuleOrder::kPhysics).
#define ENGINE_MODULE(type, order)                                                       \
  static const bool ORO_MODULE_CONCAT(moduleRegistered_, __COUNTER__) [[maybe_unused]] = \
      ::engine::AppModule::Register(order, ::engine::AppModule::SlotOf<type>(),          \
                                    [] { return std::make_unique<type>(); })
