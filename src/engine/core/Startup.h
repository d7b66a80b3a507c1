#pragma once

#include <functional>
#include <vector>

namespace engine {

// The moments around loading the first scene at which start-up hooks run.
enum class StartupPhase { BeforeSplashScreen, BeforeSceneLoad, AfterSceneLoad };

// Functions registered at static-initialisation time (STARTUP_HOOK) and run by the app.
class Startup {
 public:
  using Hook = std::function<void()>;

  static bool Register(StartupPhase phase, Hook hook);
  // Runs every hook of the phase; a hook that throws is logged and the others still run.
  static void Run(StartupPhase phase);

 private:
  static std::vector<Hook>& Hooks(StartupPhase phase);
};

}  // namespace engine

#define ORO_STARTUP_CONCAT2(a, b) a##b
#define ORO_STARTUP_CONCAT(a, b) ORO_STARTUP_CONCAT2(a, b)
// Registers `function` to run at `phase` (a StartupPhase member name), e.g.
// STARTUP_HOOK(AfterSceneLoad, Loader::OnRuntimeInitialize).
#define STARTUP_HOOK(phase, function)                                                \
  static const bool ORO_STARTUP_CONCAT(startupHook_, __COUNTER__) [[maybe_unused]] = \
      ::engine::Startup::Register(::engine::StartupPhase::phase, function)
