#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "framework/Base.h"
#include "ui/UiShapeHint.h"
#include "world/Hero.h"
#include "world/ShapeGate.h"

// Teaches the shapes on the first levels: before the first obstacle of each kind the player
// has not met, the hero slows to a stop in front of it while the hand shows the drag that
// fits. The run goes on once the shape fits or the player has dragged, and the hand leaves
// once the obstacle is behind. The kinds met are kept in the preferences.
class ShapeLesson : public Brevon::Base {
 public:
  // Levels up to this one teach.
  static constexpr int kLastLevel = 3;
  // Where the hero's front comes to a stop, before the obstacle's near face.
  static constexpr float kStopGap = 2.5f;
  // Over how much road before the stop the hero slows down.
  static constexpr float kBrakeDistance = 6;
  static constexpr const char* kHintTemplate = "Widgets/ShapeHint";

  // The hero is being held in front of an obstacle.
  bool holding = false;
  // The drag the hand shows: "up", "down", or "" when it is hidden.
  std::string hint;
  // From the hero's front to the obstacle being taught; -1 when there is none.
  float gap = -1;

  template <class F>
  void Fields(F& f) {
    f("holding", holding);
    f("hint", hint);
    f("gap", gap);
  }

  // Whether the player has got past an obstacle of this kind before.
  static bool Met(std::string_view kind);
  static void RememberMet(std::string_view kind);

  void Update() override;
  void OnDestroy() override;

 private:
  // The nearest gate of a kind not met that the hero has not got past.
  ShapeGate* NextUnmetGate(const glm::vec3& position) const;
  void Teach(Hero& hero);
  // Holds the hero as it nears the gate; false once it may pass.
  bool Hold(Hero& hero, float distance, float shape);
  void Release(Hero& hero);
  // The hero hops on the spot while it waits, and runs again when it goes on.
  static void Animate(Hero& hero, bool waiting);
  void ShowHint(bool dragUp);
  void MakeHintView();
  void HideHint();
  // The food waits with the hero, beyond the obstacle.
  void HoldFood(bool hold);

  engine::Ref<ShapeGate> gate_;
  engine::Ref<UiShapeHint> hintView_;
  // The player may pass this gate: the shape fitted, or a drag ended, since the last knock-back.
  bool released_ = false;
  float shapeAtHold_ = 0;
  // The hero stands still before the gate.
  bool waiting_ = false;
  bool foodHeld_ = false;
  // No obstacle ahead is of a kind not met: nothing more to teach on this road.
  bool taughtAll_ = false;
  // The hint template could not be built; warned once.
  bool hintMissing_ = false;
};
