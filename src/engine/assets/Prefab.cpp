/*
 * Wraps a JSON object tree as a prefab asset, read from a file or handed over by code. Just the
 * outermost shape is checked here; the nodes inside are checked when the tree is built.
 */
#include "engine/assets/Prefab.h"

#include "engine/core/JsonDepth.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

namespace engine {

std::shared_ptr<Prefab> Prefab::LoadFromFile(const std::filesystem::path& file) {
  auto content = AtomicFile::Read(file);
  if (!content) return nullptr;
  // The depth is tested before parsing. Text that is too deep gives a null value and malformed
  // text a discarded one, as exceptions are turned off, so the object test below catches both.
  auto root = JsonDepth::Within(*content) ? nlohmann::ordered_json::parse(*content, nullptr, false)
                                          : nlohmann::ordered_json();
  if (!root.is_object()) {
    Log::Error("Prefab " + file.string() + " is not a JSON object");
    return nullptr;
  }
  return FromJson(std::move(root), "");
}

std::shared_ptr<Prefab> Prefab::FromJson(nlohmann::ordered_json root, std::string path) {
  auto prefab = std::make_shared<Prefab>();
  prefab->root_ = std::move(root);
  prefab->SetPath(std::move(path));
  return prefab;
}

std::string Prefab::rootName() const {
  return root_.value("name", std::string("GameObject"));
}

}  // namespace engine
