// Prefabs and levels as the instantiator builds them: the input is the prefab's JSON text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/assets/Prefab.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/core/App.h"
#include "engine/core/JsonDepth.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet [[maybe_unused]] = [] {
    engine::Log::SetEcho(false);
    return true;
  }();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // Depth is checked on the raw text, so input nested beyond the limit is dropped before a JSON
  // tree is built from it.
  if (!engine::JsonDepth::Within(text)) return 0;
  // With the last argument false, malformed JSON comes back as a discarded value instead of an
  // exception.
  auto root = nlohmann::ordered_json::parse(text, nullptr, false);
  if (root.is_discarded()) return 0;
  engine::App app;
  const auto prefab = engine::Prefab::FromJson(std::move(root), "fuzz");
  // A prefab that yields no object skips the frame and the cleanup.
  if (engine::GameObject* object = engine::PrefabInstantiator::Instantiate(*prefab)) {
    app.Frame(1.0 / 60);
    engine::DestroyImmediate(object);
  }
  return 0;
}
