#pragma once

#include <cstdint>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class Component;

// Sorts components into the kinds the canvas walk acts on, once per dynamic type: a
// dynamic_cast costs more than laying out the element it is asked about. A component of a
// kind may be static_cast to it: Component is a single, non-virtual base of each of them.
class UiComponentKind {
 public:
  enum class Kind : std::uint8_t { Other, RectTransform, Graphic, CanvasGroup, Mask, Canvas };

  static Kind Of(const Component& component);

 private:
  static Kind Classify(const Component& component);

  // Few types reach the UI, so a short list searched in order beats hashing.
  static inline std::vector<std::pair<const std::type_info*, Kind>> kinds_;
};

}  // namespace engine
