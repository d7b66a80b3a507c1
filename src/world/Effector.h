#pragma once

#include <cstdint>
#include <memory>

#include "engine/assets/ReferenceCodecs.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "framework/Base.h"

// One-shot feedback when the hero touches it: particles, sound, vibration, a grenade blast.
class Effector : public Brevon::Base {
 public:
  // When it fires: always, only while the hero is mortal, or only while it is immortal.
  enum class TrigType { Both = 0, Normal = 1, Fever = 2 };
  enum class VibrType { None = 0, Low = 1, Normal = 2, High = 3 };

  TrigType trigType = TrigType::Both;
  VibrType vibration = VibrType::None;
  // Knocks away the obstacles of its road piece.
  bool grenade = false;
  engine::Ref<engine::ParticleSystem> particle;
  std::shared_ptr<engine::AudioClip> sound;

  template <class F>
  void Fields(F& f) {
    f("trigType", trigType);
    f("vibration", vibration);
    f("grenade", grenade);
    f("particle", particle);
    f("sound", sound);
  }

  // The vibration length in milliseconds of `type`.
  static std::int64_t VibrationMilliseconds(VibrType type);

  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void Touched(const engine::GameObject& other);
  // Whether the trigger type lets it fire for a hero of that immortality.
  bool Armed(bool heroImortal) const;
  void PlayParticle();
  void Explode();
};
