#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Texture.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Canvas;

// Something the UI draws in its rectangle: a mesh in local space, built by OnPopulateMesh
// only when asked for (SetVerticesDirty) or when its rectangle or MeshStateHash changes.
// Subclasses that fill their own mesh (UI particles) override OnPopulateMesh.
class Graphic : public Component {
 public:
  ~Graphic() override;

  glm::vec4 color{1.0f};
  // Whether the pointer can hit it.
  bool raycastTarget = true;

  template <class F>
  void Fields(F& f) {
    f("color", color);
    f("raycastTarget", raycastTarget);
  }

  RectTransform* rectTransform() const;
  // The nearest canvas at or above this object, or null.
  Canvas* canvas() const;
  // The texture the mesh samples; null draws plain white.
  virtual std::shared_ptr<Texture> mainTexture() const { return nullptr; }

  // Asks for OnPopulateMesh before the next draw.
  void SetVerticesDirty() { verticesDirty_ = true; }

  // Tints the drawn colour towards `target` over `duration` seconds of unscaled time, leaving
  // `color` as it is (the colour states of buttons, the check mark of toggles).
  void CrossFadeColor(glm::vec4 target, float duration);
  void CrossFadeAlpha(float alpha, float duration);
  // The tint at this moment.
  glm::vec4 tint() const;

  // Fills `mesh` in the rectangle's local space; the default fills the rectangle with `color`.
  virtual void OnPopulateMesh(VertexHelper& mesh);

  // The mesh for `area` (the rectangle as laid out) at `pixelsPerUnit` screen pixels per unit,
  // rebuilt first when needed.
  const VertexHelper& UpdateMesh(const Rect& area, float pixelsPerUnit);

 protected:
  // What shapes the mesh besides the rectangle. Overrides combine their fields with the base.
  virtual std::size_t MeshStateHash() const;
  static void HashCombine(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
  }
  // Numbers and pointers by their bits (std::hash of a float hashes its bytes, slowly).
  template <class T>
  static void HashValue(std::size_t& seed, const T& value) {
    if constexpr (std::is_same_v<T, float>) {
      HashCombine(seed, std::bit_cast<std::uint32_t>(value));
    } else if constexpr (std::is_pointer_v<T>) {
      HashCombine(seed, reinterpret_cast<std::uintptr_t>(value));
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      HashCombine(seed, static_cast<std::size_t>(value));
    } else {
      HashCombine(seed, std::hash<T>()(value));
    }
  }
  static void HashColor(std::size_t& seed, glm::vec4 color);

  // Screen pixels per unit at the last layout (the canvas's scale factor).
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // The rectangle of the mesh being built.
  const Rect& meshRect() const { return meshRect_; }

 private:
  VertexHelper mesh_;
  bool verticesDirty_ = true;
  std::size_t meshHash_ = 0;
  Rect meshRect_;
  float pixelsPerUnit_ = 1;
  glm::vec4 tintFrom_{1.0f};
  glm::vec4 tintTo_{1.0f};
  double tintStart_ = 0;
  float tintDuration_ = 0;
};

}  // namespace engine
