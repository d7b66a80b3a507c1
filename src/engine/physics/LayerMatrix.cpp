/*
 * Builds a table of 32 bit masks, one per layer, from a JSON text. Load fetches the text; Parse
 * reads it into plain structs, maps layer names to indices, then starts from a table with all bits
 * set and lets each rule clear some. As rules only remove bits, their order does not matter.
 */
#include "engine/physics/LayerMatrix.h"

#include <fmt/format.h>

#include <map>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr std::string_view kAssetPath = "Configs/Physics";

struct LayerName {
  // Out of range on purpose: an entry left at this value is refused by IndexLayers.
  int index = -1;
  std::string name;

  template <class F>
  void Fields(F& f) {
    f("index", index);
    f("name", name);
  }
};

struct LayerRule {
  std::string layer;
  std::vector<std::string> meets;

  template <class F>
  void Fields(F& f) {
    f("layer", layer);
    f("meets", meets);
  }
};

struct PhysicsSettings {
  std::vector<LayerName> layers;
  std::vector<LayerRule> rules;

  template <class F>
  void Fields(F& f) {
    f("layers", layers);
    f("rules", rules);
  }
};

using LayerIndex = std::map<std::string, int, std::less<>>;

// A name listed twice keeps its last index, and two names may share one index. The range check
// here is what lets Parse use the results as array positions.
LayerIndex IndexLayers(const std::vector<LayerName>& layers) {
  LayerIndex index;
  for (const LayerName& layer : layers) {
    if (layer.index < 0 || layer.index >= LayerMatrix::kLayerCount || layer.name.empty()) {
      Log::Warning(fmt::format("{}: layer \"{}\" at {} skipped: layers are named 0 to 31",
                               kAssetPath, layer.name, layer.index));
      continue;
    }
    index[layer.name] = layer.index;
  }
  return index;
}

// Gives -1 for an undeclared name; callers test for it and carry on with the rest.
int Find(const LayerIndex& index, std::string_view name) {
  const auto found = index.find(name);
  if (found != index.end()) return found->second;
  Log::Warning(fmt::format("{}: unknown layer \"{}\" skipped", kAssetPath, name));
  return -1;
}

}  // namespace

LayerMatrix::LayerMatrix() {
  masks_.fill(~0u);
}

LayerMatrix LayerMatrix::Load() {
  const auto asset = Resources::Load<TextAsset>(kAssetPath);
  if (!asset) {
    Log::Warning(fmt::format("{} not found: every physics layer meets every layer", kAssetPath));
    return {};
  }
  return Parse(asset->text());
}

LayerMatrix LayerMatrix::Parse(std::string_view text) {
  PhysicsSettings settings;
  try {
    settings = JsonUtility::FromJson<PhysicsSettings>(text);
  } catch (const JsonError& error) {
    Log::Error(fmt::format("{} unreadable ({}): every physics layer meets every layer", kAssetPath,
                           error.what()));
    return {};
  }
  const LayerIndex index = IndexLayers(settings.layers);
  LayerMatrix matrix;
  for (const LayerRule& rule : settings.rules) {
    const int layer = Find(index, rule.layer);
    if (layer < 0) continue;
    // With Hero at 9 and Gem at 10, a Gem rule naming Hero allows 0x200: Gem keeps at most bit 9,
    // and all layers but 9 lose bit 10. Gem stops meeting itself too unless its rule names it, and
    // an empty list leaves it meeting nothing.
    std::uint32_t allowed = 0;
    for (const std::string& name : rule.meets) {
      if (const int other = Find(index, name); other >= 0) allowed |= Bit(other);
    }
    // Kept symmetric: a layer left out of this rule no longer meets this layer either.
    for (int other = 0; other < kLayerCount; ++other) {
      if (allowed & Bit(other)) continue;
      matrix.masks_[layer] &= ~Bit(other);
      matrix.masks_[other] &= ~Bit(layer);
    }
  }
  return matrix;
}

// Parse clears bits in pairs, so swapping a and b gives the same answer.
bool LayerMatrix::Meets(int a, int b) const {
  return (MaskOf(a) & Bit(b)) != 0;
}

}  // namespace engine
