#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "engine/assets/ReferenceCodecs.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/Base.h"
#include "framework/SimpleAnimation.h"
#include "world/HeroMovement.h"

// The player's character: its state machine, shape, combo and immortality.
class Hero : public Brevon::Base {
 public:
  enum class StateMode { Ready = 0, Moving = 1, Impulsed = 2, Losing = 3, Losed = 4, Finished = 5 };

  // Animation ids.
  static constexpr int kIdleAnimation = 0;
  static constexpr int kRunAnimation = 1;
  static constexpr int kImpulseAnimation = 2;
  static constexpr int kFinishAnimation = 3;

  // Raised on every state change, after State has changed.
  engine::Event<StateMode> OnStateChanged;
  // The visual root; its local scale is the shape (2 - s, s, 1).
  engine::Ref<engine::Transform> visula;
  engine::Ref<engine::MeshRenderer> body;
  engine::Ref<engine::SpriteRenderer> face;
  engine::Ref<HeroMovement> movement;
  engine::Ref<Brevon::SimpleAnimation> animator;
  // Plays while the hero is immortal.
  engine::Ref<engine::ParticleSystem> comboParticle;
  // The speed factor the movement eases towards.
  float destSpeedFactor = 1;

  // The names of the parts a hero cannot run without (visula, body, movement) that are not
  // set, joined by ", "; empty when all are.
  std::string MissingParts() const;

  template <class F>
  void Fields(F& f) {
    f("visula", visula);
    f("body", body);
    f("face", face);
    f("movement", movement);
    f("animator", animator);
    f("comboParticle", comboParticle);
    f("destSpeedFactor", destSpeedFactor);
  }

  StateMode State() const { return state_; }
  bool IsImortal() const { return imortal_; }
  // The movement's progress along the road.
  float Progress() const;

  // Applies the look of hero heroId and faces the camera; returns this hero.
  Hero* Setup(int heroId);
  // Starts or resumes running; refused once Losed.
  void Go();
  // Changes the shape's height by value within the gameplay bounds; width is 2 - height.
  void AddSize(float value);
  // Knock-back by an obstacle, only while Moving and mortal.
  void Impulsed();
  // Counts a combo step; a complete combo makes the hero immortal and faster for a while.
  void AddCombo();
  void Losing();
  // Puts the hero back on the road, smallest and with a combo about to complete.
  void Revived();
  void Losed();
  // The body texture's average colour, else the body material's colour.
  glm::vec4 GetAverageColor() const;

  void Update() override;

 private:
  void SetState(StateMode state);
  engine::AnimationState* PlayAnimation(int id);
  void StartCombo();
  void EndCombo();
  void Finish();
  // Cancels every pending delayed call.
  void CancelDelayedCalls();

  StateMode state_ = StateMode::Ready;
  bool imortal_ = false;
};
