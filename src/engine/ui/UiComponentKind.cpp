/*
 * Tells which kind of UI component an object is from its dynamic type, so that the chain of casts
 * runs only when a type is first met. Of looks in a slot table indexed by a hash of the type_info
 * address; on a miss, Find searches the list of known types and classifies a new one.
 */
#include "engine/ui/UiComponentKind.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace engine {

UiComponentKind::Kind UiComponentKind::Of(const Component& component) {
  const std::type_info* type = &typeid(component);
  Slot& slot = slots_[SlotOf(type)];
  // Two types that share a slot evict each other; the kind then comes back from Find's list,
  // without new casts.
  if (slot.type != type) slot = {type, Find(type, component)};
  return slot.kind;
}

std::size_t UiComponentKind::SlotOf(const std::type_info* type) {
  // Fibonacci hashing: the top bits of the address times 2^64 over the golden ratio.
  constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15;
  // Shifting 64 bits right by 56 leaves 8, an index of 0 to 255 for the 256 slots.
  return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(type) * kGolden) >> kSlotBits);
}

UiComponentKind::Kind UiComponentKind::Find(const std::type_info* type,
                                            const Component& component) {
  for (const auto& [known, kind] : kinds_) {
    if (known == type) return kind;
  }
  const Kind kind = Classify(component);
  kinds_.emplace_back(type, kind);
  return kind;
}

UiComponentKind::Kind UiComponentKind::Classify(const Component& component) {
  if (dynamic_cast<const RectTransform*>(&component)) return Kind::RectTransform;
  if (dynamic_cast<const Graphic*>(&component)) return Kind::Graphic;
  if (dynamic_cast<const CanvasGroup*>(&component)) return Kind::CanvasGroup;
  if (dynamic_cast<const Mask*>(&component)) return Kind::Mask;
  if (dynamic_cast<const Canvas*>(&component)) return Kind::Canvas;
  return Kind::Other;
}

}  // namespace engine
