#pragma once

#include <array>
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
  struct Slot {
    const std::type_info* type;
    Kind kind;
  };
  // Slots picked by the type's address: most lookups end at the first comparison.
  static constexpr std::size_t kSlots = 256;
  // 64 bits less those that pick one of kSlots.
  static constexpr int kSlotBits = 56;

  static std::size_t SlotOf(const std::type_info* type);
  // Out of line, so that a hit costs no more than the slot comparison.
  [[gnu::noinline]] static Kind Find(const std::type_info* type, const Component& component);
  static Kind Classify(const Component& component);

  // process-wide: what a component type is never changes; a cache of kinds_ by type.
  static inline std::array<Slot, kSlots> slots_{};
  // process-wide: every type met; few types reach the UI, so a short list searched in order
  // will do.
  static inline std::vector<std::pair<const std::type_info*, Kind>> kinds_;
};

}  // namespace engine
