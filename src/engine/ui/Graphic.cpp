/*
 * Builds a graphic's mesh lazily. UpdateMesh compares the area, the scale and a hash of the
 * visible fields with those of the last build, and calls OnPopulateMesh only on a difference or
 * when asked to. The tint is kept apart as two colours and a start time and is worked out on each
 * read, so a fade needs no step per frame and leaves the base hash alone.
 */
#include "engine/ui/Graphic.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdater.h"

REGISTER_COMPONENT_AS(engine::Graphic, "Graphic");

namespace engine {

Graphic::~Graphic() {
  if (!App::Exists()) return;
  if (auto* updater = App::Get().GetModule<CanvasUpdater>()) updater->Forget(this);
}

RectTransform* Graphic::rectTransform() const {
  return dynamic_cast<RectTransform*>(transform());
}

Canvas* Graphic::canvas() const {
  return gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr;
}

void Graphic::CrossFadeColor(glm::vec4 target, float duration) {
  // Reads the tint before the fields below change, so a fade that interrupts another goes on from
  // the colour reached.
  tintFrom_ = duration > 0 ? tint() : target;
  tintTo_ = target;
  tintStart_ = Time::unscaledTime();
  tintDuration_ = duration;
}

void Graphic::CrossFadeAlpha(float alpha, float duration) {
  // Takes rgb from the end of the current fade, so a colour change still running keeps its target.
  CrossFadeColor(glm::vec4(glm::vec3(tintTo_), alpha), duration);
}

glm::vec4 Graphic::tint() const {
  if (tintDuration_ <= 0) return tintTo_;
  const double progress = (Time::unscaledTime() - tintStart_) / tintDuration_;
  return glm::mix(tintFrom_, tintTo_, static_cast<float>(std::clamp(progress, 0.0, 1.0)));
}

void Graphic::OnPopulateMesh(VertexHelper& mesh) {
  const glm::vec2 low = meshRect_.min();
  const glm::vec2 high = meshRect_.max();
  mesh.AddQuad({low, glm::vec2(low.x, high.y), high, glm::vec2(high.x, low.y)}, color,
               {glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0)});
}

std::size_t Graphic::MeshStateHash() const {
  std::size_t seed = 0;
  HashColor(seed, color);
  return seed;
}

void Graphic::HashColor(std::size_t& seed, glm::vec4 value) {
  for (int i = 0; i < 4; ++i) HashValue(seed, value[i]);
}

const VertexHelper& Graphic::UpdateMesh(const Rect& area, float pixelsPerUnit) {
  const std::size_t hash = MeshStateHash();
  if (verticesDirty_ || hash != meshHash_ || area != meshRect_ || pixelsPerUnit != pixelsPerUnit_) {
    // Stored before the build because OnPopulateMesh reads meshRect() and pixelsPerUnit(). A
    // SetVerticesDirty during the build counts for the next call, since the flag is cleared first.
    meshRect_ = area;
    pixelsPerUnit_ = pixelsPerUnit;
    // Taken before OnPopulateMesh: a text may change its hash while baking glyphs.
    meshHash_ = hash;
    verticesDirty_ = false;
    mesh_.Clear();
    OnPopulateMesh(mesh_);
  }
  return mesh_;
}

}  // namespace engine
