#include "engine/core/AppModule.h"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {

struct Registration {
  int order;
  size_t slot;
  AppModule::Factory factory;
};

// Built on first use, so static initialisers in other source files can register whatever order
// they run in.
std::vector<Registration>& Registrations() {
  // process-wide: module types register once, at static initialisation; every App reads them.
  static std::vector<Registration> registrations;
  return registrations;
}

}  // namespace

size_t AppModule::NextSlot() {
  // process-wide: a module type's slot is the same in every App.
  static std::atomic<size_t> next{0};
  return next++;
}

bool AppModule::Register(int order, size_t slot, Factory factory) {
  Registrations().push_back({order, slot, std::move(factory)});
  return true;
}

std::vector<AppModule::Made> AppModule::CreateAll() {
  auto registrations = Registrations();
  std::stable_sort(registrations.begin(), registrations.end(),
                   [](const auto& a, const auto& b) { return a.order < b.order; });
  std::vector<Made> modules;
  for (const auto& entry : registrations) modules.push_back({entry.slot, entry.factory()});
  return modules;
}

}  // namespace engine
