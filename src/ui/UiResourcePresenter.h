#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/assets/ReferenceCodecs.h"
#include "engine/core/App.h"
#include "engine/core/AppModule.h"
#include "engine/core/EnabledSet.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "framework/Base.h"
#include "ui/UiSimpleParticle.h"

namespace Brevon {

// A label showing one of the player's amounts, read from where the concrete counter T says.
// Its collect effect flies UI particles from a source to the counter, which rolls up and
// shakes as each arrives. Every other change of the amount (spending, a console add) rolls the
// label by as much within a second.
template <class T>
class UiResourcePresenter : public Base {
 public:
  enum class SourceType { Profile = 0, PlayInfo = 1 };

  static constexpr float kShakeSeconds = 0.1f;
  // The share of a change still to show that the label rolls each second; it settles once
  // under half a unit.
  static constexpr float kRollRate = 8;

  SourceType source = SourceType::Profile;
  engine::Ref<UiSimpleParticle> resourceParticle;
  engine::Ref<engine::Text> text;
  // Greatest change of scale on x and y: 0.1 and 0.5 let the width vary from 0.9 to 1.1 and the
  // height from 0.5 to 1.5.
  glm::vec2 textShakeRange{0.1f, 0.5f};
  engine::Ref<engine::Image> image;
  glm::vec2 imageShakeRange{0.01f, 0.05f};
  // Cap on the particles of one gain; larger amounts are shared out among them.
  int maxParticles = 20;
  // Particles emitted per second of real time.
  float rateOverTime = 10;
  // Share of the source's size over which start points scatter: 1 covers it fully, 0 keeps them at
  // the centre.
  float emitShapeSize = 1;
  engine::Ref<engine::Canvas> canvas;
  // Seconds of shaking left.
  float shakeTime = 0;
  // The amount on display, kept unrounded so that fractional steps add up correctly.
  float currentValue = 0;
  // What one arriving quad adds; Emit sets it before sending its first quad.
  float currentStepValue = 0;

  template <class F>
  void Fields(F& f) {
    f("source", source);
    f("resourceParticle", resourceParticle);
    f("text", text);
    f("textShakeRange", textShakeRange);
    f("image", image);
    f("imageShakeRange", imageShakeRange);
    f("maxParticles", maxParticles);
    f("rateOverTime", rateOverTime);
    f("emitShapeSize", emitShapeSize);
  }

  // The true amount.
  virtual int Value() const = 0;

  // Every active counter of type T, in the order they became active.
  static const std::vector<T*>& all() { return engine::EnabledSet<T>::items(); }

  // Keeps `amount`, already paid, off the counters until Add flies it in (a reward popup that
  // presents it first) or Release lets it show.
  static void Hold(int amount) {
    if (amount > 0) engine::App::Get().Module<Held>().amount += amount;
  }
  static void Release(int amount) {
    Held* held = engine::App::Exists() ? engine::App::Get().GetModule<Held>() : nullptr;
    if (held) held->amount -= std::clamp(amount, 0, held->amount);
  }

  // Starts the effect on every active counter of T, from a UI rectangle or a world object.
  // What it releases of the held amount arrives with the particles, not by a roll.
  static void Add(engine::Transform& startTransform, int amount) {
    if (amount <= 0) return;
    const int held = HeldAmount();
    Release(amount);
    const int released = held - HeldAmount();
    auto* rect = dynamic_cast<engine::RectTransform*>(&startTransform);
    for (T* counter : std::vector<T*>(all())) {
      counter->followed_ += released;
      if (rect) {
        counter->StartParticle(amount, *rect);
      } else {
        counter->StartParticle(amount, startTransform);
      }
    }
  }

  // The source rectangle is read once: the effect goes on when it closes (a reward popup).
  void StartParticle(int amount, engine::RectTransform& startRectTransform) {
    const auto corners = startRectTransform.GetWorldCorners();
    StartRoutine(Emit(amount, ScreenRect{glm::vec2(corners[0]), glm::vec2(corners[2])},
                      engine::Ref<engine::Transform>()));
  }
  void StartParticle(int amount, engine::Transform& startTransform) {
    StartRoutine(Emit(amount, std::nullopt, engine::Ref<engine::Transform>(&startTransform)));
  }

  void Awake() override { canvas = gameObject()->template GetComponentInParent<engine::Canvas>(); }

  void OnEnable() override {
    engine::EnabledSet<T>::Add(static_cast<T*>(this));
    followed_ = Shown();
    rolling_ = 0;
    currentValue = static_cast<float>(followed_);
    Show(currentValue);
    if (resourceParticle) {
      arrival_ = resourceParticle->OnQuadStop.Add(*this, [this] { OnArrival(); });
    }
  }

  void OnDisable() override {
    engine::EnabledSet<T>::Remove(static_cast<T*>(this));
    if (resourceParticle) resourceParticle->OnQuadStop.Remove(arrival_);
  }

  void Update() override {
    Roll();
    if (shakeTime > 0) {
      shakeTime -= engine::Time::unscaledDeltaTime();
      Shake(text ? text->transform() : nullptr, textShakeRange);
      Shake(image ? image->transform() : nullptr, imageShakeRange);
    } else {
      if (text) text->transform()->SetLocalScale(glm::vec3(1));
      if (image) image->transform()->SetLocalScale(glm::vec3(1));
    }
  }

 private:
  struct ScreenRect {
    glm::vec2 min, max;
  };

  struct Held : engine::AppModule {
    int amount = 0;
  };

  static int HeldAmount() {
    Held* held = engine::App::Exists() ? engine::App::Get().GetModule<Held>() : nullptr;
    return held ? held->amount : 0;
  }

  // The amount less what is held back.
  int Shown() const { return Value() - HeldAmount(); }

  // Takes up a change of the amount since the last frame and rolls the label part of the way.
  void Roll() {
    const int now = Shown();
    rolling_ += static_cast<float>(now - followed_);
    followed_ = now;
    if (rolling_ == 0) return;
    float step = rolling_ * std::min(1.0f, kRollRate * engine::Time::unscaledDeltaTime());
    if (std::abs(rolling_ - step) < 0.5f) step = rolling_;
    rolling_ -= step;
    currentValue += step;
    Show(currentValue);
  }

  void Show(float value) {
    const int shown = static_cast<int>(std::lround(value));
    if (!text || shown == shownText_) return;
    shownText_ = shown;
    text->text = std::to_string(shown);
  }

  void OnArrival() {
    // With 50 shared among 20 quads the step is 2.5: from 100 the label goes to 103 (102.5
    // rounded), then 105.
    currentValue += currentStepValue;
    Show(currentValue);
    shakeTime = kShakeSeconds;
  }

  static void Shake(engine::Transform* shaken, glm::vec2 range) {
    if (!shaken) return;
    // Drawn afresh each frame around 1, not around the last scale, so the shake cannot drift.
    shaken->SetLocalScale(glm::vec3(1 + engine::Random::Range(-range.x, range.x),
                                    1 + engine::Random::Range(-range.y, range.y), 1));
  }

  engine::Routine Emit(int amount, std::optional<ScreenRect> fromRect,
                       engine::Ref<engine::Transform> fromWorld) {
    // No particles (maxParticles 0 or less) or no system: the amount arrives at once.
    const int count = std::min(amount, maxParticles);
    if (count <= 0 || !resourceParticle) {
      currentValue += static_cast<float>(amount);
      Show(currentValue);
      co_return;
    }
    currentStepValue = static_cast<float>(amount) / static_cast<float>(count);
    const float interval = rateOverTime > 0 ? 1 / rateOverTime : 0;
    for (int i = 0; i < count; ++i) {
      if (i > 0) co_await engine::Wait::Realtime(interval);
      if (!resourceParticle) co_return;
      glm::vec2 local;
      if (fromRect ? RectPoint(*fromRect, local) : fromWorld && WorldPoint(*fromWorld, local)) {
        resourceParticle->Add(glm::vec3(local, 0), glm::vec3(0), glm::vec4(1));
      } else {
        // No point to fly from (the world source is gone): its share arrives at once.
        OnArrival();
      }
    }
  }

  glm::vec2 Spread(glm::vec2 size) const {
    // A width of 200 at emitShapeSize 1 gives offsets from -100 to 100.
    return {engine::Random::Range(-0.5f, 0.5f) * size.x * emitShapeSize,
            engine::Random::Range(-0.5f, 0.5f) * size.y * emitShapeSize};
  }

  bool RectPoint(const ScreenRect& from, glm::vec2& local) const {
    const glm::vec2 screen = (from.min + from.max) * 0.5f + Spread(from.max - from.min);
    return ScreenToParticle(screen, local);
  }

  bool WorldPoint(engine::Transform& from, glm::vec2& local) const {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    // An object without a renderer counts as a cube of one unit.
    glm::vec3 size(1.0f);
    if (auto* renderer = from.gameObject()->template GetComponent<engine::Renderer>()) {
      // Extents are half sizes, hence the doubling.
      size = renderer->bounds().extents * 2.0f;
    }
    size *= emitShapeSize;
    // A random point in the box is chosen in world space before projection, so the scatter on
    // screen shrinks with distance under a perspective camera.
    const glm::vec3 point =
        from.position() + glm::vec3(engine::Random::Range(-0.5f, 0.5f) * size.x,
                                    engine::Random::Range(-0.5f, 0.5f) * size.y,
                                    engine::Random::Range(-0.5f, 0.5f) * size.z);
    return ScreenToParticle(glm::vec2(camera->WorldToScreenPoint(point)), local);
  }

  // resourceParticle must be set; Emit checks it after each wait before coming here.
  bool ScreenToParticle(glm::vec2 screen, glm::vec2& local) const {
    return engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *resourceParticle->rectTransform(), screen, local);
  }

  int arrival_ = 0;
  // The shown amount as last taken up, and what of its changes is still to roll in.
  int followed_ = 0;
  float rolling_ = 0;
  // The number the text shows; none yet.
  std::optional<int> shownText_;
};

}  // namespace Brevon
