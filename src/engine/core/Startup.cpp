/*
 * Keeps a list of hooks per phase in a function-local static, built on first use, so static
 * initialisers can register in whatever order they run. Run calls them in registration order.
 */
#include "engine/core/Startup.h"

#include <array>

#include "engine/core/Guarded.h"

namespace engine {

std::vector<Startup::Hook>& Startup::Hooks(StartupPhase phase) {
  // process-wide: hooks register once, at static initialisation.
  static std::array<std::vector<Hook>, 3> hooks;
  return hooks[static_cast<size_t>(phase)];
}

bool Startup::Register(StartupPhase phase, Hook hook) {
  Hooks(phase).push_back(std::move(hook));
  return true;
}

void Startup::Run(StartupPhase phase) {
  for (const auto& hook : Hooks(phase)) Guarded(hook);
}

}  // namespace engine
