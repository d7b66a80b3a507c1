/*
 * Feeds quads into particle systems from a list of emitters. Play rearms the emitters, and Update
 * hands them the current rectangle size so that they can emit when their rate timer or next burst
 * is due. Stopping ends emission and leaves the flying quads alone unless a clear is asked for.
 */
#include "ui/UiParticle.h"

#include <cfloat>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "framework/MathEx.h"

REGISTER_COMPONENT(UiParticle);

void UiParticle::Particle::Start() {
  stopped = false;
  rateTimer.Reset();
  burstTimer.Reset();
  burstIndex = 0;
}

void UiParticle::Particle::Stop(bool clearAll) {
  stopped = true;
  // This empties the whole system, including quads that other emitters put there.
  if (clearAll && particle) particle->Clear();
}

void UiParticle::Particle::Update(glm::vec2 rectSize) {
  if (stopped) return;
  const float interval = rateOverTime > 0 ? 1 / rateOverTime : 0;
  if (interval > FLT_MIN && rateTimer.UnscaledTimer() > interval) {
    Emit(rectSize);
    // Restarting from zero drops the overrun, so the rate yields at most one quad per frame.
    rateTimer.Reset();
  }
  // Bursts go in list order, one per frame, so an entry waits for those before it even if its own
  // time is earlier.
  if (burstIndex < static_cast<int>(bursts.size()) &&
      burstTimer.UnscaledTimer() >= bursts[burstIndex].x) {
    const glm::vec3& burst = bursts[burstIndex];
    // Rounded up: a draw of 2.3 gives 3 quads.
    const int count = static_cast<int>(std::ceil(engine::Random::Range(burst.y, burst.z)));
    for (int i = 0; i < count; ++i) Emit(rectSize);
    ++burstIndex;
  }
}

void UiParticle::Particle::Emit(glm::vec2 rectSize) {
  if (!particle) return;
  const glm::vec2 edge = Brevon::MathEx::RandomOnRectEdge(rectSize.x, rectSize.y);
  // With factors 0.5 and 1.5, an edge point at x = 100 flies from 50 to 150, crossing the edge
  // outwards.
  const glm::vec3 start(edge.x * widthFactor.x, edge.y * heightFactor.x, 0);
  const glm::vec3 end(edge.x * widthFactor.y, edge.y * heightFactor.y, 0);
  const glm::vec4 color =
      glm::mix(startColor.start, startColor.end, engine::Random::Range(0.0f, 1.0f));
  particle->Add(start, end, color, 1);
}

void UiParticle::Play() {
  for (Particle& emitter : particles) emitter.Start();
}

void UiParticle::Stop(bool clearAll) {
  for (Particle& emitter : particles) emitter.Stop(clearAll);
}

void UiParticle::Awake() {
  if (playOnAwake) Play();
}

void UiParticle::Update() {
  const engine::RectTransform* rect = rectTransform();
  if (!rect) return;
  const glm::vec2 size(rect->rect().width, rect->rect().height);
  for (Particle& emitter : particles) emitter.Update(size);
}
