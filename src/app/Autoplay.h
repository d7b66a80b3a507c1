#pragma once

#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "app/FitPolicy.h"
#include "app/ShapeDrag.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "flow/GameState.h"
#include "framework/Base.h"
#include "framework/ExecutionOrder.h"

// A bot that plays levels through the real screens as a player would: it taps their controls
// (pressing in one frame, releasing in the next) once they have settled, and shapes the hero
// with the fit policy's finger drags. It answers the revive offer and the claim as told; between
// levels it claims the daily reward when ready, buys random heroes while the gems allow, spends
// every key on the chest board and rates the game 5 stars. It reports every level and, at the
// end, the profile with the gems earned and spent meanwhile.
class State_Main;

class Autoplay : public Brevon::Base {
 public:
  // Unscaled seconds a control must stay usable before the bot taps it (its show is over).
  static constexpr float kSettleSeconds = 1.1f;
  // A run still going after this long is abandoned through the pause popup.
  static constexpr float kMaxRunSeconds = 120;

  int levels = 1;
  bool fit = true;
  bool revive = true;
  bool claim = true;
  // Receives each report line.
  std::function<void(const std::string&)> onReport;

  template <class F>
  void Fields(F& f) {
    f("levels", levels);
    f("revive", revive);
    f("claim", claim);
  }

  int ExecutionOrder() const override { return Brevon::ExecutionOrder::kAutoplay; }
  void Update() override;

  // "level N: <Win|Lose> gems +G keys K food F skill S"
  static std::string LevelLine(int level, bool won, int gemsGained);
  // "profile: level L gems G keys K food F skill S session N heroes H chests C spent P earned E"
  // (heroes owned, board chests ever opened; gems spent and earned since the bot began).
  std::string ProfileLine() const;

 private:
  // Counts the gems earned and spent from now on, from the profile's balance events.
  void BeginCounting();
  void OnHome();
  // Taps the daily reward or the heroes button when they have something to give; false when
  // neither has.
  bool OnHomeMeta(State_Main& home);
  void OnPlaying();
  // Taps what the popup on top answers a bot; a popup with no answer is logged as an error.
  void OnPopup();
  void OnWin();
  // Taps `button` once it has been usable for kSettleSeconds (and `extraSeconds`); true when the
  // tap began.
  bool TapWhenSettled(engine::Button* button, float extraSeconds = 0);
  void Press(glm::vec2 point);
  void EndLevel();

  // The finger is down from a tap and lifts in the next frame.
  bool tapping_ = false;
  glm::vec2 tapPoint_{0.0f};
  engine::Ref<engine::Button> waitingFor_;
  float settled_ = 0;

  int played_ = 0;
  bool inLevel_ = false;
  // The level's screens have replaced the home screen since the play tap.
  bool leftHome_ = false;
  bool won_ = false;
  bool claimed_ = false;
  int levelNumber_ = 0;
  int gemsBefore_ = 0;
  float runSeconds_ = 0;
  // The last popup found with no bot answer, logged once.
  engine::Ref<Brevon::GameState> unanswered_;
  bool counting_ = false;
  int gemsEarned_ = 0;
  int gemsSpent_ = 0;
  std::unique_ptr<FitPolicy> policy_;
  ShapeDrag drag_;
};
