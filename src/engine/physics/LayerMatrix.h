#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

// Which of the 32 physics layers collide with which. Read from the `Configs/Physics` asset:
//   {"layers": [{"index": 9, "name": "Hero"}, ...],
//    "rules": [{"layer": "Gem", "meets": ["Hero"]}, ...]}
// A layer with a rule collides only with the layers its rule names; two layers collide unless
// either one's rule leaves the other out. Without rules every layer meets every layer.
class LayerMatrix {
 public:
  static constexpr int kLayerCount = 32;

  // Everything meets everything.
  LayerMatrix();

  // The matrix of the `Configs/Physics` asset; the default one, with a log line, when the
  // asset is missing or malformed.
  static LayerMatrix Load();
  // The matrix of a configuration text; names it does not declare are skipped with a warning.
  static LayerMatrix Parse(std::string_view text);

  bool Meets(int a, int b) const;
  // The layers `layer` meets, one bit per layer.
  std::uint32_t MaskOf(int layer) const { return masks_[Index(layer)]; }

  // The bit of `layer`; layers outside 0..31 count as layer 0.
  static std::uint32_t Bit(int layer) { return 1u << Index(layer); }

 private:
  static int Index(int layer) { return layer >= 0 && layer < kLayerCount ? layer : 0; }

  std::array<std::uint32_t, kLayerCount> masks_;
};

}  // namespace engine
