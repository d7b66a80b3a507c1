/*
 * Finds a component's kind from its dynamic type and keeps the answer in one shared list. The
 * first component of a type goes through the chain of casts; later ones match on the address of
 * their type_info.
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
  for (const auto& [known, kind] : kinds_) {
    if (known == type) return kind;
  }
  const Kind kind = Classify(component);
  kinds_.emplace_back(type, kind);
  return kind;
}

UiComponentKind::Kind UiComponentKind::Classify(const Component& component) {
  // The first matching cast wins, so the order decides for a type that fits several kinds.
  if (dynamic_cast<const RectTransform*>(&component)) return Kind::RectTransform;
  if (dynamic_cast<const Graphic*>(&component)) return Kind::Graphic;
  if (dynamic_cast<const CanvasGroup*>(&component)) return Kind::CanvasGroup;
  if (dynamic_cast<const Mask*>(&component)) return Kind::Mask;
  if (dynamic_cast<const Canvas*>(&component)) return Kind::Canvas;
  return Kind::Other;
}

}  // namespace engine
