#include "engine/core/AppModule.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<std::pair<int, AppModule::Factory>>& Factories() {
  static std::vector<std::pair<int, AppModule::Factory>> factories;
  return factories;
}
}  // namespace

bool AppModule::Register(int order, Factory factory) {
  Factories().emplace_back(order, std::move(factory));
  return true;
}

std::vector<std::unique_ptr<AppModule>> AppModule::CreateAll() {
  auto factories = Factories();
  std::stable_sort(factories.begin(), factories.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::unique_ptr<AppModule>> modules;
  for (const auto& entry : factories) modules.push_back(entry.second());
  return modules;
}

}  // namespace engine
